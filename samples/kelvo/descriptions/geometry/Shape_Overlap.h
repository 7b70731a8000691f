#pragma once

// Whether points and shapes of locations meet, on exact integers. The only tolerance is the
// slack of the region tests: each rectangle is first shrunk by 3 on every side, so that
// shapes which merely touch, or cross by a few pixels, do not count.
//
// Rectangles are closed here: a point on an edge is inside, and two rectangles that share an
// edge overlap. Lines are not: two lines overlap only where they cross, or where collinear
// lines share more than an end point.

#include <cstdint>

#include "descriptions/geometry/Location_Points.h"

// How much the slack takes off each side of a rectangle.
inline constexpr std::int32_t Region_Slack = 3;

// Whether (x, y) lies in the rectangle, shrunk first when slack is asked for; false for a line.
bool point_in_rectangle(const Location_Shape& rectangle, std::int64_t x, std::int64_t y, bool slack);

// Whether the two shapes overlap: two rectangles when their closed boxes (shrunk with slack)
// share a point; two lines as said at the top; a rectangle and a line when the segment
// meets the closed rectangle (slack is not used for lines).
bool shapes_overlap(const Location_Shape& a, const Location_Shape& b, bool slack);

// Whether the bounding boxes touch or overlap (closed; a line's box is spanned by its ends).
bool boxes_touch(const Location_Shape& a, const Location_Shape& b);

// Whether the segment meets the closed rectangle, by the region codes of its ends and, where
// those do not decide, the crossing of one or two edges. Crossings are computed in integers
// and truncate toward zero, so a crossing less than one unit outside an edge may count.
bool segment_meets_rectangle(const Location_Shape& line, const Location_Shape& rectangle);
