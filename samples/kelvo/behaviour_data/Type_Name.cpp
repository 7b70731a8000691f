#include "behaviour_data/Type_Name.h"

#include <ostream>

#include "objects/Ov_Enum_Type.h"

Type_Name::Type_Name(const Ov_Value& value)
    : Ov_Enum_Wrapper(Ov_Checked_Enum_Index(value, Type_Tag(), Registered_Name, "set"))
{
}

Ov_ID_Tag Type_Name::Type_Tag()
{
    // Made once and never destroyed: values are printed until the very end.
    static const Ov_Enum_Handler* handler =
        new Ov_Enum_Handler(Value_Names, Ov_Get_Unique_ID_Tag(Registered_Name, Ov_ENUM_CLASS));
    return handler->Tag();
}

std::ostream& operator<<(std::ostream& stream, const Type_Name& value)
{
    Ov_Value(value).Print(stream);
    return stream;
}
