#include "graphics/Ov_Layout.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Laid_Out_Line_internal.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"

// Both layouts are one procedure over two axes: the main axis, along which parts follow
// each other in a line (x for rows), and the cross axis, along which lines follow each other
// (y for rows). "Line" means a row of the horizontal layout or a column of the vertical one.

namespace {

struct Layout_Axis {
    Ov_Slot_Key position;  // LEFT or TOP
    Ov_Slot_Key size;      // WIDTH or HEIGHT
    Ov_Slot_Key offset;    // LEFT_OFFSET or TOP_OFFSET
    Ov_Slot_Key spacing;   // H_SPACING or V_SPACING
    Ov_Slot_Key fixed;     // FIXED_WIDTH or FIXED_HEIGHT
    Ov_Slot_Key align;     // H_ALIGN or V_ALIGN
    Ov_Alignment start;    // the alignment against the lower end: left or top
    Ov_Alignment end;      // against the upper end: right or bottom
    const char* align_name;
};

constexpr Layout_Axis X_Axis{Ov_LEFT,        Ov_WIDTH,      Ov_LEFT_OFFSET, Ov_H_SPACING, Ov_FIXED_WIDTH,
                             Ov_H_ALIGN,     Ov_LEFT_ALIGN, Ov_RIGHT_ALIGN, "Ov_H_ALIGN"};
constexpr Layout_Axis Y_Axis{Ov_TOP,         Ov_HEIGHT,     Ov_TOP_OFFSET,   Ov_V_SPACING, Ov_FIXED_HEIGHT,
                             Ov_V_ALIGN,     Ov_TOP_ALIGN,  Ov_BOTTOM_ALIGN, "Ov_V_ALIGN"};

struct Laid_Part {
    Ov_Object object;
    int main_size;
    int cross_size;
};

// What the axis's settings read as.
struct Axis_Settings {
    int fixed;  // the cell size, 0 for none
    int offset;
    int spacing;
    Ov_Alignment alignment;
};

// FIXED_WIDTH or FIXED_HEIGHT: an integer is that many pixels, anything else a flag (1).
int Fixed_Size(const Ov_Object& group, Ov_Slot_Key key)
{
    const Ov_Value& value = group.Get(key);
    if (value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG)
        return value.Payload_Int();
    return value.Is_Valid() ? 1 : 0;
}

// MAX_RANK or MAX_SIZE: an integer is the limit; anything else is no limit (0).
int Limit(const Ov_Object& group, Ov_Slot_Key key)
{
    const Ov_Value& value = group.Get(key);
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG ? value.Payload_Int() : 0;
}

// Where a part of `size` goes in a cell of `cell` starting at `base`, by the axis's
// alignment; an alignment of the other axis ends the program.
int Aligned(const Ov_Object& group, const Layout_Axis& axis, Ov_Alignment alignment, int base, int cell, int size)
{
    if (alignment == Ov_CENTER_ALIGN)
        return base + (cell - size) / 2;
    if (alignment == axis.start)
        return base;
    if (alignment == axis.end)
        return base + cell - size;
    std::cerr << "** Orvane_Error: " << "Bad alignment value " << alignment << " in " << axis.align_name << " of "
              << group << std::endl;
    Ov_Object_Abort(group, axis.align);
}

// The group's visible parts with their sizes along both axes.
std::vector<Laid_Part> Visible_Parts(const Ov_Object& group, const Layout_Axis& main, const Layout_Axis& cross)
{
    std::vector<Laid_Part> parts;
    Ov_Value_List list = group.Get(Ov_GRAPHICAL_PARTS);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Object part = Ov_Object_In(list.Get());
        if (part.Is_Valid() && bool(part.Get(Ov_VISIBLE)))
            parts.push_back({part, int(part.Get(main.size)), int(part.Get(cross.size))});
    }
    return parts;
}

