#pragma once

// Internal to descriptions: how the value, test and variable descriptions read numbers and
// key holders out of what a behaviour or a running computation gives them.

#include <cstdint>

#include "behaviour_data/Key_Holder.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace description_reads {

// Whether the value is an int or a long (the program's longs are 32 bits).
inline bool Is_Whole_Number(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// Whether the value converts to a double: a number, or ZERO.
inline bool Is_Number(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_ZERO_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_FLOAT_TAG ||
           tag == Ov_DOUBLE_TAG;
}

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
