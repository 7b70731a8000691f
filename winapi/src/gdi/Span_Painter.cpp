/*
 * Paints runs and rectangles given in context coordinates onto the context's target, inside its
 * drawable area only. The factories pair a paint with a raster operation, and the fills first ask
 * Paints_Nothing, which also establishes that there is a target. They then shift by the origin,
 * clamp to the area's bounds and hand each visible piece to the raster functions.
 */
#include "gdi/Span_Painter_internal.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

namespace {

// Context to target coordinate, kept inside `low`..`high` so that far coordinates cannot
// overflow.
int To_Target(int value, LONG origin, LONG low, LONG high)
{
    // The sum is made in 64 bits, as value plus origin may not fit in an int; after the clamp it
    // does.
    std::int64_t moved = std::int64_t(value) + origin;
    return int(std::clamp<std::int64_t>(moved, low, high));
}

}  // namespace

Span_Painter Span_Painter::For_Brush(HDC__& dc)
{
    return Span_Painter(dc, Brush_Paint::Of_Brush(dc, dc.brush), Rop3_From_Rop2(dc.rop2));
}

Span_Painter Span_Painter::For_Pen(HDC__& dc)
{
    if (!dc.pen || dc.pen->style == PS_NULL)
        return Span_Painter(dc, Brush_Paint(), Rop3_From_Rop2(dc.rop2));
    return Span_Painter(dc, Brush_Paint::Of_Color(dc, dc.pen->color), Rop3_From_Rop2(dc.rop2));
}

Span_Painter Span_Painter::For_Color(HDC__& dc, COLORREF color, int rop2)
{
    return Span_Painter(dc, Brush_Paint::Of_Color(dc, color), Rop3_From_Rop2(rop2));
}

Span_Painter::Span_Painter(HDC__& dc, Brush_Paint paint, Rop3 rop)
    : dc_(&dc), paint_(std::move(paint)), rop_(rop)
{
}

bool Span_Painter::Paints_Nothing() const
{
    // Operation 0xAA yields the destination itself, so nothing would change.
    if (!dc_->target || rop_ == 0xAA)
        return true;
    if (Rop3_Uses_Pattern(rop_) && paint_.Is_Null())
        return true;
    return dc_->Drawable_Area().Is_Empty();
}

void Span_Painter::Fill_Span(int y, int x0, int x1) const
{
    if (x0 >= x1 || Paints_Nothing())
        return;
    const Region& area = dc_->Drawable_Area();
    const RECT& box = area.Bounds();
    // Rows are clamped to just outside the bounds, not to the edge rows. With rows [0,100), y =
    // 500 becomes 100 and y = -7 becomes -1; neither is in a band, so neither paints.
    int ty = To_Target(y, dc_->origin.y, box.top - 1, box.bottom);
    // A run wholly to one side gets both ends clamped to the same edge and becomes empty.
    int left = To_Target(x0, dc_->origin.x, box.left, box.right);
    int right = To_Target(x1, dc_->origin.x, box.left, box.right);
    Pixel_Buffer& target = *dc_->target;
    area.For_Each_Span_Piece(ty, left, right, [&](int piece_left, int piece_right) {
        Raster_Row(target, ty, piece_left, piece_right - piece_left, rop_, nullptr, paint_);
    });
}

void Span_Painter::Fill_Rect(int left, int top, int right, int bottom) const
{
    if (left >= right || top >= bottom || Paints_Nothing())
        return;
    const Region& area = dc_->Drawable_Area();
    const RECT& box = area.Bounds();
    // Here the box edges themselves serve as limits, because the rows form a half-open range: a
    // rectangle above or below the area ends with first == last and the loop visits nothing.
    int first = To_Target(top, dc_->origin.y, box.top, box.bottom);
    int last = To_Target(bottom, dc_->origin.y, box.top, box.bottom);
    int tx0 = To_Target(left, dc_->origin.x, box.left, box.right);
    int tx1 = To_Target(right, dc_->origin.x, box.left, box.right);
    Pixel_Buffer& target = *dc_->target;
    // Rectangle by rectangle of the area rather than row by row: the common area is one
    // rectangle, and a small fill then costs little more than its pixels.
    const Rect_List& rects = area.Rects();
    // Skips the rectangles that end above the first row. Those visited overlap the rows, so y0 <
    // y1 holds, but they may still miss the columns, hence the test on x0 and x1.
    auto rect = std::partition_point(rects.begin(), rects.end(), [first](const RECT& r) { return r.bottom <= first; });
    for (; rect != rects.end() && rect->top < last; ++rect) {
        int y0 = std::max<int>(rect->top, first), y1 = std::min<int>(rect->bottom, last);
        int x0 = std::max<int>(rect->left, tx0), x1 = std::min<int>(rect->right, tx1);
        if (x0 < x1)
            Raster_Rect(target, y0, y1, x0, x1 - x0, rop_, paint_);
    }
}

}  // namespace gdi
