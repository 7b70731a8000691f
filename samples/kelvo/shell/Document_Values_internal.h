#pragma once

// Internal to the file commands: values of objects and lists, and a list's items read once.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace document_values {

inline Ov_Value Value_Of(const Ov_Object& object)
{
    return Ov_Value(object.To_Wrapper());
}

inline Ov_Value Value_Of(const Ov_Value_List& list)
{
    return Ov_Value(list.To_Wrapper());
}

// The items of the value's list in order; none when it holds no list.
inline std::vector<Ov_Value> Items_Of(const Ov_Value& value)
{
    std::vector<Ov_Value> items;
    if (!Ov_Value_List::Holds_Type(value))
        return items;
    Ov_Value_List walk(value);
    items.reserve(std::size_t(walk.Length()));
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        items.push_back(walk.Get());
    return items;
}

}  // namespace document_values
