#pragma once

// Internal to winapi: the window record, the table of live windows, and the tree and
// geometry helpers the window system shares.
//
// Conventions of the window code:
// - A window's rectangles (window_rect, client_rect) are in its parent's client
//   coordinates; the desktop's client coordinates are the screen's.
// - Surface coordinates are a top-level window's client coordinates: the pixel buffer that
//   the window and all its descendants draw into.
// - Every call into a window procedure goes through Send, which holds a
//   Window_Guard: a window destroyed while one of its procedures runs is freed only when the
//   last guard lets go, so code after a Send may test `destroyed` instead of touching freed
//   memory. Code that sends several messages to a window keeps a guard across them.
// - Windows belong to the thread that made them; the table is shared, the records are the
//   owning thread's.

#include "gdi/Region_internal.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace user {
struct Window_Class;
class Window_Surface;
}  // namespace user

struct HWND__ {
    HWND__();
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    // [SECTION] What the window is
    user::Window_Class* window_class = nullptr;  // null for the desktop
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;  // WS_VISIBLE and WS_MINIMIZE are the window's state, as in Windows
    DWORD ex_style = 0;
    LONG_PTR id = 0;  // GWLP_ID
    LONG_PTR user_data = 0;
    std::string text;
    DWORD thread_id = 0;

    // [SECTION] Family
    HWND__* parent = nullptr;       // the desktop for top-level windows; null for the desktop
    HWND__* owner = nullptr;        // a top-level window made with a parent
    std::vector<HWND__*> children;  // in stacking order, the topmost first

    // [SECTION] Geometry, in the parent's client coordinates
    RECT window_rect{};
    RECT client_rect{};  // kept, not derived, so that a new style waits for SWP_FRAMECHANGED

    // [SECTION] Painting
    gdi::Region update_region;  // client coordinates
    bool erase_pending = false;
    std::unique_ptr<user::Window_Surface> surface;  // top-level windows: their pixels

    // [SECTION] Lifetime
    int guards = 0;
    bool destroying = false;  // DestroyWindow under way
    bool destroyed = false;   // out of the table; freed when the last guard lets go

    bool Is_Desktop() const { return parent == nullptr; }
    bool Is_Top_Level() const { return parent && parent->Is_Desktop(); }
    bool Is_Minimized() const { return (style & WS_MINIMIZE) != 0; }
    int Client_Width() const { return client_rect.right - client_rect.left; }
    int Client_Height() const { return client_rect.bottom - client_rect.top; }
};

namespace user {

// [SECTION] The table of live windows

// The live window (the desktop included) a handle stands for, or null. Any thread.
HWND__* Find_Window(HWND handle);
// Find_Window for calls that change a window or call its procedure: null (with the last
// error set) for a bad handle or another thread's window.
HWND__* Find_Own_Window(HWND handle);
// The desktop: made on first use, never destroyed.
HWND__& Desktop();
// Enters a new window into the table.
HWND__* Adopt_Window(std::unique_ptr<HWND__> window);
// Takes a window out of the table (its handle no longer finds it) and frees it once no
// guard holds it.
void Retire_Window(HWND__& window);
// Every live window but the desktop (a snapshot).
std::vector<HWND__*> All_Windows();
// Destroys a window and its children without a message (a test's fresh start).
void Destroy_Without_Messages(HWND__& window);

// Keeps a window's memory while code that may destroy it runs.
class Window_Guard {
public:
    explicit Window_Guard(HWND__& window);
    ~Window_Guard();
    Window_Guard(const Window_Guard&) = delete;
    Window_Guard& operator=(const Window_Guard&) = delete;

private:
    HWND__* window_;
};

// Calls the window's procedure (a message sent from another thread waits for the owning
// thread). 0 once the window is destroyed.
LRESULT Send(HWND__& window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

// [SECTION] Family

HWND__& Top_Level_Of(HWND__& window);
// True when `window` is `ancestor` or lies below it.
bool Is_Within(const HWND__& window, const HWND__& ancestor);
// WS_VISIBLE on the window and all its ancestors.
bool Is_Visible(const HWND__& window);
// Visible, and its top-level window not minimized: it can be seen and painted.
bool Is_Showing(const HWND__& window);
// Puts `window` into its parent's stacking order below `above` (null: on top).
void Restack(HWND__& window, HWND__* above);
// Puts `window` at the bottom of its siblings.
void Restack_To_Bottom(HWND__& window);
// An owned window stays above its owner: after a restack, each top-level window found below
// its owner goes to just above it (windows owned by one owner keep their order among
// themselves). Returns the windows moved, the lowest first, for the display to raise.
std::vector<HWND__*> Keep_Owned_Above_Owners();

// [SECTION] Geometry

// The frame borders (left, top, right, bottom) of a window of that style: the sizing frame,
// or the dialog frame, or the thin border, and the caption on top.
RECT Frame_Borders(DWORD style, DWORD ex_style);
// The client rectangle inside a window rectangle of that style (never inside out).
RECT Client_Rect_Within(const RECT& window_rect, DWORD style, DWORD ex_style);
// The screen position of the window's client area's top left, and of its frame's.
POINT Client_Origin_On_Screen(const HWND__& window);
POINT Frame_Origin_On_Screen(const HWND__& window);
// The same in surface coordinates.
POINT Client_Origin_In_Surface(const HWND__& window);
POINT Frame_Origin_In_Surface(const HWND__& window);
// A rectangle moved by a point.
RECT Offset(RECT rect, POINT by);
// The hit-test code of a screen point in the window (HTCLIENT, HTCAPTION, HTBORDER,
// HTNOWHERE).
int Hit_Test(const HWND__& window, POINT screen);
// The deepest showing window under a screen point; null when none.
HWND__* Window_Under(POINT screen);

}  // namespace user
