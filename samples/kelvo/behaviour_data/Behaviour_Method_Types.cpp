/*
 * Asks each behaviour method type for its tag, so that types not yet used are registered in one
 * fixed order.
 */
#include "behaviour_data/Behaviour_Method_Types.h"

void Register_Behaviour_Method_Types()
{
    Context_Store_Method::Type_Tag();
    Context_Test_Method::Type_Tag();
    Assemble_Store_Method::Type_Tag();
    Context_Fetch_Method::Type_Tag();
    Compute_Method::Type_Tag();
    Difference_Method::Type_Tag();
    Matching_Method::Type_Tag();
    Forbidden_Test_Method::Type_Tag();
    Forbid_Method::Type_Tag();
    Dialog_Method::Type_Tag();
    Sub_Dialog_Method::Type_Tag();
}
