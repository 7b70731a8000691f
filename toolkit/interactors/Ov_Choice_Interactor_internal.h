#pragma once

// Internal to the choice interactors and their command: what the value setting and the undo
// family share about choices. A choice is an object, a list of objects, or nothing (a value
// that is not valid: 0, the null object, the empty list).

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Whether the value holds an object (it may have been destroyed since).
bool Ov_Choice_Holds_Object(const Ov_Value& value);
// Whether the value holds a list with data (it may have no items).
bool Ov_Choice_Holds_List(const Ov_Value& value);

// The list as a slot value: a list value even for the empty list, so that a choice that
// emptied keeps saying it is a list.
Ov_Value Ov_Choice_List_Value(const Ov_Value_List& list);

// The objects of the list, taken at once: marking them selected may run demons and formulas
// that change the list, and the walk must not follow such changes.
std::vector<Ov_Object> Ov_Choice_Objects_Of(const Ov_Value_List& list);

// Sets the object's SELECTED (or INTERIM_SELECTED when not `selected`) to the value, creating
// the slot, with its trace line; nothing for an object that is not valid.
void Ov_Choice_Mark(const Ov_Object& interactor, const Ov_Object& object, bool selected, bool value);
