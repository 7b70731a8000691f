#include "graphics/Ov_Polygon.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "objects/Ov_Point_Array.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

void Paint_Polygon(const Ov_Object& polygon, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    surface->Push_Clip_Rect(int(polygon.Get(Ov_LEFT)) + x_offset, int(polygon.Get(Ov_TOP)) + y_offset,
                            polygon.Get(Ov_WIDTH), polygon.Get(Ov_HEIGHT));
    Ov_Point_Array corners(Ov_Point_List(polygon.Get(Ov_POINT_LIST)), x_offset, y_offset);
    surface->Draw_Lines(Ov_Style_Slot(polygon, Ov_LINE_STYLE), Ov_Style_Slot(polygon, Ov_FILL_STYLE), corners, mode);
    surface->Pop_Clip();
}

Ov_Draw_Method::Wrapper polygon_draw_wrapper(Ov_Paint_Drawn<Paint_Polygon>, "polygon_draw");
Ov_Draw_Method::Wrapper polygon_mask_wrapper(Ov_Paint_Mask<Paint_Polygon>, "polygon_mask");

}  // namespace

const Ov_Draw_Method polygon_draw_method(&polygon_draw_wrapper, Ov_Paint_Drawn<Paint_Polygon>);
const Ov_Draw_Method polygon_mask_method(&polygon_mask_wrapper, Ov_Paint_Mask<Paint_Polygon>);
