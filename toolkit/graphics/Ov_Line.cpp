#include "graphics/Ov_Line.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

void Paint_Line(const Ov_Object& line, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    surface->Draw_Line(Ov_Style_Slot(line, Ov_LINE_STYLE), int(line.Get(Ov_X1)) + x_offset,
                       int(line.Get(Ov_Y1)) + y_offset, int(line.Get(Ov_X2)) + x_offset,
                       int(line.Get(Ov_Y2)) + y_offset, mode);
}

Ov_Draw_Method::Wrapper line_draw_wrapper(Ov_Paint_Drawn<Paint_Line>, "line_draw");
Ov_Draw_Method::Wrapper line_mask_wrapper(Ov_Paint_Mask<Paint_Line>, "line_mask");

}  // namespace

const Ov_Draw_Method line_draw_method(&line_draw_wrapper, Ov_Paint_Drawn<Paint_Line>);
const Ov_Draw_Method line_mask_method(&line_mask_wrapper, Ov_Paint_Mask<Paint_Line>);
