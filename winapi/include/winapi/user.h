#pragma once

// The window system: window classes and windows, their geometry, showing and stacking,
// painting, the message queue, mouse and keyboard input, cursors, the clipboard and
// message boxes. Windows are shown through a display back end (one native window per
// visible top-level window) when a display is present, and kept in memory otherwise.
//
// Geometry, as in Windows: a window's rectangle is its outer frame in its parent's client
// coordinates (the screen's for top-level windows); the client area lies inside the frame
// borders that its style asks for. Each top-level window draws into its own pixel buffer of
// its client size; child windows draw into their top-level window's buffer, clipped to
// what of them is visible.
//
// Threads: windows belong to the thread that made them, and only that thread may change
// them or retrieve their messages. Any thread may post (PostMessageA, PostThreadMessageA)
// and send (SendMessageA waits for the owning thread to handle the message).
//
// Index:
// [SECTION] Messages
// [SECTION] Styles and window constants
// [SECTION] System metrics, colours, keys and hit-test codes
// [SECTION] Structures
// [SECTION] Window classes
// [SECTION] Windows
// [SECTION] Geometry
// [SECTION] Showing, moving and stacking
// [SECTION] Window procedures
// [SECTION] Painting
// [SECTION] The message queue
// [SECTION] Mouse, keyboard and focus
// [SECTION] Cursors and icons
// [SECTION] Clipboard
// [SECTION] Message boxes and beeps
// [SECTION] Display

#include "winapi/types.h"

// [SECTION] Messages

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_WININICHANGE 0x001A
#define WM_SETTINGCHANGE WM_WININICHANGE
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
// Sent to the window a press lands in while its top-level window is not active: wparam the
// top-level window, lparam the hit-test code and the press message.
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0108
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_CAPTURECHANGED 0x0215
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE types
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_ACTIVATE states
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_MOUSEACTIVATE answers: the press activates its top-level window or not (the "eat" forms
// activate as the others do; the press is delivered all the same).
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// WM_SYSCOMMAND commands
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120

// Mouse message wParam: buttons and keys held
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// Key message lParam, high word
#define KF_EXTENDED 0x0100
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

// [SECTION] Styles and window constants

#define WS_OVERLAPPED 0x00000000
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_MINIMIZE 0x20000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_CLIPSIBLINGS 0x04000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_MAXIMIZE 0x01000000
#define WS_CAPTION 0x00C00000  // WS_BORDER | WS_DLGFRAME
#define WS_BORDER 0x00800000
#define WS_DLGFRAME 0x00400000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_DLGMODALFRAME 0x00000001
#define WS_EX_NOPARENTNOTIFY 0x00000004
#define WS_EX_TOPMOST 0x00000008
#define WS_EX_TOOLWINDOW 0x00000080
#define WS_EX_WINDOWEDGE 0x00000100
#define WS_EX_CLIENTEDGE 0x00000200
#define WS_EX_APPWINDOW 0x00040000
// A top-level window that a press never activates.
#define WS_EX_NOACTIVATE 0x08000000

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_GLOBALCLASS 0x4000

// ShowWindow commands
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// SetWindowPos flags and places
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)(LONG_PTR)-1)
#define HWND_NOTOPMOST ((HWND)(LONG_PTR)-2)
#define HWND_BROADCAST ((HWND)0xFFFF)

// GetWindow relations
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// GetWindowLong indexes. Pointer-sized fields are read with the ...Ptr forms.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_WNDPROC GWLP_WNDPROC
#define GWL_ID GWLP_ID
#define GWL_USERDATA GWLP_USERDATA

// GetClassLong indexes (the same values in their ...Ptr forms)
#define GCL_MENUNAME (-8)
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR (-12)
#define GCL_HICON (-14)
#define GCL_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCL_STYLE (-26)
#define GCLP_MENUNAME GCL_MENUNAME
#define GCLP_HBRBACKGROUND GCL_HBRBACKGROUND
#define GCLP_HCURSOR GCL_HCURSOR
#define GCLP_HICON GCL_HICON
#define GCLP_HMODULE GCL_HMODULE
#define GCLP_WNDPROC GCL_WNDPROC

