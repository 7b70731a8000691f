#include "editing/Ov_Selection_Method_Types.h"

void Ov_Register_Selection_Method_Types()
{
    Ov_In_Region_Method::Type_Tag();
}
