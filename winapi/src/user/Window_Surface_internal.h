#pragma once

// Internal to winapi: the pixels of a top-level window and the device contexts that draw
// into them.
//
// A context made for a window (GetDC, GetWindowDC, BeginPaint) draws into its top-level
// window's pixel buffer at the window's origin, clipped to what of the window is visible:
// its parent's client areas, minus its siblings above it when it has WS_CLIPSIBLINGS, minus
// its children when it has WS_CLIPCHILDREN (and, for BeginPaint, to its update region).
// Every change of geometry, visibility, stacking or style in a window tree aims the open
// contexts of that tree again, so no context ever draws outside its window or into a buffer
// that was replaced.

#include "gdi/Pixel_Buffer_internal.h"
#include "gdi/Region_internal.h"

#include <windows.h>

#include <memory>
#include <optional>

namespace user {

class Window_Surface {
public:
    Window_Surface(int width, int height);

    // The pixels; null while the client area is empty.
    gdi::Pixel_Buffer* Pixels() { return pixels_.get(); }
    // A buffer of the new size holding the old pixels where the two overlap (the rest black).
    void Resize(int width, int height);

    bool drawn = false;      // drawn into since the display last showed it
    void* native = nullptr;  // the back end's window for it

private:
    std::unique_ptr<gdi::Pixel_Buffer> pixels_;
};

enum class Context_Area {
    Client,  // (0, 0) at the client area's top left
    Frame,   // (0, 0) at the frame's top left (GetWindowDC)
};

// What of the window's area can be drawn, in surface coordinates; empty while it is hidden
// or its top-level window is minimized.
gdi::Region Visible_Region(const HWND__& window, Context_Area area);
// A new context on the window (`paint_clip`: also clipped to that region, in client
// coordinates). ReleaseDC or EndPaint closes it.
HDC Open_Context(HWND__& window, Context_Area area, const gdi::Region* paint_clip = nullptr);
// Closes a context made by Open_Context and notes that its window was drawn; false for any
// other context.
bool Close_Context(HDC dc);
// Aims every open context of the window's tree again, after its geometry, visibility,
// stacking or style changed.
void Refresh_Contexts(HWND__& window);
// The window is going: its open contexts draw nothing from now on (they still close).
void Detach_Contexts(HWND__& window);

}  // namespace user