#define CW_USEDEFAULT ((int)0x80000000)

#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define MAKEINTATOM(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

// PeekMessage
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Queue status bits (MsgWaitForMultipleObjects wake masks)
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY)
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_ALLEVENTS | QS_SENDMESSAGE)

// [SECTION] System metrics, colours, keys and hit-test codes

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_DBCSENABLED 42
#define SM_CMOUSEBUTTONS 43
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define SM_CMONITORS 80

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

// Virtual keys. Letters and digits are their upper-case ASCII codes ('A', '0').
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA       // ;:
#define VK_OEM_PLUS 0xBB    // =+
#define VK_OEM_COMMA 0xBC   // ,<
#define VK_OEM_MINUS 0xBD   // -_
#define VK_OEM_PERIOD 0xBE  // .>
#define VK_OEM_2 0xBF       // /?
#define VK_OEM_3 0xC0       // `~
#define VK_OEM_4 0xDB       // [{
#define VK_OEM_5 0xDC       // \|
#define VK_OEM_6 0xDD       // ]}
#define VK_OEM_7 0xDE       // '"

// Hit-test codes (WM_NCHITTEST, WM_SETCURSOR)
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTBORDER 18

// [SECTION] Structures

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // a brush, or (HBRUSH)(COLOR_... + 1)
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

// [SECTION] Window classes

// Registers a class under its name (case does not matter); 0 when the name is taken or the
// record is unusable. The returned atom may stand for the name in CreateWindowExA.
ATOM RegisterClassA(const WNDCLASSA* window_class);
// Forgets a class; FALSE while windows of it exist or when there is no such class.
BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE instance);
// Copies a registered class's record (name and menu name included); FALSE when unknown.
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR class_name, LPWNDCLASSA window_class);
// A field of the window's class (GCL_...): the style, the background brush, the cursor, ...
// Pointer-sized on this 64-bit host, so handles come back whole (GetClassLongPtrA is the same).
ULONG_PTR GetClassLongA(HWND window, int index);
ULONG_PTR GetClassLongPtrA(HWND window, int index);
// Copies the window's class name; returns its length, 0 for a bad window.
int GetClassNameA(HWND window, LPSTR buffer, int buffer_size);

// [SECTION] Windows

// Makes a window of a registered class: a child (WS_CHILD, `parent` required) or a top-level
// window (owned by `parent` when given). Sends WM_GETMINMAXINFO (framed top-level windows),
// WM_NCCREATE, WM_CREATE (lParam: the CREATESTRUCTA holding `param`), WM_SIZE and WM_MOVE,
// then shows it when WS_VISIBLE is asked for. NULL when the class is unknown, the parent is
// bad, or WM_NCCREATE returns FALSE or WM_CREATE returns -1.
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// CreateWindowExA without an extended style.
inline HWND CreateWindowA(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                          LPVOID param)
{
    return CreateWindowExA(0, class_name, window_name, style, x, y, width, height, parent, menu,
                           instance, param);
}
// Hides and destroys the window, its owned windows and its children: WM_DESTROY goes to the
// window and then down to its children, WM_NCDESTROY up from the deepest child. Messages
// still queued for them are dropped. FALSE for a bad window or another thread's window.
BOOL DestroyWindow(HWND window);
// TRUE for a live window (the desktop included).
BOOL IsWindow(HWND window);
// TRUE when the window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);
// TRUE for a minimized window.
BOOL IsIconic(HWND window);
// TRUE when `window` is a descendant of `parent`.
BOOL IsChild(HWND parent, HWND window);
// The parent of a child window, the owner of an owned top-level window, else NULL.
HWND GetParent(HWND window);
// The window in the relation GW_... to `window` (siblings in stacking order, topmost first).
HWND GetWindow(HWND window, UINT relation);
// The topmost child of `window` (NULL: the topmost top-level window).
HWND GetTopWindow(HWND window);
// The desktop: the screen as a window, parent of the top-level windows.
HWND GetDesktopWindow();
// A 32-bit field of the window: GWL_STYLE, GWL_EXSTYLE; 0 for a bad window or index.
LONG GetWindowLongA(HWND window, int index);
// Changes a 32-bit field and returns the old value. A new style takes effect on the frame
// only after SetWindowPos with SWP_FRAMECHANGED, as in Windows.
LONG SetWindowLongA(HWND window, int index, LONG value);
// Pointer-sized fields: GWLP_WNDPROC, GWLP_HINSTANCE, GWLP_HWNDPARENT, GWLP_ID,
// GWLP_USERDATA (and the 32-bit ones widened).
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
// The window's text (its title), through WM_GETTEXT: copies at most buffer_size - 1 bytes and
// a NUL, and returns the bytes copied.
int GetWindowTextA(HWND window, LPSTR buffer, int buffer_size);
// The text's length in bytes, through WM_GETTEXTLENGTH.
int GetWindowTextLengthA(HWND window);
// Sets the text (the title shown on the display) through WM_SETTEXT.
BOOL SetWindowTextA(HWND window, LPCSTR text);
// The id of the thread that made the window (0 for a bad window).
DWORD GetWindowThreadProcessId(HWND window, LPDWORD process_id);

