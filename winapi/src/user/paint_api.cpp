// Update regions, WM_PAINT and BeginPaint / EndPaint.

#include "user/Paint_internal.h"

#include "gdi/gdi_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <optional>
#include <vector>

namespace user {

namespace {

// Keeps the area of a window that still has to be drawn, as a region in client coordinates plus a
// flag that its background needs erasing. Invalidate adds to that region and Validate takes away
// from it, and both carry the change down to visible children where the parent does not clip them.
// Window_Needing_Paint then finds a window whose region is not empty, while UpdateWindow sends
// WM_PAINT at once. BeginPaint takes the region and the flag out of the window and opens a context
// for that area, and EndPaint closes the context.
gdi::Region Whole_Client(const HWND__& window)
{
    return gdi::Region(RECT{0, 0, window.Client_Width(), window.Client_Height()});
}

// A rectangle of `window`'s client coordinates in `other`'s (both children of one parent).
RECT Between_Siblings(RECT rect, const HWND__& other)
{
    // Both rectangles count from the parent's client origin, so taking off the sibling's client
    // corner is enough: a left edge of 100 becomes 60 for a sibling whose client area starts at
    // 40.
    return Offset(rect, POINT{-other.client_rect.left, -other.client_rect.top});
}

// Searches depth first, a parent before its children, and stops at the first match. A filter lets
// only that very window match.
HWND__* First_Needing_Paint(HWND__& window, DWORD thread, const HWND__* filter)
{
    // Returning here leaves out the whole subtree, since children do not show while their parent
    // is hidden or minimized.
    if (window.destroyed || !(window.style & WS_VISIBLE) || window.Is_Minimized())
        return nullptr;
    // A window of another thread does not match, but its children are still searched, as they may
    // belong to this one.
    if (window.thread_id == thread && !window.update_region.Is_Empty() && (!filter || &window == filter))
        return &window;
    for (HWND__* child : window.children) {
        if (HWND__* found = First_Needing_Paint(*child, thread, filter))
            return found;
    }
    return nullptr;
}

// The frame of a child window, drawn in the window-frame colour (top-level windows' frames
// are the display's).
void Draw_Child_Frame(HWND__& window)
{
    if (window.Is_Top_Level())
        return;
    const RECT borders = Frame_Borders(window.style, window.ex_style);
    if (borders.left == 0 && borders.top == 0 && borders.right == 0 && borders.bottom == 0)
        return;
    const int width = window.window_rect.right - window.window_rect.left;
    const int height = window.window_rect.bottom - window.window_rect.top;
    HDC dc = Open_Context(window, Context_Area::Frame);
    HGDIOBJ old = SelectObject(dc, GetSysColorBrush(COLOR_WINDOWFRAME));
    // The top and bottom strips take the full width and the side strips only the height between
    // them, so no corner is painted twice: in a window 50 high with borders of 1, the sides start
    // at 1 and are 48 high.
    PatBlt(dc, 0, 0, width, borders.top, PATCOPY);
    PatBlt(dc, 0, height - borders.bottom, width, borders.bottom, PATCOPY);
    PatBlt(dc, 0, borders.top, borders.left, height - borders.top - borders.bottom, PATCOPY);
    PatBlt(dc, width - borders.right, borders.top, borders.right, height - borders.top - borders.bottom, PATCOPY);
    // The old brush goes back in before the context closes, so the system colour brush is not left
    // selected in it.
    SelectObject(dc, old);
    Close_Context(dc);
}

// Without WS_CLIPCHILDREN a parent paints over its children, so what is invalidated or
// validated of it is of the visible children under it too: calls `apply` with each of them
// and the area in its client coordinates.
template <typename Apply>
void For_Children_Under(HWND__& window, const gdi::Region& area, Apply apply)
{
    if ((window.style & WS_CLIPCHILDREN) || area.Is_Empty())
        return;
    for (HWND__* child : window.children) {
        if (!(child->style & WS_VISIBLE))
            continue;
        // Each child needs its own shift, so the area is copied and the caller's stays as it was
        // for the next child.
        gdi::Region moved = area;
        moved.Offset(-child->client_rect.left, -child->client_rect.top);
        apply(*child, moved);
    }
}

}  // namespace

// Clips the area to the client area, joins it to the update region and hands the clipped area on
// to the children. The erase flag is only ever set here: a later call without erase does not take
// back an earlier request.
void Invalidate(HWND__& window, const gdi::Region& area, bool erase)
{
    const gdi::Region inside = gdi::Region::Combined(area, Whole_Client(window), RGN_AND);
    if (inside.Is_Empty())
        return;
    window.update_region = gdi::Region::Combined(window.update_region, inside, RGN_OR);
    if (erase)
        window.erase_pending = true;
    For_Children_Under(window, inside, [erase](HWND__& child, const gdi::Region& moved) {
        Invalidate(child, moved, erase);
    });
}

// The reverse of Invalidate. The erase flag goes only when nothing is left to paint, since a
// remaining part still needs its background.
void Validate(HWND__& window, const gdi::Region& area)
{
    window.update_region = gdi::Region::Combined(window.update_region, area, RGN_DIFF);
    if (window.update_region.Is_Empty())
        window.erase_pending = false;
    // Cut to this client area, so that a child reaching beyond its parent's edge is not validated
    // out there.
    const gdi::Region inside = gdi::Region::Combined(area, Whole_Client(window), RGN_AND);
    For_Children_Under(window, inside, [](HWND__& child, const gdi::Region& moved) { Validate(child, moved); });
}

// Walks all the children itself, so it also reaches hidden ones and those of a WS_CLIPCHILDREN
// parent, which Invalidate leaves out. A child reached both ways is no different for it, as
// joining the same area twice changes nothing.
void Invalidate_Tree(HWND__& window, bool erase)
{
    Invalidate(window, Whole_Client(window), erase);
    for (HWND__* child : window.children)
        Invalidate_Tree(*child, erase);
}

// Marks what lies beneath a child's whole rectangle, frame included, for painting with erase.
// Top-level windows are left alone, as their parent is the desktop.
void Invalidate_Under(HWND__& child)
{
    if (!child.parent || child.parent->Is_Desktop())
        return;
    HWND__& parent = *child.parent;
    // The child's window rectangle is already in the parent's client coordinates, so it needs no
    // shift.
    Invalidate(parent, gdi::Region(child.window_rect), true);
    // Siblings that the child lay over paint again too.
    for (HWND__* sibling : parent.children) {
        // Siblings are marked here themselves because a parent with WS_CLIPCHILDREN does not pass
        // its area on to them.
        if (sibling != &child && (sibling->style & WS_VISIBLE))
            Invalidate(*sibling, gdi::Region(Between_Siblings(child.window_rect, *sibling)), true);
    }
}

// Without a filter, searches the top-level windows from the front of the desktop's list. A filter
// that is no longer a window finds nothing, and neither does -1, which in GetMessage asks for
// messages that belong to no window.
HWND__* Window_Needing_Paint(DWORD thread, HWND filter)
{
    const HWND__* only = filter && filter != reinterpret_cast<HWND>(-1) ? Find_Window(filter) : nullptr;
    if (filter == reinterpret_cast<HWND>(-1) || (filter && !only))
        return nullptr;
    if (only)
        return First_Needing_Paint(*const_cast<HWND__*>(only), thread, only);
    for (HWND__* top : Desktop().children) {
        if (HWND__* found = First_Needing_Paint(*top, thread, nullptr))
            return found;
    }
    return nullptr;
}

}  // namespace user

