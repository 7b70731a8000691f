#pragma once

// The interactors of an inspector window, each a part of its display group: the right
// button shows the object of a text in the window, Shift and the right button in a new
// window, a double click selects a text, a press on a value text edits it in place, and
// keys: ^q closes the window, ^p shows the previous object, ^f flashes the object, ^r
// refreshes and ^i switches the tracing of every interactor.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Adds the window interactors to the group (the value-editing one only when asked).
void Ov_Add_Inspector_Interactors(Ov_Object group, bool value_editing);

// Where-tests: the display text under the point (inter_over_any), only one that names an
// object (inter_over_object) or shows a slot's value (inter_over_value); the last also
// clears the selection first when it finds one, so the edited text is not shown inverted.
extern const Ov_Where_Method inter_over_any;
extern const Ov_Where_Method inter_over_object;
extern const Ov_Where_Method inter_over_value;
extern const Ov_Where_Method inter_over_value_for_edit;

// The window's mouse and key commands.
extern const Ov_Object_Method inspector_refill_with_object;
extern const Ov_Object_Method inspector_new_win_for_object;
extern const Ov_Object_Method inspector_select_any;
extern const Ov_Object_Method inspector_key_handler;

// Shows the object shown before the current one in the window, dropping the current one
// from its history; complains when there is none.
void Ov_Inspect_Previous(Ov_Object window);