// [SECTION] Geometry

// A system metric (SM_...): screen size, frame, border and caption sizes, cursor size 32 x 32,
// double-click area, ...; 0 for an unknown index.
int GetSystemMetrics(int index);
// The outer frame in screen coordinates.
BOOL GetWindowRect(HWND window, LPRECT rect);
// The client area in its own coordinates: (0, 0, width, height); empty while minimized.
BOOL GetClientRect(HWND window, LPRECT rect);
// Client coordinates of `window` to screen coordinates, and back.
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
// Converts `count` points from `from`'s client coordinates to `to`'s (NULL: the screen);
// returns the horizontal offset in the low word and the vertical one in the high word.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// The deepest visible, not minimized window under a screen point; the desktop where no
// window is, NULL off the screen.
HWND WindowFromPoint(POINT point);
// The mouse pointer in screen coordinates.
BOOL GetCursorPos(LPPOINT point);
// Moves the pointer (a mouse move for the window under it, as if the user had moved it).
BOOL SetCursorPos(int x, int y);
// Grows a client rectangle to the window rectangle that a window of that style would have.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);

// [SECTION] Showing, moving and stacking

// Shows, hides, minimizes or restores (SW_...); returns whether the window was visible.
// A change of visibility sends WM_SHOWWINDOW; becoming visible invalidates the whole window;
// minimizing and restoring send WM_SIZE (SIZE_MINIMIZED with 0 x 0, then SIZE_RESTORED) and
// keep the window's rectangle. Showing with activation (SW_SHOWNORMAL, SW_SHOW,
// SW_SHOWMINIMIZED, SW_RESTORE) activates a top-level window. SW_SHOWMAXIMIZED shows the
// window as it is: the stand-in does not maximize.
BOOL ShowWindow(HWND window, int command);
// Moves (x, y: the frame in the parent's client coordinates), resizes (cx, cy: the outer
// size) and restacks (`insert_after`: HWND_TOP, HWND_BOTTOM or a sibling to go directly
// below) as the SWP_ flags allow. Sends WM_MOVE when the client area moved and WM_SIZE when
// it changed size, with exactly the new geometry. Without SWP_NOACTIVATE a top-level window
// is activated; without SWP_NOREDRAW the uncovered and changed areas are invalidated.
BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
// SetWindowPos without restacking; `repaint` FALSE is SWP_NOREDRAW.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// Puts the window on top of its siblings, activating a top-level window.
BOOL BringWindowToTop(HWND window);

// [SECTION] Window procedures

// What Windows does with a message the window procedure does not handle: WM_CLOSE
// destroys, WM_ERASEBKGND fills with the class brush (returning 1, or 0 without one),
// WM_PAINT validates, WM_SYSCOMMAND minimizes, restores and closes, Alt+F4 closes,
// WM_SETCURSOR shows the class cursor, WM_ACTIVATE takes the focus, text messages keep the
// window's text, WM_NCCREATE answers TRUE; 0 for the rest.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Calls a window procedure.
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wparam,
                        LPARAM lparam);

