#include "descriptions/Variable_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

namespace {

bool test_but_dont_set(Ov_Object&)
{
    Report_Unbuilt_Method("test_but_dont_set");
    return false;
}

}  // namespace

KELVO_UNBUILT_METHOD(Compute_Method, compute_failure, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Difference_Method, variable_difference, Unbuilt_Difference);
KELVO_UNBUILT_METHOD(Compute_Method, compute_default_object, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_select_object, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_return_value, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_mouse_down, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_mouse_last, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_mouse_move, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_reversed, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_action_parts, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Compute_Method, compute_virtual_deck, Unbuilt_Compute);
KELVO_UNBUILT_METHOD(Forbid_Method, forbid_default_object, Unbuilt_Forbid);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_default_object, Unbuilt_Forbidden);
KELVO_UNBUILT_METHOD(Forbidden_Test_Method, forbidden_select_object, Unbuilt_Forbidden);

const Ov_Formula test_but_dont_set_formula(test_but_dont_set, "test_but_dont_set");
