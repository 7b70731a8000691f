#pragma once

// Internal to winapi: the program's CP932 bytes and the display's UTF-8, converted at the
// display and clipboard edges.

#include <string>
#include <string_view>

namespace user {

// CP932 bytes as UTF-8; bytes that form no character are left out.
std::string Utf8_From_Cp932(std::string_view cp932);
// UTF-8 text as CP932 bytes; characters CP932 cannot hold and broken sequences are left out.
std::string Cp932_From_Utf8(std::string_view utf8);

}  // namespace user
