/*
 * Builds the group prototype on Ov_Aggregate, which must be made first. Its create and copy demons
 * run the aggregate's demon, then rebuild the parts list of the new object.
 */
#include "graphics/Ov_Group.h"

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Demon_Set.h"

void Ov_Group_Create_Demon(const Ov_Object& object)
{
    Ov_Run_Aggregate_Demon(Ov_CREATE_DEMON, object);
    Ov_Rebuild_Parts_For_Instance(object);
}

void Ov_Group_Copy_Demon(const Ov_Object& object)
{
    Ov_Run_Aggregate_Demon(Ov_COPY_DEMON, object);
    Ov_Rebuild_Parts_For_Copy(object);
}

void Ov_Make_Group_Prototype()
{
    Ov_Object proto = Ov_Aggregate.Create("Ov_Group");
    // Works on a copy, so the aggregate's other demons carry over while its own set keeps its
    // entries.
    Ov_Demon_Set demons = Ov_Aggregate.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Ov_Group_Create_Demon);
    demons.Set_Object_Demon(Ov_COPY_DEMON, Ov_Group_Copy_Demon);
    demons.Set_Part_Demon(Ov_OWNER_SIDE_PART_DEMON, Ov_Parts_Demon);
    proto.Set_Demons(demons);
    Ov_Group = proto;
}
