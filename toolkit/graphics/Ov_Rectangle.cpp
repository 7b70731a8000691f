/*
 * Paints a rectangle by handing its box, moved by the offsets, and its two styles to the surface
 * in one call, which serves both the draw and the mask method.
 */
#include "graphics/Ov_Rectangle.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

void Paint_Rectangle(const Ov_Object& rectangle, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    // The box is itself the figure drawn, so no separate point list has to be kept in step with
    // it.
    surface->Draw_Rectangle(Ov_Style_Slot(rectangle, Ov_LINE_STYLE), Ov_Style_Slot(rectangle, Ov_FILL_STYLE),
                            Ov_Drawn_Coordinate(rectangle, Ov_LEFT, x_offset),
                            Ov_Drawn_Coordinate(rectangle, Ov_TOP, y_offset), Ov_Drawn_Size(rectangle, Ov_WIDTH),
                            Ov_Drawn_Size(rectangle, Ov_HEIGHT), mode);
}

// The painting function is a template argument, so each wrapper and the method below that points
// to it must name the same instantiation.
Ov_Draw_Method::Wrapper rectangle_draw_wrapper(Ov_Paint_Drawn<Paint_Rectangle>, "rectangle_draw");
Ov_Draw_Method::Wrapper rectangle_mask_wrapper(Ov_Paint_Mask<Paint_Rectangle>, "rectangle_mask");

}  // namespace

const Ov_Draw_Method rectangle_draw_method(&rectangle_draw_wrapper, Ov_Paint_Drawn<Paint_Rectangle>);
const Ov_Draw_Method rectangle_mask_method(&rectangle_mask_wrapper, Ov_Paint_Mask<Paint_Rectangle>);
