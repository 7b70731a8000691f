#pragma once

// Selections (Select_Command): the candidates of a generator (ACTIONS: a description or a
// list of them) that a learnt tree chooses. Each candidate is classified with itself as the
// environment's selected item, which the predicates read; the selected item is the same
// afterwards. Branch 0 means not chosen. With PICK_ONE the last chosen candidate is the
// result (so an extreme predicate leaves the overall extreme), else the list of the chosen
// ones; Ov_No_Value when none is chosen. Candidates that are lists are selected from list by
// list. A generator yielding a value that is neither an object nor a list is passed over with
// an "** Error **" line.

#include "behaviour_data/Behaviour_Method_Types.h"

// The chosen candidate, or the list of chosen candidates.
extern const Compute_Method compute_select_method;
// A Select record when the demonstration chose other candidates: with PICK_ONE when the
// shown object is a candidate (else the generator is asked for its differences); without
// it when every shown object is a candidate and some candidate is not shown.
extern const Difference_Method select_difference_method;
// Forbids what the candidate generator depends on.
extern const Forbid_Method select_forbid_method;
// Whether the candidate generator is forbidden.
extern const Forbidden_Test_Method select_forbidden_method;
// Another selection of the same candidates, or what the generator matches.
extern const Matching_Method select_match_method;
// The question about the chosen objects.
extern const Sub_Dialog_Method select_dialog_method;
