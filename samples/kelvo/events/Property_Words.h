#pragma once

// The wording of properties in the highlight dialog's questions; their values are worded by
// value_words (descriptions/English_Rendering.h).

class Context;
class Ov_Object;

#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The English word of the property the action's (or description's) SLOT_FOR_VALUE names,
// with its leading space: " color" for FILL_STYLE and LINE_STYLE; for VALUE, by the object
// acted on (its OBJECT_MODIFIED computed in the context, the first item of a list): a check
// box " checkmark", a radio button " radio dot", a number field " numeric value", a text
// field " string value", a deck " deck position", another object " *NDY*", none " value";
// through the shared place holders " horizontal position" (LEFT, X1) and " vertical
// position" (TOP, Y1); " *NDY*" for any other slot. The slot is also given back through `key` when asked for.
const char* property_word(const Context& context, const Ov_Object& described, Ov_Slot_Key* key = nullptr);
