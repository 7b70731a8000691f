/*
 * Draws polygons and decides whether a point hits one. A single painting function serves both the
 * draw and the mask method: it clips to the polygon's box, takes the corners from POINT_LIST
 * through a reused array and hands them to the surface with the two styles. The hit test goes from
 * cheap to costly: visibility, then the box grown by the threshold, then the corners themselves.
 */
#include "graphics/Ov_Polygon.h"

#include <cstdint>
#include <vector>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "graphics/Ov_Shape_Hit_Tests.h"
#include "objects/Ov_Point_Array.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

// The corners of the polygon being drawn, rounded and moved by the offsets. Polygons are
// drawn at every redraw that meets them: their corners go into one array kept for the
// purpose, unless a surface kept hold of the last one.
Ov_Point_Array Corners_Of(const Ov_Value& points, int x_offset, int y_offset)
{
    static Ov_Point_Array kept;
    Ov_Point_List list = Ov_Point_List::Holds_Type(points) ? Ov_Point_List(points) : Ov_Point_List();
    // Refilling in place is allowed only while `kept` is the sole holder; with another holder,
    // Assign would change the corners under it, so a new array is made instead.
    if (kept.Get_Data() && kept.Get_Data()->Has_One_Reference())
        kept.Assign(list, x_offset, y_offset);
    else
        kept = Ov_Point_Array(list, x_offset, y_offset);
    return kept;
}

void Paint_Polygon(const Ov_Object& polygon, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    // The push and the pop below must stay paired: a return between them would leave this box
    // clipping whatever is drawn next.
    surface->Push_Clip_Rect(Ov_Drawn_Coordinate(polygon, Ov_LEFT, x_offset), Ov_Drawn_Coordinate(polygon, Ov_TOP, y_offset),
                            Ov_Drawn_Size(polygon, Ov_WIDTH), Ov_Drawn_Size(polygon, Ov_HEIGHT));
    Ov_Point_Array corners = Corners_Of(polygon.Get(Ov_POINT_LIST), x_offset, y_offset);
    surface->Draw_Lines(Ov_Style_Slot(polygon, Ov_LINE_STYLE), Ov_Style_Slot(polygon, Ov_FILL_STYLE), corners, mode);
    surface->Pop_Clip();
}

Ov_Draw_Method::Wrapper polygon_draw_wrapper(Ov_Paint_Drawn<Paint_Polygon>, "polygon_draw");
Ov_Draw_Method::Wrapper polygon_mask_wrapper(Ov_Paint_Mask<Paint_Polygon>, "polygon_mask");
Ov_Point_In_Method::Wrapper polygon_point_in_obj_wrapper(polygon_point_in_obj, "polygon_point_in_obj");

}  // namespace

const Ov_Draw_Method polygon_draw_method(&polygon_draw_wrapper, Ov_Paint_Drawn<Paint_Polygon>);
const Ov_Draw_Method polygon_mask_method(&polygon_mask_wrapper, Ov_Paint_Mask<Paint_Polygon>);
const Ov_Point_In_Method polygon_point_in_obj_method(&polygon_point_in_obj_wrapper, polygon_point_in_obj);

Ov_Object polygon_point_in_obj(Ov_Object polygon, int x, int y, Ov_Object reference)
{
    if (!Ov_Lenient_Bool(polygon, Ov_VISIBLE))
        return Ov_Object();
    Ov_Translate_Into_Object(polygon, reference, x, y);
    int left = polygon.Get(Ov_LEFT);
    int top = polygon.Get(Ov_TOP);
    int threshold = Ov_Hit_Threshold(polygon.Get(Ov_HIT_THRESHOLD), Ov_Style_Slot(polygon, Ov_LINE_STYLE));
    // Held in 64 bits so the sums below cannot overflow: a WIDTH of 2147483647 with a threshold of
    // 5 gives 2147483652. With WIDTH 100 and threshold 3, x from -3 to 103 goes on to the corner
    // test.
    std::int64_t t = threshold;
    if (x < -t || x > std::int64_t(int(polygon.Get(Ov_WIDTH))) + t || y < -t ||
        y > std::int64_t(int(polygon.Get(Ov_HEIGHT))) + t)
        return Ov_Object();
    Ov_Point_List points = polygon.Get(Ov_POINT_LIST);
    std::vector<Ov_Int_Point> corners;
    corners.reserve(std::size_t(points.Length()));
    for (points.Start(); !points.Past_Last(); points.Next()) {
        int corner_x = 0, corner_y = 0;
        points.Get(corner_x, corner_y);
        // Corners are stored in the owner's coordinates, while x and y by now count from the box's
        // top left corner; the hit test needs both in one system.
        corners.push_back({Ov_Relative_Coordinate(corner_x, left), Ov_Relative_Coordinate(corner_y, top)});
    }
    Ov_Polygon_Hit_Rules rules{Ov_Lenient_Bool(polygon, Ov_SELECT_OUTLINE_ONLY),
                               Ov_Lenient_Bool(polygon, Ov_SELECT_FULL_INTERIOR)};
    return Ov_Polygon_Hit(x, y, corners, threshold, rules) ? polygon : Ov_Object();
}
