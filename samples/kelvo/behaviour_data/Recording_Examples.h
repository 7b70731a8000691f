#pragma once

// Recording examples: what the learner does to a decision's or selection's predicates and
// examples when a demonstration shows it a new case. Each step works in a Context, whose
// target object a predicate computes about; when the existing predicates cannot tell the
// new observation from the recorded ones, new predicates are chosen first (with the
// progress bar suspended), and their leaves are appended to the caller's list.
//
// A step that returns 10 found no predicate to tell the observation apart and left the
// decision as it was; 0 means the example was recorded.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "behaviour_data/Examples.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// Each predicate computed in the Context, in order.
Ov_Value_List Compute_Predicate_Values(const Context& context, const Ov_Value_List& predicates);

// A decision took another alternative than `branch`: the observation is recorded under it.
// The current node (a Branch_Context) collects the predicates added in its NEW_PREDS, last
// first. An empty EXAMPLES starts as one example of branch 0 without values.
std::int32_t Add_Branch_Example(const Context& context, const Ov_Object& decision, std::int32_t branch,
                                const Ov_Value_List& candidates, Ov_Value_List& leaves);

// A selection picked `old_choice` where `new_choice` was wanted: the new object becomes a
// picked example and the old one, when valid and consistent, a not-picked one. Without a
// predicate from the objects' properties, nearest-or-farthest tests are tried.
std::int32_t Add_Select_Example(const Context& context, const Ov_Object& decision, const Ov_Object& old_choice,
                                const Ov_Object& new_choice, const Ov_Value_List& candidates, Ov_Value_List& leaves);

// The same for a selection of several objects: the gained objects become picked examples,
// the lost ones not-picked examples where consistent.
std::int32_t Add_Select_List_Example(const Context& context, const Ov_Object& decision, const Ov_Value_List& old_list,
                                     const Ov_Value_List& new_list, const Ov_Value_List& candidates,
                                     Ov_Value_List& leaves);

// With fewer than 5 candidates: for each candidate whose squared distance from the new
// object and from the old one differ by more than 25, an extreme of the distance to it
// (the minimum when the new object is nearer), with an object leaf for the candidate.
// Candidates an existing predicate matches are dropped; the rest are appended to the
// predicates. True when any was appended. Objects without a location are passed over.
bool Add_Distance_Tests(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& candidates,
                        Ov_Value_List& leaves, const Ov_Object& new_choice, const Ov_Object& old_choice);

// Fills a new selector's examples: the target picked, and every other candidate not
// picked where consistent. With `remove_target` the target (or, when it is not among
// them, the first candidate) is deleted from the caller's candidates. An empty predicate
// list starts with the Reversed_Command prototype.
void Add_Selector_Examples(const Context& context, const Ov_Object& target, Ov_Value_List& candidates,
                           const Ov_Value_List& others, bool remove_target, Examples& examples,
                           Ov_Value_List& predicates, Ov_Value_List& leaves);

// Records a selector's examples after the user highlighted what it should pick: each
// highlighted object picked, each other one not picked; an other object the predicates
// cannot tell from a picked one gets a predicate of its own (an Equal_Command of the
// current object and it), every earlier example extended by false. Writes "new selector
// examples " and the examples. The selector is new: no description holds its examples or
// predicates yet.
void New_Selector_Examples(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& others,
                           const Ov_Value_List& more_objects, Examples& examples, Ov_Value_List& predicates,
                           Ov_Value_List& leaves);

// Empties CACHED_VALUE of each predicate that is an extreme (a Min_Max_Command instance),
// so that the next walk over candidates starts without an extreme; other items are left.
void Clear_Cached_Min_Max(const Ov_Value_List& predicates);
