#include "descriptions/Connect_Test_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_connect_test, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, connect_test_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Matching_Method, compute_connect_match, Unbuilt_Match);
