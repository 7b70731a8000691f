#pragma once

// The number of objects below an object in the prototype tree, the object itself included:
// below ROOT, every live object (prototypes, instances and parts alike). Tests compare it
// before and after to see that nothing was left behind.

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

}  // namespace ov_test
