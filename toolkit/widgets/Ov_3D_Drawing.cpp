/*
 * Paints bevels and frames by layering rectangles and open two-sided outlines. The draw method of
 * the border rectangle takes its area from the object's slots, its colours from the style record,
 * and then follows one branch per look. The helpers keep no state and work only on the numbers and
 * styles passed to them. The order of the drawing calls is part of the result, because later
 * shapes cover parts of earlier ones.
 */
#include "widgets/Ov_3D_Drawing.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Rect Ov_Widget_Area(const Ov_Object& object, int x_offset, int y_offset)
{
    return {Ov_Coordinate_Sum(int(object.Get(Ov_LEFT)), x_offset), Ov_Coordinate_Sum(int(object.Get(Ov_TOP)), y_offset),
            Ov_Clamped_Coordinate(int(object.Get(Ov_WIDTH))), Ov_Clamped_Coordinate(int(object.Get(Ov_HEIGHT)))};
}

void Ov_Draw_Motif_Box(int left, int top, int width, int height, bool depressed,
                       const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    const Ov_Style& outer = depressed ? colors.shadow : colors.highlight;
    const Ov_Style& edge = depressed ? colors.highlight : colors.shadow;
    const Ov_Style& inner = depressed ? colors.background : colors.foreground;
    surface->Draw_Rectangle(Ov_Null_Style, outer, left, top, width, height, 0);
    // Both lie one past the box: left 10 and width 20 give right 30, so the last column is right -
    // 1, or 29. The two edge outlines use columns 29 and 28, and start one and two pixels in from
    // the corners, which slants the joins of the bevel.
    int right = left + width, bottom = top + height;
    surface->Draw_Triangle(edge, Ov_Null_Style, right - 1, top + 1, right - 1, bottom - 1, left + 1, bottom - 1, 0);
    surface->Draw_Triangle(edge, Ov_Null_Style, right - 2, top + 2, right - 2, bottom - 2, left + 2, bottom - 2, 0);
    // Has to come last, since it covers the middle of the outer fill; a box 20 wide gets an inside
    // 16 wide.
    surface->Draw_Rectangle(Ov_Null_Style, inner, left + 2, top + 2, width - 4, height - 4, 0);
}

void Ov_Draw_3D_Frame(int left, int top, int width, int height, const Ov_Style& top_left,
                      const Ov_Style& bottom_right, Ov_Drawonable* surface)
{
    // Offsets of the last column and row. A 10 by 6 frame at 0, 0 has w 9 and h 5: the first style
    // runs 0,4 to 0,0 to 8,0, the second 0,5 to 9,5 to 9,0, so the bottom left and top right
    // corners belong to the second style.
    int w = width - 1, h = height - 1;
    surface->Draw_Triangle(top_left, Ov_Null_Style, left, top + h - 1, left, top, left + w - 1, top, 0);
    surface->Draw_Triangle(bottom_right, Ov_Null_Style, left, top + h, left + w, top + h, left + w, top, 0);
}

// The size is not clamped: width and height must be at least 2n to stay non-negative.
void Ov_Inset_Rect(Ov_Rect& rect, int n)
{
    rect.left += n;
    rect.top += n;
    rect.width -= 2 * n;
    rect.height -= 2 * n;
}

namespace {

void Border_Rectangle_Draw(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    auto [left, top, width, height] = Ov_Widget_Area(object, x_offset, y_offset);
    bool selected = object.Get(Ov_SELECTED).Is_Valid();
    Computed_Colors_Record record = object.Get(Ov_STYLE_RECORD);
    // Without a record the frame draws in the null style's colours: nothing.
    if (!record.Is_Valid())
        record = Computed_Colors_Record(Ov_Null_Style);
    Ov_Widget_Look look = object.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        Ov_Draw_Motif_Box(left, top, width, height, selected, *record.Get_Data(), surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        surface->Draw_Rectangle(record->highlight, Ov_Null_Style, left, top, width, height, 0);
        surface->Draw_Rectangle(record->highlight, record->foreground, left + 1, top + 1, width - 2, height - 2, 0);
        // One pixel smaller than the first outline, so it covers that outline's top and left and
        // the second outline's right and bottom. Highlight is left on the outer right and bottom
        // and on the inner top and left.
        surface->Draw_Rectangle(record->background, Ov_Null_Style, left, top, width - 1, height - 1, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Rectangle(Ov_Black, Ov_White, left, top, width, height, 0);
    } else {
        Ov_Unknown_Look();
    }
}
Ov_Draw_Method::Wrapper border_rectangle_draw_wrapper(Border_Rectangle_Draw, "border_rectangle_draw");

}  // namespace

const Ov_Draw_Method border_rectangle_draw(&border_rectangle_draw_wrapper, Border_Rectangle_Draw);
