#pragma once

// Objects written as values and as lists in the editor's tests. The lists of objects are
// named apart from the descriptions' List_Of, a list of values: the test sources of this
// program are compiled together, and an overload taking objects would take over that
// one's calls with braces.

#include <initializer_list>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace editor_test {

// A new list of the objects.
inline Ov_Value_List Object_List(std::initializer_list<Ov_Object> objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value_Of(object));
    return list;
}

// A value holding a new list of the objects.
inline Ov_Value Object_List_Value(std::initializer_list<Ov_Object> objects)
{
    return Ov_Value(Object_List(objects).To_Wrapper());
}

}  // namespace editor_test
