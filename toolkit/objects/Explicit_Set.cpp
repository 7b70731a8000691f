/*
 * Recognizes explicit-set markers among constraints by a single tag, allocated on first use, and
 * narrows a constraint pointer only after that check.
 */
#include "objects/Explicit_Set.h"

#include "objects/Ov_Fatal_Error.h"

Ov_ID_Tag Explicit_Set::Type_Tag()
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Explicit_Set", Ov_METHOD_CLASS);
    return tag;
}

bool Explicit_Set::Holds_Type(const Ov_Constraint* constraint)
{
    return constraint && constraint->Get_Tag() == Type_Tag();
}

Explicit_Set* Explicit_Set::Data_Of(Ov_Constraint* constraint)
{
    // Null is refused here as well, since Holds_Type answers false for it.
    if (!Holds_Type(constraint))
        Ov_Fatal_Error("Constraint narrowed to Explicit_Set type is not an Explicit_Set.");
    return static_cast<Explicit_Set*>(constraint);
}
