#pragma once

// Internal to the widgets: how they read slots that may hold anything, beyond the reads of
// objects/Ov_Lenient_Reads.h (Ov_LENIENT_READ for the geometry that formulas translate
// through and must follow).

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

// A failed read gives the error value, and inside a formula the read is no dependency. Not
// Ov_QUIET_READ, whose failed read gives ZERO: the widgets tell a missing slot (no value) from one
// that holds something.
inline constexpr int Ov_WIDGET_QUIET_KEEPING_ERRORS = Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY;

// The slot holds false (not merely no value); a missing slot holds nothing.
inline bool Ov_Widget_Holds_False(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_GET_ERROR_VALUE);
    return value.Has_Value() && !value.Is_Valid();
}

// The printed text of a value as a string value, cut at 99 characters, as widgets show a
// value that is no string (a label, a field's number).
Ov_Value Ov_Printed_Value_Text(const Ov_Value& value);
