// Mouse capture, keyboard focus and the active window.

#include "user/Back_End_internal.h"
#include "user/Input_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_internal.h"

// Moves mouse capture, keyboard focus and activation between windows. SetCapture and SetFocus
// record the new holder before telling the old one, so a procedure that asks during the message
// sees the new state. Those procedures may change the state again or destroy windows, so earlier
// holders are looked up afresh before they are sent anything.
HWND SetCapture(HWND handle)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return nullptr;
    const HWND before = user::Exchange_Capture(window);
    user::Current_Back_End().Capture_Changed(true);
    if (HWND__* old = user::Find_Window(before); old && old != window)
        user::Send(*old, WM_CAPTURECHANGED, 0, LPARAM(window));
    return before;
}

BOOL ReleaseCapture()
{
    const HWND before = user::Exchange_Capture(nullptr);
    // With no capture to release, neither the back end nor a window is told.
    if (!before)
        return TRUE;
    user::Current_Back_End().Capture_Changed(false);
    if (HWND__* old = user::Find_Window(before))
        user::Send(*old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return user::Capture_Window();
}

HWND SetFocus(HWND handle)
{
    const HWND before = user::Focus_Window();
    if (!handle) {
        user::Exchange_Focus(nullptr);
        if (HWND__* old = user::Find_Window(before))
            user::Send(*old, WM_KILLFOCUS);
        return before;
    }
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return nullptr;
    // The guard is held because the messages sent below can destroy this window, while
    // window->destroyed is still read afterwards.
    user::Window_Guard guard(*window);
    HWND__& top = user::Top_Level_Of(*window);
    if (user::Active_Window() != &top)
        user::Activate(top);  // its default processing may give the top-level window the focus
    // Read again, since activation may have moved the focus, perhaps to this very window.
    const HWND current = user::Focus_Window();
    if (window->destroyed || current == window)
        return before;
    user::Exchange_Focus(window);
    if (HWND__* old = user::Find_Window(current))
        user::Send(*old, WM_KILLFOCUS, WPARAM(window));
    // The WM_KILLFOCUS handler may have moved the focus elsewhere; WM_SETFOCUS would then be
    // untrue.
    if (!window->destroyed && user::Focus_Window() == window)
        user::Send(*window, WM_SETFOCUS, WPARAM(current));
    return before;
}

HWND GetFocus()
{
    return user::Focus_Window();
}

HWND SetActiveWindow(HWND handle)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return nullptr;
    return user::Activate(user::Top_Level_Of(*window));
}

HWND GetActiveWindow()
{
    return user::Active_Window();
}
