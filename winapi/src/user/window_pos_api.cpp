// Showing, minimizing, moving, resizing and stacking windows.

#include "user/Back_End_internal.h"
#include "user/Input_internal.h"
#include "user/Paint_internal.h"
#include "user/Window_Class_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <algorithm>

namespace user {

namespace {

// The window's tree changed in a way its pixels and the display must follow.
void Follow_Change(HWND__& window)
{
    // Message handlers run before many of the calls to this function, and one of them may have
    // destroyed the window.
    if (window.destroyed)
        return;
    Refresh_Contexts(window);
    // The back end is told about top-level windows, so a change in a child is passed on as a
    // change of the window that holds it.
    Current_Back_End().Sync_Window(Top_Level_Of(window));
}

// Makes a hidden window visible, invalidating it and its children.
void Show(HWND__& window, bool notify)
{
    if (window.style & WS_VISIBLE)
        return;
    // WM_SHOWWINDOW goes out while the window is still hidden. Its handler may destroy the window,
    // so the flag is read before anything else is touched.
    if (notify) {
        Send(window, WM_SHOWWINDOW, TRUE, 0);
        if (window.destroyed)
            return;
    }
    window.style |= WS_VISIBLE;
    Invalidate_Tree(window, true);
    Follow_Change(window);
}

// The focus may be on the window itself or on a descendant. It is cleared before WM_KILLFOCUS is
// sent, so the handler runs when the window has already lost it.
void Leave_Focus_If_Within(HWND__& window)
{
    HWND__* focus = Find_Window(Focus_Window());
    if (focus && Is_Within(*focus, window)) {
        Exchange_Focus(nullptr);
        Send(*focus, WM_KILLFOCUS);
    }
}

// Sets only the style bit and leaves window_rect and client_rect alone, which is why Restore needs
// no saved position. The deactivation message carries TRUE in its high word to say that the window
// is minimized.
void Minimize(HWND__& window)
{
    if (window.Is_Minimized())
        return;
    window.style |= WS_MINIMIZE;
    // A minimized window gives up being active; restoring activates it again.
    if (Active_Window() == &window) {
        Exchange_Active(nullptr);
        Send(window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, TRUE), 0);
    }
    Leave_Focus_If_Within(window);
    Follow_Change(window);
    Send(window, WM_SIZE, SIZE_MINIMIZED, 0);
}

void Restore(HWND__& window)
{
    if (!window.Is_Minimized())
        return;
    window.style &= ~DWORD(WS_MINIMIZE);
    Invalidate_Tree(window, true);
    Follow_Change(window);
    // The size is the one from before minimizing, unless SetWindowPos changed it since. A client
    // area of 320 by 200 travels as 320 in the low word and 200 in the high word.
    Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.Client_Width(), window.Client_Height()));
}

// The windows an owner's restack left below it go back above it, on the display too.
void Raise_Owned_Windows()
{
    for (HWND__* owned : Keep_Owned_Above_Owners())
        Current_Back_End().Raise_Owned_Window(*owned);
}

// Puts the window directly below insert_after, or on top when above stays null. HWND_TOPMOST and
// HWND_NOTOPMOST count as plain HWND_TOP here.
void Place_In_Stack(HWND__& window, HWND insert_after)
{
    if (insert_after == HWND_BOTTOM) {
        Restack_To_Bottom(window);
        if (window.Is_Top_Level())
            Raise_Owned_Windows();
        return;
    }
    HWND__* above = nullptr;
    if (insert_after != HWND_TOP && insert_after != HWND_TOPMOST && insert_after != HWND_NOTOPMOST) {
        above = Find_Window(insert_after);
        // Only a sibling can serve as the reference. An unknown handle, a window with another
        // parent or the window itself leaves the order as it was.
        if (!above || above->parent != window.parent || above == &window)
            return;
    }
    Restack(window, above);
    if (!window.Is_Top_Level())
        return;
    // The front of the children list is the topmost window. The display is asked to raise this one
    // only if it really ended up there.
    if (window.parent->children.front() == &window)
        Current_Back_End().Raise_Window(window);
    Raise_Owned_Windows();
}

}  // namespace

// Returns nullptr when no window qualifies. The leaving window is ruled out by address, so it does
// not matter whether it is still visible or listed.
HWND__* Next_To_Activate(const HWND__& leaving)
{
    auto can = [&](const HWND__* top) {
        return top && top != &leaving && top->Is_Top_Level() && (top->style & WS_VISIBLE) && !top->Is_Minimized() &&
               !(top->style & WS_DISABLED) && !(top->ex_style & WS_EX_NOACTIVATE) && !top->destroying &&
               !top->destroyed && top->thread_id == leaving.thread_id;
    };
    // Its owner first, as a dialog gives the keyboard back to the window it was opened over;
    // else the topmost window of the thread that can take it.
    if (can(leaving.owner))
        return leaving.owner;
    for (HWND__* top : Desktop().children)
        if (can(top))
            return top;
    return nullptr;
}