namespace {

// Returns a list of its own, so the caller does not walk the desktop's.
std::vector<HWND__*> Own_Top_Level_Windows()
{
    std::vector<HWND__*> windows;
    for (HWND__* top : user::Desktop().children) {
        if (top->thread_id == GetCurrentThreadId())
            windows.push_back(top);
    }
    return windows;
}

// A window of the calling thread that can be painted (not the desktop), or null.
HWND__* Paintable(HWND window)
{
    HWND__* found = user::Find_Own_Window(window);
    return found && !found->Is_Desktop() ? found : nullptr;
}

// A region handle's area (NULL: the whole client area); nothing for a bad handle.
std::optional<gdi::Region> Area_Of(const HWND__& window, HRGN region_handle)
{
    if (!region_handle)
        return gdi::Region(RECT{0, 0, window.Client_Width(), window.Client_Height()});
    HRGN__* region = gdi::Find<HRGN__>(region_handle);
    // Kept apart from an empty region, which is a valid area that covers nothing.
    if (!region)
        return std::nullopt;
    return region->region;
}

}  // namespace

BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase)
{
    // A null window means all windows of the calling thread with their children, whole; the region
    // is then ignored.
    if (!window) {
        for (HWND__* top : Own_Top_Level_Windows())
            user::Invalidate_Tree(*top, erase);
        return TRUE;
    }
    HWND__* found = Paintable(window);
    // The window is looked up first because a null region takes its size from it. Either lookup
    // failing leaves no area, and so returns FALSE.
    const std::optional<gdi::Region> area = found ? Area_Of(*found, region) : std::nullopt;
    if (!area)
        return FALSE;
    user::Invalidate(*found, *area, erase);
    return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    // Both null cases are those of InvalidateRgn with a null region: the whole client area, or all
    // the thread's windows if the window is null too.
    if (!window || !rect)
        return InvalidateRgn(window, nullptr, erase);
    HWND__* found = Paintable(window);
    if (!found)
        return FALSE;
    user::Invalidate(*found, gdi::Region(*rect), erase);
    return TRUE;
}

