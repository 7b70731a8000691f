#pragma once

// The methods of Ov_Roundtangle, a rectangle with rounded corners. RADIUS asks for a corner
// radius in pixels (0 or more) or for a size relative to the box: -1 small, -2 medium, -3
// large; DRAW_RADIUS is the radius drawn, kept by the formula below.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"

// "roundtangle_draw" and "roundtangle_mask": the box with corners of DRAW_RADIUS.
extern const Ov_Draw_Method roundtangle_draw_method;
extern const Ov_Draw_Method roundtangle_mask_method;

// The radius drawn for a box whose smaller side is `shorter`: a RADIUS of 0 or more, but at
// most half that side; -1, -2 and -3 a fifth, a quarter and a third of it; any other
// negative RADIUS square corners.
int Ov_Draw_Radius(int radius, int shorter);

// "compute_draw_radius", the formula of DRAW_RADIUS: Ov_Draw_Radius of RADIUS and the
// smaller of WIDTH and HEIGHT.
extern Ov_Formula compute_draw_radius_formula;
