/*
 * Ties a procedure to a debug name registered for its wrapper, which printing looks up again.
 */
#include "objects/Ov_Method_Wrapper.h"

#include <ostream>

#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Value.h"

Ov_Method_Wrapper::Ov_Method_Wrapper(const Ov_ID_Tag* tag_variable, Ov_Generic_Procedure* procedure,
                                     const char* name)
    : procedure(procedure), tag_variable(tag_variable)
{
    Ov_Set_Debug_Name(this, name);
}

void Ov_Method_Wrapper::Print(std::ostream& stream) const
{
    if (const char* name = Ov_Debug_Name_Of(this))
        stream << name;
    else
        Ov_Print_Typed_Pointer(stream, reinterpret_cast<const void*>(procedure), Get_Tag());
}

Ov_Value Ov_Method_Wrapper::From_Text(const char* name) const
{
    // Neither this wrapper nor its tag takes part in the lookup, so the value found may be of
    // another type.
    return Ov_Value_From_Debug_Name(name);
}
