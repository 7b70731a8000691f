#pragma once

// The slot keys of the object types' base. Program slot names have no fixed numbers: each is
// registered by name while the program's static objects are made, and the key it gets holds
// for that run only (documents name slots, never numbers). The shell's registry of the
// program's names asks for the same names and so gets the same keys.
//
// The variables are filled during static initialization: code that runs before main from
// another file must register the name itself rather than read the variable.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key PROPERTY_MENU;         // on drawn objects: their property entries, in field order
extern const Ov_Slot_Key TEXT_TO_VALUE_METHOD;  // on a property entry: a Text_To_Value_Method, or the empty method
extern const Ov_Slot_Key VALUE_TO_TEXT_METHOD;  // on a property entry: a Value_To_Text_Method, or the empty method
extern const Ov_Slot_Key COLOR_SLOT;            // on the colour choosers: the chosen colour, a style
extern const Ov_Slot_Key STYLE_SLOT;            // on the colour choosers: the chosen pattern or line style

// The accepted range of a number entry, as ints. Fixed keys of the toolkit's numbering that
// carry no registered name, so traces show them as "<unnamed[313]>" and "<unnamed[314]>".
inline constexpr Ov_Slot_Key MIN_VALUE{313};
inline constexpr Ov_Slot_Key MAX_VALUE{314};
