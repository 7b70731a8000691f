#pragma once

// The geometry of hitting lines and polygons with the mouse. Points are integers in one
// coordinate system; a threshold T is how far, in pixels, a point may lie from a line and
// still hit it. Products are taken in double precision, exact for any coordinates a window
// can show, so points far outside every window give a plain answer instead of an overflow.

#include <cstdint>
#include <vector>

#include "objects/Ov_Point_Array.h"

class Ov_Style;

// The coordinate relative to an origin, held inside the range of int.
int Ov_Relative_Coordinate(std::int64_t coordinate, std::int64_t origin);

// The hit threshold of a shape: the larger of its HIT_THRESHOLD and half its line's
// thickness rounded up (a thickness of 0 counts as 1, no line counts as 0); 1 becomes 2, so
// that a one-pixel line is easy to hit.
int Ov_Hit_Threshold(int hit_threshold, const Ov_Style& line_style);

// Whether (x, y) lies within the threshold of the line from (x1, y1) to (x2, y2). A line
// whose ends coincide is never hit.
bool Ov_Line_Hit(int x, int y, int x1, int y1, int x2, int y2, int threshold);

// Whether (x, y) lies within the threshold of the edge from (x1, y1) to (x2, y2); an edge
// whose ends coincide is hit anywhere in the square of the threshold around it.
bool Ov_Near_Edge(int x, int y, int x1, int y1, int x2, int y2, int threshold);

// What the edge adds to the winding count of (x, y): 1 when it passes the point going down
// on its left, -1 going up, otherwise 0. An end exactly at the point's height adds nothing.
int Ov_Edge_Crossing(int x, int y, int x1, int y1, int x2, int y2);

// How a polygon is hit: by its outline only (the closing edge left out), by the even-odd
// rule or by any winding (the full interior).
struct Ov_Polygon_Hit_Rules {
    bool outline_only = false;
    bool full_interior = false;
};

// Whether (x, y) hits the polygon of the corners, within the threshold of an edge or
// inside it by the rules. No corners never hit.
bool Ov_Polygon_Hit(int x, int y, const std::vector<Ov_Int_Point>& corners, int threshold,
                    Ov_Polygon_Hit_Rules rules);
