#pragma once

// Internal to animation: the conversions of numbers and times that animators share; their
// slots are read with the reads of objects/Ov_Lenient_Reads.h. Float-to-integer and
// float-to-millisecond conversions truncate toward zero and never leave the target's range:
// a NaN gives the fallback the caller names, an infinity or a number beyond the range the
// nearest limit.

#include <cmath>
#include <cstdint>
#include <limits>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

// The longest time the timer service takes: 2^31 - 1 milliseconds (about 24 days).
inline constexpr std::uint32_t Ov_ANIM_MAX_MILLISECONDS = 0x7fffffffu;

// The number truncated toward zero into an int; NaN gives the fallback.
inline std::int32_t Ov_Anim_Truncated_Int(double number, std::int32_t fallback = 0)
{
    if (std::isnan(number))
        return fallback;
    if (number >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (number <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(number);
}

// The milliseconds truncated toward zero, at most Ov_ANIM_MAX_MILLISECONDS and at least 0;
// NaN gives the fallback.
inline std::uint32_t Ov_Anim_Truncated_Milliseconds(double milliseconds, std::uint32_t fallback)
{
    if (std::isnan(milliseconds))
        return fallback;
    if (milliseconds >= double(Ov_ANIM_MAX_MILLISECONDS))
        return Ov_ANIM_MAX_MILLISECONDS;
    if (milliseconds <= 0)
        return 0;
    return static_cast<std::uint32_t>(milliseconds);
}

// The value as a double: numbers converted, a bool as 0 or 1, anything else 0.
inline double Ov_Anim_Number_Of(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    if (tag == Ov_INT_TAG || tag == Ov_LONG_TAG)
        return value.Payload_Int();
    if (tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG)
        return double(value);
    if (tag == Ov_BOOL_TAG)
        return value.Get_Payload() != 0;
    return 0;
}

// The value as an int, truncated toward zero.
inline std::int32_t Ov_Anim_Int_Of(const Ov_Value& value)
{
    return Ov_Anim_Truncated_Int(Ov_Anim_Number_Of(value));
}

// The milliseconds of a time; a number stands for milliseconds (truncated, kept within the
// timer service's range); anything else is 0.
inline std::uint32_t Ov_Anim_Milliseconds_Of(const Ov_Value& value)
{
    if (Ov_Time::Holds_Type(value))
        return Ov_Time(value).Get_Milliseconds();
    return Ov_Anim_Truncated_Milliseconds(Ov_Anim_Number_Of(value), 0);
}

// The interval of a timer from the value: its milliseconds, at most the longest the timer
// service takes.
inline Ov_Time Ov_Anim_Timer_Interval(const Ov_Value& value)
{
    const std::uint32_t milliseconds = Ov_Anim_Milliseconds_Of(value);
    return Ov_Time(milliseconds < Ov_ANIM_MAX_MILLISECONDS ? milliseconds : Ov_ANIM_MAX_MILLISECONDS);
}

// A number result: an int truncated toward zero when `integer`, else a float.
inline Ov_Value Ov_Anim_Number_Value(double number, bool integer)
{
    if (integer)
        return Ov_Value(Ov_Anim_Truncated_Int(number));
    return Ov_Value(static_cast<float>(number));
}

// A time value of the milliseconds, for storing in a slot.
inline Ov_Value Ov_Anim_Time_Value(std::uint32_t milliseconds)
{
    return Ov_Value(Ov_Time(milliseconds).To_Wrapper());
}

// Calls the object method the object's slot holds, if it holds one.
inline void Ov_Anim_Call_Object_Method(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Object_Method method = object.Get(key, Ov_QUIET_READ);
    if (method.Is_Valid())
        method(object);
}
