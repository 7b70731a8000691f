#pragma once

// Making the values the behaviour benchmarks put into slots: an object value and a new list.

#include <vector>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace bench {

// A new list of the items, as a value.
inline Ov_Value List_Value(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

}  // namespace bench