// [SECTION] Painting

// Adds the client rectangle (NULL: all of it) to the window's update region; with `erase`
// the background is erased at the next BeginPaint. A parent without WS_CLIPCHILDREN passes
// the area on to the children under it. A NULL window invalidates every top-level window.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// As InvalidateRect with a region in client coordinates (NULL: all).
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
// Removes the rectangle (NULL: all) from the update region.
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL ValidateRgn(HWND window, HRGN region);
// The bounding box of the update region (client coordinates); TRUE when it is not empty.
// With `erase`, a pending erase is done now (WM_ERASEBKGND).
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Copies the update region into `region`; returns its type.
int GetUpdateRgn(HWND window, HRGN region, BOOL erase);
// Sends WM_PAINT at once to the window, and then to its children, whose update region is
// not empty.
BOOL UpdateWindow(HWND window);
// Starts painting: a context clipped to the update region and the visible part of the
// client area, the update region validated, WM_ERASEBKGND sent when an erase is pending
// (fErase then tells whether the procedure left the erasing undone), and rcPaint the
// bounding box of what is to be painted.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
// Ends painting: releases the context; the display shows the new pixels.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A context on the whole window, frame included, with (0, 0) at the frame's top left.
// Top-level windows keep only their client pixels, so drawing on their frame changes nothing.
HDC GetWindowDC(HWND window);
// The colour of a display element (COLOR_...).
DWORD GetSysColor(int index);
// A stock brush of a display element's colour (never deleted).
HBRUSH GetSysColorBrush(int index);

// [SECTION] The message queue
// Messages are retrieved as Windows retrieves them: messages sent from other threads
// first (handled inside the call), then posted and input messages in the order they
// arrived, then WM_QUIT, then a WM_PAINT made up for a visible window with an update region.
// Input messages take their window, their client coordinates and their double clicks when
// they are retrieved, so a capture set while handling a press steers the moves after it.

// Retrieves a message of the calling thread: for `window` and its children (NULL: any of
// the thread's windows and thread messages; (HWND)-1: thread messages only) within
// [first, last] (0, 0: all). With PM_REMOVE it leaves the queue (a made-up WM_PAINT stays
// until the window is validated; WM_QUIT left by PM_NOREMOVE stays queued). A made-up
// WM_PAINT for a `window` filter is that window's own. FALSE when none.
BOOL PeekMessageA(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
// Waits for a message and removes it; 0 for WM_QUIT, -1 for a bad window, else 1.
BOOL GetMessageA(LPMSG message, HWND window, UINT first, UINT last);
// Makes WM_CHAR (WM_SYSCHAR with Alt) for a WM_KEYDOWN (WM_SYSKEYDOWN) of a key that gives
// a character on a US keyboard: letters, digits and punctuation by Shift and Caps Lock,
// Enter 13, Backspace 8, Tab 9, Escape 27, Space 32, Control+letter 1..26 (Control+C: 3).
// The character is the next message retrieved. TRUE for key messages.
BOOL TranslateMessage(const MSG* message);
// Calls the procedure of the message's window; returns its result (0 without a window).
LRESULT DispatchMessageA(const MSG* message);
// Blocks until a message is waiting for the calling thread (at once when one already is),
// without using the processor meanwhile.
BOOL WaitMessage();
// Waits up to `milliseconds` (INFINITE: no limit) for a message of the kinds in `wake_mask`;
// no handles may be given (`count` 0). WAIT_OBJECT_0 when a message is waiting,
// WAIT_TIMEOUT when the time ran out, WAIT_FAILED for handles.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all,
                                DWORD milliseconds, DWORD wake_mask);
