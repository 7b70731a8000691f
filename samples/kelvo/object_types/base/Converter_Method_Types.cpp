/*
 * Sorts a value by its tag first and its payload second, before the common method type takes it.
 */
#include "object_types/base/Converter_Method_Types.h"

#include <iostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Method_Wrapper.h"

Ov_Value Null_Or_Method_Value(const Ov_Value& value, const char* type_name)
{
    if (Ov_Type_Class(value.Get_Tag()) == Ov_METHOD_CLASS)
        return value;
    // The tag no longer matters here: a null payload of any non-method type becomes the null
    // method.
    if (!value.Get_Payload())
        return Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr));
    std::cerr << "** Tried to assign a " << type_name << " method with a non " << type_name << " wrapper: " << value
              << std::endl;
    Ov_Fatal_Error();
}
