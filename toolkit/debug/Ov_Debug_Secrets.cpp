/*
 * Decides which values are secret and prints a placeholder for them; the printer asks the test
 * first and otherwise streams the value unchanged.
 */
#include "debug/Ov_Debug_Secrets.h"

#include <ostream>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "widgets/Ov_Text_Widgets.h"

bool Ov_Is_Secret_Value(const Ov_Object& object, const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_STRING_TAG || !object.Is_Valid())
        return false;
    if (Ov_Hidden_Text.Is_Valid() && object.Is_Instance_Of(Ov_Hidden_Text))
        return true;
    if (!Ov_Password_Input_Widget.Is_Valid())
        return false;
    // Starts at the object itself and climbs through its owners, since the text may sit in a part
    // several levels below the password field.
    for (Ov_Object holder = object; holder.Is_Valid(); holder = holder.Get_Owner(Ov_GET_ERROR_VALUE))
        if (holder.Is_Instance_Of(Ov_Password_Input_Widget))
            return true;
    return false;
}

void Ov_Print_Shown_Value(std::ostream& stream, const Ov_Object& object, const Ov_Value& value)
{
    if (Ov_Is_Secret_Value(object, value))
        stream << Ov_HIDDEN_VALUE_TEXT;
    else
        stream << value;
}
