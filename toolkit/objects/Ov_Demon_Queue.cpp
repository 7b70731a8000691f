#include "objects/Ov_Demon_Queue.h"

#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Access_Context.h"

namespace {

// Clears what the entry recorded: its bit in the slot's queued bits and in the activity
// word of the slot's object.
void Clear_Bits(const Ov_Demon_Queue_Entry& entry)
{
    Ov_Slot_Data* slot = entry.slot;
    slot->queued_demon_bits &= static_cast<std::uint16_t>(~entry.bit);
    if (slot->owner)
        slot->owner->activity &= static_cast<std::uint16_t>(~(entry.bit & Ov_QUEUED_DEMON_BITS));
}

// Takes every waiting entry that matches out of the queue, in order, and hands it to
// take(entry). The running entry is left in its place for the caller to mark.
template <typename Matches, typename Take>
void Take_Entries(Ov_Demon_Queue_Data* data, Matches matches, Take take)
{
    std::vector<Ov_Demon_Queue_Entry>& entries = data->entries;
    std::size_t kept = data->first;
    for (std::size_t i = data->first; i < entries.size(); ++i) {
        if (i != data->running && matches(entries[i]))
            take(entries[i]);
        else
            entries[kept++] = entries[i];
    }
    entries.resize(kept);
    data->waiting = entries.size() - data->first;
}

// Takes every waiting entry that matches out of the queue, clearing its bits. The running
// entry is only marked: the run that called its demon drops it when the call returns.
template <typename Matches>
void Remove_Entries(Ov_Demon_Queue_Data* data, Matches matches)
{
    if (data->running != Ov_NOT_RUNNING) {
        Ov_Demon_Queue_Entry& running = data->entries[data->running];
        if (!running.removed && matches(running)) {
            Clear_Bits(running);
            running.removed = true;
        }
    }
    Take_Entries(data, matches, [](const Ov_Demon_Queue_Entry& entry) { Clear_Bits(entry); });
}

void Release(Ov_Demon_Queue_Data* data)
{
    if (--data->reference_count > 0)
        return;
    Remove_Entries(data, [](const Ov_Demon_Queue_Entry&) { return true; });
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

// Removals also work on a queue that was shut down: its entries must not outlive the
// slots they name, which go away during the toolkit's cleanup.
void Ov_Demon_Queue::Remove_Object(Ov_Object_Data* object)
{
    if (!data->Waiting())
        return;
    Remove_Entries(data, [object](const Ov_Demon_Queue_Entry& entry) { return entry.slot->owner == object; });
}

void Ov_Demon_Queue::Remove_Slot(Ov_Slot_Data* slot)
{
    if (!data->Waiting())
        return;
    Remove_Entries(data, [slot](const Ov_Demon_Queue_Entry& entry) { return entry.slot == slot; });
}

void Ov_Demon_Queue::Move_Object(Ov_Object_Data* object, const Ov_Demon_Queue& to)
{
    if (!data->Waiting() || to.data == data)
        return;
    if (!to.data->active) {
        Remove_Object(object);
        return;
    }
    Ov_Demon_Queue_Data* target = to.data;
    Take_Entries(
        data, [object](const Ov_Demon_Queue_Entry& entry) { return entry.slot->owner == object; },
        [target](const Ov_Demon_Queue_Entry& entry) {
            target->entries.push_back(entry);
            ++target->waiting;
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
    while (queue->Waiting()) {
        if (!queue->active)
            break;
        // The entry stays in its place while its demon runs, so that its bits keep it from
        // being queued again; a removal meanwhile marks it instead of taking it out. The
        // call works on a copy: entries queued meanwhile may move the array.
        std::size_t place = queue->first;
        Ov_Demon_Queue_Entry entry = queue->entries[place];
        queue->running = place;
        entry.procedure(Ov_Slot(entry.slot));
        queue->running = Ov_NOT_RUNNING;
        if (!queue->entries[place].removed)
            Clear_Bits(queue->entries[place]);
        queue->first = place + 1;
        queue->waiting = queue->entries.size() - queue->first;
        if (!queue->Waiting()) {
            // Emptied: the array keeps its room for the next run.
            queue->entries.clear();
            queue->first = 0;
        }
    }
    // Entries that ran before the run stopped (the queue shut down) are dropped.
    queue->entries.erase(queue->entries.begin(), queue->entries.begin() + static_cast<std::ptrdiff_t>(queue->first));
    queue->first = 0;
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
    Remove_Entries(data, [](const Ov_Demon_Queue_Entry&) { return true; });
    data->prevention_counter = 0;
}
