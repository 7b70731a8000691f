// Closed figures: Rectangle, Ellipse, RoundRect, Chord, Pie and Polygon; and Arc, their
// open relative. Each figure is traced as an outline path and an interior area, and
// Figure_Painter paints both.
//
// Windows' edge rules, which the figures below follow:
// - A box (left, top, right, bottom) is put in order first; an empty box draws nothing.
// - Rectangle outlines the pixels [left, right) x [top, bottom); without a pen it fills one
//   pixel less on the right and at the bottom, so both cover width x height with the +1
//   drawing code adds for the null pen. A wide inside-frame pen moves the outline in by
//   half its width, turning a box narrower than the pen inside out (which Windows keeps).
// - Ellipses, round rectangles, chords and pies touch all four sides of their box with the
//   pen. An ellipse or round rectangle fills every pixel its outline covers or encloses,
//   pen or not; chords and pies fill as polygons, short of their right and bottom edges.
// - An ellipse or round rectangle whose corners would not reach past the first pixel of a
//   side (two pixels or less across, counted inside the frame) is drawn as Rectangle draws.

#include "gdi/Ellipse_Raster_internal.h"
#include "gdi/Figure_Painter_internal.h"
#include "gdi/Polygon_Fill_internal.h"
#include "gdi/gdi_internal.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using gdi::Ellipse_Raster;
using gdi::Figure_Painter;
using gdi::Scratch_Vector;
using gdi::Span_Set;

RECT Ordered_Box(int left, int top, int right, int bottom)
{
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
}

// The start of every figure call: its context and its box put in order, or the result to
// return at once (FALSE for a bad handle or coordinates, TRUE for an empty box).
struct Figure_Call {
    HDC__* dc = nullptr;
    RECT box{};
    std::optional<BOOL> done;
};

Figure_Call Begin_Figure(HDC dc_handle, int left, int top, int right, int bottom,
                         std::initializer_list<std::int64_t> more = {})
{
    Figure_Call call;
    call.dc = gdi::Find<HDC__>(dc_handle);
    if (!call.dc || !gdi::Coordinates_In_Range({left, top, right, bottom}) ||
        !gdi::Coordinates_In_Range(more)) {
        call.done = FALSE;
        return call;
    }
    call.box = Ordered_Box(left, top, right, bottom);
    if (call.box.left == call.box.right || call.box.top == call.box.bottom)
        call.done = TRUE;  // Windows draws nothing for an empty box
    return call;
}

// With a solid one-pixel pen, or none, a rectangle of at least 2 x 2 pixels is five
// disjoint rectangles (four sides and the interior), painted straight away; false when the
// pen needs the general way.
bool Paint_Plain_Rectangle(HDC__& dc, const RECT& box)
{
    bool null_pen = !dc.pen || dc.pen->style == PS_NULL;
    LONG last_x = box.right - 1, last_y = box.bottom - 1;
    if ((!null_pen && !gdi::Pen_Stroker::Is_Plain_Pen(dc.pen)) || last_x <= box.left ||
        last_y <= box.top)
        return false;
    gdi::Span_Painter brush = gdi::Span_Painter::For_Brush(dc);
    if (null_pen) {
        brush.Fill_Rect(box.left, box.top, last_x, last_y);
        return true;
    }
    brush.Fill_Rect(box.left + 1, box.top + 1, last_x, last_y);
    gdi::Span_Painter outline = gdi::Span_Painter::For_Pen(dc);
    outline.Fill_Rect(box.left, box.top, box.right, box.top + 1);
    outline.Fill_Rect(box.left, last_y, box.right, box.bottom);
    outline.Fill_Rect(box.left, box.top + 1, box.left + 1, last_y);
    outline.Fill_Rect(last_x, box.top + 1, box.right, last_y);
    return true;
}

// A round rectangle, or with no corner size an ellipse.
BOOL Draw_Round_Figure(HDC dc_handle, int left, int top, int right, int bottom,
                       std::optional<SIZE> corner)
{
    Figure_Call call = Begin_Figure(dc_handle, left, top, right, bottom);
    if (call.done)
        return *call.done;
    Figure_Painter figure(*call.dc);
    RECT box = call.box;
    // A thick inside-frame pen may turn a small box inside out; that makes a rectangle too.
    RECT traced = figure.Pen().Frame_Box(box);
    SIZE size{traced.right - traced.left, traced.bottom - traced.top};
    SIZE wanted = corner ? SIZE{std::abs(corner->cx), std::abs(corner->cy)} : size;
    // Corners that would not reach past the first pixel of a side make a rectangle.
    if (std::min(wanted.cx, size.cx - 1) < 2 || std::min(wanted.cy, size.cy - 1) < 2)
        return Rectangle(dc_handle, left, top, right, bottom);
    Ellipse_Raster shape = corner ? Ellipse_Raster::Round_Rect(traced, corner->cx, corner->cy)
                                  : Ellipse_Raster::Ellipse(traced);
    std::optional<Span_Set> interior;
    if (figure.Has_Brush()) {
        interior.emplace(figure.New_Area());
        shape.Add_Area(*interior);
    }
    figure.Paint(shape.Outline(), true, interior ? &*interior : nullptr);
    return TRUE;
}

