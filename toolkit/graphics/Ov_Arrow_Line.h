#pragma once

// The methods of Ov_Arrow_Line, a line with a head of two strokes at its (X2, Y2) end,
// HEAD_LENGTH back along the line and HEAD_WIDTH out to each side. Its webs keep its box
// around the ends and the head (Ov_Line_Web.h).

#include "graphics/Ov_Graphics_Method_Types.h"

// "arrow_line_draw" and "arrow_line_mask": the line, then the two strokes of the head. A
// line of no length points along the positive x axis.
extern const Ov_Draw_Method arrow_line_draw_method;
extern const Ov_Draw_Method arrow_line_mask_method;
