#include "descriptions/Fetch_And_Sum_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_fetch_property, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_fetch_property, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, fetch_property_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Sub_Dialog_Method, fetch_property_dialog, Unbuilt_Dialog);
KELVO_UNBUILT_METHOD(Compute_Method, compute_add, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, add_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_add, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, add_match, Unbuilt_Match);
