#pragma once

// Internal to descriptions: how the values that descriptions find in slots are read. A
// behaviour comes from documents and from the learner, so a slot may hold something other
// than what its kind expects: such a value is read as no list, no object or 0 rather than
// ending the program. Lists are taken item by item into a vector before anything is called
// on the items, so that a method that changes the list cannot disturb the walk.

#include <cstdint>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace description_reads {

// A slot read that never stops the program: a missing slot reads as ZERO.
inline constexpr int Lenient = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// The list the value holds, else a list without data.
inline Ov_Value_List List_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// The object the value holds, else the null object.
inline Ov_Object Object_In(const Ov_Value& value)
{
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

// The items of the list the value holds, in order (none for any other value).
inline std::vector<Ov_Value> Items_In(const Ov_Value& value)
{
    std::vector<Ov_Value> items;
    Ov_Value_List list = List_In(value);
    items.reserve(static_cast<std::size_t>(list.Length()));
    for (list.Start(); !list.Past_Last(); list.Next())
        items.push_back(list.Get());
    return items;
}

inline Ov_Value List_Value(const Ov_Value_List& list)
{
    return Ov_Value(list.To_Wrapper());
}

inline Ov_Value Object_Value(const Ov_Object& object)
{
    return Ov_Value(object.To_Wrapper());
}

// A new list of the values.
inline Ov_Value_List List_Of(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return list;
}

}  // namespace description_reads
