#include "objects/Ov_Object_System.h"

#include "objects/Ov_Object.h"

const Ov_Object& Ov_Start_Object_System()
{
    if (!ROOT.Get_Data())
        ROOT = Ov_Object(Ov_Object_Data::New_Root());
    return ROOT;
}
