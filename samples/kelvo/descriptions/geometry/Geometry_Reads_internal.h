#pragma once

// Internal to the geometry: slot reads that never end the program. Documents and
// demonstrations leave any value in the slots the searches walk, so a slot that is missing,
// or holds something else, reads as the null object or the empty list.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value_List.h"

namespace geometry_reads {

inline constexpr int Lenient = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// The object the slot holds, through the current context; the null object otherwise.
inline Ov_Object Object_In_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Lenient);
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

// The list the slot holds, through the current context; the empty list otherwise.
inline Ov_Value_List List_In_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Lenient);
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// Whether the object is an instance of the prototype; false while the prototype is not made.
inline bool Is_Instance(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

}  // namespace geometry_reads
