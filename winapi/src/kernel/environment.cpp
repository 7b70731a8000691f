// The environment, the program's own module and the names of files on disk: what the system
// gives in UTF-8 comes to the program in CP932.

#include <windows.h>

#include "user/Cp932_internal.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The one module: the program. Its address is the instance handle every window and class
// is made with.
struct Program_Module {
    char unused = 0;
};

HMODULE Program_Instance()
{
    static Program_Module module;
    return reinterpret_cast<HMODULE>(&module);
}

// Copies `text` and a NUL as Windows' string getters do: its length when it fits, else the
// size needed with the NUL.
DWORD Copy_Or_Measure(const std::string& text, LPSTR buffer, DWORD size)
{
    if (!buffer || text.size() + 1 > size)
        return DWORD(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return DWORD(text.size());
}

}  // namespace

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size)
{
    const char* value = name ? std::getenv(name) : nullptr;
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    // The variables the program reads name folders; as text they come in as any file name.
    return Copy_Or_Measure(user::Cp932_File_Name_From_Utf8(value), buffer, size);
}

HMODULE GetModuleHandleA(LPCSTR module_name)
{
    return module_name ? nullptr : Program_Instance();
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
    if ((module && module != Program_Instance()) || !buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char disk_path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", disk_path, sizeof disk_path - 1);
    if (length <= 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const std::string path = user::Cp932_File_Name_From_Utf8(std::string_view(disk_path, std::size_t(length)));
    const auto whole = DWORD(path.size());
    if (whole + 1 > size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.c_str(), whole + 1);
    return whole;
}

DWORD Winapi_Disk_File_Name(LPCSTR file_name, LPSTR buffer, DWORD size)
{
    const std::optional<std::string> disk_name = user::Utf8_File_Name_From_Cp932(file_name ? file_name : "");
    if (!disk_name) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return disk_name->empty() ? 0 : Copy_Or_Measure(*disk_name, buffer, size);
}

DWORD Winapi_Program_File_Name(LPCSTR disk_name, LPSTR buffer, DWORD size)
{
    const std::string file_name = user::Cp932_File_Name_From_Utf8(disk_name ? disk_name : "");
    return file_name.empty() ? 0 : Copy_Or_Measure(file_name, buffer, size);
}
