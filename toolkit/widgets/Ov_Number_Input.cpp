/*
 * Turns the text typed into a number field into a value and decides whether the field may take it.
 * Number_Input_Filter parses the text, checks the number against the field's bounds and then
 * either stores it in VALUE and returns 0, or reports the refusal and returns 1 with VALUE
 * untouched. Parsing yields a long or a float, and the bounds check relies on that distinction to
 * refuse floating input where the bounds are integers.
 */
#include "widgets/Ov_Number_Input.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Parsing

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips the digits from `at`; how many there were.
int Skip_Digits(const char*& at)
{
    // Needs a text ending in a null character, which is no digit and so stops the loop.
    const char* start = at;
    while (Is_Digit(*at))
        ++at;
    return int(at - start);
}

// Whether the whole text, a sign aside, is a decimal floating number: digits with at most one
// point (a digit on either side), then an optional exponent with digits. Nothing else is one:
// hexadecimal, "inf" and "nan" forms neither.
bool Is_Decimal_Float(const char* text)
{
    const char* at = text;
    // Digits before and after the point are counted together, so "5." and ".5" pass while "."
    // alone does not.
    int digits = Skip_Digits(at);
    if (*at == '.') {
        ++at;
        digits += Skip_Digits(at);
    }
    if (digits == 0)
        return false;
    if (*at == 'e' || *at == 'E') {
        ++at;
        if (*at == '+' || *at == '-')
            ++at;
        if (Skip_Digits(at) == 0)
            return false;
    }
    return *at == '\0';
}

bool Parse_Float(const char* number, Ov_Value& value)
{
    // The sign is taken off here because Is_Decimal_Float accepts none. A second sign, as in
    // "+-1.5", is therefore refused.
    bool negative = *number == '-';
    if (*number == '+' || *number == '-')
        ++number;
    if (!Is_Decimal_Float(number))
        return false;
    // Read in the widest precision, so that any number within the float range is read, and
    // its magnitude compared with the float range before the conversion.
    long double read = 0;
    const char* end = number + std::strlen(number);
    auto [stop, error] = std::from_chars(number, end, read, std::chars_format::general);
    // "1e39" can be read but exceeds FLT_MAX and is refused. "1e-60" passes and becomes 0 in the
    // conversion to float.
    if (error != std::errc() || stop != end || read > FLT_MAX)
        return false;
    value = Ov_Value(float(negative ? -read : read));
    return true;
}

bool Parse_Integer(const char* number, Ov_Value& value)
{
    // from_chars takes a minus but no plus.
    if (*number == '+' && *(number + 1) != '-')
        ++number;
    std::int64_t read = 0;
    const char* end = number + std::strlen(number);
    auto [stop, error] = std::from_chars(number, end, read, 10);
    // Reading 64 bits lets a number such as 3000000000 be read whole and then refused by the
    // 32-bit limits. Comparing stop with end refuses trailing characters, blanks included.
    if (error != std::errc() || stop != end || read < INT32_MIN || read > INT32_MAX)
        return false;
    value = Ov_Value(long(read));
    return true;
}

// [SECTION] Bounds

bool Is_Integer_Tag(Ov_ID_Tag tag)
{
    return tag == Ov_INT_TAG || tag == Ov_LONG_TAG;
}

bool Is_Floating_Tag(Ov_ID_Tag tag)
{
    return tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG;
}

std::string Between(const Ov_Value& lower, const Ov_Value& upper, bool floating)
{
    std::ostringstream message;
    message << "Value must be between ";
    if (floating)
        message << double(lower) << " and " << double(upper);
    else
        message << long(lower) << " and " << long(upper);
    return message.str();
}

// [SECTION] The filter

Ov_Object Field_Of(const Ov_Object& interactor)
{
    return interactor.Get_Owner(Ov_GET_ERROR_VALUE);
}

bool Uses_Alert(const Ov_Object& field)
{
    return field.Get(Ov_USE_ERROR_DIALOG, Ov_GET_ERROR_VALUE).Is_Valid();
}

