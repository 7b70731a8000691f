#pragma once

// Internal to the graphics layer: reads of slots that never stop the program. A missing
// slot or an error reads as zero (0, false, the null object), and no dependency is
// recorded when a formula happens to be running. The flush of invalidations, the demons and
// the window drawing read this way, since they run for objects of every kind.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value_List.h"

inline constexpr int Ov_QUIET_READ = Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY;

// The slot's value read quietly.
inline const Ov_Value& Ov_Quiet_Value(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_QUIET_READ);
}

// The value as an integer; anything that is no number reads as 0.
inline int Ov_Int_Of(const Ov_Value& value)
{
    return Ov_Int_Or_Zero(value);
}

// The slot as an integer, read quietly.
inline int Ov_Quiet_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Of(Ov_Quiet_Value(object, key));
}

// Reads that never stop the program but, unlike the quiet ones, record a dependency when a
// formula is running: for the coordinate translation and the hit tests, which formulas
// call and which must be recomputed when the geometry changes.
inline constexpr int Ov_LENIENT_READ = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// The slot as an integer; a missing slot, an error or anything that is no number reads as 0.
inline int Ov_Lenient_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Of(object.Get(key, Ov_LENIENT_READ));
}

// Whether the slot holds a true value (a set flag, a non-zero number, an object, a text).
inline bool Ov_Quiet_Bool(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Quiet_Value(object, key).Is_Valid();
}

// The same, recording a dependency: a flag read by the drawing and the hit tests, where a
// value that is no flag (no value at all, say) reads as false rather than ending the program.
inline bool Ov_Lenient_Bool(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_LENIENT_READ).Is_Valid();
}

// The value as a handle of the type (a style, a font, a text, an image); a value of
// another kind reads as the empty handle, where the handle's own conversion would end the
// program.
template <typename Handle>
Handle Ov_Handle_In(const Ov_Value& value)
{
    return Handle::Holds_Type(value) ? Handle(value) : Handle();
}

// The object a value holds; the null object for anything else.
inline Ov_Object Ov_Object_In(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_OBJECT_TAG)
        return Ov_Object();
    return Ov_Object::Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
}

// The object the slot holds, read quietly.
inline Ov_Object Ov_Quiet_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(Ov_Quiet_Value(object, key));
}

// The object's owner, read quietly.
inline Ov_Object Ov_Quiet_Owner(const Ov_Object& object)
{
    return Ov_Quiet_Object(object, Ov_OWNER);
}

// The list a value holds, sharing its data; a list without data for anything else.
inline Ov_Value_List Ov_List_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

// The list the slot holds, read quietly. The handle is the caller's own: walking it is safe
// while callbacks replace or change the slot's list, which is then copied first.
inline Ov_Value_List Ov_Quiet_List(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_List_In(Ov_Quiet_Value(object, key));
}
