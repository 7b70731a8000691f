#include "descriptions/Extreme_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_min_max, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Matching_Method, min_max_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Compute_Method, compute_dist_squared, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Matching_Method, dist_squared_match, Unbuilt_Match);
