/*
 * Looks the debugging name up by the object's address at each call, so no object stores its own.
 */
#include "objects/Ov_Registered_Type.h"

#include <ostream>

#include "objects/Ov_Name_Registry.h"

const char* Ov_Registered_Type::As_Text() const
{
    return Ov_Debug_Name_Of(this);
}

void Ov_Registered_Type::Print(std::ostream& stream) const
{
    if (const char* name = Ov_Debug_Name_Of(this))
        stream << name;
    else
        Ov_Print_Typed_Pointer(stream, this, Get_Tag());
}
