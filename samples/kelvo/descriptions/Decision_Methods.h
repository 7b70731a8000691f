#pragma once

// Decisions (Choice_Command): the point of a behaviour where different things happen in
// different situations. A decision holds alternatives (ALL_ACTIONS: action lists or
// descriptions, numbered from 0), predicate descriptions (PREDICATES) and the examples
// the learner recorded (EXAMPLES); its DECISION_TREE, grown from the examples, tells from
// the predicates' truth which alternative applies.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Value_List.h"

// DECISION_TREE of decisions and selections: the tree of EXAMPLES (a Node, or a branch
// number when nothing needs testing); sets ACTIVE_PREDS to one flag per predicate up to
// the last the tree tests, true where it tests one. Examples of another type count as none.
extern const Ov_Formula make_tree_formula;
// AVAILABLE_TYPES of decisions: the types the alternatives that some example chose can
// produce, each once.
extern const Ov_Formula choice_gather_types_formula;

// The alternative the tree picks, evaluated; BRANCH becomes its number. A branch that is
// no alternative's writes "** Error ** decision has no alternative " and the number, and
// gives Ov_No_Value.
extern const Compute_Method compute_choice_method;
// A Branch record listing the alternatives (last first) that compute the demonstrated
// value, then each alternative of the same metric size as the one taken asked for its own
// differences.
extern const Difference_Method choice_difference_method;
// Forbids what every alternative, then every predicate, depends on.
extern const Forbid_Method forbid_choice_method;
// Whether a predicate, or else an alternative, is forbidden.
extern const Forbidden_Test_Method forbidden_choice_method;
// The decision itself, one of its alternatives, or what an alternative matches.
extern const Matching_Method choice_match_method;

// The predicates' truth for the environment, walked in step with the flags until either
// ends: a predicate whose flag is true is evaluated, one whose flag is false gives false
// without being computed.
Ov_Value_List Compute_Flagged_Values(Evaluation_Environment& environment, const Ov_Value_List& predicates,
                                     const Ov_Value_List& flags);
