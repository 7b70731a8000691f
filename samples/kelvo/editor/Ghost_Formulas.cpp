#include "editor/Ghost_Formulas.h"

#include <cstdint>

#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The tool kind of lines.
constexpr int line_tool_item = 5;
// How far an indented ghost is drawn right and down of the object it shows.
constexpr int indent_offset = 20;

// For the group: the object its guts show.
Ov_Object Shown_By_Group(const Ov_Object& group)
{
    return group.Get_Object(Ov_OPERATES_ON).Get_Object(Ov_OPERATES_ON);
}

// The object shown may lie at either end of the int range, whose smallest value has no
// negative and whose largest has no indented place: these are kept in the range.
int Minus_Shown(Ov_Object& guts, Ov_Slot_Key key)
{
    return Ov_Clamped_Int(-std::int64_t{int(guts.Get_Object(Ov_OPERATES_ON).Get(key))});
}

int Shown_Indented(Ov_Object& group, Ov_Slot_Key key)
{
    int value = int(Shown_By_Group(group).Get(key));
    return bool(group.Get(Ov_INDENT)) ? Ov_Clamped_Int(std::int64_t{value} + indent_offset) : value;
}

template <const Ov_Slot_Key& key>
int Minus_Shown_Of(Ov_Object& guts)
{
    return Minus_Shown(guts, key);
}

template <const Ov_Slot_Key& key>
int Shown_Indented_Of(Ov_Object& group)
{
    return Shown_Indented(group, key);
}

template <const Ov_Slot_Key& key>
Ov_Value Shown_Value_Of(Ov_Object& group)
{
    return Shown_By_Group(group).Get(key);
}

bool Shown_Directional(Ov_Object& group)
{
    return bool(Shown_By_Group(group).Get(Ov_DIRECTIONAL));
}

int Shown_Int(Ov_Object& group, Ov_Slot_Key key)
{
    return int(Shown_By_Group(group).Get(key));
}

int Shown_Hit(Ov_Object& group)
{
    return Shown_Int(group, Ov_HIT_THRESHOLD);
}

int Shown_Tool_Item(Ov_Object& group)
{
    return Shown_Int(group, TOOL_ITEM_VALUE);
}

bool As_Line(Ov_Object& group)
{
    return int(group.Get(TOOL_ITEM_VALUE)) == line_tool_item;
}

}  // namespace

Ov_Formula ghost_guts_left(Minus_Shown_Of<Ov_LEFT>, "ghost_guts_left");
Ov_Formula ghost_guts_top(Minus_Shown_Of<Ov_TOP>, "ghost_guts_top");
Ov_Formula ghost_group_left(Shown_Indented_Of<Ov_LEFT>, "ghost_group_left");
Ov_Formula ghost_group_top(Shown_Indented_Of<Ov_TOP>, "ghost_group_top");
Ov_Formula ghost_group_x1(Shown_Indented_Of<Ov_X1>, "ghost_group_x1");
Ov_Formula ghost_group_y1(Shown_Indented_Of<Ov_Y1>, "ghost_group_y1");
Ov_Formula ghost_group_x2(Shown_Indented_Of<Ov_X2>, "ghost_group_x2");
Ov_Formula ghost_group_y2(Shown_Indented_Of<Ov_Y2>, "ghost_group_y2");
Ov_Formula ghost_group_directional(Shown_Directional, "ghost_group_directional");
Ov_Formula ghost_group_line(Shown_Value_Of<Ov_LINE_STYLE>, "ghost_group_line");
Ov_Formula ghost_group_hit(Shown_Hit, "ghost_group_hit");
Ov_Formula ghost_group_point(Shown_Value_Of<Ov_POINT_IN_OBJ_METHOD>, "ghost_group_point");
Ov_Formula ghost_tool_item_value(Shown_Tool_Item, "ghost_tool_item_value");
Ov_Formula ghost_as_line(As_Line, "ghost_as_line");
