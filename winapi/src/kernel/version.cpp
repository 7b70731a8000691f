#include <windows.h>

#include <cstring>

// The stand-in reports Windows NT 4.0, so no code path meant for 16-bit hosts runs.
namespace {
constexpr DWORD major_version = 4;
constexpr DWORD minor_version = 0;
constexpr DWORD build_number = 1381;
}  // namespace

DWORD GetVersion()
{
    return major_version | (minor_version << 8) | (build_number << 16);
}

BOOL GetVersionExA(LPOSVERSIONINFOA info)
{
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA))
        return FALSE;
    info->dwMajorVersion = major_version;
    info->dwMinorVersion = minor_version;
    info->dwBuildNumber = build_number;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}
