/*
 * Carries each operation on a slot handle through to the record it points at. Plain reads and flag
 * changes touch the record's fields directly; stores, invalidations and changes to the constraint
 * and dependent lists go to the record's methods, which may call out to constraints. Except in
 * Validate, the record is dereferenced without a test, so the handle must name a slot.
 */
#include "objects/Ov_Slot.h"

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Data.h"

Ov_Object Ov_Slot::Get_Owner() const
{
    return Ov_Object::Of(record->owner);
}

Ov_Slot_Key Ov_Slot::Get_Key() const
{
    return record->key;
}

const Ov_Value& Ov_Slot::Get() const
{
    return record->value;
}

void Ov_Slot::Set(const Ov_Value& value, Ov_Constraint* by) const
{
    record->Store_Computed(value, by);
}

void Ov_Slot::Invalidate(Ov_Constraint* by) const
{
    record->Invalidate(by);
}

void Ov_Slot::Validate() const
{
    if (record)
        record->Validate();
}

void Ov_Slot::Note_Changed(Ov_Constraint* by) const
{
    record->Note_Changed(by);
}

Ov_Constraint_Entry* Ov_Slot::Add_Constraint(Ov_Constraint* constraint) const
{
    return record->Add_Constraint(constraint);
}

void Ov_Slot::Remove_Constraint(Ov_Constraint_Entry* entry) const
{
    record->Remove_Constraint(entry);
}

Ov_Constraint_Entry* Ov_Slot::Add_Dependency(Ov_Constraint* constraint) const
{
    return record->Add_Dependency(constraint);
}

void Ov_Slot::Remove_Dependency(Ov_Constraint_Entry* entry) const
{
    record->Remove_Dependency(entry);
}

bool Ov_Slot::Is_Inherited() const
{
    return (record->flags & Ov_SLOT_INHERITED) != 0;
}

void Ov_Slot::Make_Unshared() const
{
    record->Make_Unshared();
}

void Ov_Slot::Forward_Slot_Event(int event) const
{
    record->Forward_Slot_Event(event);
}

void Ov_Slot::Send_Slot_Event(int event) const
{
    record->Send_Slot_Event(event);
}

std::uint16_t Ov_Slot::Get_Demon_Bits() const
{
    return record->demon_bits;
}

void Ov_Slot::Set_Demon_Bits(std::uint16_t bits) const
{
    // Demons already queued stay queued; the new bits count from the next time demons are queued.
    record->demon_bits = bits;
}

int Ov_Slot::Get_Inherit_Rule() const
{
    return record->inherit_rule;
}

void Ov_Slot::Set_Inherit_Rule(int rule) const
{
    // With an owner, the object makes the change, because its instances must be repaired along
    // with it; a record without one just stores the rule.
    if (record->owner)
        record->owner->Change_Inherit_Rule(record, rule);
    else
        record->inherit_rule = rule;
}

std::uint16_t Ov_Slot::Get_Type_Check() const
{
    return record->type_check;
}

void Ov_Slot::Set_Type_Check(std::uint16_t index) const
{
    // The value already stored is not checked against the new index.
    record->type_check = index;
}

bool Ov_Slot::Get_Read_Only() const
{
    return (record->flags & Ov_SLOT_READ_ONLY) != 0;
}

void Ov_Slot::Set_Read_Only(bool read_only) const
{
    if (read_only)
        record->flags |= Ov_SLOT_READ_ONLY;
    else
        record->flags &= ~Ov_SLOT_READ_ONLY;
}
