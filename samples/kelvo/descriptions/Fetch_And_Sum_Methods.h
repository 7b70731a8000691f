#pragma once

// Property fetches (Fetch_Command) and sums (Add_Command).
//
// Least form until the value, test and variable descriptions land: each method below is the
// stand-in of its type (Description_Method_Objects_internal.h), registered under its name so
// that the kinds hold it and documents name it; the procedures of that issue replace the stand-
// ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The property of the objects OBJECT_MODIFIED yields.
extern const Compute_Method compute_fetch_property_method;
// Whether the fetched objects are forbidden.
extern const Forbidden_Test_Method forbidden_fetch_property_method;
// A fetch of the same property of the same objects.
extern const Matching_Method fetch_property_match_method;
// The question about the fetched objects.
extern const Sub_Dialog_Method fetch_property_dialog_method;
// The sum of the first alternative's terms.
extern const Compute_Method compute_add_method;
// The alternatives, or the terms, that give the demonstrated number.
extern const Difference_Method add_difference_method;
// Whether a term is forbidden.
extern const Forbidden_Test_Method forbidden_add_method;
// A sum with the same terms.
extern const Matching_Method add_match_method;
