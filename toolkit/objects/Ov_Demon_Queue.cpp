#include "objects/Ov_Demon_Queue.h"

#include <bit>
#include <cassert>

#include "objects/Ov_Demon_Queue_internal.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Open_Map.h"
#include "objects/Ov_Recorded_Demon.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Access_Context.h"

// [SECTION] Stale entries
//
// Destroying an object or a slot must not walk the whole queue (a drawing taken down while a
// long queue waits would take n * n steps), so a long queue removes a slot's entries without
// finding them: the slot's queued bits tell how many entries it has waiting, and the queue
// counts them as stale under the slot's address. Entries leave in order, so the stale ones of
// an address come before any entry of a slot made later at that address: the run skips that
// many entries of the address, and the walks that look at every entry anyway drop the stale
// ones first.

struct Ov_Stale_Demon_Counts {
    Ov_Open_Map<const Ov_Slot_Data*, std::uint32_t, Ov_Address_Key_Rules<const Ov_Slot_Data*>> by_slot;
    std::size_t count = 0;
};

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

void Forget_Stale(Ov_Demon_Queue_Data* data)
{
    delete data->stale;
    data->stale = nullptr;
}

// The count of waiting entries: the entries from `first` on, less the stale ones.
[[maybe_unused]] std::size_t Counted_Waiting(const Ov_Demon_Queue_Data* data)
{
    const Ov_Stale_Demon_Counts* stale = data->stale;
    return data->entries.size() - data->first - (stale ? stale->count : 0);
}

// Brings the count of waiting entries up to date.
void Recount(Ov_Demon_Queue_Data* data)
{
    data->waiting = Counted_Waiting(data);
}

// Whether the entry is a stale one, which it then stops being (the run or a walk drops it).
bool Take_If_Stale(Ov_Stale_Demon_Counts& stale, const Ov_Demon_Queue_Entry& entry)
{
    std::uint32_t* count = stale.by_slot.Find(entry.slot);
    if (!count)
        return false;
    if (--*count == 0)
        stale.by_slot.Remove(entry.slot);
    --stale.count;
    return true;
}

// Drops the entries of removed slots from the array, without looking at their slots (which
// may be gone, or made again at the same address). The running entry stays in its place.
void Drop_Ov_Stale_Demon_Counts(Ov_Demon_Queue_Data* data)
{
    Ov_Stale_Demon_Counts* stale = data->stale;
    if (!stale)
        return;
    std::vector<Ov_Demon_Queue_Entry>& entries = data->entries;
    std::size_t kept = data->first;
    for (std::size_t i = data->first; i < entries.size(); ++i)
        if (i == data->running || !Take_If_Stale(*stale, entries[i]))
            entries[kept++] = entries[i];
    entries.resize(kept);
    Forget_Stale(data);
    Recount(data);
}

// When only stale entries are left and no run is going on, the array is emptied with them.
void Drop_If_Only_Stale(Ov_Demon_Queue_Data* data)
{
    if (data->waiting || data->running != Ov_NOT_RUNNING || data->first)
        return;
    data->entries.clear();
    Forget_Stale(data);
}

// [SECTION] Removals

