#include "descriptions/Connect_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Compute_Method, Compute_Find_Connected, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, Connect_Difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Forbid_Method, Connect_Forbid, Unbuilt_Forbid);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, Connect_Forbidden, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Matching_Method, Connect_Match, Unbuilt_Match);
KELVO_UNBUILT_METHOD(Sub_Dialog_Method, Connect_Dialog, Unbuilt_Dialog);
