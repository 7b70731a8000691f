#pragma once

// The editor's prototypes that the behaviour library reads (behaviour_data/Editor_Services.h),
// made bare for tests and benchmarks that cannot link the editor: each is named after its
// handle and carries only the slots the library below reads. Each is made only when its
// handle is empty, so that the editor's own prototypes, when a test has them, stay. The
// graphics prototypes must have been made.

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "graphics/Ov_Graphics_Prototypes.h"

// Drawing_Group: an Ov_Group with no slots of its own.
inline void Make_Drawing_Group_Prototype()
{
    if (!Drawing_Group.Is_Valid())
        Drawing_Group = Ov_Group.Create("Drawing_Group");
}

// Drawing_Group, Ghost_Group (an Ov_Group whose GHOST_OBJECT is the null object),
// Delete_Marker (an Ov_Rectangle) and Arrow_Proto (an Ov_Bitmap whose WINDOW_GROUP is the
// null object).
inline void Make_Editor_Prototypes()
{
    Make_Drawing_Group_Prototype();
    if (!Ghost_Group.Is_Valid())
        Ghost_Group = Ov_Group.Create("Ghost_Group").Add(GHOST_OBJECT, Ov_Object());
    if (!Delete_Marker.Is_Valid())
        Delete_Marker = Ov_Rectangle.Create("Delete_Marker");
    if (!Arrow_Proto.Is_Valid())
        Arrow_Proto = Ov_Bitmap.Create("Arrow_Proto").Add(WINDOW_GROUP, Ov_Object());
}
