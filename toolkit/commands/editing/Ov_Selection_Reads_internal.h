#pragma once

// Internal to the selection widget: how it reads slots that may hold anything. Slots that
// mean "nothing set" hold 0, false, no value or an empty list, so most are tested with the
// value's truth test; a missing slot or an error reads as ZERO.

#include <utility>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// A failed read gives ZERO, and inside a formula the read is no dependency.
inline constexpr int Ov_SEL_QUIET = Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY;
// A failed read gives ZERO, and inside a formula the read is a dependency.
inline constexpr int Ov_SEL_LENIENT = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// The object a value holds (a destroyed one included); the null object for any other value.
inline Ov_Object Ov_Sel_Object_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_OBJECT_TAG ? Ov_Object(value) : Ov_Object();
}

// The object the slot holds, the null object for anything else.
inline Ov_Object Ov_Sel_Object_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = Ov_SEL_LENIENT)
{
    return Ov_Sel_Object_In(object.Get(key, flags));
}

// The list the value holds; a list without data for anything else.
inline Ov_Value_List Ov_Sel_List_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

// Whether the slot holds a value that tests true (0, false, no value, an empty list, the
// null object and a missing slot do not).
inline bool Ov_Sel_Holds(const Ov_Object& object, Ov_Slot_Key key, int flags = Ov_SEL_LENIENT)
{
    return object.Get(key, flags).Is_Valid();
}

// Sets the slot, creating it when missing.
template <typename T>
inline void Ov_Sel_Store(const Ov_Object& object, Ov_Slot_Key key, T&& value)
{
    Ov_Object(object).Set(key, std::forward<T>(value), Ov_SET_MAY_CREATE);
}
