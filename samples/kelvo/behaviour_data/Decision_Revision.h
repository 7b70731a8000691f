#pragma once

// Revising and replacing decisions after the user answered a question about a difference.
// With Learn the user highlighted the objects that explain it, and the decision (a
// Choice_Command for a Branch difference, a Select_Command for a Select difference) is
// revised so that from now on it takes the demonstrated alternative, or picks the
// demonstrated objects: first with one more example, and only when that is not enough with
// new predicates, or revised ones, after which the rebuilt tree is checked against the
// demonstration. With Replace the demonstrated choice replaces the old one for the
// situations that look like this one.
//
// A revision that finds no new predicate answers false and leaves the decision's predicates
// and its Context node as they were; examples a first attempt recorded stay. Trace lines go
// to the standard output.
//
// The branches argument of the branch revisions lists the alternatives the demonstration
// fits, in order; it is searched from its last entry backwards. BRANCH_METRIC entries past
// the end of the list read as 0.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "behaviour_data/Examples.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Records the observation unless an example of another branch has these values: Update,
// else Add; EXAMPLES is noted changed. True when an example was added or extended, false
// when inconsistent or already there.
bool Record_If_Consistent(const Ov_Object& decision, Examples& examples, std::int32_t branch,
                          const Ov_Value_List& values);

// Revises the revisable predicates (REVISABLE true) that compute false in the Context: each
// one's differences from computing true are printed after "Predicate Revisions" and resolved
// automatically with the candidates as the highlighted objects; a predicate whose
// differences were all settled gives its revised copy, caught below the Context's current
// node, as a new candidate. The new candidates an existing predicate matches are dropped,
// the rest appended to the predicates. True when any was appended.
bool Revise_Predicates(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& candidates,
                       Ov_Value_List& leaves);

// The decision took the alternative `taken` where the demonstration fits `branches`. When
// `taken` was split from one of them (a shared negative metric entry), the split is undone:
// its examples and predicates move to that alternative, and nothing is computed. Otherwise
// the observation is recorded under the last of the branches the examples know (or the last
// branch, which then becomes a group of its own), with new or revised predicates when the
// present ones cannot tell it apart. True when the decision now records the observation;
// false with "** Error ** invalid examples passed to Revise_Branch" when the decision holds
// no Examples.
bool Revise_Branch(const Context& context, const Ov_Object& decision, std::int32_t taken,
                   const Ov_Value_List& branches, const Ov_Value_List& candidates, Ov_Value_List& leaves);

// The examples of `taken` that look like the demonstration go to the target alternative
// (the last of the branches with a metric entry, else the last branch, which then becomes a
// group of its own), which becomes LAST_BRANCH; when no example of `taken` is left, its
// group's metric entries become 0 ("** Error ** Replace_Branch: metric list too small" when
// the list has no entry for it). With candidates, an example of the target is then learnt
// from them.
void Replace_Branch(const Context& context, const Ov_Object& decision, std::int32_t taken,
                    const Ov_Value_List& branches, const Ov_Value_List& candidates, Ov_Value_List& leaves);

// Orients each extreme among the predicates (a Min_Max_Command instance): WEDGE_VALUE says
// whether the new object is the extreme one in the predicate's direction. False without a
// valid new object, true without a valid old one; otherwise its VALUE is computed with each
// as the target, and false when the two are equal, unordered or not both numbers.
void Set_Wedge_Values(const Context& context, const Ov_Value_List& predicates, const Ov_Object& new_object,
                      const Ov_Object& old_object);

// An object's predicate values, and the branch a selection's tree gives for them.
struct Classification {
    Ov_Value_List values;
    std::int32_t answer = 0;
};
// The predicates computed with the object as the target, each extreme's value replaced by
// its WEDGE_VALUE (negated when the object is not the picked one); the tree's answer is the
// tree itself when it is a number, else the Node's classification.
Classification Classify_In_Context(const Context& context, const Ov_Object& object, bool picked, const Ov_Value& tree,
                                   const Ov_Value_List& predicates);

// The selection picked `old_object` where `new_object` was wanted. True when the rebuilt tree
// picks the new object and not the old one.
bool Revise_Select(const Context& context, const Ov_Object& decision, const Ov_Object& old_object,
                   const Ov_Object& new_object, const Ov_Value_List& candidates, Ov_Value_List& leaves);
// The same for a selection of several objects: true when the tree picks every gained object
// and none of the lost ones. Without gained objects, "** Error ** new objects list is empty".
bool Revise_Select_List(const Context& context, const Ov_Object& decision, const Ov_Value_List& old_list,
                        const Ov_Value_List& new_list, const Ov_Value_List& candidates, Ov_Value_List& leaves);

// Examples recorded as picked that look like the old object (when valid) become not picked,
// and examples recorded as not picked that look like the new object become picked. Nothing
// for a decision without Examples. The candidates are not used.
void Replace_Select(const Context& context, const Ov_Object& decision, const Ov_Value_List& candidates,
                    const Ov_Object& old_object, const Ov_Object& new_object);
// The same for every object of the old and new lists.
void Replace_Select_List(const Context& context, const Ov_Object& decision, const Ov_Value_List& candidates,
                         const Ov_Value_List& old_list, const Ov_Value_List& new_list);
