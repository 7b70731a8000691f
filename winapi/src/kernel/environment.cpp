// The environment and the program's own module.

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <cstring>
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
    return Copy_Or_Measure(value, buffer, size);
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
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const auto whole = DWORD(length);
    if (whole + 1 > size) {
        std::memcpy(buffer, path, size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path, whole);
    buffer[whole] = '\0';
    return whole;
}
