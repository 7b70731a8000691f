#pragma once

// Internal to behaviour data: the steps that recording examples and revising decisions share
// (reading a decision's predicates and examples, recording an observation, taking newly
// chosen predicates into the decision), and the progress bar's suspension around searches.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

namespace recording_examples {

// The progress bar suspended while predicates are searched for (Progress_Bar_Service.h).
using ::Suspended_Progress_Bar;

// The current node when it is of the kind, else the null object.
Ov_Object Current_Node_Of(const Context& context, const Ov_Object& kind);
// The node's NEW_PREDS as a list of its own (empty for the null object).
Ov_Value_List New_Preds_Of(const Ov_Object& node);
// The decision's PREDICATES as a list of its own.
Ov_Value_List Predicates_Of(const Ov_Object& decision);
// The values of the predicates for the object, computed with it as the target.
Ov_Value_List Values_For(const Context& context, const Ov_Object& object, const Ov_Value_List& predicates);
// A new list of the items of `list` that are not in `removed`.
Ov_Value_List List_Without(const Ov_Value_List& list, const Ov_Value_List& removed);

// Updates the example of the observation, else adds it unless it was there already. True
// when an example was extended or added, false when the observation was there.
bool Record(Examples& examples, std::int32_t branch, const Ov_Value_List& values);
// Records a not-picked observation unless an example of another branch has these values.
void Record_Unpicked(Examples& examples, const Ov_Value_List& values);

// The decision's EXAMPLES made its own; an EXAMPLES that is no Examples starts as one
// example of the branch without values.
Examples Own_Examples(const Ov_Object& decision, std::int32_t start_branch = 0);

// Takes chosen predicates into the decision: the new leaves marked against the predicates
// and handed over to the caller's list; the node's NEW_PREDS (less those an existing
// predicate matches, when a target to match about is given; an invalid target keeps the
// Context's) appended to the predicates; PREDICATES stored; and the node's NEW_PREDS made
// the predicates beyond `count`, last first.
void Take_Predicates(const Context& context, const Ov_Object& decision, const Ov_Object& node,
                     Ov_Value_List& working, std::int32_t count, Ov_Value_List& new_leaves, Ov_Value_List& leaves,
                     const Ov_Object* match_target);

}  // namespace recording_examples
