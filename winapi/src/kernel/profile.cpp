// The profile: keys of win.ini in the user's configuration folder, read on each call (the
// file is small, and a user may edit it while the program runs).

#include <windows.h>
#include <winapi_testing.h>

#include "user/Cp932_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A profile bigger than this is not a profile; only its beginning is read.
constexpr std::size_t max_profile_bytes = 1 << 20;

// Guards profile_override only; files are read outside the lock.
std::mutex profile_mutex;
std::optional<std::string> profile_override;

// Tries the override, then XDG_CONFIG_HOME, then HOME; a variable set to an empty string counts as
// unset. With none of them the path is empty, which Read_Key treats as no file.
std::string User_Profile_Path()
{
    {
        std::lock_guard lock(profile_mutex);
        // An override of "" still counts as set, so it hides the user's file and leaves only
        // defaults.
        if (profile_override)
            return *profile_override;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/kelvo/win.ini";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/kelvo/win.ini";
    return {};
}

std::string_view Trimmed(std::string_view text)
{
    // The file is opened in binary mode, so lines ending in CR LF keep their '\r' until it is
    // trimmed here.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool Same_Name(std::string_view a, std::string_view b)
{
    // The casts matter: std::tolower is undefined for a negative char, which a CP932 byte above
    // 0x7F can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of `key` in `[section]` of the ini file, without enclosing quotes.
std::optional<std::string> Read_Key(const std::string& path, std::string_view section,
                                    std::string_view key)
{
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::size_t read = 0;
    bool in_section = false;
    // The limit is tested between lines, so a line that starts below it is still read whole.
    while (read < max_profile_bytes && std::getline(file, line)) {
        read += line.size() + 1;
        const std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            // A heading without ']' matches no section, so the keys under it are skipped. Blanks
            // inside the brackets are ignored, and a section that appears twice is searched both
            // times.
            in_section = close != std::string_view::npos &&
                         Same_Name(Trimmed(text.substr(1, close - 1)), section);
            continue;
        }
        const std::size_t equals = text.find('=');
        // The line is split at its first '=', so "a=b=c" is key "a" with value "b=c".
        if (!in_section || equals == std::string_view::npos || !Same_Name(Trimmed(text.substr(0, equals)), key))
            continue;
        std::string_view value = Trimmed(text.substr(equals + 1));
        // Removes one enclosing pair after trimming, so blanks inside the quotes survive. The size
        // test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The first match wins, and "key=" returns an empty value rather than nothing. It is
        // copied because the view points into line.
        return std::string(value);
    }
    return std::nullopt;
}

// Reads the leading decimal digits: "12abc" gives 12, "abc" gives 0, and a value with a minus sign
// gives 0.
UINT Integer_Of(const std::string& value)
{
    std::size_t at = 0;
    while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
        ++at;
    if (at < value.size() && value[at] == '-')
        return 0;
    if (at < value.size() && value[at] == '+')
        ++at;
    std::uint64_t number = 0;
    // Clamping at each digit holds larger numbers at 0xFFFFFFFF and keeps the 64-bit product from
    // overflowing.
    for (; at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at)
        number = std::min<std::uint64_t>(number * 10 + unsigned(value[at] - '0'), 0xFFFFFFFFu);
    return UINT(number);
}

// Copies what fits, ends it with a NUL and returns the length without it: "hello" into 4 bytes
// stores "hel" and returns 3.
DWORD Copy_Cut(std::string_view text, LPSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return DWORD(length);
}

// The disk's name of the program's file name; "" (no file) for a name that is no CP932 text.
std::string Disk_Path(LPCSTR file_name)
{
    // A null name also becomes "", so the caller gets the default.
    return file_name ? user::Utf8_File_Name_From_Cp932(file_name).value_or("") : "";
}

UINT Profile_Int(LPCSTR section, LPCSTR key, INT default_value, const std::string& disk_path)
{
    if (!section || !key)
        return UINT(default_value);
    const std::optional<std::string> value = Read_Key(disk_path, section, key);
    // The default serves only for a missing key; a value without digits gives 0. A default of -1
    // comes back as 0xFFFFFFFF.
    return value ? Integer_Of(*value) : UINT(default_value);
}

DWORD Profile_String(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, DWORD size,
                     const std::string& disk_path)
{
    std::optional<std::string> value;
    // With a null section or key the file is not read and the default is copied.
    if (section && key)
        value = Read_Key(disk_path, section, key);
    // A null default counts as "". The view stays valid because value lives until Copy_Cut
    // returns.
    return Copy_Cut(value ? std::string_view(*value) : std::string_view(default_value ? default_value : ""),
                    buffer, size);
}

}  // namespace

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file_name)
{
    return Profile_Int(section, key, default_value, Disk_Path(file_name));
}

UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT default_value)
{
    return Profile_Int(section, key, default_value, User_Profile_Path());
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                               DWORD size, LPCSTR file_name)
{
    return Profile_String(section, key, default_value, buffer, size, Disk_Path(file_name));
}

DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, DWORD size)
{
    return Profile_String(section, key, default_value, buffer, size, User_Profile_Path());
}

// Redirects GetProfileIntA and GetProfileStringA to path, and null restores the search through the
// environment. The GetPrivateProfile calls name their own file and are unaffected. Since the path
// is looked up on each call, a change applies from the next read.
void Winapi_Set_Profile_File(const char* path)
{
    std::lock_guard lock(profile_mutex);
    if (path)
        profile_override = path;
    else
        profile_override.reset();
}
