#pragma once

// Numbers typed as text, and the number field's check of them. A number field is a text
// field whose VALUE is a number (a plain slot), set only when an edit ends with a text that
// parses and lies within the field's bounds VALUE_1 and VALUE_2 (no value: unbounded); any
// other text is refused, in an alert (USE_ERROR_DIALOG true) or with a beep, and the old
// text comes back.

#include <string>

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// Reads a decimal number, in the C locale, after leading blanks (space, tab, line ends).
// A text with '.', 'e' or 'E' is a floating number and gives a float; any other an integer
// and gives a long. The empty text is the long 0. False, leaving the value alone, unless the
// whole text is the number: for trailing characters, hexadecimal, "inf" and "nan" forms, an
// integer outside -2^31 .. 2^31 - 1 and a floating number beyond the float range.
bool Ov_Parse_Number(const char* text, Ov_Value& value);

// Whether the number lies within the field's bounds; "" when it does, else the message that
// refuses it: "Value must be an integer (no '.' or 'e')." for a number that is no long
// against integer bounds, "Value must be between <lower> and <upper>" outside them. Bounds
// of different types, or of a type other than int, long, float, double and no value, end
// the program with "** Orvane_Error: Ov_VALUE_1 and Ov_VALUE_2 of <field> must be int, long,
// float, double, or Ov_No_Value,  and the same type, but they are <first> and <second>".
std::string Ov_Number_Bounds_Refusal(const Ov_Object& field, const Ov_Value& number);

// Tells the user why a number field refused its text: with the alert wanted a beep on the
// screen and the message in a centred modal alert, else a beep on the field's window.
void Ov_Refuse_Number_Input(const Ov_Object& field, const std::string& message, bool use_alert);

// "Ov_Number_Input_Filter_Method", the number field's TEXT_CHECK_LEGAL_METHOD (text part,
// interactor): 1 (abort) for a text that is no number ("Value must be a number.") or lies
// outside the bounds; for an accepted one the field's command takes the field's old VALUE,
// the field takes the number (an empty text is reported changed, so that it shows 0 even
// when the value was 0 already), and 0 (stop).
extern const Ov_Text_Check_Legal_Method Ov_Number_Input_Filter_Method;
