#pragma once

// The number of objects below an object in the prototype tree, the object itself included:
// below ROOT, every live object (prototypes, instances and parts alike). Tests compare it
// before and after to see that nothing was left behind.

#include <unordered_set>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Iterators.h"

namespace ov_test {

inline int Count_Below(const Ov_Object& object)
{
    int count = 1;
    Ov_Instance_Iterator instances(object);
    for (instances.Start(); !instances.Past_Last(); instances.Next())
        count += Count_Below(instances.Get());
    return count;
}

// The records of every live object below the object in the prototype tree, the object's own
// included: below ROOT, of every live object. A test compares the sets before and after to
// see which objects something made and left alive.
inline void Collect_Records_Below(const Ov_Object& object, std::unordered_set<const void*>& records)
{
    records.insert(object.Get_Data());
    Ov_Instance_Iterator instances(object);
    for (instances.Start(); !instances.Past_Last(); instances.Next())
        Collect_Records_Below(instances.Get(), records);
}

inline std::unordered_set<const void*> Records_Below(const Ov_Object& object)
{
    std::unordered_set<const void*> records;
    Collect_Records_Below(object, records);
    return records;
}

}  // namespace ov_test
