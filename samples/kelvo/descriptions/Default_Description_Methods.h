#pragma once

// The methods every description has until its kind sets its own: Description_Command's
// slots hold them, and kinds reuse some.

#include "behaviour_data/Behaviour_Method_Types.h"

// Its VALUE slot evaluated (a description there is computed, any other value given back).
extern const Compute_Method no_compute_method;
// Always Ov_No_Value (no prototype uses it).
extern const Compute_Method empty_compute_method;
// Finds no difference.
extern const Difference_Method no_difference_method;
// Forbids nothing; false.
extern const Forbid_Method no_forbid_method;
// Never forbidden.
extern const Forbidden_Test_Method not_forbidden_method;
// True exactly for the description itself.
extern const Matching_Method no_match_method;
// "TEMP: ", the description's name and " needs to be described. ".
extern const Sub_Dialog_Method no_dialog_method;
