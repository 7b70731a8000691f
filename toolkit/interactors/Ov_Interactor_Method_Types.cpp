/*
 * Fixes the tag numbers of the interactors' types by asking for each tag in turn: the first
 * request allocates, so moving a line here can renumber the types after it.
 */
#include "interactors/Ov_Interactor_Method_Types.h"

#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"

void Ov_Register_Interactor_Types()
{
    Ov_Where_Method::Type_Tag();
    Ov_Event_Method::Type_Tag();
    Ov_Custom_Gridding_Method::Type_Tag();
    Ov_Create_New_Object_Method::Type_Tag();
    Ov_Text_Edit_Method::Type_Tag();
    Ov_Register_Command_Method::Type_Tag();
    Ov_Mouse_Event_Method::Type_Tag();
    Ov_Current_Location_Method::Type_Tag();
    Ov_Text_Check_Legal_Method::Type_Tag();
    Ov_Inter_Internal_Method::Type_Tag();
    Ov_Choice_How_Set::Type_Tag();
    Ov_Move_Grow_Where_Attach::Type_Tag();
}
