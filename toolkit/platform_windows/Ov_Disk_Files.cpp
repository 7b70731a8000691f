/*
 * Turns names between the program's text and the disk's form, and opens, tests or replaces files
 * by them. Ov_Disk_Path is the way in for each function that takes a program name, so a name that
 * cannot be converted fails before the disk is touched. Replacing a file runs in a fixed order:
 * convert the name, make a temporary file, write and close it, then rename it over the target.
 */
#include "platform_windows/Ov_Disk_Files.h"

#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace {

// The name the conversion gives, measured first; nothing when it gives none.
template <typename Conversion>
std::optional<std::string> Converted(Conversion convert, const char* name)
{
    // The first call must count the terminator, since a second result that is not below it is
    // refused: a five-byte result needs 6, returns 5, and is cut to 5.
    const DWORD needed = convert(name, nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::string converted(needed, '\0');
    const DWORD length = convert(name, converted.data(), needed);
    if (length == 0 || length >= needed)
        return std::nullopt;
    converted.resize(length);
    return converted;
}

void Write_Whole(std::ostream& file, const std::string& text)
{
    file.write(text.data(), std::streamsize(text.size()));
}

// A new empty file beside the target, with the target's permissions (or the ones a new file
// gets); its path, or nothing when none could be made (the folder cannot be written).
std::optional<std::string> Temporary_Beside(const std::string& target)
{
    // The same folder keeps both names on one file system, which rename needs; mkstemp replaces
    // the X's in place, so pattern ends as the real path.
    std::string pattern = target + ".XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return std::nullopt;
    struct stat existing {};
    mode_t mode;
    if (stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // mkstemp makes the file for its owner alone, and the rename would carry that over to the
    // target.
    fchmod(descriptor, mode);
    close(descriptor);
    return pattern;
}

}  // namespace

std::optional<std::filesystem::path> Ov_Disk_Path(const char* file_name)
{
    if (!file_name)
        return std::nullopt;
    std::optional<std::string> disk_name = Converted(Winapi_Disk_File_Name, file_name);
    if (!disk_name)
        return std::nullopt;
    return std::filesystem::path(std::move(*disk_name));
}

std::string Ov_Program_File_Name(const std::filesystem::path& disk_path)
{
    return Converted(Winapi_Program_File_Name, disk_path.c_str()).value_or("");
}

bool Ov_Is_Regular_File(const char* file_name)
{
    const std::optional<std::filesystem::path> path = Ov_Disk_Path(file_name);
    // With an error code, a failed query answers false instead of throwing.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool Ov_Open_Regular_File(std::ifstream& stream, const char* file_name)
{
    const std::optional<std::filesystem::path> path = Ov_Disk_Path(file_name);
    std::error_code error;
    if (path && std::filesystem::is_regular_file(*path, error))
        stream.open(*path, std::ios::binary);
    return stream.is_open();
}

bool Ov_Open_For_Writing(std::ofstream& stream, const char* file_name)
{
    const std::optional<std::filesystem::path> path = Ov_Disk_Path(file_name);
    if (path)
        stream.open(*path, std::ios::binary | std::ios::trunc);
    return stream.is_open();
}

bool Ov_Replace_File(const char* file_name, const std::string& text, Ov_Text_Writer write)
{
    const std::optional<std::filesystem::path> target = Ov_Disk_Path(file_name);
    if (!target)
        return false;
    const std::optional<std::string> temporary = Temporary_Beside(target->string());
    if (!temporary)
        return false;
    bool written = false;
    std::ofstream file(*temporary, std::ios::binary | std::ios::trunc);
    if (file) {
        (write ? write : Write_Whole)(file, text);
        // Buffered text may fail to reach the disk only now, or at the close, so both are checked
        // before the rename.
        file.flush();
        written = bool(file);
        file.close();
        written = written && !file.fail();
    }
    written = written && std::rename(temporary->c_str(), target->c_str()) == 0;
    if (!written)
        std::remove(temporary->c_str());
    return written;
}
