#include "editor/Window_Views.h"

#include <cstdint>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The width of the band of a window view that the mouse picks, and the height of a frame's
// title bar and width of its sides.
constexpr int border_band = 10;
constexpr int title_bar = 30;
constexpr int frame_side = 10;

// A document may place the view at either end of the 32-bit range, so the point is measured
// from its corner in 64 bits.
Ov_Object frame_point_in(Ov_Object object, int x_in_reference, int y_in_reference, Ov_Object reference)
{
    if (!bool(object.Get(Ov_VISIBLE)))
        return Ov_Object();
    std::int64_t x = x_in_reference, y = y_in_reference;
    if (!(reference == object)) {
        x -= int(object.Get(Ov_LEFT));
        y -= int(object.Get(Ov_TOP));
    }
    const std::int64_t width = int(object.Get(Ov_WIDTH));
    const std::int64_t height = int(object.Get(Ov_HEIGHT));
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Ov_Object();
    if (width < 2 * border_band || height < 2 * border_band)
        return object;
    bool inside = border_band < x && x < width - border_band && border_band < y && y < height - border_band;
    return inside ? Ov_Object() : object;
}

Ov_Point_In_Method::Wrapper frame_point_in_wrapper(frame_point_in, "frame_point_in_obj");

void frame_draw(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    // Kept in the coordinate range, where the frame's sums below stay inside 32 bits.
    const int l = Ov_Coordinate_Sum(int(object.Get(Ov_LEFT)), x_offset);
    const int t = Ov_Coordinate_Sum(int(object.Get(Ov_TOP)), y_offset);
    const int w = Ov_Clamped_Coordinate(int(object.Get(Ov_WIDTH)));
    const int h = Ov_Clamped_Coordinate(int(object.Get(Ov_HEIGHT)));
    Computed_Colors_Record record = object.Get(Ov_STYLE_RECORD);
    const Ov_Style& face = record->foreground;
    const Ov_Style& dark = record->shadow;
    const Ov_Style& light = record->highlight;
    const Ov_Style none;
    constexpr int normal = 0;

    surface->Draw_Rectangle(none, face, l, t, w, title_bar, normal);
    surface->Draw_Rectangle(none, face, l, t + title_bar, frame_side, h - title_bar - frame_side, normal);
    surface->Draw_Rectangle(none, face, l + w - frame_side, t + title_bar, frame_side, h - title_bar - frame_side,
                            normal);
    surface->Draw_Rectangle(none, face, l, t + h - frame_side, w, frame_side, normal);
    // The raised bevel round the whole frame.
    surface->Draw_Triangle(light, none, l, t + h, l, t, l + w, t, normal);
    surface->Draw_Triangle(light, none, l + 1, t + h - 1, l + 1, t + 1, l + w - 1, t + 1, normal);
    surface->Draw_Triangle(dark, none, l + w - 1, t + 1, l + w - 1, t + h - 1, l + 1, t + h - 1, normal);
    surface->Draw_Triangle(dark, none, l + w - 2, t + 2, l + w - 2, t + h - 2, l + 2, t + h - 2, normal);
    // The sunken bevel round the window area.
    surface->Draw_Triangle(dark, none, l + 8, t + h - 9, l + 8, t + 28, l + w - 9, t + 28, normal);
    surface->Draw_Triangle(dark, none, l + 9, t + h - 10, l + 9, t + 29, l + w - 10, t + 29, normal);
    surface->Draw_Triangle(light, none, l + w - 10, t + 30, l + w - 10, t + h - 10, l + 10, t + h - 10, normal);
    surface->Draw_Triangle(light, none, l + w - 9, t + 29, l + w - 9, t + h - 9, l + 9, t + h - 9, normal);
}

Ov_Draw_Method::Wrapper frame_draw_wrapper(frame_draw, "window_frame_draw");

}  // namespace

const Ov_Point_In_Method frame_point_in_obj(&frame_point_in_wrapper, frame_point_in);
const Ov_Draw_Method window_frame_draw(&frame_draw_wrapper, frame_draw);
