#pragma once

// Internal to winapi: what every shape call of the stand-in does once it knows its
// outline: paint the interior with the brush and then the outline with the pen, clipped
// to what the context may draw on.

#include "gdi/Pen_Stroker_internal.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace gdi {

// Device coordinates beyond this many pixels from the origin are refused, as Windows
// limits them, so that no figure's arithmetic can overflow.
inline constexpr std::int64_t Coordinate_Limit = std::int64_t(1) << 27;

// True when every value lies within the coordinate limit.
bool Coordinates_In_Range(std::initializer_list<std::int64_t> values);
bool Points_In_Range(const POINT* points, std::size_t count);

// What the context may draw on, in its own coordinates (empty when nothing).
RECT Drawing_Box(HDC__& dc);

class Figure_Painter {
public:
    // A figure on the context; figures are clipped to its drawing box.
    explicit Figure_Painter(HDC__& dc);

    const RECT& Box() const { return box_; }
    Pen_Stroker& Pen() { return pen_; }
    const Pen_Stroker& Pen() const { return pen_; }
    // True when the context's brush paints anything.
    bool Has_Brush() const;
    // An empty set over the drawing box, for interiors.
    Span_Set New_Area() const { return Span_Set(box_); }

    // Paints `interior` (may be null) with the brush and then the outline with the pen. A
    // wide pen's outline is cut out of the interior first; a one-pixel one is drawn over it.
    void Paint(std::span<const POINT> outline, bool closed, Span_Set* interior);

private:
    HDC__* dc_;
    RECT box_;
    Pen_Stroker pen_;
};

}  // namespace gdi
