#pragma once

// Equality tests (Equal_Command) and numeric tests (Number_Test_Comand).
//
// Least form until the value, test and variable descriptions land: each method below is the
// stand-in of its type (Description_Method_Objects_internal.h), registered under its name so
// that the kinds hold it and documents name it; the procedures of that issue replace the stand-
// ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// Whether the two values are equal (or share an item).
extern const Compute_Method compute_equal_test_method;
// Each side asked to produce the other.
extern const Difference_Method equal_test_difference_method;
// Whether either side is forbidden.
extern const Forbidden_Test_Method forbidden_equal_test_method;
// An equality test of the same sides.
extern const Matching_Method match_equal_test_method;
// The two numbers compared by the operator in VALUE.
extern const Compute_Method compute_number_test_method;
// A numeric test of the same operator and sides.
extern const Matching_Method compute_number_match_method;
