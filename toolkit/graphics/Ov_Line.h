#pragma once

// The methods of Ov_Line, a straight line from (X1, Y1) to (X2, Y2) drawn with its
// LINE_STYLE. Its webs (Ov_Line_Web.h) keep LEFT, TOP, WIDTH and HEIGHT around the ends.

#include "graphics/Ov_Graphics_Method_Types.h"

// "line_draw" and "line_mask": the line from (X1, Y1) to (X2, Y2) plus the offsets.
extern const Ov_Draw_Method line_draw_method;
extern const Ov_Draw_Method line_mask_method;

// "line_point_in_obj": the line when it is visible and (x, y), in the reference's system,
// lies within its hit threshold (Ov_Hit_Threshold of HIT_THRESHOLD and LINE_STYLE); else
// the null object. Arrow lines inherit it: their heads are not hit.
Ov_Object line_point_in_obj(Ov_Object line, int x, int y, Ov_Object reference);
extern const Ov_Point_In_Method line_point_in_obj_method;
