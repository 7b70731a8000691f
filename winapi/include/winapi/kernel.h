#pragma once

// Kernel services: version, memory blocks, arithmetic, errors, environment, module path,
// threads and waiting, the profile (win.ini), the console.
//
// Index:
// [SECTION] Version
// [SECTION] Memory blocks
// [SECTION] Arithmetic
// [SECTION] Errors
// [SECTION] Environment and module
// [SECTION] File names
// [SECTION] Threads and waiting
// [SECTION] Profile
// [SECTION] Console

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

// [SECTION] Errors

#define ERROR_SUCCESS 0
#define NO_ERROR 0
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_NOT_SUPPORTED 50
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_ENVVAR_NOT_FOUND 203
#define ERROR_NO_UNICODE_TRANSLATION 1113
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_TLW_WITH_WSCHILD 1406
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_WINDOW_OF_OTHER_THREAD 1408
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CLASS_DOES_NOT_EXIST 1411
#define ERROR_CLASS_HAS_WINDOWS 1412
#define ERROR_CLIPBOARD_NOT_OPEN 1418
#define ERROR_INVALID_THREAD_ID 1444

// The calling thread's last error code, set by calls that fail.
DWORD GetLastError();
void SetLastError(DWORD error);

// [SECTION] Environment and module
// Texts come in the program's code page, CP932, as Windows gives them to a program of that
// code page; what CP932 cannot hold of a name is escaped as Winapi_Program_File_Name does.

// Copies the variable's value and its NUL into `buffer` and returns its length; when it
// does not fit, returns the size needed (NUL included); 0 when the variable is not set.
DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
// The program's instance (NULL name: the program itself; no other module is loaded).
HMODULE GetModuleHandleA(LPCSTR module_name);
// The executable's full path. When it does not fit, copies size - 1 bytes and a NUL and
// returns `size` (ERROR_INSUFFICIENT_BUFFER); else returns its length.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// [SECTION] File names
// Not part of the Windows API. Windows' file calls take names in the program's code page,
// CP932, and convert them for the file system; here the file system keeps names as UTF-8,
// and every name the program hands it, or reads from it, goes through these two.

// Copies the name on disk (UTF-8) of a file name in CP932 and its NUL into `buffer` and
// returns its length; when it does not fit, returns the size needed (NUL included); 0 for
// an empty name, and 0 with ERROR_NO_UNICODE_TRANSLATION for bytes that are no CP932 text.
DWORD Winapi_Disk_File_Name(LPCSTR file_name, LPSTR buffer, DWORD size);
// The same the other way: the program's CP932 name of a name on disk. Whatever CP932 cannot
// hold is escaped in its user-defined area, byte by byte, so that the name goes back to disk
// unchanged (and shows as characters without a glyph); 0 only for an empty name.
DWORD Winapi_Program_File_Name(LPCSTR disk_name, LPSTR buffer, DWORD size);

// [SECTION] Threads and waiting

#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000
#define WAIT_TIMEOUT 0x00000102
#define WAIT_FAILED 0xFFFFFFFF

// The calling thread's id (the system's), which PostThreadMessageA takes.
DWORD GetCurrentThreadId();
// Suspends the calling thread for at least `milliseconds` (0: gives up its time slice).
void Sleep(DWORD milliseconds);
// Stops in the debugger (SIGTRAP); without one, the process ends.
void DebugBreak();

// [SECTION] Profile
// The profile is win.ini in the user's configuration folder: $XDG_CONFIG_HOME/kelvo/win.ini,
// or ~/.config/kelvo/win.ini; a file that is missing or unreadable holds no keys. Section and
// key names are compared without regard to case.

// The integer of the key in the profile; `default_value` when the key is absent. A value
// is read up to its first non-digit, and a negative one gives 0.
UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT default_value);
// As GetProfileIntA from the ini file `file_name`.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file_name);
// Copies the key's text (or `default_value`) into `buffer`, cut to size - 1 bytes and a
// NUL; returns the bytes copied.
DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                        DWORD size);
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                               DWORD size, LPCSTR file_name);

// [SECTION] Console
// The process's own terminal is its console: these calls succeed and leave the standard
// streams as they are.

#define STD_INPUT_HANDLE ((DWORD)-10)
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

typedef struct _COORD {
    SHORT X;
    SHORT Y;
} COORD, *PCOORD;

BOOL AllocConsole();
BOOL FreeConsole();
// The handle of a standard stream; INVALID_HANDLE_VALUE for another number.
HANDLE GetStdHandle(DWORD which);
// TRUE for a standard stream's handle and a size of at least 1 x 1; the terminal keeps its size.
BOOL SetConsoleScreenBufferSize(HANDLE console, COORD size);
