/*
 * Gives the other headers their shared vocabulary: fixed-width integers, handle types, small
 * geometry records, and macros that pack two 16-bit halves into one message parameter and take
 * them out again. Code that builds a parameter with a MAKE macro is the mirror of code that reads
 * it with LOWORD, HIWORD or the GET macros, so both sides must agree on which half holds what.
 * Nothing here has state or needs a call order.
 */
#pragma once

// Basic types of the Windows API as a 64-bit Windows program sees them: LONG and DWORD are
// 32 bits, the pointer-sized WPARAM, LPARAM and LRESULT are 64 bits. Handles are pointers
// to distinct incomplete types, so that mixing them up does not compile; the stand-in
// defines what they point to.

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

// An int, not bool, so it can carry more than two values: GetMessageA returns -1 for a bad window,
// which a plain truth test takes for TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef void VOID;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef BYTE* LPBYTE;
typedef BOOL* LPBOOL;
typedef int* LPINT;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t INT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef std::size_t SIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef DWORD* LPCOLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
// The cstddef header already defines NULL, so this applies only where it has been undefined.
#define NULL nullptr
#endif

// Being void pointers, HANDLE and HGDIOBJ accept the distinct handle types without a cast; going
// back needs one.
typedef void* HANDLE;
typedef HANDLE* PHANDLE;
typedef void* HGDIOBJ;

#define WINAPI_DECLARE_HANDLE(name) \
    struct name##__;                \
    typedef struct name##__* name

WINAPI_DECLARE_HANDLE(HWND);
WINAPI_DECLARE_HANDLE(HINSTANCE);
WINAPI_DECLARE_HANDLE(HDC);
WINAPI_DECLARE_HANDLE(HPEN);
WINAPI_DECLARE_HANDLE(HBRUSH);
WINAPI_DECLARE_HANDLE(HBITMAP);
WINAPI_DECLARE_HANDLE(HFONT);
WINAPI_DECLARE_HANDLE(HRGN);
WINAPI_DECLARE_HANDLE(HPALETTE);
WINAPI_DECLARE_HANDLE(HICON);
WINAPI_DECLARE_HANDLE(HMENU);
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;

// Width is right - left: GetClientRect gives (0, 0, width, height).
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagPOINTS {
    SHORT x;
    SHORT y;
} POINTS;

#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
// The high half widens to DWORD before the shift, since a WORD would promote to int and 0x8000 <<
// 16 would overflow it.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The DWORD step stops sign extension: MAKELONG(0, 0x8000) is negative, yet widens to 0x80000000,
// not 0xFFFFFFFF80000000.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// The short cast restores the sign: a low word of 0xFFFB gives -5, as happens left of a capturing
// window.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// Red is the lowest byte: RGB(255, 128, 0) is 0x0080FF.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
