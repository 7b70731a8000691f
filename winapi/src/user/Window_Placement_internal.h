#pragma once

// Internal to winapi: showing, activating and the user's own moves and resizes.

#include <windows.h>

struct HWND__;

namespace user {

// Makes a top-level window the active one: on top of its siblings, WM_ACTIVATE to the old
// active window (WA_INACTIVE, after which the focus leaves it) and to the new one
// (WA_ACTIVE: its default processing takes the focus). Returns the window active before.
HWND Activate(HWND__& top);
// The top-level window that becomes active when the leaving one stops being active: the
// topmost other one that is visible and not minimized; null when none is.
HWND__* Next_To_Activate(const HWND__& leaving);
// What DefWindowProcA answers WM_GETMINMAXINFO with for the window.
MINMAXINFO Default_Min_Max(const HWND__& window);
// Hides a window without WM_SHOWWINDOW (destruction, SWP_HIDEWINDOW).
void Hide(HWND__& window);
// The user dragged a top-level window's frame to a client size: WM_GETMINMAXINFO's limits
// hold, then the window is resized as SetWindowPos does.
void Resize_By_User(HWND__& top, int client_width, int client_height);
// The user moved a top-level window's frame to a screen point.
void Move_By_User(HWND__& top, int x, int y);

}  // namespace user
