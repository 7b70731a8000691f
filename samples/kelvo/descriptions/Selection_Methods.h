#pragma once

// Selections (Select_Command): the candidates of a generator that a learnt tree chooses.
//
// Least form until the learning steps (selections, extremes and leaf expressions) land: each
// method below is the stand-in of its type (Description_Method_Objects_internal.h), registered
// under its name so that the kinds hold it and documents name it; the procedures of that issue
// replace the stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The chosen candidate, or the list of chosen candidates.
extern const Compute_Method compute_select_method;
// A Select record when the demonstration chose other candidates.
extern const Difference_Method select_difference_method;
// Forbids what the candidate generator depends on.
extern const Forbid_Method select_forbid_method;
// Whether the candidate generator is forbidden.
extern const Forbidden_Test_Method select_forbidden_method;
// Another selection of the same candidates, or what the generator matches.
extern const Matching_Method select_match_method;
// The question about the chosen objects.
extern const Sub_Dialog_Method select_dialog_method;