// Takes every waiting entry that matches out of the queue, in order, and hands it to
// take(entry). The running entry is left in its place for the caller to mark.
template <typename Matches, typename Take>
void Take_Entries(Ov_Demon_Queue_Data* data, Matches matches, Take take)
{
    Drop_Ov_Stale_Demon_Counts(data);
    std::vector<Ov_Demon_Queue_Entry>& entries = data->entries;
    std::size_t kept = data->first;
    for (std::size_t i = data->first; i < entries.size(); ++i) {
        if (i != data->running && matches(entries[i]))
            take(entries[i]);
        else
            entries[kept++] = entries[i];
    }
    entries.resize(kept);
    Recount(data);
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
    Forget_Stale(data);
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

namespace {

// Below this many waiting entries, a removal looks at each of them.
constexpr std::size_t Short_Queue = 32;

// Counts the waiting entries of the slot as stale, clearing the slot's bits, without
// looking for them. The running entry of the slot is marked as a walk
// would mark it.
void Make_Entries_Stale(Ov_Demon_Queue_Data* data, Ov_Slot_Data* slot)
{
    if (!slot->queued_demon_bits)
        return;
    if (data->running != Ov_NOT_RUNNING) {
        Ov_Demon_Queue_Entry& running = data->entries[data->running];
        if (!running.removed && running.slot == slot) {
            Clear_Bits(running);
            running.removed = true;
        }
    }
    std::uint16_t bits = slot->queued_demon_bits;
    if (!bits)
        return;
    Clear_Bits(Ov_Demon_Queue_Entry{nullptr, slot, bits, false});
    auto count = static_cast<std::uint32_t>(std::popcount(bits));
    if (!data->stale)
        data->stale = new Ov_Stale_Demon_Counts;
    Ov_Stale_Demon_Counts& stale = *data->stale;
    if (std::uint32_t* counted = stale.by_slot.Find(slot))
        *counted += count;
    else
        stale.by_slot.Set(slot, count);
    stale.count += count;
    Recount(data);
}

// Whether removals may count a slot's entries from its bits rather than find them.
bool Removes_Without_Walking(const Ov_Demon_Queue_Data* data)
{
    return data->waiting >= Short_Queue && !Ov_Slot_Demon_Masks_Seen;
}

}  // namespace

// Removals also work on a queue that was shut down: its entries must not outlive the
// slots they name, which go away during the toolkit's cleanup.
void Ov_Demon_Queue::Remove_Object(Ov_Object_Data* object)
{
    if (!data->Waiting())
        return;
    if (!Removes_Without_Walking(data)) {
        Remove_Entries(data, [object](const Ov_Demon_Queue_Entry& entry) { return entry.slot->owner == object; });
        return;
    }
    // The slots whose owner is the object: its own (with the part slots of its named
    // parts), its owner slot, and the part slots of its parts.
    const Ov_Slot_List& slots = object->Slots();
    for (std::uint32_t i = 0; i < slots.Count(); ++i)
        if (slots.At(i)->owner == object)
            Make_Entries_Stale(data, slots.At(i));
    if (object->owner_slot.owner == object)
        Make_Entries_Stale(data, &object->owner_slot);
    for (Ov_Object_Data* part = object->first_part; part; part = part->next_part)
        if (part->part_slot.owner == object)
            Make_Entries_Stale(data, &part->part_slot);
    Drop_If_Only_Stale(data);
}

void Ov_Demon_Queue::Remove_Slot(Ov_Slot_Data* slot)
{
    if (!data->Waiting())
        return;
    if (!Removes_Without_Walking(data)) {
        Remove_Entries(data, [slot](const Ov_Demon_Queue_Entry& entry) { return entry.slot == slot; });
        return;
    }
    Make_Entries_Stale(data, slot);
    Drop_If_Only_Stale(data);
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

namespace {

// Empties a queue with nothing waiting: the array keeps its room for the next run.
void Drop_Ran_And_Stale(Ov_Demon_Queue_Data* queue)
{
    queue->entries.clear();
    queue->first = 0;
    Forget_Stale(queue);
}

}  // namespace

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
        if (Ov_Stale_Demon_Counts* stale = queue->stale; stale && Take_If_Stale(*stale, entry)) {
            // An entry of a removed slot: skipped, its slot not looked at. It was not
            // counted as waiting, so the count stays.
            if (!stale->count)
                Forget_Stale(queue);
            queue->first = place + 1;
            assert(queue->waiting == Counted_Waiting(queue));
            if (!queue->Waiting())
                Drop_Ran_And_Stale(queue);
            continue;
        }
        queue->running = place;
        entry.procedure(Ov_Slot(entry.slot));
        queue->running = Ov_NOT_RUNNING;
        if (!queue->entries[place].removed)
            Clear_Bits(queue->entries[place]);
        // Every change made to the queue meanwhile kept the count (the entry that ran is
        // counted until now, marked removed or not), so it need not be made again.
        queue->first = place + 1;
        --queue->waiting;
        assert(queue->waiting == Counted_Waiting(queue));
        if (!queue->Waiting())
            Drop_Ran_And_Stale(queue);
    }
    // Entries that ran before the run stopped (the queue shut down) are dropped.
    queue->entries.erase(queue->entries.begin(), queue->entries.begin() + static_cast<std::ptrdiff_t>(queue->first));
    queue->first = 0;
    // A Reset from a demon may have set the counter to 0 already.
    if (queue->prevention_counter)
        --queue->prevention_counter;
}

bool Ov_Enqueue_Recorded_Demon(Ov_Demon_Queue& queue, Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot)
{
    if (slot->queued_demon_bits & bit)
        return true;
    if (!queue.Enqueue(procedure, bit, slot))
        return false;
    slot->queued_demon_bits |= bit;
    return true;
}

std::size_t Ov_Stale_Demon_Entries(const Ov_Demon_Queue_Data* data)
{
    const Ov_Stale_Demon_Counts* stale = data->stale;
    return stale ? stale->count : 0;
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
