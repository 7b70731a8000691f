#pragma once

// The developer aids of the Help menu (Inspect Selected, Count Objects, Smash History), none
// of them recorded, and the formula that offers "Do Something!" and "Stop That!" only while
// the behaviour control shows its first dialog.

#include <cstddef>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "control_is_waiting" (bool): the DIALOG_NAME of the command's OPERATES_ON is 0.
extern Ov_Formula control_is_waiting;

// "inspect_selected": an inspector on each object of the command's selection, in order; on
// the screen when nothing is selected.
extern const Ov_Object_Method inspect_selected;

// The number of objects that exist: the root and everything made from it by instancing
// (prototypes, instances, parts and copies), counted with a stack of its own, so however
// deep the chains of instances run the count needs no deeper call stack.
std::size_t count_all_objects();
// "count_objects": writes "Number of objects = " and count_all_objects() on a line of the
// standard output.
extern const Ov_Object_Method count_objects;

// "smash_history": empties the history of the command's UNDO_HANDLER first, then destroys
// every entry it held with the whole chain of commands below it.
extern const Ov_Object_Method smash_history;
