#include "descriptions/Chain_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, Compute_Find_Chain, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, Chain_Difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbid_Method, Chain_Forbid, Unbuilt_Forbid);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, Chain_Forbidden, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, Chain_Match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Sub_Dialog_Method, Chain_Dialog, Unbuilt_Dialog);
