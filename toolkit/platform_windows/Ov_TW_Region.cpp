/*
 * Keeps a clip as a single rectangle with a stack of earlier ones, and answers whether rectangles
 * and points fall inside it. Sizes coming in are turned into edges by Rect_Of, and the private
 * rectangle methods do the combining. Code that changes the rectangle also marks the GDI region as
 * out of date, and Get_GDI_Region catches up on the next request. Ov_TW_Clip adds the state of
 * having no clip at all, which is a null region and not an empty one: the first lets everything
 * through, the second nothing.
 */
#include "platform_windows/Ov_TW_Region.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

LONG Clamped(std::int64_t number)
{
    return LONG(std::clamp<std::int64_t>(number, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// The Windows rectangle of left, top, width and height. The far edges are kept inside
// 32 bits, so that huge sizes clip to the end of the coordinate space instead of wrapping.
RECT Rect_Of(int left, int top, int width, int height)
{
    // The sums are made in 64 bits: left 2147483000 with width 1000 gives a right edge of
    // 2147483647. A width or height of zero or less gives an empty rectangle.
    return RECT{left, top, Clamped(std::int64_t(left) + width), Clamped(std::int64_t(top) + height)};
}

RECT Rect_Of(const Ov_Region& region)
{
    int left, top, width, height;
    region.Get_Rect(left, top, width, height);
    return Rect_Of(left, top, width, height);
}

}  // namespace

Ov_TW_Region::Ov_TW_Region() = default;

Ov_TW_Region::Ov_TW_Region(int left, int top, int width, int height) : rect(Rect_Of(left, top, width, height)) {}

Ov_TW_Region::Ov_TW_Region(const Ov_Region& other) : rect(Rect_Of(other)) {}

Ov_TW_Region::~Ov_TW_Region()
{
    Drop_GDI_Region();
}

// Only for a region made with new and not held by a smart pointer, such as the one in Ov_TW_Clip,
// which would delete it again.
void Ov_TW_Region::Destroy()
{
    delete this;
}

// The saved rectangles stay, so a later Pop still brings one back; Clear_Stack drops them too.
void Ov_TW_Region::Clear()
{
    Mark_Changed();
    SetRectEmpty(&rect);
}

void Ov_TW_Region::Clear_Stack()
{
    saved.clear();
    Clear();
}

void Ov_TW_Region::Set(int left, int top, int width, int height)
{
    Mark_Changed();
    rect = Rect_Of(left, top, width, height);
}

void Ov_TW_Region::Push(int left, int top, int width, int height)
{
    Push_Rect(Rect_Of(left, top, width, height));
}

void Ov_TW_Region::Push(const Ov_Region& region)
{
    Push_Rect(Rect_Of(region));
}

void Ov_TW_Region::Push_Rect(const RECT& pushed)
{
    // The old rectangle is saved even when it is empty, so that each push has its pop.
    saved.push_back(rect);
    // The first push onto an empty rectangle takes the pushed one whole, as empty means no clip
    // yet. Deeper in the stack, empty means that the pushed clips don't overlap, and it must stay
    // empty. Otherwise the clip narrows: 0 to 100 with 50 to 150 leaves 50 to 100.
    if (saved.size() == 1 && IsRectEmpty(&rect))
        rect = pushed;
    else
        IntersectRect(&rect, &rect, &pushed);
    Mark_Changed();
}

void Ov_TW_Region::Pop()
{
    if (saved.empty())
        return;
    rect = saved.back();
    saved.pop_back();
    Mark_Changed();
}

void Ov_TW_Region::Union(int left, int top, int width, int height)
{
    Union_Rect(Rect_Of(left, top, width, height));
}

void Ov_TW_Region::Union(const Ov_Region& region)
{
    Union_Rect(Rect_Of(region));
}

void Ov_TW_Region::Union_Rect(const RECT& other)
{
    Mark_Changed();
    // The result is the smallest rectangle around both, gaps included: 0 to 10 with 20 to 30 gives
    // 0 to 30. An empty rectangle adds nothing.
    UnionRect(&rect, &rect, &other);
}

void Ov_TW_Region::Intersect(int left, int top, int width, int height)
{
    Intersect_Rect(Rect_Of(left, top, width, height));
}

void Ov_TW_Region::Intersect(const Ov_Region& region)
{
    Intersect_Rect(Rect_Of(region));
}

void Ov_TW_Region::Intersect_Rect(const RECT& other)
{
    Mark_Changed();
    IntersectRect(&rect, &rect, &other);
}

bool Ov_TW_Region::In(const Ov_Region& region, bool& totally_inside) const
{
    return In_Rect(Rect_Of(region), totally_inside);
}

bool Ov_TW_Region::In(int left, int top, int width, int height, bool& totally_inside) const
{
    return In_Rect(Rect_Of(left, top, width, height), totally_inside);
}

bool Ov_TW_Region::In_Rect(const RECT& other, bool& totally_inside) const
{
    // IntersectRect and EqualRect written out: a redraw asks this for every part of the
    // window, and the calls cost more than the comparisons.
    LONG left = std::max(rect.left, other.left), top = std::max(rect.top, other.top);
    LONG right = std::min(rect.right, other.right), bottom = std::min(rect.bottom, other.bottom);
    bool either_empty = rect.left >= rect.right || rect.top >= rect.bottom || other.left >= other.right ||
                        other.top >= other.bottom;
    // Rectangles that only touch do not overlap, because right and bottom edges are exclusive.
    if (either_empty || left >= right || top >= bottom) {
        totally_inside = false;
        return false;
    }
    // The other rectangle is totally inside when the overlap is all of it. Against a clip from 0
    // to 100, 90 to 110 overlaps in 90 to 100, so the answer is true but not totally.
    totally_inside = left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    return true;
}

bool Ov_TW_Region::In(int x, int y) const
{
    // Points on the left and top edges are inside, those on the right and bottom edges are not.
    return PtInRect(&rect, POINT{x, y});
}

void Ov_TW_Region::Get_Rect(int& left, int& top, int& width, int& height) const
{
    // Any empty rectangle is reported as four zeros, whatever its edges are.
    if (IsRectEmpty(&rect)) {
        left = top = width = height = 0;
        return;
    }
    left = rect.left;
    top = rect.top;
    // The edges can lie further apart than an int can hold, so the difference is made in 64 bits
    // and limited.
    width = Clamped(std::int64_t(rect.right) - rect.left);
    height = Clamped(std::int64_t(rect.bottom) - rect.top);
}

HRGN Ov_TW_Region::Get_GDI_Region()
{
    // After the first call the same handle is reused and only its rectangle is set. If creation
    // fails, null is returned and the next call tries again.
    if (!gdi_region)
        gdi_region = CreateRectRgnIndirect(&rect);
    else if (!gdi_region_current)
        SetRectRgn(gdi_region, rect.left, rect.top, rect.right, rect.bottom);
    gdi_region_current = gdi_region != nullptr;
    return gdi_region;
}

void Ov_TW_Region::Drop_GDI_Region()
{
    if (gdi_region)
        DeleteObject(std::exchange(gdi_region, nullptr));
}

// [SECTION] Ov_TW_Clip

void Ov_TW_Clip::Set(int left, int top, int width, int height)
{
    if (!region) {
        region = std::make_unique<Ov_TW_Region>(left, top, width, height);
        return;
    }
    // Set alone would keep the saved rectangles, and a later Pop would bring back a clip from
    // before.
    region->Clear_Stack();
    region->Set(left, top, width, height);
}

void Ov_TW_Clip::Set(const Ov_Region& other)
{
    // The new region is built before the old one is released, so other may be this clip's own
    // region.
    region = std::make_unique<Ov_TW_Region>(other);
}

void Ov_TW_Clip::Push(int left, int top, int width, int height)
{
    if (region)
        region->Push(left, top, width, height);
    else
        region = std::make_unique<Ov_TW_Region>(left, top, width, height);
}

void Ov_TW_Clip::Push(const Ov_Region& other)
{
    if (region)
        region->Push(other);
    else
        region = std::make_unique<Ov_TW_Region>(other);
}

void Ov_TW_Clip::Pop()
{
    if (!region)
        return;
    // The first push made the region: popping past it leaves no clip.
    if (region->Saved_Count() == 0)
        region.reset();
    else
        region->Pop();
}

bool Ov_TW_Clip::In(const Ov_Region& other, bool& totally_inside) const
{
    if (!region) {
        totally_inside = true;
        return true;
    }
    return region->In(other, totally_inside);
}

bool Ov_TW_Clip::In(int left, int top, int width, int height, bool& totally_inside) const
{
    if (!region) {
        totally_inside = true;
        return true;
    }
    return region->In(left, top, width, height, totally_inside);
}

bool Ov_TW_Clip::In(int x, int y) const
{
    return !region || region->In(x, y);
}

bool Ov_TW_Clip::Get_Bounds(int& left, int& top, int& width, int& height) const
{
    if (!region)
        return false;
    region->Get_Rect(left, top, width, height);
    return true;
}
