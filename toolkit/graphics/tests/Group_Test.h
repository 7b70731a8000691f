#pragma once

// What the tests of groups and layouts share: the graphics test's root prototypes plus the
// group prototypes (aggregate, group, fade group, flip book, resize-parts group, map), all
// destroyed at the end of the test.

#include "Graphics_Test.h"
#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Fade_Group.h"
#include "graphics/Ov_Flip_Book_Group.h"
#include "graphics/Ov_Group.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Map.h"
#include "graphics/Ov_Resize_Parts_Group.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

namespace graphics_test {

// Makes the group prototypes in the order the graphics module makes them.
inline void Make_Group_Prototypes()
{
    Ov_Make_Aggregate_Prototype();
    Ov_Make_Group_Prototype();
    Ov_Make_Fade_Group_Prototype();
    Ov_Make_Flip_Book_Group_Prototype();
    Ov_Make_Resize_Parts_Group_Prototype();
    Ov_Make_Map_Prototype();
}

// Destroys them (with their instances), last made first, and empties their globals.
inline void Destroy_Group_Prototypes()
{
    for (Ov_Object* proto :
         {&Ov_Map, &Ov_Resize_Parts_Group, &Ov_Flip_Book_Group, &Ov_Fade_Group, &Ov_Group, &Ov_Aggregate})
        Ov_Forget_And_Destroy(*proto);
}

// Settings of a map laid out by a layout formula, for the searches that find its parts by
// their place along one line: ones that keep the parts apart along the line, ones that let
// them overlap (a fixed cell smaller than a part, a negative gap), several lines, and an
// invisible part.
struct Line_Setting {
    const char* name;
    bool vertical;
    int spacing;
    Ov_Value fixed;
    Ov_Value max_rank;
    int invisible;  // the rank of an invisible part, or -1
};
inline const Line_Setting line_settings[] = {
    {"column", true, 0, false, false, -1},
    {"column with gaps", true, 3, false, false, -1},
    {"row with gaps", false, 2, false, false, -1},
    {"column of the largest part's cells", true, 1, true, false, -1},
    {"column of cells smaller than parts", true, 0, 6, false, -1},
    {"column overlapping by a negative gap", true, -5, false, false, -1},
    {"columns of three", true, 1, false, 3, -1},
    {"column with an invisible part", true, 2, false, false, 4},
};

// A map of nine instances of the item at (left, top) in the owner, laid out by the
// setting, its parts of three sizes in turn; the layout done.
inline Ov_Object Laid_Out_Map(const Ov_Object& owner, int left, int top, const Ov_Object& item,
                              const Line_Setting& setting)
{
    Ov_Object map = Ov_Map.Create();
    map.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_ITEM_PROTOTYPE, item);
    map.Set(Ov_LAYOUT, setting.vertical ? Ov_Vertical_Layout : Ov_Horizontal_Layout);
    map.Set(setting.vertical ? Ov_V_SPACING : Ov_H_SPACING, setting.spacing);
    map.Set(setting.vertical ? Ov_FIXED_HEIGHT : Ov_FIXED_WIDTH, setting.fixed);
    map.Set(Ov_MAX_RANK, setting.max_rank);
    map.Set(Ov_ITEMS, 9);
    Ov_Object(owner).Add_Part(map);
    Ov_Value_List parts = map.Get(Ov_GRAPHICAL_PARTS);
    int rank = 0;
    for (parts.Start(); !parts.Past_Last(); parts.Next(), ++rank) {
        Ov_Object part = Ov_Object_In(parts.Get());
        part.Set(Ov_WIDTH, 8 + 4 * (rank % 3)).Set(Ov_HEIGHT, 7 + 3 * (rank % 3));
        if (rank == setting.invisible)
            part.Set(Ov_VISIBLE, false);
    }
    Update();
    map.Get(Ov_LAYOUT);  // the parts in their places
    return map;
}

class Group_Test : public Graphics_Test {
protected:
    Group_Test()
    {
        Make_Group_Prototypes();
        surface_log.clear();
    }
    ~Group_Test() override { Destroy_Group_Prototypes(); }

    // A group of that box, a part of the owner.
    Ov_Object Group_In(const Ov_Object& owner, int l, int t, int w, int h, const Ov_Object& prototype = Ov_Group)
    {
        Ov_Object group = prototype.Create();
        group.Set(Ov_LEFT, l).Set(Ov_TOP, t).Set(Ov_WIDTH, w).Set(Ov_HEIGHT, h);
        Ov_Object(owner).Add_Part(group);
        return group;
    }
};

}  // namespace graphics_test
