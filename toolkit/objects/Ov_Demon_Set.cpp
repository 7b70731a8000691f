/*
 * Keeps demon sets as reference-counted records that several handles can share. Copying or
 * assigning a handle only adjusts the count, so a setter called through one handle changes the set
 * for every handle on that record; Copy gives a separate record to change alone. The getters and
 * setters use the record without checking it, so they need a handle for which Is_Valid is true.
 */
#include "objects/Ov_Demon_Set.h"

#include "objects/Ov_Demon_Queue_internal.h"

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Data.h"

void Ov_Validate_Slot_Demon(Ov_Slot slot)
{
    // The record's own Validate, called directly: the demon queue runs this once for every
    // slot an update invalidates.
    if (Ov_Slot_Data* record = slot.Get_Data())
        record->Validate();
}

namespace {

void Remove_Bit(Ov_Slot_Demon_List& list, std::uint16_t bit)
{
    // Packs the kept entries forward in their order, then blanks the tail: removing bit 1 from
    // bits 1, 2, 1, 4 leaves 2, 4 and count 2. The match is on the whole bit value, so removing 1
    // leaves an entry with mask 3.
    int kept = 0;
    for (int i = 0; i < list.count; ++i)
        if (list.entries[i].bit != bit)
            list.entries[kept++] = list.entries[i];
    for (int i = kept; i < list.count; ++i)
        list.entries[i] = Ov_Slot_Demon_Entry{};
    list.count = static_cast<std::uint16_t>(kept);
}

void Append(Ov_Slot_Demon_List& list, const Ov_Slot_Demon_Entry& entry)
{
    // A sixth entry would have no place: stop rather than write past the list.
    if (list.count == Ov_Slot_Demon_List::Capacity)
        Ov_Fatal_Error("** Set_Slot_Demon: a slot demon list holds at most 5 demons.");
    list.entries[list.count++] = entry;
}

}  // namespace

Ov_Demon_Set::Ov_Demon_Set() : data(new Ov_Demon_Set_Data)
{
    data->invalidate_list.entries[0] = Ov_Slot_Demon_Entry{Ov_Validate_Slot_Demon, 0, 1};
    data->invalidate_list.count = 1;
}

Ov_Demon_Set::Ov_Demon_Set(const Ov_Demon_Set& other) : data(other.data)
{
    if (data)
        data->Add_Reference();
}

Ov_Demon_Set& Ov_Demon_Set::operator=(const Ov_Demon_Set& other)
{
    Ov_Demon_Set_Data* shared = other.data;
    // Adding before dropping keeps the record alive when a handle with the last reference is
    // assigned to itself.
    if (shared)
        shared->Add_Reference();
    if (data)
        data->Drop_Reference();
    data = shared;
    return *this;
}

Ov_Demon_Set::~Ov_Demon_Set()
{
    if (data)
        data->Drop_Reference();
}

Ov_Demon_Set Ov_Demon_Set::Copy() const
{
    if (!data)
        return Ov_Demon_Set(nullptr);
    auto* copy = new Ov_Demon_Set_Data(*data);
    // The record's copy brought the old count along; the new record has one owner, the handle
    // returned below.
    copy->reference_count = 1;
    return Ov_Demon_Set(copy);
}

Ov_Object_Demon Ov_Demon_Set::Get_Object_Demon(int kind) const
{
    switch (kind) {
    case Ov_CREATE_DEMON:
        return data->create_demon;
    case Ov_COPY_DEMON:
        return data->copy_demon;
    case Ov_DESTROY_DEMON:
        return data->destroy_demon;
    default:
        return nullptr;
    }
}

void Ov_Demon_Set::Set_Object_Demon(int kind, Ov_Object_Demon procedure)
{
    switch (kind) {
    case Ov_CREATE_DEMON:
        data->create_demon = procedure;
        break;
    case Ov_COPY_DEMON:
        data->copy_demon = procedure;
        break;
    case Ov_DESTROY_DEMON:
        data->destroy_demon = procedure;
        break;
    default:
        break;
    }
}

void Ov_Demon_Set::Set_Part_Demon(int kind, Ov_Part_Demon procedure)
{
    if (kind == Ov_OWNER_SIDE_PART_DEMON)
        data->owner_side_demon = procedure;
    else if (kind == Ov_PART_SIDE_PART_DEMON)
        data->part_side_demon = procedure;
}

bool Ov_Slot_Demon_Masks_Seen = false;

void Ov_Demon_Set::Set_Slot_Demon(std::uint16_t bit, Ov_Slot_Demon procedure, int flags)
{
    // Clearing the lowest set bit leaves something only for a mask of several bits: 6 & 5 is 4,
    // but 4 & 3 is 0.
    if (bit & (bit - 1))
        Ov_Slot_Demon_Masks_Seen = true;
    // Removing first frees the place of a replaced entry in a full list. With neither list flag
    // set, the call only removes.
    Remove_Bit(data->change_list, bit);
    Remove_Bit(data->invalidate_list, bit);
    Ov_Slot_Demon_Entry entry{procedure, static_cast<std::uint16_t>(flags & Ov_DEMON_ONCE_PER_OBJECT), bit};
    if (flags & Ov_DEMON_ON_CHANGE)
        Append(data->change_list, entry);
    if (flags & Ov_DEMON_ON_INVALIDATE)
        Append(data->invalidate_list, entry);
}

void Ov_Demon_Set::Set_Type_Check(std::uint16_t index, Ov_Type_Check procedure)
{
    if (index == 0)
        return;
    // Index 3 on an empty table makes three null entries and fills the last; a smaller index never
    // shrinks the table.
    if (data->type_checks.size() < index)
        data->type_checks.resize(index, nullptr);
    data->type_checks[index - 1] = procedure;
}
