#include "descriptions/Selection_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, compute_select, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, select_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbid_Method, select_forbid, Unbuilt_Forbid);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, select_forbidden, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, select_match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Sub_Dialog_Method, select_dialog, Unbuilt_Dialog);
