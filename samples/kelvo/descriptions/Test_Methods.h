#pragma once

// Equality tests (Equal_Command) and numeric tests (Number_Test_Comand).
//
// Both are predicates of the learner: VALUE_1 and VALUE_2 are descriptions (or plain values)
// and the result is a bool. An equality test holds when the two values are equal, or share an
// item when either is a list; a numeric test compares the count of a list (or a number) with a
// number by the Number_Op in VALUE. A value the running behaviour meets that is no number makes
// the numeric test false with "** Error ** number test of a value that is not a number".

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
