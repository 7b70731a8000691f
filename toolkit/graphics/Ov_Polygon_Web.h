#pragma once

// The web that keeps a polygon's corner points (POINT_LIST, in its owner's coordinates) and
// its bounding box (LEFT, TOP, WIDTH, HEIGHT) in step, carried by LEFT. Setting the points
// sets the box to the area they cover when drawn, line thickness included, as the drawing
// surface measures it; moving the box moves the points; resizing the box scales the points
// about its top left corner until their drawn extent fills the new box. Without a surface to
// measure on, or without points, the box is left alone and the points are only moved and
// scaled.

#include "objects/Ov_Web_Kind.h"

class Ov_Drawonable;
class Ov_Point_List;
class Ov_Style;

// The factor that takes a size to a new one: (new - 1) / (old - 1), where a size below 2
// counts as 0.25 instead of size - 1.
float Ov_Polygon_Scale_Ratio(int new_size, int old_size);

// Rescales the points so that their box, as the surface measures it with the line style,
// is (left, top, width, height), as nearly as 17 trials of a halving search allow; the
// result starts exactly at (left, top).
void Ov_Polygon_Fit_Points(Ov_Point_List& points, int left, int top, int width, int height,
                           const Ov_Style& line_style, Ov_Drawonable* surface);

// The web kind: inputs POINT_LIST, LEFT, TOP, WIDTH, HEIGHT, LINE_STYLE; outputs POINT_LIST,
// TOP, WIDTH, HEIGHT and its carrier LEFT. A new web sets the box to the measured extent of
// the points the polygon has by then. Its validate procedure is "polygon_web_validate".
extern const Ov_Web_Kind polygon_web;
