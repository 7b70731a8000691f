#pragma once

// Files on disk under the names the program gives them. The program's text, file names
// included, is CP932; the file system names its files in UTF-8. Every file the toolkit and
// the program open, write, test or find goes through these functions, so that a file saved
// under a name typed in the program carries that name on disk, and a name read from the
// system comes into the program as CP932.
//
// A file name that is no CP932 text (a lead byte without its trail) has no name on disk:
// opening, testing or writing it fails as for a file that cannot be reached, and the caller
// says so as it does then.

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

// The name on disk of a file name in the program's text; nothing for an empty name or one
// that is no CP932 text.
std::optional<std::filesystem::path> Ov_Disk_Path(const char* file_name);
// The program's text of a name on disk (what CP932 lacks is escaped, so that the name goes
// back to disk unchanged).
std::string Ov_Program_File_Name(const std::filesystem::path& disk_path);

// Whether the file exists and is a regular file (not a folder, device or pipe).
bool Ov_Is_Regular_File(const char* file_name);
// Opens the file in the unopened stream for reading bytes when it is a regular file: a device
// or pipe named by the user could block the program or never end. False, the stream left
// unopened, otherwise.
bool Ov_Open_Regular_File(std::ifstream& stream, const char* file_name);
// Opens the file in the unopened stream for writing bytes, emptied or made new; false, the
// stream left unopened, when it cannot be.
bool Ov_Open_For_Writing(std::ofstream& stream, const char* file_name);

// How a text reaches the file being written; the standard writes it whole.
using Ov_Text_Writer = void (*)(std::ostream& file, const std::string& text);
// Writes the text whole to a temporary file beside the file, which then replaces it: the file
// is either as it was or holds the whole text, and no temporary is left. The file keeps its
// permissions (a new one gets those a new file gets). False when anything failed.
bool Ov_Replace_File(const char* file_name, const std::string& text, Ov_Text_Writer write = nullptr);
