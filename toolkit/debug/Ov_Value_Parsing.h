#pragma once

// Editing a slot's value in the inspector: the typed text is turned into a value of the
// slot's current type and stored, or refused with a beep and a message.

#include "objects/Ov_Object_Method.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

// Turns the text into a value of the wanted type into `value`; false when it cannot:
//   int, long, float, double, bool: a number using the whole text (a real number, with
//     ".", "E" or "e", only for float and double; bool also takes "true" and "false"),
//   char: exactly one character, string: the text itself,
//   objects and other wrappers, methods: "NULL", "(NULL)", "0" or "Ov_No_..." for the empty
//     value, else the item registered under the name ("<name>" stands for name) when it has
//     the wanted type,
//   enumerations: a value name of the type.
bool parse_typed_value(const Ov_String& text, Ov_ID_Tag wanted, Ov_Value& value);

// The DO method of the value-editing interactor: sets the edited text's slot to the typed
// value, or beeps and reports; the window is refilled either way.
extern const Ov_Object_Method inspector_edit_value;
