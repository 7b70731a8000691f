#pragma once

// Reads of slots that never stop the program, for code that runs over objects of every kind
// and over what documents, demonstrations and users leave in slots: demons, drawing,
// commands, interactors and the formulas over a drawing. A missing slot, an error, a read of
// the null or a destroyed object and a value of another kind all read as the empty result
// of the kind asked for: the null object, a list without data, 0 or false.
//
// The quiet reads record no dependency when a formula is running; the lenient ones do, for
// formulas that must be recomputed when the slot changes. A library's reads of its own
// kinds stay in that library.

#include <utility>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// A failed read gives ZERO; inside a formula the read is a dependency.
inline constexpr int Ov_LENIENT_READ = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;
// A failed read gives ZERO; inside a formula the read is no dependency.
inline constexpr int Ov_QUIET_READ = Ov_LENIENT_READ | Ov_GET_NO_DEPENDENCY;

// [SECTION] What a value holds

// The value as a handle of the type (a style, a font, a text, an image, a holder); a value
// of another kind reads as the empty handle, where the handle's own conversion would end the
// program.
template <typename Handle>
Handle Ov_Handle_In(const Ov_Value& value)
{
    return Handle::Holds_Type(value) ? Handle(value) : Handle();
}

// The object a value holds (a destroyed one included); the null object for anything else.
inline Ov_Object Ov_Object_In(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_OBJECT_TAG)
        return Ov_Object();
    return Ov_Object::Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
}

// The list a value holds, sharing its data; a list without data for anything else.
inline Ov_Value_List Ov_List_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

// Whether the value converts to a number: an int, a long, a float, a double or ZERO.
inline bool Ov_Is_Number(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_ZERO_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_FLOAT_TAG ||
           tag == Ov_DOUBLE_TAG;
}

// Whether the value is an int or a long (ZERO is not).
inline bool Ov_Is_Whole_Number(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// [SECTION] Slots

// The slot's value read quietly / leniently.
inline const Ov_Value& Ov_Quiet_Value(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_QUIET_READ);
}
inline const Ov_Value& Ov_Lenient_Value(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_LENIENT_READ);
}

// The object the slot holds, the null object otherwise.
inline Ov_Object Ov_Quiet_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(Ov_Quiet_Value(object, key));
}
inline Ov_Object Ov_Lenient_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(Ov_Lenient_Value(object, key));
}

// The object's owner, read quietly.
inline Ov_Object Ov_Quiet_Owner(const Ov_Object& object)
{
    return Ov_Quiet_Object(object, Ov_OWNER);
}

// The list the slot holds, a list without data otherwise. The handle is the caller's own:
// walking it is safe while callbacks replace or change the slot's list, which is then
// copied first.
inline Ov_Value_List Ov_Quiet_List(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_List_In(Ov_Quiet_Value(object, key));
}
inline Ov_Value_List Ov_Lenient_List(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_List_In(Ov_Lenient_Value(object, key));
}

// The slot as an integer: numbers truncated, a bool as 0 or 1, anything else 0.
inline int Ov_Quiet_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(Ov_Quiet_Value(object, key));
}
inline int Ov_Lenient_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(Ov_Lenient_Value(object, key));
}

// Whether the slot holds a value that tests true as Ov_Value::Is_Valid says (a set flag, a
// non-zero number, an object, a text, a list with items); 0, false, no value, the null
// object and a missing slot do not.
inline bool Ov_Quiet_Bool(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Quiet_Value(object, key).Is_Valid();
}
inline bool Ov_Lenient_Bool(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Lenient_Value(object, key).Is_Valid();
}

// Sets the slot, creating it when missing: for state an object keeps in slots its
// prototype does not declare.
template <typename T>
inline void Ov_Set_Creating(const Ov_Object& object, Ov_Slot_Key key, T&& value)
{
    Ov_Object(object).Set(key, std::forward<T>(value), Ov_SET_MAY_CREATE);
}

// [SECTION] Lists and values

// A value holding what the handle holds (an object, a list, a location), one reference
// added.
template <typename Handle>
    requires requires(const Handle& handle) { handle.To_Wrapper(); }
inline Ov_Value Ov_Value_Of(const Handle& handle)
{
    return Ov_Value(handle.To_Wrapper());
}

// The items of the list, in order, taken before anything is done to them, so that a call
// that changes the list cannot disturb the walk.
inline std::vector<Ov_Value> Ov_Items_In(const Ov_Value_List& list)
{
    std::vector<Ov_Value> items;
    items.reserve(static_cast<std::size_t>(list.Length()));
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        items.push_back(walker.Get());
    return items;
}
// The items of the list the value holds (none for any other value).
inline std::vector<Ov_Value> Ov_Items_In(const Ov_Value& value)
{
    return Ov_Items_In(Ov_List_In(value));
}

// The objects of the list, in order (the null object for an item that is none), taken
// before anything is done to them.
inline std::vector<Ov_Object> Ov_Objects_In(const Ov_Value_List& list)
{
    std::vector<Ov_Object> objects;
    objects.reserve(static_cast<std::size_t>(list.Length()));
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        objects.push_back(Ov_Object_In(walker.Get()));
    return objects;
}
// The objects of the list the value holds (none for any other value).
inline std::vector<Ov_Object> Ov_Objects_In(const Ov_Value& value)
{
    return Ov_Objects_In(Ov_List_In(value));
}

// A new list of the values.
inline Ov_Value_List Ov_List_Of(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return list;
}
// A new list of the objects (a name of its own: a braced list of values would convert to
// objects as well).
inline Ov_Value_List Ov_List_Of_Objects(const std::vector<Ov_Object>& objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value_Of(object));
    return list;
}
