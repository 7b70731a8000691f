#pragma once

// Variables, event positions and computed objects.
//
// Variables stand for what the situation supplies: the object an action is applied to
// (Default_Command), the candidate a selection tests (Select_Object), a created object
// (Create_Variable) and the arrows of the mouse event. Reversed_Command tells whether the
// candidate is a reverse marker, Action_Parts asks an action for the parts it will work on
// (with the real objects, not a Context's hypothetical values), and Virtual_Deck makes a deck
// once and shows the computed objects in it at the computed position.
//
// Values a running behaviour meets that cannot be used give no value with a message: a deck
// position that is no whole number, parts that are no list, parts without an action.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "objects/Ov_Formula.h"

// A bare variable stands for nothing.
extern const Compute_Method compute_failure_method;
// A Change: the variable should have been the demonstrated value.
extern const Difference_Method variable_difference_method;
// The environment's current object.
extern const Compute_Method compute_default_object_method;
// The environment's selected item.
extern const Compute_Method compute_select_object_method;
// VALUE as it is.
extern const Compute_Method compute_return_value_method;
// The event's DOWN_ARROW.
extern const Compute_Method compute_mouse_down_method;
// The event's LAST_ARROW.
extern const Compute_Method compute_mouse_last_method;
// The event's MOVE_ARROW.
extern const Compute_Method compute_mouse_move_method;
// Whether the selected item is a reverse marker.
extern const Compute_Method compute_reversed_method;
// The parts the matching action will work on.
extern const Compute_Method compute_action_parts_method;
// The description's deck, showing the computed objects.
extern const Compute_Method compute_virtual_deck_method;
// Forbids nothing; true.
extern const Forbid_Method forbid_default_object_method;
// Whether the current object is missing or forbidden.
extern const Forbidden_Test_Method forbidden_default_object_method;
// Whether the target, or the first selected object, is forbidden.
extern const Forbidden_Test_Method forbidden_select_object_method;
// ACTIVE of a virtual deck's flip book: whether it shows its parts as a deck.
extern const Ov_Formula test_but_dont_set_formula;
