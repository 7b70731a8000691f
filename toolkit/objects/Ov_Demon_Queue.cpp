#include "objects/Ov_Demon_Queue.h"

#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Access_Context.h"

namespace {

Ov_Fixed_Size_Pool& Entry_Pool()
{
    // Kept for the whole run: queues release their entries until the very end.
    static Ov_Fixed_Size_Pool* pool = new Ov_Fixed_Size_Pool(sizeof(Ov_Demon_Queue_Entry));
    return *pool;
}

// Clears what the entry recorded: its bit in the slot's queued bits and in the activity
// word of the slot's object.
void Clear_Bits(const Ov_Demon_Queue_Entry* entry)
{
    Ov_Slot_Data* slot = entry->slot;
    slot->queued_demon_bits &= static_cast<std::uint16_t>(~entry->bit);
    if (slot->owner)
        slot->owner->activity &= static_cast<std::uint16_t>(~(entry->bit & Ov_QUEUED_DEMON_BITS));
}

void Release(Ov_Demon_Queue_Data* data);

// Takes every entry that matches out of the queue and hands it to take(entry).
template <typename Matches, typename Take>
void Take_Entries(Ov_Demon_Queue_Data* data, Matches matches, Take take)
{
    Ov_Demon_Queue_Entry* previous = nullptr;
    Ov_Demon_Queue_Entry* entry = data->first;
    while (entry) {
        Ov_Demon_Queue_Entry* next = entry->next;
        if (!matches(entry)) {
            previous = entry;
            entry = next;
            continue;
        }
        (previous ? previous->next : data->first) = next;
        if (data->last == entry)
            data->last = previous;
        take(entry);
        entry = next;
    }
}

// Takes every entry that matches out of the queue, clearing its bits. The running entry is
// only marked: the run that called its demon frees it when the call returns.
template <typename Matches>
void Remove_Entries(Ov_Demon_Queue_Data* data, Matches matches)
{
    Take_Entries(data, matches, [data](Ov_Demon_Queue_Entry* entry) {
        Clear_Bits(entry);
        if (entry == data->running)
            entry->removed = true;
        else
            Entry_Pool().Free(entry);
    });
}

void Release(Ov_Demon_Queue_Data* data)
{
    if (--data->reference_count > 0)
        return;
    Remove_Entries(data, [](const Ov_Demon_Queue_Entry*) { return true; });
    delete data;
}

}  // namespace

Ov_Demon_Queue::Ov_Demon_Queue() : data(new Ov_Demon_Queue_Data) {}

Ov_Demon_Queue::Ov_Demon_Queue(const Ov_Demon_Queue& other) : data(other.data)
{
    ++data->reference_count;
}

Ov_Demon_Queue& Ov_Demon_Queue::operator=(const Ov_Demon_Queue& other)
{
    Ov_Demon_Queue_Data* shared = other.data;
    ++shared->reference_count;
    Release(data);
    data = shared;
    return *this;
}

Ov_Demon_Queue::~Ov_Demon_Queue()
{
    Release(data);
}

bool Ov_Demon_Queue::Enqueue(Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot)
{
    if (!procedure || !data->active)
        return false;
    auto* entry = static_cast<Ov_Demon_Queue_Entry*>(Entry_Pool().Allocate());
    *entry = Ov_Demon_Queue_Entry{procedure, slot, bit, false, nullptr};
    (data->last ? data->last->next : data->first) = entry;
    data->last = entry;
    return true;
}

// Removals also work on a queue that was shut down: its entries must not outlive the
// slots they name, which go away during the toolkit's cleanup.
void Ov_Demon_Queue::Remove_Object(Ov_Object_Data* object)
{
    if (!data->first)
        return;
    Remove_Entries(data, [object](const Ov_Demon_Queue_Entry* entry) { return entry->slot->owner == object; });
}

void Ov_Demon_Queue::Remove_Slot(Ov_Slot_Data* slot)
{
    if (!data->first)
        return;
    Remove_Entries(data, [slot](const Ov_Demon_Queue_Entry* entry) { return entry->slot == slot; });
}

void Ov_Demon_Queue::Move_Object(Ov_Object_Data* object, const Ov_Demon_Queue& to)
{
    if (!data->first || to.data == data)
        return;
    if (!to.data->active) {
        Remove_Object(object);
        return;
    }
    Ov_Demon_Queue_Data* target = to.data;
    Take_Entries(
        data,
        [this, object](const Ov_Demon_Queue_Entry* entry) {
            return entry->slot->owner == object && entry != data->running;
        },
        [target](Ov_Demon_Queue_Entry* entry) {
            entry->next = nullptr;
            (target->last ? target->last->next : target->first) = entry;
            target->last = entry;
        });
}

void Ov_Demon_Queue::Invoke()
{
    if (data->prevention_counter || !data->active)
        return;
    // A demon may drop the last other handle of the queue; this one keeps it alive.
    Ov_Demon_Queue keep(*this);
    Ov_Demon_Queue_Data* queue = keep.data;
    ++queue->prevention_counter;
    Ov_Context_Scope context(&Ov_Default_Context);
    while (Ov_Demon_Queue_Entry* entry = queue->first) {
        if (!queue->active)
            break;
        // The entry stays first while its demon runs, so that its bits keep it from being
        // queued again; a removal meanwhile unlinks it and marks it instead of freeing it.
        queue->running = entry;
        entry->procedure(Ov_Slot(entry->slot));
        queue->running = nullptr;
        if (!entry->removed) {
            queue->first = entry->next;
            if (!queue->first)
                queue->last = nullptr;
            Clear_Bits(entry);
        }
        Entry_Pool().Free(entry);
    }
    // A Reset from a demon may have set the counter to 0 already.
    if (queue->prevention_counter)
        --queue->prevention_counter;
}

void Ov_Demon_Queue::Release_Invoke()
{
    if (data->prevention_counter)
        --data->prevention_counter;
}

void Ov_Demon_Queue::Reset()
{
    if (!data->active)
        return;
    Remove_Entries(data, [](const Ov_Demon_Queue_Entry*) { return true; });
    data->prevention_counter = 0;
}
