// Regions and the clip region of a context.

#include "gdi/gdi_internal.h"

#include <algorithm>

namespace {

// Moves the region into a new object and hands its ownership to gdi::Adopt, which supplies the
// handle.
HRGN New_Region(gdi::Region region)
{
    auto object = std::make_unique<HRGN__>();
    object->region = std::move(region);
    return gdi::Adopt(std::move(object));
}

// A context without a clip may draw anywhere on its target: this stands for that when a
// clip is combined with something.
gdi::Region Whole_Context()
{
    // Large enough to stand for everywhere, while the full width of 1 << 30 still fits a 32-bit
    // LONG.
    constexpr LONG far = 1 << 29;
    return gdi::Region(RECT{-far, -far, far, far});
}

// The clip calls report the complexity of the whole drawable area, not that of dc.clip alone.
int Clip_Result(HDC__& dc)
{
    return dc.Drawable_Area().Complexity();
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return New_Region(gdi::Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

// Replaces destination's region and returns the complexity of the result. On ERROR, destination
// keeps its old region.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    HRGN__* out = gdi::Find<HRGN__>(destination);
    HRGN__* a = gdi::Find<HRGN__>(source1);
    if (!out || !a || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    // A copy uses source1 only, so it is handled before source2 is looked up; source2 may then be
    // null.
    if (mode == RGN_COPY) {
        out->region = a->region;
        return out->region.Complexity();
    }
    HRGN__* b = gdi::Find<HRGN__>(source2);
    if (!b)
        return ERROR;
    // The combination is computed before it is assigned, so destination may also be one of the
    // sources.
    out->region = gdi::Region::Combined(a->region, b->region, mode);
    return out->region.Complexity();
}

// Swaps the contents behind an existing handle; the handle itself stays the same.
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!object)
        return FALSE;
    object->region = gdi::Region(RECT{left, top, right, bottom});
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!object)
        return ERROR;
    object->region.Offset(dx, dy);
    return object->region.Complexity();
}

int GetRgnBox(HRGN region, LPRECT box)
{
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!object || !box)
        return ERROR;
    *box = object->region.Bounds();
    return object->region.Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    HRGN__* object = gdi::Find<HRGN__>(region);
    return object && object->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!object || !rect)
        return FALSE;
    // The caller may give the corners in either order: {10, 10, 0, 0} is tested as {0, 0, 10, 10}.
    RECT ordered{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    return object->region.Intersects(ordered) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN region1, HRGN region2)
{
    HRGN__* a = gdi::Find<HRGN__>(region1);
    HRGN__* b = gdi::Find<HRGN__>(region2);
    // ERROR is 0, so a caller sees a bad handle as FALSE, the same as unequal regions.
    if (!a || !b)
        return ERROR;
    return a->region == b->region ? TRUE : FALSE;
}

int SelectClipRgn(HDC dc, HRGN region)
{
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

// Sets, removes or combines the clip of a context. The clip is stored as the context's own region,
// so the caller may delete the handle afterwards, as IntersectClipRect and ExcludeClipRect do.
int ExtSelectClipRgn(HDC dc_handle, HRGN region, int mode)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!object) {
        // Only a null region with RGN_COPY removes the clip. A non-null handle that is not found
        // is an error, so a stale handle leaves the current clip in place.
        if (region || mode != RGN_COPY)
            return ERROR;
        dc->clip.reset();
    } else if (mode == RGN_COPY) {
        dc->clip = object->region;
    } else {
        // With no clip set, the combination starts from everywhere; RGN_DIFF then leaves all but
        // the given region.
        gdi::Region current = dc->clip ? *dc->clip : Whole_Context();
        dc->clip = gdi::Region::Combined(current, object->region, mode);
    }
    // Must come after the clip has changed and before Clip_Result, which reads the drawable area.
    dc->Forget_Drawable_Area();
    return Clip_Result(*dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    // A temporary region carries the rectangle into ExtSelectClipRgn and is deleted even when that
    // call fails.
    HRGN region = CreateRectRgn(left, top, right, bottom);
    int result = ExtSelectClipRgn(dc, region, RGN_AND);
    DeleteObject(region);
    return result;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    HRGN region = CreateRectRgn(left, top, right, bottom);
    int result = ExtSelectClipRgn(dc, region, RGN_DIFF);
    DeleteObject(region);
    return result;
}

int GetClipBox(HDC dc_handle, LPRECT box)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !box)
        return ERROR;
    const gdi::Region& area = dc->Drawable_Area();
    *box = area.Bounds();
    // The area is shifted back by the context's origin: with origin (10, 20), bounds {10, 20, 110,
    // 70} become {0, 0, 100, 50}. An empty box is left as it is.
    if (!area.Is_Empty())
        OffsetRect(box, -dc->origin.x, -dc->origin.y);
    return area.Complexity();
}

// Returns -1 for a bad handle, 0 without a clip, leaving region untouched, and 1 after copying the
// clip. It reads only the selected clip, not the drawable area that GetClipBox reports.
int GetClipRgn(HDC dc_handle, HRGN region)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    HRGN__* object = gdi::Find<HRGN__>(region);
    if (!dc || !object)
        return -1;
    if (!dc->clip)
        return 0;
    object->region = *dc->clip;
    return 1;
}