// Returns the window that was active before. The new state and stacking are in place before any
// message goes out; then the old window hears of its loss before the new one hears of its gain.
HWND Activate(HWND__& top)
{
    HWND before = Active_Window();
    if (before == &top)
        return before;
    // The handlers called below may destroy the window, yet its destroyed flag is read after they
    // return.
    Window_Guard guard(top);
    Exchange_Active(&top);
    Restack(top, nullptr);
    Current_Back_End().Activate_Window(top);
    // Activating an owner does not put its owned windows under it.
    Raise_Owned_Windows();
    if (HWND__* old = Find_Window(before)) {
        Send(*old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, old->Is_Minimized()), LPARAM(&top));
        if (!old->destroyed)
            Leave_Focus_If_Within(*old);
    }
    // The old window's handler may have activated a third window; in that case this one must not
    // be told that it is active.
    if (!top.destroyed && Active_Window() == &top)
        Send(top, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, top.Is_Minimized()), LPARAM(before));
    return before;
}

MINMAXINFO Default_Min_Max(const HWND__& window)
{
    const SIZE screen = Current_Back_End().Screen_Size();
    const RECT borders = Frame_Borders(window.style, window.ex_style);
    MINMAXINFO limits{};
    // A maximized window is larger than the screen, so that its borders fall outside it. With
    // borders of 4 on each side and a 640 by 480 screen, the size is 648 by 488 at (-4, -4).
    limits.ptMaxSize = POINT{screen.cx + borders.left + borders.right, screen.cy + borders.top + borders.bottom};
    limits.ptMaxPosition = POINT{-borders.left, -borders.top};
    limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    return limits;
}

// Sends no messages: ShowWindow sends WM_SHOWWINDOW itself, while SWP_HIDEWINDOW goes without it.
// The bit is cleared first, so the area beneath is invalidated with the window already hidden.
void Hide(HWND__& window)
{
    if (!(window.style & WS_VISIBLE))
        return;
    window.style &= ~DWORD(WS_VISIBLE);
    Invalidate_Under(window);
    Follow_Change(window);
}

