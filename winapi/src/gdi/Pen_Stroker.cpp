#include "gdi/Pen_Stroker_internal.h"

#include "gdi/Ellipse_Raster_internal.h"
#include "gdi/Line_Walk_internal.h"
#include "gdi/Polygon_Fill_internal.h"

#include <algorithm>
#include <cmath>

namespace gdi {

namespace {

using Wide = std::int64_t;

// Windows' dash patterns for one-pixel pens, in pixels: on, off, on, off, ...
Scratch_Vector<int> Dashes_Of(UINT style)
{
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// Collects single pixels into runs along a row and hands each finished run on.
template <class Sink>
class Run_Joiner {
public:
    explicit Run_Joiner(Sink& sink) : sink_(sink) {}
    ~Run_Joiner() { Flush(); }
    void Add(int x, int y, bool on)
    {
        if (open_ && y == y_ && on == on_ && (x == right_ || x == left_ - 1)) {
            left_ = std::min(left_, x);
            right_ = std::max(right_, x + 1);
            return;
        }
        Flush();
        open_ = true;
        y_ = y;
        left_ = x;
        right_ = x + 1;
        on_ = on;
    }
    void Flush()
    {
        if (open_)
            sink_(y_, left_, right_, on_);
        open_ = false;
    }

private:
    Sink& sink_;
    bool open_ = false;
    int y_ = 0, left_ = 0, right_ = 0;
    bool on_ = true;
};

constexpr int Widest_Pen = 1 << 17;

// Round to nearest, halves up.
Wide Rounded(double value)
{
    return Wide(std::floor(value + 0.5));
}

}  // namespace

Pen_Stroker::Pen_Stroker(HDC__& dc, const RECT& box)
    : box_(box),
      pen_paint_(Span_Painter::For_Pen(dc)),
      gap_paint_(Span_Painter::For_Color(dc, dc.bk_color, dc.rop2))
{
    UINT style = dc.pen ? dc.pen->style : PS_NULL;
    null_ = style == PS_NULL;
    // A pen far wider than any surface draws as one 2^17 pixels wide, which covers the
    // same pixels of any surface near the path and keeps the blob's size bounded.
    width_ = dc.pen ? std::clamp(dc.pen->width, 1, Widest_Pen) : 1;
    inside_frame_ = style == PS_INSIDEFRAME;
    // Windows draws dashes with one-pixel pens only; a wider dashed pen is solid.
    if (width_ <= 1)
        dashes_ = Dashes_Of(style);
    for (int d : dashes_)
        dash_period_ += d;
    paints_gaps_ = !dashes_.empty() && dc.bk_mode == OPAQUE;
    if (width_ > 1) {
        // The blob is the filled ellipse of the pen's width around the point.
        int before = width_ / 2;
        RECT disc{-before, -before, width_ - before, width_ - before};
        Span_Set area(disc);
        Ellipse_Raster::Ellipse(disc).Add_Area(area);
        blob_ = area.Spans();
    }
}

bool Pen_Stroker::Is_Plain_Pen(const HPEN__* pen)
{
    return pen && pen->width <= 1 && (pen->style == PS_SOLID || pen->style == PS_INSIDEFRAME);
}

RECT Pen_Stroker::Frame_Box(RECT box) const
{
    if (!inside_frame_ || width_ <= 1)
        return box;
    box.left += width_ / 2;
    box.top += width_ / 2;
    box.right -= (width_ - 1) / 2;
    box.bottom -= (width_ - 1) / 2;
    return box;
}

bool Pen_Stroker::Dash_On(std::int64_t position) const
{
    if (dashes_.empty())
        return true;
    int offset = int(position % dash_period_);
    for (std::size_t i = 0; i < dashes_.size(); ++i) {
        if (offset < dashes_[i])
            return i % 2 == 0;
        offset -= dashes_[i];
    }
    return true;
}

void Pen_Stroker::Paint_Thin(const POINT* points, std::size_t count, bool closed)
{
    auto paint = [this](int y, int left, int right, bool on) {
        if (on)
            pen_paint_.Fill_Span(y, left, right);
        else if (paints_gaps_)
            gap_paint_.Fill_Span(y, left, right);
    };
    std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        // Each segment is painted before the next, so where segments cross, the later one
        // paints again (a dash over a gap, or twice through R2_XORPEN), as in Windows.
        Run_Joiner<decltype(paint)> runs(paint);
        Line_Walk line(points[i], points[(i + 1) % count]);
        auto [first, last] = line.Indices_Inside(box_);
        line.For_Each_Pixel(first, last, [&](int x, int y, std::int64_t t) {
            runs.Add(x, y, dashes_.empty() || Dash_On(dash_position_ + t));
        });
        dash_position_ += line.Length();
    }
}

void Pen_Stroker::Paint_Path(const POINT* points, std::size_t count, bool closed)
{
    if (null_ || count == 0)
        return;
    if (!Is_Wide()) {
        Paint_Thin(points, count, closed);
        return;
    }
    Span_Set area(box_);
    Add_Wide_Path(points, count, closed, area);
    Paint_Area(area);
}

void Pen_Stroker::Paint_Area(const Span_Set& area) const
{
    if (!null_)
        area.Paint(pen_paint_);
}

void Pen_Stroker::Add_Wide_Path(const POINT* points, std::size_t count, bool closed,
                                Span_Set& area) const
{
    // A lone point makes no line; a line of no length still gets its blob.
    if (null_ || count < 2)
        return;
    for (std::size_t i = 0; i < count; ++i)
        Add_Blob(area, points[i]);
    std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i)
        Add_Band(area, points[i], points[(i + 1) % count]);
}

