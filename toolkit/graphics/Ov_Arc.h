#pragma once

// The methods of Ov_Arc: the pie slice of the ellipse in its box from ANGLE1 degrees (0 is
// three o'clock, counterclockwise) sweeping ANGLE2 degrees; 360 gives the whole ellipse.

#include "graphics/Ov_Graphics_Method_Types.h"

// "arc_draw" and "arc_mask": nothing for an empty box.
extern const Ov_Draw_Method arc_draw_method;
extern const Ov_Draw_Method arc_mask_method;
