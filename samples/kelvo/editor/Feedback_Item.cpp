/*
 * Builds the outline drawn round a marked object or location, as a rectangle or as a slanted box
 * round a line. make_feedback_item assembles a group with two alternative children, and the
 * formulas keep them in step with ITEM: one picks which child shows, the layout formula writes the
 * item's geometry into the child that fits, and the polygons work out their corners from the line
 * ends written there. The formulas find their inputs by climbing owners, so the nesting of item,
 * group and outline must stay as it is built.
 */
#include "editor/Feedback_Item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "editor/Editor_Slot_Keys.h"
#include "editor/Marks_Reads_internal.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Point_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace marks_reads;

namespace {

// The tool kind of lines.
constexpr int line_tool_item = 5;

// An object is judged by its tool kind, a location by its own line flag. An empty ITEM gives
// false, which selects the rectangle group.
bool Item_Is_A_Line(Ov_Object& self)
{
    const Ov_Value& item = self.Get(Ov_ITEM, Ov_LENIENT_READ);
    if (Ov_Object object = Ov_Object_In(item); object.Is_Valid())
        return Int_Slot_Floats_As_Zero(object, TOOL_ITEM_VALUE) == line_tool_item;
    if (Ov_Inter_Location::Holds_Type(item))
        return Ov_Inter_Location(item).Is_As_Line();
    return false;
}

// Reads AS_LINE from the direct owner, so the group using this must be an immediate part of the
// feedback item.
bool Not_A_Line(Ov_Object& self)
{
    return !Int_Slot_Floats_As_Zero(self.Get_Owner(), Ov_AS_LINE);
}

// Works by side effect: the constant 0 carries nothing, and the result is what gets written into
// the line or rectangle part.
int Set_Feedback_Position(Ov_Object& self)
{
    const Ov_Value& item = self.Get(Ov_ITEM, Ov_LENIENT_READ);
    Ov_Inter_Location location;
    if (Ov_Object object = Ov_Object_In(item); object.Is_Valid())
        location = Ov_Inter_Location(object);
    else if (Ov_Inter_Location::Holds_Type(item))
        location = Ov_Inter_Location(item);
    else
        return 0;
    location.Translate_To(self.Get_Owner());
    // For a line these are the two end points; for a box they are left, top, width and height.
    int n1, n2, n3, n4;
    location.Get_Points(n1, n2, n3, n4);
    if (location.Is_As_Line()) {
        Ov_Object line = self.Get_Object(Ov_LINE_FEEDBACK_OBJECT);
        line.Set(Ov_X1, n1).Set(Ov_Y1, n2).Set(Ov_X2, n3).Set(Ov_Y2, n4);
    } else {
        int shift = Int_Slot_Floats_As_Zero(self, Ov_TEXT_OFFSET);
        int margin = Int_Slot_Floats_As_Zero(self, Ov_ITEM_OFFSET);
        Ov_Object box = self.Get_Object(Ov_RECT_FEEDBACK_OBJECT);
        // With shift 0 and margin 5, a box at 20, 30 of size 100 by 40 becomes 15, 25 of size 110
        // by 50. The margin is widened to 64 bits before it is negated or doubled, so neither step
        // can overflow an int.
        box.Set(Ov_LEFT, Ov_Coordinate_Sum(n1, shift, -std::int64_t{margin}))
            .Set(Ov_TOP, Ov_Coordinate_Sum(n2, shift, -std::int64_t{margin}))
            .Set(Ov_WIDTH, Ov_Coordinate_Sum(n3, 2 * std::int64_t{margin}))
            .Set(Ov_HEIGHT, Ov_Coordinate_Sum(n4, 2 * std::int64_t{margin}));
    }
    return 0;
}

Ov_Value Create_Polygon_From_Line_Coord(Ov_Object& self)
{
    // Two levels up are needed: the polygon's owner holds the ends, and that group's owner holds
    // the margin.
    Ov_Object line = self.Get_Owner();
    float o = float(Int_Slot_Floats_As_Zero(line.Get_Owner(), Ov_ITEM_OFFSET));
    float x1 = float(Int_Slot_Floats_As_Zero(line, Ov_X1)), y1 = float(Int_Slot_Floats_As_Zero(line, Ov_Y1));
    float x2 = float(Int_Slot_Floats_As_Zero(line, Ov_X2)), y2 = float(Int_Slot_Floats_As_Zero(line, Ov_Y2));
    float dx = x2 - x1, dy = y2 - y1;
    float length = std::sqrt(dx * dx + dy * dy);
    float corners[10];
    if (length >= 1.0f) {
        // (ux, uy) is the line's direction scaled to the margin; adding or subtracting it and its
        // perpendicular gives the corners. For a line from 10, 20 to 110, 20 with margin 5 it is
        // (5, 0), and the corners run 5, 25; 5, 15; 115, 15; 115, 25 and back to the first, before
        // the half pixel is added.
        float ux = o * dx / length, uy = o * dy / length;
        float points[10] = {x1 - ux - uy, y1 + ux - uy, x1 - ux + uy, y1 - ux - uy, x2 + ux + uy,
                            y2 - ux + uy, x2 + ux - uy, y2 + ux + uy, x1 - ux - uy, y1 + ux - uy};
        for (int i = 0; i < 10; ++i)
            corners[i] = points[i] + 0.5f;
    } else {
        // The ends are read as ints, so this case means they coincide; there is no direction, and
        // dividing by the length would divide by zero.
        float left = std::min(x1, x2) - o, top = std::min(y1, y2) - o;
        float right = std::max(x1, x2) + o, bottom = std::max(y1, y2) + o;
        float points[10] = {left, top, right, top, right, bottom, left, bottom, left, top};
        std::copy(points, points + 10, corners);
    }
    return Ov_Value(Ov_Point_List(corners, 10).To_Wrapper());
}

// An unfilled outline shape: with the fixed style when there is one, else with its owner's
// slot of that key as line style.
Ov_Object Outline(const Ov_Object& prototype, const Ov_Style& style, Ov_Slot_Key owner_style)
{
    Ov_Object outline = prototype.Create();
    outline.Set(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper());
    if (style.Is_Valid())
        outline.Set(Ov_LINE_STYLE, style.To_Wrapper());
    else
        outline.Set(Ov_LINE_STYLE, Ov_From_Owner(owner_style));
    return outline;
}

// Suits groups whose parts set their own extent. The rectangle group is not made this way, because
// its rectangles take their size from it and the two would depend on each other.
Ov_Object Sized_By_Parts(const char* name)
{
    Ov_Object group = Ov_Group.Create(name);
    group.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    return group;
}

}  // namespace

