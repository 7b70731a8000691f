#pragma once

// Ov_Time: milliseconds behind a shared handle (type name "Ov_Time"), for both points in
// time and durations. Points in time are readings of the millisecond clock (timeGetTime),
// which wraps after 2^32 milliseconds; all arithmetic is unsigned 32-bit and wraps with it,
// and all comparisons are unsigned.
//
// The in-place operators (+=, -=) change the shared data itself, so every handle that
// shares it sees the new time; + and - make new data.

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Handle.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Time_Data : public Ov_Wrapper_Data<Ov_Time_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Time";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    explicit Ov_Time_Data(std::uint32_t milliseconds) : milliseconds(milliseconds) {}

    // Writes the count and " milliseconds".
    void Print(std::ostream& stream) const override;
    // Equal counts are equal data.
    bool Contents_Equal(const Ov_Time_Data& other) const { return milliseconds == other.milliseconds; }

    std::uint32_t& Milliseconds() { return milliseconds; }  // the count, to read or change

private:
    std::uint32_t milliseconds;
};

class Ov_Time : public Ov_Handle<Ov_Time, Ov_Time_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // New data of 0 milliseconds: a default time is never empty.
    Ov_Time() : Ov_Time(0u) {}
    // New data holding the count (taken modulo 2^32).
    template <std::integral Count>
    explicit Ov_Time(Count milliseconds) : Ov_Handle(new Ov_Time_Data(static_cast<std::uint32_t>(milliseconds)))
    {
    }

    // The clock's reading now, as new data.
    static Ov_Time Current();

    // Arithmetic and comparisons need data on both sides; an empty handle ends the program
    // with "** <operation> called on a NULL Ov_Time.".
    Ov_Time operator+(const Ov_Time& other) const;  // new data of the sum
    Ov_Time operator-(const Ov_Time& other) const;  // new data of the difference (wraps)
    Ov_Time operator+(std::uint32_t milliseconds) const;
    Ov_Time operator-(std::uint32_t milliseconds) const;
    Ov_Time& operator+=(const Ov_Time& other);  // changes the shared data in place
    Ov_Time& operator-=(const Ov_Time& other);
    Ov_Time& operator+=(std::uint32_t milliseconds);
    Ov_Time& operator-=(std::uint32_t milliseconds);
    // Unsigned comparison of the counts (<, >, <=, >=).
    std::strong_ordering operator<=>(const Ov_Time& other) const;

    std::uint32_t Get_Milliseconds() const;          // the count
    bool Is_Zero() const;                            // the count is 0
    bool Is_Later_Than_Now() const;                  // this time > Current()
    bool Is_Earlier_Than_Now() const;                // this time < Current()

private:
    std::uint32_t& Count_For(const char* operation) const;
};

// A new time of 0 milliseconds. Each call gives its own data, so that += on one can change
// no other holder's zero.
Ov_Time Ov_Zero_Time();

// The local date and time now, as "Www Mmm DD HH:MM:SS YYYY" and a line end (English day
// and month names, every number but the year two digits).
Ov_String Ov_Get_Date_String();
