#pragma once

// Choosing new predicates: the pieces the learner uses to invent tests that tell a new
// observation from the recorded ones, and to keep candidate tests an existing predicate
// already covers out of a decision.

#include "behaviour_data/Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Deletes from the list every object the Context forbids (other items stay).
void Drop_Forbidden_Objects(const Context& context, Ov_Value_List& objects);

// For each existing predicate in order, deletes the first candidate its MATCHING_METHOD
// accepts in the Context: each predicate drops at most one candidate. Items that are no
// descriptions are passed over on both sides.
void Drop_Matched_Candidates(Context& context, Ov_Value_List& candidates, const Ov_Value_List& predicates);

// A selection description kept from testing the very slot a candidate fetches from the
// object it stands for: its predicates that the Context forbids, and its equality tests of
// that slot (or, for the PROTOTYPE key, of the prototype) of the object under test, are
// left out of a copy, whose examples lose the same positions. The description itself when
// nothing is left out, or when it is no selection.
Ov_Object Prune_Selection_Description(const Context& context, const Ov_Object& description, Ov_Slot_Key key);

// An object pruned for the Context's explained slot; any other value unchanged.
Ov_Value Describe_Object_Value(const Context& context, const Ov_Value& value);

// For each selection among the descriptions, a test that at least as many objects as it
// yields now are there: a Number_Test_Comand of the selection (a copy picking all when it
// picks one), the count and NUM_GREATER_OR_EQUAL, with BRANCH and PRIMARY; appended to
// `added`.
void Add_Count_Tests(const Context& context, const Ov_Value_List& descriptions, std::int32_t branch, bool primary,
                     Ov_Value_List& added);
