#pragma once

// Internal to the interactors: how they read the numbers of their slots. The slots
// themselves are read with the reads of objects/Ov_Lenient_Reads.h: quietly, except by the
// formulas that keep the interactor lists, which read leniently.

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

// Whether the value is an integer (int, long or ZERO). Not Ov_Is_Whole_Number, which leaves ZERO
// out: here the ZERO of a state read from a missing slot is the integer 0.
inline bool Ov_Inter_Is_Integer_Or_Zero(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_ZERO_TAG;
}

// The value as a float: numbers converted, a bool as 0 or 1, anything else 0.
inline float Ov_Inter_Float_Of(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    if (tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG)
        return float(value);
    return float(Ov_Int_Or_Zero(value));
}