void Pen_Stroker::Add_Blob(Span_Set& area, POINT center) const
{
    if (Wide(center.x) + width_ < box_.left || Wide(center.x) - width_ >= box_.right ||
        Wide(center.y) + width_ < box_.top || Wide(center.y) - width_ >= box_.bottom)
        return;
    // Only the blob's rows that fall inside the box (the blob is sorted by row).
    auto first = std::partition_point(blob_.begin(), blob_.end(), [&](const Span_Set::Span& s) {
        return Wide(center.y) + s.y < box_.top;
    });
    for (auto s = first; s != blob_.end() && Wide(center.y) + s->y < box_.bottom; ++s)
        area.Add(Wide(center.y) + s->y, Wide(center.x) + s->left, Wide(center.x) + s->right);
}

void Pen_Stroker::Add_Band(Span_Set& area, POINT from, POINT to) const
{
    Wide dx = Wide(to.x) - from.x, dy = Wide(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return;
    if (std::max<Wide>(from.x, to.x) + width_ < box_.left ||
        std::min<Wide>(from.x, to.x) - width_ >= box_.right ||
        std::max<Wide>(from.y, to.y) + width_ < box_.top ||
        std::min<Wide>(from.y, to.y) - width_ >= box_.bottom)
        return;
    int before = width_ / 2;
    if (dy == 0) {
        area.Add_Rect(std::min<Wide>(from.x, to.x), Wide(from.y) - before,
                      std::max<Wide>(from.x, to.x), Wide(from.y) - before + width_);
        return;
    }
    if (dx == 0) {
        area.Add_Rect(Wide(from.x) - before, std::min<Wide>(from.y, to.y),
                      Wide(from.x) - before + width_, std::max<Wide>(from.y, to.y));
        return;
    }
    // A slanted band: the pen's width across the line, split into a narrow and a wide half
    // on either side, each rounded to whole pixels along x and y.
    double length = std::hypot(double(dx), double(dy));
    double across_x = width_ * double(std::abs(dy)) / length;
    double across_y = width_ * double(std::abs(dx)) / length;
    POINT narrow{LONG(Rounded(across_x / 2)), LONG(Rounded(across_y / 2))};
    POINT wide{LONG(Rounded((across_x + 1) / 2)), LONG(Rounded((across_y + 1) / 2))};
    if (dx < 0) {
        narrow.y = -narrow.y;
        wide.y = -wide.y;
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        narrow.x = -narrow.x;
        wide.x = -wide.x;
    }
    POINT band[4] = {{from.x - narrow.x, from.y + narrow.y},
                     {from.x + wide.x, from.y - wide.y},
                     {to.x + wide.x, to.y - wide.y},
                     {to.x - narrow.x, to.y + narrow.y}};
    Add_Polygon_Area(area, band, 4, ALTERNATE);
}

}  // namespace gdi
