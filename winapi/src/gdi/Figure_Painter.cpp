#include "gdi/Figure_Painter_internal.h"

namespace gdi {

bool Coordinates_In_Range(std::initializer_list<std::int64_t> values)
{
    for (std::int64_t v : values)
        if (v < -Coordinate_Limit || v >= Coordinate_Limit)
            return false;
    return true;
}

bool Points_In_Range(const POINT* points, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (!Coordinates_In_Range({points[i].x, points[i].y}))
            return false;
    return true;
}

RECT Drawing_Box(HDC__& dc)
{
    const Region& area = dc.Drawable_Area();
    if (area.Is_Empty())
        return RECT{};
    RECT box = area.Bounds();
    return RECT{box.left - dc.origin.x, box.top - dc.origin.y, box.right - dc.origin.x,
                box.bottom - dc.origin.y};
}

Figure_Painter::Figure_Painter(HDC__& dc) : dc_(&dc), box_(Drawing_Box(dc)), pen_(dc, box_) {}

bool Figure_Painter::Has_Brush() const
{
    return !Span_Painter::For_Brush(*dc_).Paints_Nothing();
}

void Figure_Painter::Paint(std::span<const POINT> outline, bool closed, Span_Set* interior)
{
    if (!pen_.Is_Wide()) {
        // A one-pixel outline is drawn over the interior, segment by segment, as Windows
        // does (which shows with raster operations such as R2_XORPEN).
        if (interior)
            interior->Paint(Span_Painter::For_Brush(*dc_));
        pen_.Paint_Path(outline.data(), outline.size(), closed);
        return;
    }
    // A wide outline is one area, and the interior stays out of it.
    Span_Set area(box_);
    pen_.Add_Wide_Path(outline.data(), outline.size(), closed, area);
    if (interior) {
        interior->Subtract(area);
        interior->Paint(Span_Painter::For_Brush(*dc_));
    }
    pen_.Paint_Area(area);
}

}  // namespace gdi
