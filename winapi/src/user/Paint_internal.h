#pragma once

// Internal to winapi: update regions and the WM_PAINT that the queue makes up from them.

#include "gdi/Region_internal.h"

#include <windows.h>

struct HWND__;

namespace user {

// Adds `area` (client coordinates) to the window's update region, clipped to its client
// area; a window without WS_CLIPCHILDREN passes the area on to the children under it.
void Invalidate(HWND__& window, const gdi::Region& area, bool erase);
// Takes `area` (client coordinates) out of the window's update region; a window without
// WS_CLIPCHILDREN takes it out of the children under it too, as Invalidate put it there.
void Validate(HWND__& window, const gdi::Region& area);
// The whole client area of the window and of every descendant.
void Invalidate_Tree(HWND__& window, bool erase);
// What a child window covered of its parent (its frame), to be painted again.
void Invalidate_Under(HWND__& child);
// The first showing window of the thread with an update region, the parents before their
// children and the topmost first; with a `filter` window, that window only (so a loop that
// validates a window and then removes its messages ends even while its children still
// wait to be painted). Null when none.
HWND__* Window_Needing_Paint(DWORD thread, HWND filter);

}  // namespace user
