#pragma once

// The registered formulas that keep the inspector's menu entries active only when the
// selection in the entry's window suits them. Each is set on a menu command and reads the
// window's selection, so the entry follows it; an entry whose window cannot be found (a
// link of its menu missing) is inactive.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// The selected text names a valid object.
extern Ov_Formula object_selected;
// ... an interactor.
extern Ov_Formula inter_object_selected;
// The selected text stands for a constraint its slot still holds.
extern Ov_Formula constraint_selected;
// The window's history holds an object before the current one.
extern Ov_Formula is_there_previous;
// The selected text names a slot.
extern Ov_Formula slot_selected;
// The selected text names a slot or shows its value, and the slot holds a method.
extern Ov_Formula method_slot_selected;

// The inspector window of a menu entry, read so that a formula follows it; null when a
// link is missing.
Ov_Object menu_entry_window(const Ov_Object& entry);
// The window's selected text, read so that a formula follows it; null without one.
Ov_Object selected_text_of_entry(const Ov_Object& entry);
// The object the selected text names; null without one.
Ov_Object selected_object_of_entry(const Ov_Object& entry);
// Whether the entry's selection names a slot (the test of slot_selected).
bool Ov_Entry_Slot_Selected(const Ov_Object& entry);
// Whether the entry's selection names a slot holding a method (method_slot_selected).
bool Ov_Entry_Method_Slot_Selected(const Ov_Object& entry);
