#pragma once

// Internal to winapi: draws the outlines of figures with the context's pen, as Windows does.
// - A pen of width 0 or 1 is one pixel wide: every segment lights its pixels from its start
//   up to, not including, its end (see Line_Walk), so an open path leaves out its last point
//   and a closed one lights each corner once. Dashed styles run one pattern along the whole
//   path, restarting with each drawing call; with an opaque background the gaps take the
//   background colour.
// - A wider pen is always solid: each segment becomes a band of the pen's width and every
//   point gets a round blob of that width, which makes round ends and round joins; the
//   union is painted once.
// - PS_INSIDEFRAME draws like PS_SOLID; figures drawn inside a box shrink by half the width
//   (see Frame_Box).

#include "gdi/Span_Set_internal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

class Pen_Stroker {
public:
    // The context's pen, for figures clipped to `box` (context coordinates).
    Pen_Stroker(HDC__& dc, const RECT& box);

    bool Is_Null() const { return null_; }
    bool Is_Wide() const { return width_ > 1; }
    int Width() const { return width_; }
    // True for a solid one-pixel pen (PS_SOLID or PS_INSIDEFRAME of width 0 or 1).
    static bool Is_Plain_Pen(const HPEN__* pen);
    // The box a figure drawn inside `box` is traced in: with a wide PS_INSIDEFRAME pen, half
    // the width in from every side (a box thinner than the pen turns inside out).
    RECT Frame_Box(RECT box) const;

    // Paints the path's outline now (`closed` joins the last point back to the first).
    void Paint_Path(const POINT* points, std::size_t count, bool closed);
    // Wide pens: adds the path's outline to `area` instead, for Paint_Area.
    void Add_Wide_Path(const POINT* points, std::size_t count, bool closed, Span_Set& area) const;
    // Paints an outline gathered by Add_Wide_Path in the pen's colour.
    void Paint_Area(const Span_Set& area) const;

private:
    // Paints a one-pixel outline, segment by segment.
    void Paint_Thin(const POINT* points, std::size_t count, bool closed);
    void Add_Blob(Span_Set& area, POINT center) const;
    void Add_Band(Span_Set& area, POINT from, POINT to) const;
    bool Dash_On(std::int64_t position) const;

    RECT box_;
    bool null_;
    bool inside_frame_;
    int width_;
    Scratch_Vector<int> dashes_;  // on, off, on, ... lengths; empty for a solid pen
    int dash_period_ = 0;
    std::int64_t dash_position_ = 0;
    Span_Painter pen_paint_;
    Span_Painter gap_paint_;
    bool paints_gaps_;
    Scratch_Vector<Span_Set::Span> blob_;  // the round blob around (0, 0)
};

}  // namespace gdi
