#include "descriptions/Card_And_Group_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_top_card, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, top_card_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_top_card, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, top_card_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Compute_Method, compute_in_group, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, in_group_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_in_group, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, in_group_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Difference_Method, fetch_difference, Unbuilt_Difference);
