#include "descriptions/Align_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, Compute_Align_Object, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Forbid_Method, Align_Forbid, Unbuilt_Forbid);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, Align_Forbidden, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, Align_Match, Unbuilt_Match);
