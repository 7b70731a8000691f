#pragma once

// The rewriters that change behaviours copy-on-write through rewrite_description
// (descriptions/Behaviour_Rewriting.h). Each walks the value it is given and leaves the
// original parts as they were: what changes is copied, from the change up to the top.
//
// The maps are Object_Value_Maps, whose look-ups leave an entry for every object looked up
// (an entry counts only when its value holds something).

#include "descriptions/Object_Value_Map.h"
#include "objects/Ov_Value.h"

// Removes from the decisions and selections in the value the predicates their trees do not
// test and the alternatives no example takes, replacing a decision left with one
// alternative by that alternative (simplified in turn). Variables are kept as they are. A
// decision whose examples name none of its alternatives keeps all of them. The map gets
// every old object that was met together with what replaces it (a copy, or the object
// itself), so that a part met twice is replaced by the same thing both times. True when the
// value was replaced.
bool Simplify_Choice_Descriptions(Ov_Value& value, Object_Value_Map& map);

// Replaces every Default_Command in the value by the substitute, and ties each alignment
// that keeps named points in place (STATIONARY) to the substitute: its copy gets, first in
// ACTIONS, a Connect to the substitute at those points on both sides, and an empty
// STATIONARY. True when the value was replaced.
bool Substitute_Default_Value(Ov_Value& value, const Ov_Value& substitute);

// Replaces every object the map holds a value for by that value (its image), copying what
// holds it. True when at least one object was replaced.
bool Substitute_Mapped_Objects(Ov_Value& value, Object_Value_Map& map);
