/*
 * Gives a description neutral answers: its value is whatever its VALUE slot yields, it reports no
 * difference, forbids nothing and matches itself alone.
 */
#include "descriptions/Default_Description_Methods.h"

#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

Ov_Value no_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    // Goes through evaluate_description, whose limit on nested computations ends a chain of
    // descriptions that leads back to itself, with no value as the result.
    Ov_Value held = description.Get(Ov_VALUE);
    return evaluate_description(environment, held);
}

Ov_Value empty_compute(Ov_Object&, Evaluation_Environment&)
{
    return Ov_No_Value;
}

void no_difference(Ov_Value_List&, Context&, Ov_Object&, Ov_Value&)
{
}

bool no_forbid(Context&, Ov_Object&)
{
    return false;
}

bool not_forbidden(Ov_Object&, Context&)
{
    return false;
}

bool no_match(Ov_Object& description, Ov_Object& candidate, Context&)
{
    return candidate == description;
}

Ov_Value_List no_dialog(Context&, Ov_Object& description, std::uint16_t, Ov_Value&, Ov_Value&)
{
    const char* name = description.Get_Name();
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    // A null name is replaced by an empty string, so the sentence is still built for a description
    // without one.
    pieces.Add("TEMP: ").Add(name ? name : "").Add(" needs to be described. ");
    return pieces;
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, no_compute);
KELVO_DESCRIPTION_METHOD(Compute_Method, empty_compute);
KELVO_DESCRIPTION_METHOD(Difference_Method, no_difference);
KELVO_DESCRIPTION_METHOD(Forbid_Method, no_forbid);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, not_forbidden);
KELVO_DESCRIPTION_METHOD(Matching_Method, no_match);
KELVO_DESCRIPTION_METHOD(Sub_Dialog_Method, no_dialog);
