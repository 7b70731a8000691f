#pragma once

// How window views and the application's frame meet the mouse and the screen.

#include "graphics/Ov_Graphics_Method_Types.h"

// "frame_point_in_obj" (object, x, y, reference), the ~POINT_IN_OBJ_METHOD~ of window views:
// the object when the point (in the reference's coordinates; in the object's own when the
// reference is the object) lies on its 10-pixel border band, or anywhere inside a view less
// than 20 pixels wide or high; the null object inside the band, outside, or while the view
// is not VISIBLE. The inside of a view lets the mouse through to what it shows.
extern const Ov_Point_In_Method frame_point_in_obj;

// "window_frame_draw" (object, surface, x offset, y offset), the ~DRAW_METHOD~ of the
// frame's rectangle: the frame of an application window in the colours of its
// ~STYLE_RECORD~: a title bar 30 high and sides 10 wide in the foreground, a raised
// two-pixel bevel round the whole (light left and top, dark right and bottom) and a sunken
// one round the window area (dark left and top, light right and bottom).
extern const Ov_Draw_Method window_frame_draw;
