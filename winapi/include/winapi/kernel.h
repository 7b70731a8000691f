#pragma once

// Kernel services: version, memory blocks, environment, module path, console, profile.

#include "winapi/types.h"

// [SECTION] Version
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *LPOSVERSIONINFOA;

// The system's version: major in the low byte, minor in the next, build in the high word;
// bit 31 clear because the stand-in is a Windows NT system.
DWORD GetVersion();
// Fills `info` (whose dwOSVersionInfoSize must be set) with the NT version; FALSE on a bad size.
BOOL GetVersionExA(LPOSVERSIONINFOA info);
