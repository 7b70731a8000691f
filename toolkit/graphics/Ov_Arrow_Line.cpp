/*
 * Draws an arrow as three lines: the shaft, then two strokes from behind the tip to the tip. The
 * same painter backs the draw and mask methods, so both cover the same geometry.
 */
#include "graphics/Ov_Arrow_Line.h"

#include <cmath>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

// Rounds by adding a half and cutting toward zero, which rounds to nearest only for
// non-negative values: heads left of or above the origin land a pixel off, as they always have.
int Cut_Half_Up(double coordinate)
{
    return Ov_Clamped_Coordinate(Ov_Clamped_Int(std::trunc(coordinate + 0.5)));
}

void Paint_Arrow_Line(const Ov_Object& arrow, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    Ov_Style style = Ov_Style_Slot(arrow, Ov_LINE_STYLE);
    int x1 = Ov_Drawn_Coordinate(arrow, Ov_X1, x_offset);
    int y1 = Ov_Drawn_Coordinate(arrow, Ov_Y1, y_offset);
    int x2 = Ov_Drawn_Coordinate(arrow, Ov_X2, x_offset);
    int y2 = Ov_Drawn_Coordinate(arrow, Ov_Y2, y_offset);
    // Read as whole numbers but kept as doubles, so the divisions below keep their fractions.
    double head_length = int(arrow.Get(Ov_HEAD_LENGTH));
    double head_width = int(arrow.Get(Ov_HEAD_WIDTH));
    double dx = double(x2) - x1;
    double dy = double(y2) - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    // The ends are integers, so this holds only when they coincide; the substitute direction (1,
    // 0) avoids a division by zero.
    if (length < 1.0) {
        length = 1.0;
        dx = 1;
    }
    double back_x = head_length * dx / length, back_y = head_length * dy / length;
    // Swapping the components and negating one turns this vector a quarter turn. From (0, 0) to
    // (30, 40) with length 10 and width 5, back is (6, 8) and side (3, 4): the strokes start at
    // (28, 29) and (20, 35).
    double side_x = head_width * dx / length, side_y = head_width * dy / length;
    surface->Draw_Line(style, x1, y1, x2, y2, mode);
    surface->Draw_Line(style, Cut_Half_Up(x2 - back_x + side_y), Cut_Half_Up(y2 - back_y - side_x), x2, y2, mode);
    surface->Draw_Line(style, Cut_Half_Up(x2 - back_x - side_y), Cut_Half_Up(y2 - back_y + side_x), x2, y2, mode);
}

Ov_Draw_Method::Wrapper arrow_line_draw_wrapper(Ov_Paint_Drawn<Paint_Arrow_Line>, "arrow_line_draw");
Ov_Draw_Method::Wrapper arrow_line_mask_wrapper(Ov_Paint_Mask<Paint_Arrow_Line>, "arrow_line_mask");

}  // namespace

const Ov_Draw_Method arrow_line_draw_method(&arrow_line_draw_wrapper, Ov_Paint_Drawn<Paint_Arrow_Line>);
const Ov_Draw_Method arrow_line_mask_method(&arrow_line_mask_wrapper, Ov_Paint_Mask<Paint_Arrow_Line>);
