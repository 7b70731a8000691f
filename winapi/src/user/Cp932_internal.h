#pragma once

// Internal to winapi: the program's CP932 bytes and the display's UTF-8, converted at the
// display and clipboard edges, and file names, converted at the file system's edge.

#include <optional>
#include <string>
#include <string_view>

namespace user {

// CP932 bytes as UTF-8; bytes that form no character are left out.
std::string Utf8_From_Cp932(std::string_view cp932);
// UTF-8 text as CP932 bytes; characters CP932 cannot hold and broken sequences are left out.
std::string Cp932_From_Utf8(std::string_view utf8);
// A file name in CP932 as its name on disk, in UTF-8; nothing when the bytes are no CP932
// text (a lead byte without its trail, a code CP932 leaves unassigned). Escaped bytes go back
// as they were.
std::optional<std::string> Utf8_File_Name_From_Cp932(std::string_view cp932);
// A name on disk as CP932. Whatever CP932 cannot hold (a character it lacks, bytes that are
// no UTF-8) is escaped byte by byte in CP932's user-defined area, so that the name goes back
// to disk unchanged; never fails.
std::string Cp932_File_Name_From_Utf8(std::string_view disk_name);

}  // namespace user
