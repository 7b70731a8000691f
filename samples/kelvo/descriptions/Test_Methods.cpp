#include "descriptions/Test_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_equal_test, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, equal_test_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_equal_test, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, match_equal_test, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Compute_Method, compute_number_test, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Matching_Method, compute_number_match, Unbuilt_Match);
