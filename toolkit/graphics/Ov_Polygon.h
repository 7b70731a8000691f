#pragma once

// The methods of Ov_Polygon: the open polyline through the points of POINT_LIST (in its
// owner's coordinates) drawn with LINE_STYLE, filled as a polygon with FILL_STYLE. Its web
// (Ov_Polygon_Web.h) keeps LEFT, TOP, WIDTH and HEIGHT around the drawn points.

#include "graphics/Ov_Graphics_Method_Types.h"

// "polygon_draw" and "polygon_mask": the points moved by the offsets and rounded, clipped
// to the box.
extern const Ov_Draw_Method polygon_draw_method;
extern const Ov_Draw_Method polygon_mask_method;

// "polygon_point_in_obj": the polygon when it is visible and (x, y), in the reference's
// system, lies within its box grown by the hit threshold (Ov_Hit_Threshold of HIT_THRESHOLD
// and LINE_STYLE) and hits the polygon: near an edge, or inside by the even-odd rule, or by
// any winding with SELECT_FULL_INTERIOR; with SELECT_OUTLINE_ONLY near an edge other than
// the closing one only. Else the null object.
Ov_Object polygon_point_in_obj(Ov_Object polygon, int x, int y, Ov_Object reference);
extern const Ov_Point_In_Method polygon_point_in_obj_method;
