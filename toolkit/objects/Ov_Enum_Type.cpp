/*
 * Guards the conversion of a value to an enumeration index: the tag is checked before the payload
 * is read, so another type's payload never passes as an index.
 */
#include "objects/Ov_Enum_Type.h"

#include <iostream>

#include "objects/Ov_Fatal_Error.h"

std::int32_t Ov_Checked_Enum_Index(const Ov_Value& value, Ov_ID_Tag tag, const char* type_name, const char* verb)
{
    if (value.Get_Tag() != Ov_ZERO_TAG && value.Get_Tag() != tag) {
        std::cerr << "** Tried to " << verb << " a " << type_name << " enum with a non " << type_name
                  << " wrapper: " << value << std::endl;
        Ov_Fatal_Error();
    }
    return value.Payload_Int();
}
