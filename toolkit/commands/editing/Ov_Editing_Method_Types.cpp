/*
 * Makes sure the editing method types have their tags by calling Type_Tag on each in turn.
 */
#include "commands/editing/Ov_Editing_Method_Types.h"

void Ov_Register_Editing_Method_Types()
{
    Ov_Get_Widget_Property_Value_Method::Type_Tag();
    Ov_Get_Object_Property_Value_Method::Type_Tag();
    Ov_Set_Object_Property_Value_Method::Type_Tag();
    Ov_Handle_Loaded_Items_Method::Type_Tag();
    Ov_Items_To_Save_Method::Type_Tag();
}
