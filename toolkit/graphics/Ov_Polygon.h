#pragma once

// The methods of Ov_Polygon: the open polyline through the points of POINT_LIST (in its
// owner's coordinates) drawn with LINE_STYLE, filled as a polygon with FILL_STYLE. Its web
// (Ov_Polygon_Web.h) keeps LEFT, TOP, WIDTH and HEIGHT around the drawn points.

#include "graphics/Ov_Graphics_Method_Types.h"

// "polygon_draw" and "polygon_mask": the points moved by the offsets and rounded, clipped
// to the box.
extern const Ov_Draw_Method polygon_draw_method;
extern const Ov_Draw_Method polygon_mask_method;
