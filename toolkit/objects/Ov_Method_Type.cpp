/*
 * Holds the signature-independent work that the method type templates share: the tag check on
 * conversion and the printing.
 */
#include "objects/Ov_Method_Type.h"

#include <iostream>

Ov_Method_Wrapper* Ov_Checked_Method_Wrapper(const Ov_Value& value, Ov_ID_Tag tag, const char* type_name)
{
    Ov_Method_Wrapper* wrapper = value;
    // Null skips the tag test because an empty method carries 0x3000, not the type's own tag.
    if (wrapper && value.Get_Tag() != tag) {
        std::cerr << "** Tried to assign a " << type_name << " method with a non " << type_name
                  << " wrapper: " << value << std::endl;
        Ov_Fatal_Error();
    }
    return wrapper;
}

void Ov_Print_Method(std::ostream& stream, const Ov_Method_Wrapper* wrapper, const char* type_name)
{
    if (wrapper)
        wrapper->Print(stream);
    else
        stream << '(' << type_name << ")NULL";
}