int Lay_Out(Ov_Object& group, const Layout_Axis& main, const Layout_Axis& cross)
{
    std::vector<Laid_Part> parts = Visible_Parts(group, main, cross);

    Axis_Settings along{Fixed_Size(group, main.fixed), 0, 0, {}};
    Axis_Settings across{Fixed_Size(group, cross.fixed), 0, 0, {}};
    if (along.fixed == 1 || across.fixed == 1) {
        // A flag asks for the size of the largest visible part.
        int largest_main = 0, largest_cross = 0;
        for (const Laid_Part& part : parts) {
            largest_main = std::max(largest_main, part.main_size);
            largest_cross = std::max(largest_cross, part.cross_size);
        }
        if (along.fixed == 1)
            along.fixed = largest_main;
        if (across.fixed == 1)
            across.fixed = largest_cross;
    }
    int max_rank = Limit(group, Ov_MAX_RANK);
    int max_size = Limit(group, Ov_MAX_SIZE);
    along.offset = group.Get(main.offset);
    across.offset = group.Get(cross.offset);
    along.spacing = group.Get(main.spacing);
    across.spacing = group.Get(cross.spacing);
    along.alignment = group.Get(main.align);
    across.alignment = group.Get(cross.align);
    int indent = group.Get(Ov_INDENT);

    int line_start = along.offset;
    int cross_position = across.offset;
    for (std::size_t first = 0; first < parts.size();) {
        // Which parts make this line: always at least one.
        std::size_t count = 0;
        int extent = 0;
        for (int reach = line_start; first + count < parts.size(); ++count) {
            int main_size = along.fixed ? along.fixed : parts[first + count].main_size;
            if (count > 0 && max_rank > 0 && int(count) == max_rank)
                break;
            if (count > 0 && max_size > 0 && reach + main_size >= max_size)
                break;
            reach += along.spacing + main_size;
            extent = std::max(extent, parts[first + count].cross_size);
        }
        int line_size = across.fixed ? across.fixed : extent;
        int main_position = line_start;
        for (std::size_t i = first; i < first + count; ++i) {
            Laid_Part& part = parts[i];
            int at = along.fixed ? Aligned(group, main, along.alignment, main_position, along.fixed, part.main_size)
                                 : main_position;
            int cross_at = Aligned(group, cross, across.alignment, cross_position, line_size, part.cross_size);
            part.object.Set(main.position, at);
            part.object.Set(cross.position, cross_at);
            main_position += (along.fixed ? along.fixed : part.main_size) + along.spacing;
        }
        first += count;
        cross_position += line_size + across.spacing;
        line_start = along.offset + indent;
    }
    return 0;
}

int horizontal_layout(Ov_Object& group)
{
    return Lay_Out(group, X_Axis, Y_Axis);
}

int vertical_layout(Ov_Object& group)
{
    return Lay_Out(group, Y_Axis, X_Axis);
}

}  // namespace

Ov_Formula Ov_Horizontal_Layout(horizontal_layout, "Ov_Horizontal_Layout");
Ov_Formula Ov_Vertical_Layout(vertical_layout, "Ov_Vertical_Layout");

namespace {

bool Is_Integer(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// The main axis's settings that keep the parts of one line apart: no negative gap, and
// cells of the parts' own sizes (0 or false) or of the largest part's (1 or a flag); a cell
// of a given size may be smaller than a part, which then overlaps its neighbours.
bool Keeps_Parts_Apart(const Ov_Object& group, const Layout_Axis& main)
{
    if (Ov_Quiet_Int(group, main.spacing) < 0)
        return false;
    const Ov_Value& fixed = Ov_Quiet_Value(group, main.fixed);
    return !Is_Integer(fixed) || fixed.Payload_Int() == 0 || fixed.Payload_Int() == 1;
}

constexpr Ov_Line_Axis Row{Ov_LEFT, Ov_WIDTH};
constexpr Ov_Line_Axis Column{Ov_TOP, Ov_HEIGHT};

}  // namespace

const Ov_Line_Axis* Ov_Laid_Out_Line(const Ov_Object& group)
{
    if (!group.Is_Valid() || !group.Is_Instance_Of(Ov_Map))
        return nullptr;
    const Ov_Slot_Data* layout = group.Get_Data()->Find_Slot(Ov_LAYOUT);
    if (!layout || layout->Needs_Validation() || !layout->constraints || layout->constraints->link_b ||
        !Formula_Constraint::Holds_Type(layout->constraints->item))
        return nullptr;
    const char* name = Formula_Constraint::Data_Of(layout->constraints->item)->Get_Name();
    bool vertical = name == Ov_Vertical_Layout.Get_Name();
    if (!vertical && name != Ov_Horizontal_Layout.Get_Name())
        return nullptr;
    // The settings are read without dependency: a formula that asks for a hit depends on
    // what the search reads of the parts, as it would on the walk's reads.
    if (Is_Integer(Ov_Quiet_Value(group, Ov_MAX_RANK)) || Is_Integer(Ov_Quiet_Value(group, Ov_MAX_SIZE)) ||
        !Keeps_Parts_Apart(group, vertical ? Y_Axis : X_Axis))
        return nullptr;
    return vertical ? &Column : &Row;
}

void Ov_Add_Layout_Slots(Ov_Object& prototype)
{
    for (Ov_Slot_Key key : {Ov_LEFT_OFFSET, Ov_TOP_OFFSET, Ov_H_SPACING, Ov_V_SPACING, Ov_RIGHT_OFFSET,
                            Ov_BOTTOM_OFFSET})
        prototype.Add(key, 0);
    prototype.Add(Ov_H_ALIGN, Ov_CENTER_ALIGN);
    prototype.Add(Ov_V_ALIGN, Ov_CENTER_ALIGN);
    for (Ov_Slot_Key key : {Ov_FIXED_WIDTH, Ov_FIXED_HEIGHT, Ov_INDENT})
        prototype.Add(key, 0);
    prototype.Add(Ov_MAX_RANK, false);
    prototype.Add(Ov_MAX_SIZE, false);
}
