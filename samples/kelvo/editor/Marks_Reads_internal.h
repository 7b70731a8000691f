#pragma once

// Internal to the editor's marks and feedback: how their formulas read numbers from the
// drawing. They run over whatever the user drew and the demonstration left behind, where a
// slot may be missing or hold a null object; they read objects and lists with the lenient
// reads of objects/Ov_Lenient_Reads.h, which record a dependency.

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

namespace marks_reads {

// The slot as an int: a bool, an int, a long or a character's code; 0 for a missing slot or
// anything else (a float included). Every read records a dependency unless the flags say
// otherwise. Not Ov_Lenient_Int, which truncates a float and reads a character as 0: the marks
// have always read them this way, and folding it would change what they compute.
inline int Int_Slot_Floats_As_Zero(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    if (!object.Is_Valid())
        return 0;
    const Ov_Value& value = object.Get(key, flags | Ov_LENIENT_READ);
    switch (value.Get_Tag()) {
    case Ov_BOOL_TAG:
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_CHAR_TAG: return int(value);
    default: return 0;
    }
}

}  // namespace marks_reads
