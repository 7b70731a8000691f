#pragma once

// Internal to the object types: the reads of the card, deck and page-flip formulas that are
// their own. These formulas run inside documents and behaviours that may lack a slot or hold
// a null object where an object is expected; they read objects, lists and numbers with the
// lenient reads of objects/Ov_Lenient_Reads.h, which give the empty result rather than
// ending the program, and record a dependency unless they are the quiet ones.

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

namespace card_reads {

// The slot as a truth value: a bool, an int, a long or a character by its own truth, an
// object when it is valid (not destroyed); false for a missing slot and anything else (a
// float, a text or a list included). Every read records a dependency unless the flags say
// otherwise. Not Ov_Lenient_Bool, for which a non-zero float, a text and a list with items are
// true: the cards' and decks' flags have always been read this way.
inline bool Whole_Or_Object_Truth(const Ov_Object& object, Ov_Slot_Key key, int flags = 0)
{
    if (!object.Is_Valid())
        return false;
    const Ov_Value& value = object.Get(key, flags | Ov_LENIENT_READ);
    switch (value.Get_Tag()) {
    case Ov_BOOL_TAG:
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_CHAR_TAG:
        return bool(value);
    default:
        return value.Get_Tag() == Ov_OBJECT_TAG && Ov_Object_In(value).Is_Valid();
    }
}

// Whether the object has the slot (inherited or its own).
inline bool Has_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Is_Valid() && object.Get_Without_Error(key).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
}

}  // namespace card_reads
