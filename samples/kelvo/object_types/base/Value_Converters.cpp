/*
 * Turns slot values into decimal text and typed text back into slot values. Both readers share one
 * scanner, Scanned_Number, and give Ov_No_Value when it finds no whole number; both writers check
 * the value's type first and give the empty text when it does not fit. The number reader also
 * holds the result against the range in its entry. The functions keep no state between calls. Each
 * is wrapped under its text name, and the exported method object pairs that wrapper with the same
 * function.
 */
#include "object_types/base/Value_Converters.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "object_types/base/Object_Type_Slot_Keys.h"
#include "objects/Ov_Time.h"

namespace {

bool Is_Blank(char character) { return character == ' ' || character == '\t'; }
bool Is_Digit(char character) { return character >= '0' && character <= '9'; }

// The number a whole text holds: blanks and tabs, a '-' when the sign is allowed, at least
// one digit, blanks and tabs, the end. A number beyond the 32-bit range is taken as the
// nearest end of it.
std::optional<std::int32_t> Scanned_Number(const char* text, bool sign_allowed)
{
    if (!text)
        return std::nullopt;
    const char* next = text;
    while (Is_Blank(*next))
        ++next;
    // The minus must touch the first digit: in "- 5" the blank after it fails the digit test
    // below.
    bool negative = sign_allowed && *next == '-';
    if (negative)
        ++next;
    if (!Is_Digit(*next))
        return std::nullopt;
    // Past 2^31 the value no longer changes the result, so it stops growing there.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    // The test comes before the multiplication, so the magnitude never exceeds 2^31 x 10 + 9, far
    // within 64 bits, however many digits follow.
    for (; Is_Digit(*next); ++next)
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (*next - '0');
    while (Is_Blank(*next))
        ++next;
    if (*next != '\0')
        return std::nullopt;
    // "2147483648" becomes 2147483647 below, while "-2147483648" fits exactly and passes
    // unchanged.
    std::int64_t number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (number < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(number);
}

// Whether the toolkit's long conversion takes the value without ending the program.
bool Converts_To_Long(const Ov_Value& value)
{
    switch (value.Get_Tag()) {
    case Ov_ZERO_TAG:
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_BOOL_TAG:
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        return true;
    default:
        return false;
    }
}

Ov_String Number_To_Text(const Ov_Value& value)
{
    // The tag is tested first because the cast below would end the program for other types.
    if (!Converts_To_Long(value))
        return Ov_String("");
    return Ov_String(std::to_string(static_cast<long>(value)).c_str());
}

Ov_Value Text_To_Number(const Ov_Object& entry, const Ov_String& text)
{
    std::optional<std::int32_t> number = Scanned_Number(text, true);
    if (!number)
        return Ov_No_Value;
    int min = entry.Get(MIN_VALUE);
    int max = entry.Get(MAX_VALUE);
    // The comparison sees the clamped number: "99999999999" counts as 2147483647 and is refused
    // under a maximum of 360.
    if (*number < min || *number > max)
        return Ov_No_Value;
    return Ov_Value(static_cast<long>(*number));
}

Ov_String Time_To_Text(const Ov_Value& value)
{
    if (!Ov_Time::Holds_Type(value))
        return Ov_String("");
    return Ov_String(std::to_string(Ov_Time(value).Get_Milliseconds()).c_str());
}

Ov_Value Text_To_Time(const Ov_Object&, const Ov_String& text)
{
    std::optional<std::int32_t> milliseconds = Scanned_Number(text, false);
    if (!milliseconds)
        return Ov_No_Value;
    // With the sign refused, the number is at least 0 here.
    return Ov_Value(Ov_Time(*milliseconds).To_Wrapper());
}

// The wrappers stand above the method objects that take their addresses; within one source file,
// objects are initialised in the order of their definitions.
Value_To_Text_Method::Wrapper number_to_text_wrapper(Number_To_Text, "number_to_text");
Text_To_Value_Method::Wrapper text_to_number_wrapper(Text_To_Number, "text_to_number");
Value_To_Text_Method::Wrapper time_to_text_wrapper(Time_To_Text, "time_to_text");
Text_To_Value_Method::Wrapper text_to_time_wrapper(Text_To_Time, "text_to_time");

}  // namespace

const Value_To_Text_Method number_to_text(&number_to_text_wrapper, Number_To_Text);
const Text_To_Value_Method text_to_number(&text_to_number_wrapper, Text_To_Number);
const Value_To_Text_Method time_to_text(&time_to_text_wrapper, Time_To_Text);
const Text_To_Value_Method text_to_time(&text_to_time_wrapper, Text_To_Time);
