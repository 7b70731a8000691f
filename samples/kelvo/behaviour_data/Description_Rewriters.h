#pragma once

// The rewriters that change behaviours copy-on-write through rewrite_description
// (descriptions/Behaviour_Rewriting.h).
//
// Least form until the decision nodes, rewriters and searches land: simplifying changes
// nothing.

#include "descriptions/Object_Value_Map.h"
#include "objects/Ov_Value.h"

// Removes from the decisions and selections in the value the predicates their trees do not
// test and the alternatives no example takes, replacing a decision left with one
// alternative by it; the map collects old objects and their replacements. True when the
// value was replaced. (Least form: false, the value unchanged.)
bool Simplify_Choice_Descriptions(Ov_Value& value, Object_Value_Map& map);
