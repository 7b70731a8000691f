/*
 * Tracks what a formula reads and sets while its procedure runs. The cursor walks the dependency
 * nodes of the last evaluation in step with the new reads, and last_kept trails it as the last
 * node confirmed, so an evaluation that reads the same slots in the same order changes no node.
 * Sets and change notes are sorted by Is_Own_Slot: those for the formula's own slot alter the
 * flags here, the others go to the default context.
 */
#include "objects/Ov_Formula_Context.h"

#include "objects/Formula_Constraint.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Data.h"

Ov_ID_Tag Ov_Formula_Context::Get_Tag()
{
    return Formula_Constraint::Type_Tag();
}

const Ov_Value& Ov_Formula_Context::Get(const Ov_Object& object, Ov_Slot_Key key, int flags)
{
    return Read(object, object.Get_Data(), key, flags);
}

const Ov_Value& Ov_Formula_Context::Read_Without_Dependency(const Ov_Object& object, Ov_Slot_Key key, int flags)
{
    return Ov_Default_Context.Get(object, key, flags);
}

Ov_Slot_Data* Ov_Formula_Context::Record_Other_Read(Ov_Object_Data* record, Ov_Slot_Key key)
{
    Ov_Slot_Data* slot = record->Get_Slot(key);
    Record_Read(slot);
    return slot;
}

const Ov_Value& Ov_Formula_Context::Validated_Value(Ov_Slot_Data* slot)
{
    // The value is read only after validation succeeds, as the slot may have gone away during it.
    if (!slot->Validate())
        return Ov_Missing_Slot_Error_Value;
    return slot->value;
}

void Ov_Formula_Context::Record_Read(Ov_Slot_Data* slot)
{
    if (cursor && cursor->slot == slot) {
        // A slot shared through the chain (a static slot) is held by another object.
        last_kept = cursor;
        cursor = cursor->next;
    } else if (last_kept && last_kept->slot == slot) {
        return;
    } else if (!cursor) {
        // Past the end of the last evaluation's reads.
        last_kept = constraint->Append_Dependency(last_kept, slot);
    } else {
        // If the last reads were A, B, C and now A, C are made, B's node is repointed to C and the
        // old node of C is left at the cursor.
        constraint->Repoint_Dependency(cursor, slot);
        last_kept = cursor;
        cursor = cursor->next;
    }
}

bool Ov_Formula_Context::Is_Own_Slot(const Ov_Object& object, Ov_Slot_Key key) const
{
    return own_slot && object.Get_Data() == own_slot->owner && key == own_slot->key;
}

void Ov_Formula_Context::Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags)
{
    // With the no-dependency flag even the formula's own slot is set as from outside.
    if ((flags & Ov_GET_NO_DEPENDENCY) || !Is_Own_Slot(object, key)) {
        Ov_Default_Context.Set(object, key, value, flags);
        return;
    }
    // The formula keeps the value it set; validation asks the next constraint.
    own_slot_changed = true;
    supplies_value = false;
    own_slot->Store_Computed(value, constraint);
}

void Ov_Formula_Context::Note_Changed(const Ov_Object& object, Ov_Slot_Key key)
{
    if (Is_Own_Slot(object, key))
        own_slot_changed = true;
    else
        Ov_Default_Context.Note_Changed(object, key);
}

void Ov_Formula_Context::Note_Unchanged(const Ov_Object& object, Ov_Slot_Key key)
{
    // Takes back an earlier note of a change, so the last note decides.
    if (Is_Own_Slot(object, key))
        own_slot_changed = false;
    else
        Ov_Default_Context.Note_Unchanged(object, key);
}

const Ov_Value& Ov_Formula_Context::Raise_Get_Error(const Ov_Value& error, const Ov_Object&, Ov_Slot_Key, int flags,
                                                    const char*)
{
    // Tested first, so zero wins when both flags are given.
    if (flags & Ov_GET_ZERO)
        return Ov_Zero_Constant;
    if (flags & Ov_GET_ERROR_VALUE)
        return error;
    // Later successful reads do not set this back; one failure marks the whole evaluation.
    valid = false;
    saved_error = error;
    return Ov_Zero_Constant;
}

Ov_Wrapper* Ov_Formula_Context::Get_Data()
{
    Ov_Wrapper* data = constraint->Data();
    return data ? data->Add_Reference() : nullptr;
}

void Ov_Formula_Context::Set_Data(Ov_Wrapper* data)
{
    constraint->Replace_Data(data);
}