Ov_Formula item_is_a_line(Item_Is_A_Line, "item_is_a_line");
Ov_Formula not_a_line(Not_A_Line, "not_a_line");
Ov_Formula set_feedback_position(Set_Feedback_Position, "set_feedback_position");
Ov_Formula create_polygon_from_line_coord(Create_Polygon_From_Line_Coord, "create_polygon_from_line_coord");

Ov_Object make_feedback_item(const char* name, const char* rect_name, const char* line_name,
                             const Feedback_Look& look)
{
    bool own_styles = !look.lower.Is_Valid() && !look.upper.Is_Valid();

    Ov_Object item = Sized_By_Parts(name);
    item.Add(Ov_ITEM, Ov_Object())
        .Set(Ov_AS_LINE, item_is_a_line, Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, set_feedback_position)
        .Set(Ov_TEXT_OFFSET, 0, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEM_OFFSET, 5, Ov_SET_MAY_CREATE);

    Ov_Object box = Ov_Group.Create(rect_name);
    box.Set(Ov_VISIBLE, not_a_line);
    Ov_Object lower_box = Outline(Ov_Rectangle, look.lower, Ov_FILL_STYLE);
    lower_box.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    Ov_Object upper_box = Outline(Ov_Rectangle, look.upper, Ov_LINE_STYLE);
    if (look.inset_upper)
        upper_box.Set(Ov_TOP, 1)
            .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH, -2, 1.0f))
            .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT, -2, 1.0f));
    else
        upper_box.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    // The order of adding is the stacking order: the upper outline goes in last to be drawn over
    // the lower one.
    box.Add_Part(lower_box).Add_Part(upper_box);

    Ov_Object line = Sized_By_Parts(line_name);
    line.Add(Ov_X1, 0).Add(Ov_Y1, 0).Add(Ov_X2, 0).Add(Ov_Y2, 0).Set(Ov_VISIBLE, Ov_From_Owner(Ov_AS_LINE));
    Ov_Object lower_line = Outline(Ov_Polygon, look.lower, Ov_FILL_STYLE);
    lower_line.Set(Ov_POINT_LIST, create_polygon_from_line_coord);
    Ov_Object upper_line = Outline(Ov_Polygon, look.upper, Ov_LINE_STYLE);
    upper_line.Set(Ov_POINT_LIST, create_polygon_from_line_coord);
    line.Add_Part(SIBLING, lower_line).Add_Part(upper_line);

    if (own_styles) {
        // Each outline looks only at its direct owner for a style, so both groups must pass the
        // item's two styles down. Changing a style on the item then recolours both shapes.
        for (Ov_Object group : {box, line})
            group.Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE), Ov_SET_MAY_CREATE)
                .Set(Ov_LINE_STYLE, Ov_From_Owner(Ov_LINE_STYLE), Ov_SET_MAY_CREATE);
        item.Set(Ov_FILL_STYLE, Ov_Style(0.0, 0.0, 1.0, 2).To_Wrapper(), Ov_SET_MAY_CREATE)
            .Set(Ov_LINE_STYLE, Ov_Style(1.0, 0.0, 0.0, 0).To_Wrapper(), Ov_SET_MAY_CREATE);
    }
    item.Add_Part(Ov_RECT_FEEDBACK_OBJECT, box).Add_Part(Ov_LINE_FEEDBACK_OBJECT, line);
    return item;
}
