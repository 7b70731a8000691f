#pragma once

// The converters of the property editor's number and time fields (the methods of number and
// time entries): the slot's value shown as text, and the typed text read back with
// validation. Each is a registered method object, found by its name.
//
// A typed number or time is accepted only when the whole text is one: blanks and tabs
// around it, a minus sign for numbers only, and nothing else. Numbers beyond 32 bits are
// taken as the nearest end of the range (2147483647 or -2147483648).

#include "object_types/base/Converter_Method_Types.h"

// "number_to_text": the value as signed decimal text; a value that is no number (int, long,
// float or double, truncated), bool or ZERO gives the empty text, which the field cannot
// accept until a number is typed.
extern const Value_To_Text_Method number_to_text;
// "text_to_number": the long the text holds when it lies within the entry's MIN_VALUE and
// MAX_VALUE (read as ints); else the empty value.
extern const Text_To_Value_Method text_to_number;
// "time_to_text": an Ov_Time's milliseconds as unsigned decimal text; a value that is no
// time (or a null one) gives the empty text.
extern const Value_To_Text_Method time_to_text;
// "text_to_time": a new Ov_Time of the milliseconds the text holds (no sign allowed, no
// range); else the empty value.
extern const Text_To_Value_Method text_to_time;
