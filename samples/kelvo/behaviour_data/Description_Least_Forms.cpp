/*
 * Holds the prototype handles and tests objects against them; while a handle is null every test
 * against it fails and Description_In gives the null object.
 */
#include "behaviour_data/Description_Least_Forms.h"

Ov_Object Description_Command;
Ov_Object Align_Command;

bool Is_Instance_Of_Prototype(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

Ov_Object Description_In(const Ov_Value& value)
{
    if (!Ov_Object::Holds_Type(value))
        return Ov_Object();
    Ov_Object object(value);
    return Is_Instance_Of_Prototype(object, Description_Command) ? object : Ov_Object();
}
