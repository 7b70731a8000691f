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

// [SECTION] Memory blocks
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// A block of `bytes` (zero-filled, whatever the flags); a fixed block's handle is its
// address, a moveable one's must be locked for it. NULL above 1 GiB or when memory is short.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's address; counts a lock of a moveable block. NULL for a bad handle.
LPVOID GlobalLock(HGLOBAL block);
// Counts one lock off; TRUE while the block stays locked.
BOOL GlobalUnlock(HGLOBAL block);
// Frees the block: NULL on success, the handle itself for a bad handle.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes; 0 for a bad handle.
SIZE_T GlobalSize(HGLOBAL block);
// Resizes a moveable block that is not locked (new bytes zero-filled); returns the handle,
// or NULL when it cannot.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);

// [SECTION] Arithmetic

// number x numerator / denominator with a 64-bit product, rounded half away from zero;
// -1 when the denominator is 0 or the result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);
