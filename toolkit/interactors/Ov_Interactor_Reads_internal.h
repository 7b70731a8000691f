#pragma once

// Internal to the interactors: reads of slots that never stop the program. A missing slot
// or an error reads as ZERO (not valid, 0, the null object). The quiet reads record no
// dependency when a formula is running; the lenient ones do, for the formulas that keep the
// interactor lists.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"

inline constexpr int Ov_INTER_QUIET = Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY;
inline constexpr int Ov_INTER_LENIENT = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// The object a value holds; the null object for anything else.
inline Ov_Object Ov_Inter_Object_In(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_OBJECT_TAG)
        return Ov_Object();
    return Ov_Object::Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
}

// The object the slot holds, read quietly (or leniently).
inline Ov_Object Ov_Inter_Object_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = Ov_INTER_QUIET)
{
    return Ov_Inter_Object_In(object.Get(key, flags));
}

// Whether the value is an integer (int, long or ZERO), and which.
inline bool Ov_Inter_Is_Integer(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_ZERO_TAG;
}

// The value as an integer: a number truncated, a bool as 0 or 1, anything else 0.
inline int Ov_Inter_Int_Of(const Ov_Value& value)
{
    return Ov_Int_Or_Zero(value);
}

// The value as a float: numbers converted, anything else 0.
inline float Ov_Inter_Float_Of(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    if (tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG)
        return float(value);
    return float(Ov_Inter_Int_Of(value));
}

// Sets the slot, creating it when missing: interactors write their own state into slots that
// the prototype keeps local.
inline void Ov_Inter_Store(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Object(object).Set(key, value, Ov_SET_MAY_CREATE);
}
inline void Ov_Inter_Store(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& value)
{
    Ov_Object(object).Set(key, value, Ov_SET_MAY_CREATE);
}
