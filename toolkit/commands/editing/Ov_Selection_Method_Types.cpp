/*
 * Asks the five selection method types for their tags in turn, so newly allocated numbers follow
 * this order.
 */
#include "commands/editing/Ov_Selection_Method_Types.h"

void Ov_Register_Selection_Method_Types()
{
    Ov_In_Region_Method::Type_Tag();
    Ov_Drop_Target_Interim_Do_Method::Type_Tag();
    Ov_Drop_Target_Background_Interim_Do_Method::Type_Tag();
    Ov_Drop_Target_Do_Method::Type_Tag();
    Ov_Drop_Target_Background_Do_Method::Type_Tag();
}
