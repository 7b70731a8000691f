#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Data.h"

// Making objects: instancing a prototype and copying an object, at the record level. The
// demons, validation and announcements that follow are Ov_Object's (Ov_Object.cpp).

namespace {

// A new own slot of `object` mirroring `source`: same key, value (a reference added for a
// counted payload), type check and demon bits.
Ov_Slot_Data* Mirror_Slot(Ov_Object_Data* object, const Ov_Slot_Data* source)
{
    Ov_Slot_Data* slot = Ov_Slot_Data::New(object, source->key);
    slot->value = source->value;
    slot->type_check = source->type_check;
    slot->demon_bits = source->demon_bits;
    return slot;
}

}  // namespace

Ov_Object_Data* Ov_Object_Data::Create(Ov_Object_Data* prototype, const char* name)
{
    Ov_Object_Data* object = New_Instance_Record(prototype, name, prototype);
    {
        Ov_Prevent_Invoke_Guard prevent(prototype->queue);
        Ov_Context_Scope context(&Ov_Default_Context);
        // Validation and the constraints' Create may call out; the index is checked
        // against the list as it is at each step.
        for (std::uint32_t i = 0; i < prototype->slots.Count(); ++i) {
            Ov_Slot_Data* source = prototype->slots.At(i);
            if ((source->flags & Ov_SLOT_PART) || (source->inherit_rule != 1 && source->inherit_rule != 2))
                continue;
            if (!source->constraints && !(source->demon_bits & prototype->demon_mask)) {
                // The instance reads the slot through the chain.
                source->flags |= Ov_SLOT_PROPAGATE;
                continue;
            }
            if (!source->Validate())
                continue;
            Ov_Slot_Data* slot = Mirror_Slot(object, source);
            slot->flags = source->flags & Ov_SLOT_COPIED_FLAGS;
            for (Ov_Constraint_Entry* entry = source->constraints; entry; entry = entry->link_b)
                if (Ov_Constraint* instanced = entry->item->Create(Ov_Slot(source), Ov_Slot(slot)))
                    slot->Add_Constraint(instanced);
            if (source->inherit_rule == 2) {
                slot->flags |= Ov_SLOT_INVALID;
                slot->inherit_rule = 2;
            } else {
                source->flags |= Ov_SLOT_PROPAGATE;
                slot->flags |= Ov_SLOT_INVALID | Ov_SLOT_INHERITED;
                slot->inherit_rule = 1;
            }
            object->slots.Append(slot, slot->key);
        }
    }
    // The instance's parts, pushed at the head one after the other, run in the opposite
    // order from the prototype's.
    for (const Ov_Object& part : prototype->Parts()) {
        Ov_Object_Data* source = part.Get_Data();
        if (source->Part_Key() != NO_INHERIT)
            object->Link_Part(Create(source, nullptr), source->Part_Key());
    }
    return object;
}

Ov_Object_Data* Ov_Object_Data::Copy(const char* name)
{
    return Copy_Record(name, true);
}

Ov_Object_Data* Ov_Object_Data::Copy_Without_Constraints(const char* name)
{
    return Copy_Record(name, false);
}

Ov_Object_Data* Ov_Object_Data::Copy_Record(const char* name, bool with_constraints)
{
    // A copy is a sibling: instanced from this object's prototype and named after it. A
    // root has no prototype; its copy is another root with its settings.
    Ov_Object_Data* copy = New_Instance_Record(prototype, name, prototype ? prototype : this);
    {
        Ov_Prevent_Invoke_Guard prevent(queue);
        Ov_Context_Scope context(&Ov_Default_Context);
        for (std::uint32_t i = 0; i < slots.Count(); ++i) {
            Ov_Slot_Data* source = slots.At(i);
            if ((source->flags & Ov_SLOT_PART) || (with_constraints && source->inherit_rule == 0))
                continue;
            if (!source->Validate())
                continue;
            Ov_Slot_Data* slot = Mirror_Slot(copy, source);
            slot->inherit_rule = source->inherit_rule;
            slot->flags = source->flags & ~Ov_SLOT_PROPAGATE;
            if (with_constraints) {
                slot->flags |= Ov_SLOT_INVALID;
                for (Ov_Constraint_Entry* entry = source->constraints; entry; entry = entry->link_b)
                    if (Ov_Constraint* copied = entry->item->Copy(Ov_Slot(source), Ov_Slot(slot)))
                        slot->Add_Constraint(copied);
            }
            copy->slots.Append(slot, slot->key);
        }
    }
    Ov_Value no_object(0, Ov_OBJECT_TAG);
    for (const Ov_Object& part : Parts()) {
        Ov_Object_Data* source = part.Get_Data();
        if (source->Part_Key() == NO_INHERIT)
            continue;
        Ov_Object_Data* part_copy = source->Copy_Record(nullptr, with_constraints);
        copy->Link_Part(part_copy, source->Part_Key());
        part_copy->owner_slot.Tell_Changed(nullptr, no_object, Ov_Value(copy->Add_Reference()));
    }
    // A copy of a copy has SOURCE_OF_COPY among the slots it copied; it names the object
    // copied last.
    copy->Set(SOURCE_OF_COPY, Ov_Value(Add_Reference()), Ov_SET_MAY_CREATE | Ov_SET_MAY_EXIST);
    return copy;
}
