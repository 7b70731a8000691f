#pragma once

// Whether a description depends on the object an action is applied to (a Default_Command
// inside it) or on the candidate a selection is testing (a Select_Object inside it). A
// value uses one when it is a list with an item that does, a description whose USES_DEFAULT
// (or USES_SELECT) is true, or a Connect whose guide does. Being formulas, they follow the
// slots they read.

#include "objects/Ov_Formula.h"

// USES_DEFAULT of Description_Command: whether a slot of its DESCRIPTION_SLOTS uses the
// default object.
extern const Ov_Formula desc_uses_default_formula;
// USES_SELECT of Description_Command: the same for the selected item.
extern const Ov_Formula desc_uses_select_formula;
// USES_SELECT of Select_Command: whether its ACTIONS uses the selected item.
extern const Ov_Formula check_actions_for_select_formula;
