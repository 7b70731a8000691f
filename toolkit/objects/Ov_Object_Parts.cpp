#include <iostream>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Errors.h"

// Parts and owners: the part-whole tree beside the prototype tree. An owner's part list
// runs newest first and holds one reference to each part; the part's owner slot names
// the owner and its part slot carries the part key (0 unnamed, 2 unnamed and not
// instanced, any other key a named part whose slot is also in the owner's slot list).

namespace {

// The value of an object, or of the null object, as the dependents of the owner and part
// slots are told it.
Ov_Value Object_Value(Ov_Object_Data* record)
{
    if (!record)
        return Ov_Value(0, Ov_OBJECT_TAG);
    return Ov_Value(record->Add_Reference());
}

// Calls a part demon of the object's demon set when the object's demons are active and
// the demon is set.
void Call_Part_Demon(Ov_Object_Data* object, Ov_Part_Demon Ov_Demon_Set_Data::*demon, const Ov_Object& self,
                     const Ov_Object& old_other, const Ov_Object& new_other)
{
    if (object->Demons_Active() && object->demon_set && object->demon_set->*demon)
        (object->demon_set->*demon)(self, old_other, new_other);
}

}  // namespace

void Ov_Object_Data::Link_Part(Ov_Object_Data* part, Ov_Slot_Key key)
{
    part->next_part = first_part;
    part->previous_part = nullptr;
    if (first_part)
        first_part->previous_part = part;
    first_part = part;
    part->in_part_list = true;
    Ov_Overwrite_Value(part->owner_slot.value, reinterpret_cast<std::uintptr_t>(this), Ov_OBJECT_TAG);
    part->part_slot.owner = this;
    part->part_slot.key = key;
    if (key != NO_SLOT && key != NO_INHERIT)
        slots.Append(&part->part_slot, key);
}

void Ov_Object_Data::Unlink_From_Owner_List()
{
    Ov_Object_Data* owner = Owner();
    if (!in_part_list || !owner)
        return;
    if (previous_part)
        previous_part->next_part = next_part;
    else
        owner->first_part = next_part;
    if (next_part)
        next_part->previous_part = previous_part;
    next_part = previous_part = nullptr;
    in_part_list = false;
}

std::vector<Ov_Object> Ov_Object_Data::Parts() const
{
    std::vector<Ov_Object> parts;
    for (Ov_Object_Data* part = first_part; part; part = part->next_part)
        parts.push_back(Ov_Object::Of(part));
    return parts;
}

std::vector<Ov_Object> Ov_Object_Data::Take_Parts()
{
    std::vector<Ov_Object> parts;
    Ov_Object_Data* part = first_part;
    first_part = nullptr;
    while (part) {
        Ov_Object_Data* next = part->next_part;
        part->next_part = part->previous_part = nullptr;
        part->in_part_list = false;
        parts.emplace_back(part);  // takes over the owner's reference
        part = next;
    }
    return parts;
}

namespace {

// Whether the part may join the owner. Nothing joins when either is doomed: a demon run
// during a destruction could otherwise leave a part that is being destroyed inside a live
// owner, or a live part inside an owner whose parts were already destroyed.
bool May_Join(const Ov_Object_Data* owner, const Ov_Object_Data* part)
{
    return part && !part->Is_Doomed() && !owner->Is_Doomed();
}

}  // namespace

void Ov_Object_Data::Attach_Part(Ov_Object_Data* part, bool inherit)
{
    if (!May_Join(this, part))
        return;
    if (Ov_Object_Data* current = part->Owner()) {
        // A part belongs to one owner only.
        std::cerr << "** Attempted to add object, " << Ov_Object::Of(part) << ", to another owner " << Ov_Object::Of(this)
                  << "." << std::endl;
        std::cerr << "** Object's owner is " << Ov_Object::Of(current) << "." << std::endl;
        Ov_Object_Abort(Ov_Object::Of(part), NO_SLOT);
    }
    Link_Part(static_cast<Ov_Object_Data*>(part->Add_Reference()), inherit ? NO_SLOT : NO_INHERIT);
    Announce_Attached(part);
}

