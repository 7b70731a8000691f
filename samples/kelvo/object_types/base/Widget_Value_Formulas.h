#pragma once

// What the program's widget prototypes install so that their values read plainly: check
// boxes and radio buttons hold a bool, and the property-change event under their command
// reports bools; and the offset that narrows button panels in the Windows look. Each is a
// registered formula or method, found by its name.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Method.h"

// "convert_value_to_bool": the truth of the owner's VALUE (false without an owner or slot),
// by the never-failing truth test of values (Ov_Value::Is_Valid).
extern Ov_Formula convert_value_to_bool;
// "convert_old_val_to_bool": the same for the owner's OLD_VALUE.
extern Ov_Formula convert_old_val_to_bool;
// "convert_to_gbool", a command's DO method: sets the command owner's VALUE to the truth of
// the command's VALUE, so that the check box or radio button holds a plain bool.
extern const Ov_Object_Method convert_to_gbool;
// "shrink_for_windows": an int, -2 when the object's WIDGET_LOOK is the Windows look, else 0
// (the ITEM_OFFSET of the program's button panels and buttons).
extern Ov_Formula shrink_for_windows;
