#pragma once

// Internal to descriptions: how the value, test and variable descriptions read numbers and
// key holders out of what a behaviour or a running computation gives them (the kinds of
// number are told by Ov_Is_Number and Ov_Is_Whole_Number of objects/Ov_Lenient_Reads.h).

#include <cstdint>

#include "behaviour_data/Key_Holder.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace description_reads {

// A 64-bit total wrapped to 32 bits, as the program's numbers are.
inline std::int32_t Wrapped_Int(std::int64_t total)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total));
}

// The holder the value holds, else the empty holder.
inline Key_Holder Holder_In(const Ov_Value& value)
{
    return Key_Holder::Holds_Type(value) ? Key_Holder(value) : Key_Holder();
}

// Whether the list holds that very holder (holder identity).
inline bool Listed_Holder(const Ov_Value_List& list, const Key_Holder& holder)
{
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        if (Key_Holder::Holds_Type(walker.Get()) && Key_Holder(walker.Get()) == holder)
            return true;
    return false;
}

}  // namespace description_reads
