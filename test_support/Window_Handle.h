#pragma once

// The window system's handle of a toolkit window, for tests that give it input. Header only.

#include <windows.h>

#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace ov_test {

// The handle of the window object; null before its window is made (its first update).
inline HWND Window_Handle(const Ov_Object& window)
{
    Ov_Drawonable* surface = window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
    return surface ? static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle() : nullptr;
}

// True when the top-level window `upper` lies above `lower` in the stacking order.
inline bool Window_Above(HWND upper, HWND lower)
{
    for (HWND at = GetTopWindow(nullptr); at; at = GetWindow(at, GW_HWNDNEXT)) {
        if (at == upper)
            return true;
        if (at == lower)
            return false;
    }
    return false;
}

}  // namespace ov_test
