/*
 * Draws a straight line between its two ends and tests whether a point hits it. Drawing and
 * masking share one paint routine, which adds offsets to the stored ends, while the hit test works
 * relative to the line's own box.
 */
#include "graphics/Ov_Line.h"

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "graphics/Ov_Shape_Hit_Tests.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

void Paint_Line(const Ov_Object& line, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    surface->Draw_Line(Ov_Style_Slot(line, Ov_LINE_STYLE), Ov_Drawn_Coordinate(line, Ov_X1, x_offset),
                       Ov_Drawn_Coordinate(line, Ov_Y1, y_offset), Ov_Drawn_Coordinate(line, Ov_X2, x_offset),
                       Ov_Drawn_Coordinate(line, Ov_Y2, y_offset), mode);
}

// Defined ahead of the methods that point to them, so they are constructed first.
Ov_Draw_Method::Wrapper line_draw_wrapper(Ov_Paint_Drawn<Paint_Line>, "line_draw");
Ov_Draw_Method::Wrapper line_mask_wrapper(Ov_Paint_Mask<Paint_Line>, "line_mask");
Ov_Point_In_Method::Wrapper line_point_in_obj_wrapper(line_point_in_obj, "line_point_in_obj");

}  // namespace

const Ov_Draw_Method line_draw_method(&line_draw_wrapper, Ov_Paint_Drawn<Paint_Line>);
const Ov_Draw_Method line_mask_method(&line_mask_wrapper, Ov_Paint_Mask<Paint_Line>);
const Ov_Point_In_Method line_point_in_obj_method(&line_point_in_obj_wrapper, line_point_in_obj);

Ov_Object line_point_in_obj(Ov_Object line, int x, int y, Ov_Object reference)
{
    // An invisible line leaves here, before its ends and style are read.
    if (!Ov_Lenient_Bool(line, Ov_VISIBLE))
        return Ov_Object();
    // Changes x and y in place to count from the line's LEFT and TOP, so the ends are shifted
    // likewise below: with LEFT 10, an X1 of 12 becomes 2.
    Ov_Translate_Into_Object(line, reference, x, y);
    int left = line.Get(Ov_LEFT);
    int top = line.Get(Ov_TOP);
    int threshold = Ov_Hit_Threshold(line.Get(Ov_HIT_THRESHOLD), Ov_Style_Slot(line, Ov_LINE_STYLE));
    bool hit = Ov_Line_Hit(x, y, Ov_Relative_Coordinate(int(line.Get(Ov_X1)), left),
                           Ov_Relative_Coordinate(int(line.Get(Ov_Y1)), top),
                           Ov_Relative_Coordinate(int(line.Get(Ov_X2)), left),
                           Ov_Relative_Coordinate(int(line.Get(Ov_Y2)), top), threshold);
    return hit ? line : Ov_Object();
}
