#pragma once

// The inspector's four auxiliary windows, each made on first use and kept in a slot of its
// inspector window: an object's prototypes and owners, a constraint's dependencies, a
// slot's properties and a slot's uses. Each is placed beside the text it was asked from;
// closing one only hides it; the next fill shows it again, and a new selection in the
// inspector window refills the ones shown (update_aux_windows). They go with their
// inspector window.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The menu commands that fill them (they do nothing when the window cannot be found).
extern const Ov_Object_Method inspect_protos_and_owners;
extern const Ov_Object_Method inspect_constraints;
extern const Ov_Object_Method show_slot_properties;
extern const Ov_Object_Method show_slot_uses;

// The fills, for the inspector window and its selected text.
void Ov_Fill_Protos_And_Owners(Ov_Object window);
void Ov_Fill_Constraint_Dependencies(Ov_Object window);
void Ov_Fill_Slot_Properties(Ov_Object window);
void Ov_Fill_Slot_Uses(Ov_Object window);

// The constraint a display text stands for, when it is still one of the constraints of its
// slot at the object holding the slot; null when it is gone (its formula replaced, its slot
// removed) or the text stands for none.
class Ov_Constraint;
Ov_Constraint* Ov_Constraint_Of_Text(Ov_Object window, Ov_Object text);
