/*
 * Paints rounded boxes and works out the corner radius they are painted with. The formula turns
 * the requested radius and the box's size into DRAW_RADIUS; the painter reads that slot as it
 * stands, so limits on the radius belong in Ov_Draw_Radius. One painter serves both the draw and
 * the mask method, each a template instance that adds its mode.
 */
#include "graphics/Ov_Roundtangle.h"

#include <algorithm>
#include <cstdint>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

void Paint_Roundtangle(const Ov_Object& roundtangle, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    // Radii reach the surface as 16-bit numbers.
    int radius = std::int16_t(int(roundtangle.Get(Ov_DRAW_RADIUS)));
    surface->Draw_Roundtangle(Ov_Style_Slot(roundtangle, Ov_LINE_STYLE), Ov_Style_Slot(roundtangle, Ov_FILL_STYLE),
                              Ov_Drawn_Coordinate(roundtangle, Ov_LEFT, x_offset),
                              Ov_Drawn_Coordinate(roundtangle, Ov_TOP, y_offset), Ov_Drawn_Size(roundtangle, Ov_WIDTH),
                              Ov_Drawn_Size(roundtangle, Ov_HEIGHT), radius, radius, mode);
}

int compute_draw_radius(Ov_Object& self)
{
    return Ov_Draw_Radius(self.Get(Ov_RADIUS), std::min(int(self.Get(Ov_WIDTH)), int(self.Get(Ov_HEIGHT))));
}

Ov_Draw_Method::Wrapper roundtangle_draw_wrapper(Ov_Paint_Drawn<Paint_Roundtangle>, "roundtangle_draw");
Ov_Draw_Method::Wrapper roundtangle_mask_wrapper(Ov_Paint_Mask<Paint_Roundtangle>, "roundtangle_mask");

}  // namespace

const Ov_Draw_Method roundtangle_draw_method(&roundtangle_draw_wrapper, Ov_Paint_Drawn<Paint_Roundtangle>);
const Ov_Draw_Method roundtangle_mask_method(&roundtangle_mask_wrapper, Ov_Paint_Mask<Paint_Roundtangle>);

Ov_Formula compute_draw_radius_formula(compute_draw_radius, "compute_draw_radius");

int Ov_Draw_Radius(int radius, int shorter)
{
    // Half the shorter side is the limit, so that two corners fit along it: a radius of 8 in a box
    // 40 by 10 becomes 5.
    if (radius >= 0)
        return std::min(radius, shorter / 2);
    // The divisions truncate, so small boxes can blur the sizes: with a shorter side of 10, -1 and
    // -2 both give 2 and -3 gives 3.
    switch (radius) {
    case -1: return shorter / 5;  // small
    case -2: return shorter / 4;  // medium
    case -3: return shorter / 3;  // large
    default: return 0;
    }
}