BOOL ValidateRgn(HWND window, HRGN region)
{
    HWND__* found = Paintable(window);
    const std::optional<gdi::Region> area = found ? Area_Of(*found, region) : std::nullopt;
    if (!area)
        return FALSE;
    user::Validate(*found, *area);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    if (!rect)
        return ValidateRgn(window, nullptr);
    HWND__* found = Paintable(window);
    if (!found)
        return FALSE;
    user::Validate(*found, gdi::Region(*rect));
    return TRUE;
}

namespace {

// Erases now what a pending erase would have erased at BeginPaint.
void Erase_Now(HWND__& window)
{
    if (!window.erase_pending || window.update_region.Is_Empty())
        return;
    // Cleared before the message goes out, so that BeginPaint does not erase again and a handler
    // that invalidates with erase can set it anew.
    window.erase_pending = false;
    HDC dc = user::Open_Context(window, user::Context_Area::Client, &window.update_region);
    user::Send(window, WM_ERASEBKGND, WPARAM(dc), 0);
    user::Close_Context(dc);
}

}  // namespace

// Tells whether anything needs painting and leaves the update region in place, so WM_PAINT is
// still due afterwards. The rectangle may be null when only the answer matters.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase)
{
    HWND__* found = Paintable(window);
    if (!found)
        return FALSE;
    // Erasing runs the program's window procedure, which may destroy the window; the guard keeps
    // the object usable until the region has been read.
    user::Window_Guard guard(*found);
    if (erase)
        Erase_Now(*found);
    if (rect)
        *rect = found->update_region.Bounds();
    return !found->update_region.Is_Empty();
}

// Copies the update region into the caller's region, replacing what it held, and returns the kind
// of region that makes. Both handles must be good, or the result is ERROR.
int GetUpdateRgn(HWND window, HRGN region_handle, BOOL erase)
{
    HWND__* found = Paintable(window);
    HRGN__* region = gdi::Find<HRGN__>(region_handle);
    if (!found || !region)
        return ERROR;
    user::Window_Guard guard(*found);
    if (erase)
        Erase_Now(*found);
    region->region = found->update_region;
    return region->region.Complexity();
}

// Sends WM_PAINT straight to the window procedure, parent first and then down through the
// children. It does not empty the update region itself: that is for BeginPaint in the handler.
BOOL UpdateWindow(HWND window)
{
    HWND__* found = Paintable(window);
    if (!found)
        return FALSE;
    user::Window_Guard guard(*found);
    if (!found->update_region.Is_Empty() && user::Is_Showing(*found))
        user::Send(*found, WM_PAINT);
    // The children's procedures may change the list, so walk a copy and skip the gone.
    const std::vector<HWND__*> children = found->children;
    for (HWND__* child : children) {
        if (user::Find_Window(child))
            UpdateWindow(child);
    }
    return TRUE;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    HWND__* found = Paintable(window);
    if (!found || !paint)
        return nullptr;
    user::Window_Guard guard(*found);
    user::Draw_Child_Frame(*found);
    // The region and the flag are taken out before any program code runs. What the WM_ERASEBKGND
    // or WM_PAINT handler invalidates after that gathers in a fresh region and leads to another
    // paint.
    const gdi::Region area = found->update_region;
    const bool erase = found->erase_pending;
    found->update_region = gdi::Region();
    found->erase_pending = false;
    HDC dc = user::Open_Context(*found, user::Context_Area::Client, &area);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = area.Bounds();
    // A handler that erased returns non-zero, which makes fErase FALSE; 0 makes it TRUE and leaves
    // the background to the program. With no erase pending, fErase stays FALSE from the cleared
    // structure.
    if (erase)
        paint->fErase = user::Send(*found, WM_ERASEBKGND, WPARAM(dc), 0) == 0;
    return dc;
}

// Needs only the context from the structure, so the window handle is ignored. The update region
// was already emptied in BeginPaint.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    user::Close_Context(paint->hdc);
    return TRUE;
}
