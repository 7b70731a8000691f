#include "objects/Ov_Wrapper.h"

#include <cassert>

#include "objects/Ov_Value.h"

Ov_Wrapper::~Ov_Wrapper()
{
    // Data is deleted by its last Drop_Reference (count 0), or directly by its only owner
    // (count 1); anything more means a holder is left with a dangling pointer.
    assert(reference_count <= 1 && "wrapper data destroyed while others still hold it");
}

Ov_Value Ov_Wrapper::From_Text(const char* name) const
{
    return Ov_Value_From_Debug_Name(name);
}
