#include "descriptions/Holder_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_holder, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, holder_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_holder, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, holder_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_anticipate, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, anticipate_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_object_temp, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Compute_Method, compute_prototype, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_prototype, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, prototype_match, Unbuilt_Match);
