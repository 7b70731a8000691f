#pragma once

// What the tests of groups and layouts share: the graphics test's root prototypes plus the
// group prototypes (aggregate, group, fade group, flip book, resize-parts group, map), all
// destroyed at the end of the test.

#include "Graphics_Test.h"
#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Fade_Group.h"
#include "graphics/Ov_Flip_Book_Group.h"
#include "graphics/Ov_Graphics_Reads_internal.h"
#include "graphics/Ov_Group.h"
#include "graphics/Ov_Map.h"
#include "graphics/Ov_Resize_Parts_Group.h"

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
         {&Ov_Map, &Ov_Resize_Parts_Group, &Ov_Flip_Book_Group, &Ov_Fade_Group, &Ov_Group, &Ov_Aggregate}) {
        Ov_Object doomed = *proto;
        if (doomed.Is_Valid())
            doomed.Destroy();
        *proto = Ov_Object();
    }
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
