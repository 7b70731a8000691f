#pragma once

// Chain descriptions (Chain_Command): the objects reached along a chain of connections. Step
// 1 finds the objects whose OBJECT_POINTS meet the guide's GUIDE_POINTS; each further step the
// objects whose OBJECT_POINTS meet the NEXT_POINTS of the step before, objects reached at an
// earlier step never again; PATH_LENGTH steps in all.

#include <cstdint>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Value_List.h"

// The objects reached from the guide in PATH_LENGTH steps (for a guide list, one result per
// guide); nothing reached is a list value that tests false; a length that is not an integer
// writes "** Error ** chain command has bad length parameter" and gives no value.
extern const Compute_Method Compute_Find_Chain_method;
// The lengths and guides that reach the demonstrated object.
extern const Difference_Method Chain_Difference_method;
// Forbids what the guide depends on.
extern const Forbid_Method Chain_Forbid_method;
// Whether the guide is forbidden or the points restate the Context's.
extern const Forbidden_Test_Method Chain_Forbidden_method;
// A chain from the same place.
extern const Matching_Method Chain_Match_method;
// The question about the path.
extern const Sub_Dialog_Method Chain_Dialog_method;

// The objects at the end of the chain of that many steps (step 1's for one or fewer) from
// the guide location, as they are now; empty for a guide without a place in a drawing. The
// walk stops early once a step reaches nothing.
Ov_Value_List follow_chain(const Ov_Inter_Location& guide, const Ov_Value_List& guide_points,
                           const Ov_Value_List& object_points, const Ov_Value_List& next_points,
                           bool ignore_directional, std::int32_t steps);
// The same as the objects were in the Context, by the searches of candidates; `visited`
// becomes every object reached (reverse markers as their objects after step 1).
Ov_Value_List follow_chain_in_context(Context& context, const Ov_Inter_Location& guide,
                                      const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
                                      const Ov_Value_List& next_points, bool allow_reverse, std::int32_t steps,
                                      Ov_Value_List& visited);