enum class Arc_Kind { Arc, Chord, Pie };

BOOL Draw_Arc(HDC dc_handle, Arc_Kind kind, int left, int top, int right, int bottom,
              int start_x, int start_y, int end_x, int end_y)
{
    Figure_Call call =
        Begin_Figure(dc_handle, left, top, right, bottom, {start_x, start_y, end_x, end_y});
    if (call.done)
        return *call.done;
    Figure_Painter figure(*call.dc);
    RECT box = call.box;
    // The arc's ellipse, in order and at least a pixel each way however thick the pen.
    RECT framed = figure.Pen().Frame_Box(box);
    RECT traced = Ordered_Box(framed.left, framed.top, std::max(framed.right, framed.left + 1),
                              std::max(framed.bottom, framed.top + 1));
    Ellipse_Raster ellipse = Ellipse_Raster::Ellipse(traced);
    Scratch_Vector<POINT> outline = ellipse.Arc(POINT{start_x, start_y}, POINT{end_x, end_y});
    if (kind == Arc_Kind::Arc) {
        figure.Paint(outline, false, nullptr);
        return TRUE;
    }
    if (kind == Arc_Kind::Pie)
        outline.push_back(ellipse.Center());
    std::optional<Span_Set> interior;
    if (figure.Has_Brush()) {
        interior.emplace(figure.New_Area());
        gdi::Add_Polygon_Area(*interior, outline.data(), outline.size(), ALTERNATE);
    }
    figure.Paint(outline, true, interior ? &*interior : nullptr);
    return TRUE;
}

}  // namespace

BOOL Rectangle(HDC dc_handle, int left, int top, int right, int bottom)
{
    Figure_Call call = Begin_Figure(dc_handle, left, top, right, bottom);
    if (call.done)
        return *call.done;
    RECT box = call.box;
    if (Paint_Plain_Rectangle(*call.dc, box))
        return TRUE;
    Figure_Painter figure(*call.dc);
    // The outline runs through the last pixel inside the box; a thick inside-frame pen
    // moves it in and may turn it inside out, which Windows keeps.
    RECT framed = figure.Pen().Frame_Box(box);
    LONG last_x = framed.right - 1, last_y = framed.bottom - 1;
    std::optional<Span_Set> interior;
    if (figure.Has_Brush()) {
        // Inside a one-pixel outline the fill starts past it; a wide outline is cut out of
        // the fill anyway.
        int inset = figure.Pen().Is_Null() || figure.Pen().Is_Wide() ? 0 : 1;
        interior.emplace(figure.New_Area());
        interior->Add_Rect(framed.left + inset, framed.top + inset, last_x, last_y);
    }
    const POINT outline[] = {
        {last_x, framed.top}, {framed.left, framed.top}, {framed.left, last_y}, {last_x, last_y}};
    figure.Paint(outline, true, interior ? &*interior : nullptr);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return Draw_Round_Figure(dc, left, top, right, bottom, std::nullopt);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int corner_width,
               int corner_height)
{
    return Draw_Round_Figure(dc, left, top, right, bottom, SIZE{corner_width, corner_height});
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
         int end_y)
{
    return Draw_Arc(dc, Arc_Kind::Arc, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y,
           int end_x, int end_y)
{
    return Draw_Arc(dc, Arc_Kind::Chord, left, top, right, bottom, start_x, start_y, end_x,
                    end_y);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
         int end_y)
{
    return Draw_Arc(dc, Arc_Kind::Pie, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

BOOL Polygon(HDC dc_handle, const POINT* points, int count)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !points || count < 2 || !gdi::Points_In_Range(points, std::size_t(count)))
        return FALSE;
    Figure_Painter figure(*dc);
    std::optional<Span_Set> interior;
    if (figure.Has_Brush()) {
        interior.emplace(figure.New_Area());
        gdi::Add_Polygon_Area(*interior, points, std::size_t(count), dc->poly_fill_mode);
    }
    figure.Paint(std::span<const POINT>(points, std::size_t(count)), true, interior ? &*interior : nullptr);
    return TRUE;
}
