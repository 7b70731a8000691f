/*
 * Paints an arc object as a filled and outlined pie slice, one painter serving both the draw and
 * the mask method.
 */
#include "graphics/Ov_Arc.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

constexpr int Pie = 1;  // the fill reaches the centre

void Paint_Arc(const Ov_Object& arc, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    int width = Ov_Drawn_Size(arc, Ov_WIDTH);
    int height = Ov_Drawn_Size(arc, Ov_HEIGHT);
    // Leaves before the styles and angles are read, so an empty or negative box never reaches the
    // surface.
    if (width <= 0 || height <= 0)
        return;
    // ANGLE2 is a sweep, not an end angle: 90 and 90 run from twelve o'clock to nine o'clock.
    surface->Draw_Arc(Ov_Style_Slot(arc, Ov_LINE_STYLE), Ov_Style_Slot(arc, Ov_FILL_STYLE),
                      Ov_Drawn_Coordinate(arc, Ov_LEFT, x_offset), Ov_Drawn_Coordinate(arc, Ov_TOP, y_offset), width, height,
                      arc.Get(Ov_ANGLE1), arc.Get(Ov_ANGLE2), mode, Pie);
}

Ov_Draw_Method::Wrapper arc_draw_wrapper(Ov_Paint_Drawn<Paint_Arc>, "arc_draw");
Ov_Draw_Method::Wrapper arc_mask_wrapper(Ov_Paint_Mask<Paint_Arc>, "arc_mask");

}  // namespace

const Ov_Draw_Method arc_draw_method(&arc_draw_wrapper, Ov_Paint_Drawn<Paint_Arc>);
const Ov_Draw_Method arc_mask_method(&arc_mask_wrapper, Ov_Paint_Mask<Paint_Arc>);
