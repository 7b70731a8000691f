#pragma once

// Internal to the object types: how the card, deck and page-flip formulas read slots. These
// formulas run inside documents and behaviours that may lack a slot or hold a null object
// where an object is expected; such a read gives the empty result (no object, no list,
// false, 0) rather than ending the program. Every read records a dependency unless it
// says otherwise.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace card_reads {

// A read that never stops the program: a missing slot reads as ZERO.
inline constexpr int Quiet = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

inline Ov_Object Object_In(const Ov_Value& value)
{
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

inline Ov_Value_List List_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// The object in the slot, or the null object (also for a null object read).
inline Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    return object.Is_Valid() ? Object_In(object.Get(key, flags | Quiet)) : Ov_Object();
}

// The slot as a truth value: false for a missing slot or anything that is no number or truth.
inline bool Bool_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    if (!object.Is_Valid())
        return false;
    const Ov_Value& value = object.Get(key, flags | Quiet);
    switch (value.Get_Tag()) {
    case Ov_BOOL_TAG:
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_CHAR_TAG:
        return bool(value);
    default:
        return value.Get_Tag() == Ov_OBJECT_TAG && Object_In(value).Is_Valid();
    }
}

// The slot as an int: 0 for a missing slot or anything that is no number.
inline int Int_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    if (!object.Is_Valid())
        return 0;
    const Ov_Value& value = object.Get(key, flags | Quiet);
    switch (value.Get_Tag()) {
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_BOOL_TAG:
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        return int(long(value));
    default:
        return 0;
    }
}

// The list in the slot, or a list without data.
inline Ov_Value_List List_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    return object.Is_Valid() ? List_In(object.Get(key, flags | Quiet)) : Ov_Value_List();
}

// The objects of the list, in order, taken before anything is done to them.
inline std::vector<Ov_Object> Objects_In(Ov_Value_List list)
{
    std::vector<Ov_Object> objects;
    for (list.Start(); !list.Past_Last(); list.Next())
        objects.push_back(Object_In(list.Get()));
    return objects;
}

inline Ov_Value Value_Of(const Ov_Object& object)
{
    return Ov_Value(object.To_Wrapper());
}

inline Ov_Value Value_Of(const Ov_Value_List& list)
{
    return Ov_Value(list.To_Wrapper());
}

inline bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Is_Valid() && object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

}  // namespace card_reads