// Queues a message for the window's thread (any thread may post; NULL: the calling thread's
// thread message; HWND_BROADCAST: every top-level window). FALSE for a bad window.
BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Queues a message without a window for a thread of this process (its queue is made when
// needed); FALSE for an id that is no thread of this process.
BOOL PostThreadMessageA(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam);
// Makes the calling thread's next retrieval, once nothing else is queued, a WM_QUIT.
void PostQuitMessage(int exit_code);
// Calls the window's procedure and returns its result; from another thread, waits until the
// window's thread has handled it. 0 for a bad window.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The time (timeGetTime) and the pointer's screen position (x low, y high word) of the last
// message the thread retrieved.
LONG GetMessageTime();
DWORD GetMessagePos();

// [SECTION] Mouse, keyboard and focus

// Sends the mouse's moves and releases to `window` wherever the pointer is (in its client
// coordinates, negative left of and above it); returns the previous capture window.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
// Gives `window` the keyboard (WM_KILLFOCUS to the old focus, WM_SETFOCUS to the new one,
// activating its top-level window first); NULL takes the focus away. Returns the old focus.
HWND SetFocus(HWND window);
HWND GetFocus();
// The active top-level window; activating sends WM_ACTIVATE to the old and the new one.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
// The key's state as the thread's retrieved messages left it: the high bit (a negative
// value) while down, the low bit toggled by each press (Caps Lock on).
SHORT GetKeyState(int virtual_key);
// The key's state now, ahead of the messages not yet retrieved.
SHORT GetAsyncKeyState(int virtual_key);
// GetKeyState of all 256 keys (0x80 down, 0x01 toggled).
BOOL GetKeyboardState(BYTE* state);
// The double-click time: a second press strictly sooner than this many milliseconds after
// the first makes a double click. GetProfileIntA("windows", "DoubleClickSpeed", 500) read at
// start (500 for a 0 there too), unless SetDoubleClickTime changed it.
UINT GetDoubleClickTime();
// Sets the double-click time: 0 gives the default 500 ms, more than 5000 gives 5000.
BOOL SetDoubleClickTime(UINT milliseconds);

// [SECTION] Cursors and icons

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

// A cursor from two monochrome planes of width x height bits (rows padded to 16 bits):
// AND 0 / XOR 0 black, 0/1 white, 1/0 transparent, 1/1 inverted. NULL for a bad size.
HCURSOR CreateCursor(HINSTANCE instance, int hot_x, int hot_y, int width, int height,
                     const void* and_plane, const void* xor_plane);
// A system cursor (IDC_ARROW, IDC_WAIT, ... with a NULL instance); shared, never destroyed.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Shows `cursor` (NULL: none) over the windows; returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Destroys a cursor made by CreateCursor (a shared one stays); FALSE for a bad handle.
BOOL DestroyCursor(HCURSOR cursor);
// A system icon (IDI_APPLICATION, ...): kept for window classes, never shown.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);

// [SECTION] Clipboard
// Text (CF_TEXT) is the program's CP932 bytes; on a display it is exchanged with other
// programs as UTF-8, and characters CP932 cannot hold are left out.

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13

// Opens the clipboard for the calling thread; FALSE while another thread has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Drops the clipboard's contents and makes the opener its owner.
BOOL EmptyClipboard();
// Puts data (a GlobalAlloc block, which the clipboard then owns) in a format; only CF_TEXT
// is kept. Returns the block, NULL when the clipboard is not open or the format unsupported.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard's block for the format (owned by the clipboard: lock it, do not free it);
// NULL when the clipboard is not open or holds no such data.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// [SECTION] Message boxes and beeps

#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_ICONHAND 0x00000010
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000
#define MB_DEFBUTTON2 0x00000100
#define MB_DEFBUTTON3 0x00000200
#define MB_APPLMODAL 0x00000000
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
#define MB_TYPEMASK 0x0000000F
#define MB_ICONMASK 0x000000F0
#define MB_DEFMASK 0x00000F00

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Shows a modal message box on the display, and always writes "caption: text" to the
// standard error stream. Returns the button pressed (IDOK, ...); without a display, the
// default button's.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// Sounds the system beep.
BOOL MessageBeep(UINT type);

// [SECTION] Display
// Not part of the Windows API: what the stand-in shows windows on.

// TRUE when windows appear on a display; FALSE when the window system runs headless
// (no display, or its video could not start). The first call chooses.
BOOL Winapi_Display_Present();
