#pragma once

// Internal to the editor's marks and feedback: how their formulas read the drawing. They run
// over whatever the user drew and the demonstration left behind, where a slot may be
// missing or hold a null object; such a read gives the empty result (no object, no list,
// 0) rather than ending the program. Every read records a dependency unless the flags say
// otherwise.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace marks_reads {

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

// The object in the slot, or the null object.
inline Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    return object.Is_Valid() ? Object_In(object.Get(key, flags | Quiet)) : Ov_Object();
}

// The slot as an int: 0 for a missing slot or anything that is no number.
inline int Int_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    if (!object.Is_Valid())
        return 0;
    const Ov_Value& value = object.Get(key, flags | Quiet);
    switch (value.Get_Tag()) {
    case Ov_BOOL_TAG:
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_CHAR_TAG: return int(value);
    default: return 0;
    }
}

inline Ov_Value Value_Of(const Ov_Value_List& list)
{
    return Ov_Value(list.To_Wrapper());
}

}  // namespace marks_reads
