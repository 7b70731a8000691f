#pragma once

// Least form until the change-property action lands: the wording of properties in the
// highlight dialog's questions.

class Context;
class Ov_Object;

// The English word of the property the description's or action's SLOT_FOR_VALUE names, with
// its leading space. Least form: " color" for FILL_STYLE and LINE_STYLE, " *NDY*" otherwise.
const char* property_word(const Context& context, const Ov_Object& described);