void Ov_Object_Data::Attach_Named_Part(Ov_Slot_Key key, Ov_Object_Data* part, int flags)
{
    if (!May_Join(this, part))
        return;
    Ov_Object self = Ov_Object::Of(this);
    Ov_Object old_part;
    Ov_Slot_Data* slot = Find_Slot(key);
    if (slot && slot->value.Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG) {
        if (!(slot->flags & Ov_SLOT_PART)) {
            if (!(flags & Ov_SET_MAY_EXIST))
                std::cerr << "** Add_Part can only be called with slots that are not already in the object.  But Object "
                          << Ov_Object::Of(slot->owner) << " already has slot " << key << ".\n";
        } else {
            if (!(flags & Ov_SET_MAY_EXIST))
                Ov_Slot_Message("Add_Part called on part slot which is already there.  Use Set_Part instead", self, key);
            // Only a part of this object's is replaced: a prototype's part seen through
            // the chain stays where it is.
            if (slot->owner == this)
                old_part = Ov_Object::Of(static_cast<Ov_Object_Data*>(slot->value.Payload_Wrapper()));
        }
    }
    if (Ov_Object_Data* current = part->Owner()) {
        std::cerr << "** Attempted to add object, " << Ov_Object::Of(part) << ", to object, " << self
                  << ", when it already has owner, " << Ov_Object::Of(current) << "." << std::endl;
        Ov_Object_Abort(Ov_Object::Of(part), NO_SLOT);
    }
    if (slot)
        Remove_Slot(key);
    Link_Part(static_cast<Ov_Object_Data*>(part->Add_Reference()), key);
    Announce_Attached(part);
    if (old_part.Is_Valid())
        old_part.Destroy();
}

void Ov_Object_Data::Set_Part(Ov_Slot_Key key, Ov_Object_Data* part, int flags)
{
    if (!May_Join(this, part))
        return;
    Ov_Slot_Data* slot = Find_Slot(key);
    bool missing = !slot || slot->value.Get_Tag() == Ov_MISSING_SLOT_ERROR_TAG;
    if (slot && !(slot->flags & Ov_SLOT_PART))
        Remove_Slot(key);
    if (missing && !(flags & Ov_SET_MAY_CREATE))
        Ov_Slot_Message("Set_Part called on slot which is not there.  Use Add_Slot instead", Ov_Object::Of(this), key);
    Attach_Named_Part(key, part, flags | Ov_SET_MAY_EXIST);
}

void Ov_Object_Data::Announce_Attached(Ov_Object_Data* part)
{
    Ov_Object self = Ov_Object::Of(this);
    Ov_Object new_part = Ov_Object::Of(part);
    {
        Ov_Prevent_Invoke_Guard prevent(queue);
        Ov_Context_Scope context(&Ov_Default_Context);
        Call_Part_Demon(this, &Ov_Demon_Set_Data::owner_side_demon, self, Ov_Null_Object, new_part);
        Call_Part_Demon(part, &Ov_Demon_Set_Data::part_side_demon, new_part, Ov_Null_Object, self);
    }
    Ov_Value no_object(0, Ov_OBJECT_TAG);
    part->owner_slot.Tell_Changed(nullptr, no_object, Object_Value(this));
    part->part_slot.Tell_Changed(nullptr, no_object, Object_Value(part));
}

void Ov_Object_Data::Detach_From_Owner()
{
    Ov_Object_Data* owner = Owner();
    if (!owner)
        return;
    // Both stay alive until the demons have run, whatever the demons drop.
    Ov_Object self = Ov_Object::Of(this);
    Ov_Object old_owner = Ov_Object::Of(owner);
    bool owner_held_reference = in_part_list;
    Unlink_From_Owner_List();
    Ov_Overwrite_Value(owner_slot.value, 0, Ov_OBJECT_TAG);
    part_slot.owner = nullptr;
    if (part_slot.key != NO_SLOT) {
        // An Add_Part under the same key may have taken the slot out already.
        std::int32_t index = owner->slots.Index_Of_Slot(&part_slot);
        if (index >= 0)
            owner->slots.Delete(static_cast<std::uint32_t>(index));
        part_slot.key = NO_SLOT;
    }
    Ov_Value no_object(0, Ov_OBJECT_TAG);
    owner_slot.Tell_Changed(nullptr, Object_Value(owner), no_object);
    part_slot.Tell_Changed(nullptr, Object_Value(this), no_object);
    {
        Ov_Prevent_Invoke_Guard prevent(queue);
        Ov_Context_Scope context(&Ov_Default_Context);
        Call_Part_Demon(this, &Ov_Demon_Set_Data::part_side_demon, self, old_owner, Ov_Null_Object);
        Call_Part_Demon(owner, &Ov_Demon_Set_Data::owner_side_demon, old_owner, self, Ov_Null_Object);
    }
    if (owner_held_reference)
        Drop_Reference();
}
