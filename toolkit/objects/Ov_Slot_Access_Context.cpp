/*
 * Serves slot reads and writes straight from the object records. A read finds the slot, validates
 * it if needed and returns a reference to its value, or else the missing-slot error value. Get
 * ignores the read flags; it is Raise_Get_Error that turns an error value into an answer or a
 * stop, according to them.
 */
#include "objects/Ov_Slot_Access_Context.h"

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Errors.h"

constinit Ov_Default_Slot_Access_Context Ov_Default_Context;
constinit Ov_Slot_Access_Context* Ov_Current_Context = &Ov_Default_Context;

namespace {

const char* Message_For(Ov_ID_Tag error_tag)
{
    switch (error_tag) {
    case Ov_INVALID_FORMULA_ERROR_TAG:
        return "Formula in slot is uninitialized";
    case Ov_MISSING_SLOT_ERROR_TAG:
        return "Slot does not exist";
    case Ov_GET_ON_NULL_OBJECT_ERROR_TAG:
        return "Get called on NULL object";
    default:
        return "unknown slot error";
    }
}

}  // namespace

const Ov_Value& Ov_Default_Slot_Access_Context::Get(const Ov_Object& object, Ov_Slot_Key key, int)
{
    Ov_Slot_Data* slot = object.Get_Data()->Find_Slot(key);
    if (!slot)
        return Ov_Missing_Slot_Error_Value;
    // Validate answers false when the slot was destroyed while its constraints ran; the record
    // must not be read then.
    if (slot->Needs_Validation() && !slot->Validate())
        return Ov_Missing_Slot_Error_Value;
    return slot->value;
}

void Ov_Default_Slot_Access_Context::Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags)
{
    object.Get_Data()->Set(key, value, flags);
}

void Ov_Default_Slot_Access_Context::Note_Changed(const Ov_Object& object, Ov_Slot_Key key)
{
    if (Ov_Slot_Data* slot = object.Get_Data()->Find_Slot(key))
        slot->Note_Changed(nullptr);
}

const Ov_Value& Ov_Default_Slot_Access_Context::Raise_Get_Error(const Ov_Value& error, const Ov_Object& object,
                                                                Ov_Slot_Key key, int flags, const char* message)
{
    // Flags 3 answer ZERO and 1 the error value; 2 alone still stops the program.
    if ((flags & Ov_GET_ERROR_VALUE) && (flags & Ov_GET_ZERO))
        return Ov_Zero_Constant;
    if (flags & Ov_GET_ERROR_VALUE)
        return error;
    Ov_Slot_Error(message ? message : Message_For(error.Get_Tag()), object, key);
}