int Number_Input_Filter(Ov_Object text, Ov_Object interactor)
{
    Ov_Object field = Field_Of(interactor);
    Ov_String typed(text.Get(Ov_TEXT, Ov_GET_ERROR_VALUE));
    // A TEXT that holds no string counts as empty, which Ov_Parse_Number reads as 0.
    const char* chars = typed.Is_Valid() ? static_cast<const char*>(typed) : "";
    Ov_Value number;
    bool use_alert = Uses_Alert(field);
    if (!Ov_Parse_Number(chars, number)) {
        Ov_Refuse_Number_Input(field, "Value must be a number.", use_alert);
        return 1;
    }
    std::string refusal = Ov_Number_Bounds_Refusal(field, number);
    if (!refusal.empty()) {
        Ov_Refuse_Number_Input(field, refusal, use_alert);
        return 1;
    }
    // The commit moves the command's VALUE into its OLD_VALUE: give it the value replaced.
    Ov_Object command = Ov_Object_In(field.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (command.Is_Valid())
        command.Set(Ov_VALUE, Ov_Value(field.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)), Ov_SET_MAY_CREATE);
    // This has to follow the command's Set above; the other way round, the command would receive
    // the new number as the value replaced.
    field.Set(Ov_VALUE, number);
    // Empty input was read as 0, and the change is noted even if VALUE held 0 before.
    if (*chars == '\0')
        field.Note_Changed(Ov_VALUE);
    return 0;
}

Ov_Text_Check_Legal_Method::Wrapper filter_wrapper(Number_Input_Filter, "Ov_Number_Input_Filter_Method");

}  // namespace

bool Ov_Parse_Number(const char* text, Ov_Value& value)
{
    // Only a truly empty text means 0. A text of blanks alone is empty after the skipping below,
    // and Parse_Integer refuses it.
    if (*text == '\0') {
        value = Ov_Value(0L);
        return true;
    }
    while (Is_Blank(*text))
        ++text;
    // One point or "e" anywhere selects the floating form, so "1e3" gives the float 1000 and
    // "1000" a long. Words such as "hello" also go that way and fail there.
    bool floating = std::strpbrk(text, ".eE") != nullptr;
    return floating ? Parse_Float(text, value) : Parse_Integer(text, value);
}

std::string Ov_Number_Bounds_Refusal(const Ov_Object& field, const Ov_Value& number)
{
    Ov_Value lower = field.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    Ov_Value upper = field.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    Ov_ID_Tag tag = lower.Get_Tag();
    bool supported = Is_Integer_Tag(tag) || Is_Floating_Tag(tag) || tag == Ov_NO_VALUE_TAG;
    // The two tags must be identical, so an int bound with a long one ends the program too. Both
    // bounds being Ov_No_Value means no limit.
    if (tag != upper.Get_Tag() || !supported) {
        std::cerr << "** Orvane_Error: " << "Ov_VALUE_1 and Ov_VALUE_2 of " << field
                  << " must be int, long, float, double, or Ov_No_Value,  and the same type, but they are " << lower
                  << " and " << upper << std::endl;
        Ov_Object_Abort(field, Ov_VALUE_1);
    }
    if (Is_Integer_Tag(tag)) {
        // The type decides, not the value: "5.0" is refused although it is whole. Both bounds are
        // themselves allowed values.
        if (number.Get_Tag() != Ov_LONG_TAG)
            return "Value must be an integer (no '.' or 'e').";
        long value = number;
        if (value < long(lower) || value > long(upper))
            return Between(lower, upper, false);
    } else if (Is_Floating_Tag(tag)) {
        double value = float(number);
        // The negated test also refuses when the comparison with the lower bound involves a NaN,
        // since such a comparison is false.
        if (!(value >= double(lower)) || value > double(upper))
            return Between(lower, upper, true);
    }
    return "";
}

// The message reaches the user only through the alert dialog; otherwise a beep is the whole
// answer. The field is not changed here, and the caller still has to return the refusal.
void Ov_Refuse_Number_Input(const Ov_Object& field, const std::string& message, bool use_alert)
{
    if (!use_alert) {
        Ov_Beep(field);
        return;
    }
    Ov_Beep(Ov_Object());
    Ov_Run_Alert_Dialog(Ov_String(message.c_str()), -10000, -10000, true);
}

const Ov_Text_Check_Legal_Method Ov_Number_Input_Filter_Method(&filter_wrapper, Number_Input_Filter);
