#pragma once

// Internal to the shell: how its commands and formulas read slots. Commands run on whatever
// the menus and panels hand them, and a document may leave a slot missing or a null object
// where an object is expected; such a read gives the empty result (no object, no list,
// false, 0) rather than ending the program. Every read records a dependency unless its
// flags say otherwise.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace shell_reads {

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

// The slot as a truth value: what Ov_Value::Is_Valid says of it (numbers non-zero, objects
// and lists present); false for a missing slot.
inline bool Bool_Slot(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    return object.Is_Valid() && object.Get(key, flags | Quiet).Is_Valid();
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

// The items of the list, in order, taken before anything is done to them.
inline std::vector<Ov_Value> Items_In(Ov_Value_List list)
{
    std::vector<Ov_Value> items;
    for (list.Start(); !list.Past_Last(); list.Next())
        items.push_back(list.Get());
    return items;
}

// The objects of the list, in order (the null object for an item that is none).
inline std::vector<Ov_Object> Objects_In(const Ov_Value_List& list)
{
    std::vector<Ov_Object> objects;
    for (const Ov_Value& item : Items_In(list))
        objects.push_back(Object_In(item));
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

inline Ov_Value_List List_Of(const std::vector<Ov_Object>& objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Value_Of(object));
    return list;
}

inline Ov_Value_List List_Of(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return list;
}

// The objects selected for the command: the VALUE of its SELECTION_WIDGET, in selection
// order (none when either is missing or the value is no list).
inline std::vector<Ov_Object> Selected_Objects(const Ov_Object& command, int flags = 0)
{
    return Objects_In(List_Slot(Object_Slot(command, Ov_SELECTION_WIDGET, flags), Ov_VALUE, flags));
}

}  // namespace shell_reads
