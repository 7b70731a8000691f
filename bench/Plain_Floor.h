#pragma once

// The floor under a row that works on every part of a group: a plain loop that reads every
// slot each part sees, once, and nothing else. It touches the records the row's own work
// touches at least once (each part's record, its slot list and its slots) with a few
// instructions each, so its growth from the small size to the large one is what reading ten
// times the records costs on this machine, before any of the row's work: where the row grows
// no more than its floor, what it misses is memory, not its own walks.

#include <benchmark/benchmark.h>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Iterators.h"

namespace bench {

inline void Read_Every_Slot(const Ov_Object& object)
{
    Ov_Slot_Iterator keys(object);
    for (keys.Start(); !keys.Past_Last(); keys.Next())
        benchmark::DoNotOptimize(object.Get(keys.Get()));
}

inline void Read_Every_Slot_Of_Parts(const Ov_Object& group)
{
    Ov_Part_Iterator parts(group);
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        Read_Every_Slot(parts.Get());
}

}  // namespace bench
