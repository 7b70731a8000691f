#pragma once

// Internal to winapi: ellipses, round rectangles and arcs as Windows rasterizes them. An
// ellipse in the box [left, right) x [top, bottom) is traced pixel by pixel with the
// midpoint error of the curve (an integer walk over one quadrant, mirrored into the other
// three), so it touches all four sides of its box. A round rectangle is the ellipse of its
// corner size cut into quarters and pushed into the corners of the box, joined by straight
// edges.
//
// Outlines run counter-clockwise on the screen from the right end of the top half: the
// first quarter goes from the right up to the top, then the left-top, left-bottom and
// right-bottom quarters follow. Arcs are stretches of that sequence.

#include "gdi/Span_Set_internal.h"

#include <span>

namespace gdi {

class Ellipse_Raster {
public:
    // The round rectangle filling `box` (sides in order, not empty) whose corners are quarters
    // of a corner_width x corner_height ellipse, each clamped to the box. (RoundRect draws
    // corners under two pixels as a plain Rectangle before it gets here.)
    static Ellipse_Raster Round_Rect(const RECT& box, int corner_width, int corner_height);
    // The ellipse filling `box` (sides in order, not empty).
    static Ellipse_Raster Ellipse(const RECT& box);

    // The closed outline, point by point (neighbouring points touch, except across the
    // straight edges of a round rectangle).
    Scratch_Vector<POINT> Outline() const;
    // Ellipses only: the stretch of the outline counter-clockwise from where the ray from
    // the centre through `start` meets it to where the ray through `end` does; the whole
    // outline when both meet it at the same point.
    Scratch_Vector<POINT> Arc(POINT start, POINT end) const;
    // The centre that arcs are measured from and that pies are drawn to.
    POINT Center() const;
    // Adds every pixel the outline covers or encloses.
    void Add_Area(Span_Set& area) const;

private:
    // Corners below one pixel make a rectangle outline.
    Ellipse_Raster(const RECT& box, int corner_width, int corner_height);
    // The outline's point of quadrant-relative offset `offset` in quarter `quarter`
    // (0 right-top, 1 left-top, 2 left-bottom, 3 right-bottom).
    POINT Corner_Point(int quarter, POINT offset) const;
    // Index into the outline where the ray through `through` meets it.
    std::size_t Ray_Position(POINT through) const;

    RECT box_;
    int corner_width_;
    int corner_height_;
    bool approximate_ = false;    // too large to trace pixel by pixel
    Scratch_Vector<POINT> quadrant_;  // offsets from (widest, 0) to (0, tallest)
};

}  // namespace gdi