void Resize_By_User(HWND__& top, int client_width, int client_height)
{
    Window_Guard guard(top);
    MINMAXINFO limits = Default_Min_Max(top);
    // The window may change the limits in place, or destroy itself while handling the message.
    Send(top, WM_GETMINMAXINFO, 0, LPARAM(&limits));
    if (top.destroyed)
        return;
    const RECT borders = Frame_Borders(top.style, top.ex_style);
    int width = client_width + borders.left + borders.right;
    int height = client_height + borders.top + borders.bottom;
    // The limits apply to the whole frame, so the borders were added first. The inner std::max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow: a
    // minimum of 100 with a maximum of 50 gives 100.
    width = std::clamp<int>(width, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
    height = std::clamp<int>(height, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    SetWindowPos(&top, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A size the limits refused is put right on the display too.
    if (!top.destroyed)
        Current_Back_End().Sync_Window(top);
}

void Move_By_User(HWND__& top, int x, int y)
{
    SetWindowPos(&top, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace user

// The result tells whether the window was visible before the call, not whether the command worked.
BOOL ShowWindow(HWND handle, int command)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return FALSE;
    user::Window_Guard guard(*window);
    const BOOL was_visible = (window->style & WS_VISIBLE) != 0;
    switch (command) {
    case SW_HIDE: {
        if (!was_visible)
            return FALSE;
        user::Send(*window, WM_SHOWWINDOW, FALSE, 0);
        if (window->destroyed)
            return TRUE;
        user::Hide(*window);
        // Kept in a variable because Exchange_Active clears the active window before the successor
        // is chosen below.
        const bool was_active = user::Active_Window() == window;
        if (was_active) {
            user::Exchange_Active(nullptr);
            user::Send(*window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, window->Is_Minimized()), 0);
        }
        if (!window->destroyed)
            user::Leave_Focus_If_Within(*window);
        // Hiding the active window activates another: the topmost one that can be.
        if (HWND__* next = was_active ? user::Next_To_Activate(*window) : nullptr)
            user::Activate(*next);
        return TRUE;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        user::Show(*window, true);
        if (!window->destroyed)
            user::Minimize(*window);
        // Returns here so that the minimized window does not reach the activation at the end.
        return was_visible;
    case SW_SHOW:
    case SW_SHOWNA:
        user::Show(*window, true);
        break;
    default:  // SW_SHOWNORMAL, SW_RESTORE, SW_SHOWNOACTIVATE, SW_SHOWMAXIMIZED, SW_SHOWDEFAULT
        user::Show(*window, true);
        if (!window->destroyed)
            user::Restore(*window);
        break;
    }
    // The handlers that ran above may have destroyed or hidden the window again, so its state is
    // checked afresh.
    const bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
    if (activates && !window->destroyed && window->Is_Top_Level() && (window->style & WS_VISIBLE))
        user::Activate(*window);
    return was_visible;
}

// Works out the new frame, restacks, stores the rectangles, repaints what was uncovered, and only
// then activates and sends WM_MOVE and WM_SIZE, so handlers see the finished geometry.
BOOL SetWindowPos(HWND handle, HWND insert_after, int x, int y, int cx, int cy, UINT flags)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return FALSE;
    user::Window_Guard guard(*window);
    const RECT old_client = window->client_rect;
    RECT frame = window->window_rect;
    // Shifts the frame by the difference, keeping its size: from (10, 20) to (50, 60) it moves by
    // (40, 40).
    if (!(flags & SWP_NOMOVE))
        frame = user::Offset(frame, POINT{x - frame.left, y - frame.top});
    if (!(flags & SWP_NOSIZE)) {
        frame.right = frame.left + std::max(cx, 0);
        frame.bottom = frame.top + std::max(cy, 0);
    }
    const bool frame_changed = !EqualRect(&frame, &window->window_rect) || (flags & SWP_FRAMECHANGED);
    const bool restacked = !(flags & SWP_NOZORDER);
    const bool redraw = !(flags & SWP_NOREDRAW) && !window->Is_Top_Level() && (window->style & WS_VISIBLE) &&
                        (frame_changed || restacked);
    // Must run while window_rect still holds the old place, so that what lies under it is
    // repainted. Invalidate_Tree does the same for the new place further down.
    if (redraw)
        user::Invalidate_Under(*window);
    if (restacked)
        user::Place_In_Stack(*window, insert_after);
    if (frame_changed) {
        window->window_rect = frame;
        window->client_rect = user::Client_Rect_Within(frame, window->style, window->ex_style);
    }
    const int old_width = old_client.right - old_client.left;
    const int old_height = old_client.bottom - old_client.top;
    // Compares client areas, not frames: with SWP_FRAMECHANGED, a changed border style can resize
    // the client area while the frame stays put.
    const bool sized = window->Client_Width() != old_width || window->Client_Height() != old_height;
    const bool moved = window->client_rect.left != old_client.left || window->client_rect.top != old_client.top;
    if (window->surface && sized) {
        window->surface->Resize(window->Client_Width(), window->Client_Height());
        const UINT class_style = window->window_class ? window->window_class->record.style : 0;
        const bool whole = ((class_style & CS_HREDRAW) && window->Client_Width() != old_width) ||
                           ((class_style & CS_VREDRAW) && window->Client_Height() != old_height);
        gdi::Region exposed(RECT{0, 0, window->Client_Width(), window->Client_Height()});
        // Only newly gained area is invalidated: growing from 100 by 80 to 120 by 80 leaves the
        // strip from x = 100 to 120, and shrinking leaves nothing. CS_HREDRAW or CS_VREDRAW asks
        // for the whole area when that dimension changes.
        if (!whole)
            exposed = gdi::Region::Combined(exposed, gdi::Region(RECT{0, 0, old_width, old_height}), RGN_DIFF);
        if (!(flags & SWP_NOREDRAW))
            user::Invalidate(*window, exposed, true);
    }
    if (redraw)
        user::Invalidate_Tree(*window, true);
    if (flags & SWP_SHOWWINDOW)
        user::Show(*window, false);
    if (flags & SWP_HIDEWINDOW)
        user::Hide(*window);
    user::Follow_Change(*window);
    if (!(flags & SWP_NOACTIVATE) && window->Is_Top_Level() && (window->style & WS_VISIBLE) && !window->destroyed)
        user::Activate(*window);
    if (moved && !window->destroyed)
        user::Send(*window, WM_MOVE, 0, MAKELPARAM(window->client_rect.left, window->client_rect.top));
    // No WM_SIZE goes out while minimized; Restore reports the current size later.
    if (sized && !window->destroyed && !window->Is_Minimized())
        user::Send(*window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->Client_Width(), window->Client_Height()));
    return TRUE;
}

// The null insert_after has no effect, because SWP_NOZORDER skips the restacking.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// SWP_NOACTIVATE is left out, so a visible top-level window is activated as well as raised.
BOOL BringWindowToTop(HWND window)
{
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
