#pragma once

// The wording of properties and values in the highlight dialog's questions. property_word
// is a least form until the property change's question lands.

class Context;
class Ov_Object;

// The English word of the property the description's or action's SLOT_FOR_VALUE names, with
// its leading space. Least form: " color" for FILL_STYLE and LINE_STYLE, " *NDY*" otherwise.
const char* property_word(const Context& context, const Ov_Object& described);

#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The words of a value in a question, as text pieces: a list by its distinct items joined
// with "," and ", and" (" empty list" when empty); a style by its pattern and colour words;
// a number as " " and its digits; a boolean " true" or " false"; another set value " *NDY*";
// a value not set " clear" for FILL_STYLE, " no line" for LINE_STYLE, else " *NDY*".
Ov_Value_List value_words(const Ov_Value& value, Ov_Slot_Key key);
