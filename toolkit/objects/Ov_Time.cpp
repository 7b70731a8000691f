/*
 * Reads, combines and compares times held as 32-bit millisecond counts, and writes the local date
 * as text. The operators reach their counts through Count_For, which ends the program on an empty
 * handle and names the operation in the message. The binary operators put their result in new
 * data, while the in-place ones write through the returned reference, so the other holders of that
 * data see the change.
 */
#include "objects/Ov_Time.h"

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>

#include <windows.h>

#include "objects/Ov_Fatal_Error.h"

void Ov_Time_Data::Print(std::ostream& stream) const
{
    stream << milliseconds << " milliseconds";
}

// Gives a writable reference even from a const handle, because only the handle is const, not the
// data it shares; += and -= depend on this.
std::uint32_t& Ov_Time::Count_For(const char* operation) const
{
    if (!data) {
        std::string message = std::string("** ") + operation + " called on a NULL Ov_Time.";
        Ov_Fatal_Error(message.c_str());
    }
    return data->Milliseconds();
}

Ov_Time Ov_Time::Current()
{
    return Ov_Time(timeGetTime());
}

Ov_Time Ov_Time::operator+(const Ov_Time& other) const
{
    return Ov_Time(Count_For("operator+") + other.Count_For("operator+"));
}

Ov_Time Ov_Time::operator-(const Ov_Time& other) const
{
    // Unsigned wrap keeps an interval right when the clock wrapped in between: 5 - 4294967290
    // gives 11.
    return Ov_Time(Count_For("operator-") - other.Count_For("operator-"));
}

Ov_Time Ov_Time::operator+(std::uint32_t milliseconds) const
{
    return Ov_Time(Count_For("operator+") + milliseconds);
}

Ov_Time Ov_Time::operator-(std::uint32_t milliseconds) const
{
    return Ov_Time(Count_For("operator-") - milliseconds);
}

Ov_Time& Ov_Time::operator+=(const Ov_Time& other)
{
    // The count is passed on by value, so adding a time to itself doubles it: 5 becomes 10.
    return *this += other.Count_For("operator+=");
}

Ov_Time& Ov_Time::operator-=(const Ov_Time& other)
{
    return *this -= other.Count_For("operator-=");
}

Ov_Time& Ov_Time::operator+=(std::uint32_t milliseconds)
{
    Count_For("operator+=") += milliseconds;
    return *this;
}

Ov_Time& Ov_Time::operator-=(std::uint32_t milliseconds)
{
    Count_For("operator-=") -= milliseconds;
    return *this;
}

std::strong_ordering Ov_Time::operator<=>(const Ov_Time& other) const
{
    return Count_For("comparison") <=> other.Count_For("comparison");
}

std::uint32_t Ov_Time::Get_Milliseconds() const
{
    return Count_For("Get_Milliseconds");
}

bool Ov_Time::Is_Zero() const
{
    return Count_For("Is_Zero") == 0;
}

bool Ov_Time::Is_Later_Than_Now() const
{
    return *this > Current();
}

bool Ov_Time::Is_Earlier_Than_Now() const
{
    return *this < Current();
}

Ov_Time Ov_Zero_Time()
{
    return Ov_Time(0u);
}

Ov_String Ov_Get_Date_String()
{
    // Written out rather than through strftime so that the text is the same in any locale.
    static constexpr const char* Day_Names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Month_Names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // tm_year counts from 1900, and the modulo keeps each index inside its array. A result looks
    // like "Thu Jan 01 00:00:00 1970" plus the line end, 25 characters.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d\n", Day_Names[local.tm_wday % 7],
                  Month_Names[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  local.tm_year + 1900);
    return Ov_String(text);
}
