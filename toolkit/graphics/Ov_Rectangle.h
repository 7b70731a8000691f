#pragma once

// The methods of Ov_Rectangle: its box filled with FILL_STYLE and outlined with LINE_STYLE.

#include "graphics/Ov_Graphics_Method_Types.h"

// "rectangle_draw" and "rectangle_mask".
extern const Ov_Draw_Method rectangle_draw_method;
extern const Ov_Draw_Method rectangle_mask_method;
