#pragma once

// Ov_Demon_Queue: the shared queue of slot demons waiting to run, first in, first out. A
// change or invalidation of a watched slot queues the demon with the slot (Ov_Slot_Data.h);
// the queue runs when it is invoked: by every Get on an object whose demons are active, by
// the update cycle and by the toolkit's initialization. Objects share their prototype's
// queue (reference counted) unless given another.
//
// What is queued is also recorded in bits, so that a demon is queued at most once per
// slot (the slot's queued bits) or once per object (the low 15 bits of the object's
// activity word) before it runs.
//
// The entries sit in an array that keeps its room: every formula update queues the
// validation of each slot it invalidates, and queueing takes no memory once the array has
// grown to the longest queue. Entries that ran stay at the front until the queue empties.
//
// A demon may do anything, including destroying its own slot or object and queueing more
// demons: removals take entries out of the array, and the entry that is running is only
// marked, so that its place stays where the run looks for it until its call returns.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "objects/Ov_Demon_Set.h"

class Ov_Object_Data;
class Ov_Slot_Data;

struct Ov_Demon_Queue_Entry {
    Ov_Slot_Demon procedure;
    Ov_Slot_Data* slot;
    std::uint16_t bit;
    bool removed;  // taken out of the queue while running; dropped when the run returns
};

inline constexpr std::size_t Ov_NOT_RUNNING = static_cast<std::size_t>(-1);

// The entries of removed slots that a long queue still holds, counted per slot address
// (Ov_Demon_Queue.cpp).
struct Ov_Stale_Demon_Counts;

struct Ov_Demon_Queue_Data {
    std::int32_t reference_count = 1;
    std::vector<Ov_Demon_Queue_Entry> entries;  // the waiting ones from `first` on, some stale
    std::size_t first = 0;
    std::uint16_t prevention_counter = 0;
    bool active = true;
    std::size_t running = Ov_NOT_RUNNING;  // the place of the entry whose demon is being called
    // entries.size() - first, less the stale entries: kept for the check every read makes.
    std::size_t waiting = 0;
    // The stale entries: those of slots removed without walking the queue, which the run
    // skips. Owned; null while there are none.
    Ov_Stale_Demon_Counts* stale = nullptr;

    bool Waiting() const { return waiting != 0; }
};

class Ov_Demon_Queue {
public:
    // A new queue: no entries, counter 0, active.
    Ov_Demon_Queue();
    Ov_Demon_Queue(const Ov_Demon_Queue& other);
    Ov_Demon_Queue& operator=(const Ov_Demon_Queue& other);
    // The last handle frees the remaining entries, clearing their bits.
    ~Ov_Demon_Queue();

    // Appends an entry; nothing (and false) when there is no procedure or the queue is
    // not active. Inline: every invalidation of a watched slot queues one.
    bool Enqueue(Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot)
    {
        if (!procedure || !data->active)
            return false;
        data->entries.push_back(Ov_Demon_Queue_Entry{procedure, slot, bit, false});
        ++data->waiting;
        return true;
    }
    // Removes every entry of a slot of the object / of the slot, clearing their bits.
    void Remove_Object(Ov_Object_Data* object);
    void Remove_Slot(Ov_Slot_Data* slot);
    // Moves the entries of the object's slots, in their order, to the end of another
    // queue (an object given another queue takes its waiting demons along); a queue that
    // was shut down takes none, and they are removed. The entry running stays.
    void Move_Object(Ov_Object_Data* object, const Ov_Demon_Queue& to);
    // Whether nothing is queued.
    bool Empty() const { return !data->Waiting(); }
    // Runs the queued demons in order, under the default context, unless invocation is
    // prevented or the queue was shut down. Demons queued meanwhile run in the same run.
    void Invoke();
    // Invoke, when anything is queued and invocation is not prevented: the check every
    // read makes. Reads made by the demons of a run (a formula validated by the queue
    // reading other slots) find the run's own prevention here, without a call.
    void Invoke_If_Pending()
    {
        if (data->Waiting() && !data->prevention_counter)
            Invoke();
    }
    // Nests a prevention of Invoke / releases one.
    void Prevent_Invoke() { ++data->prevention_counter; }
    void Release_Invoke();
    // Stops the queue for good: later Enqueue and Invoke do nothing.
    void Shutdown() { data->active = false; }
    // On an active queue, frees every entry (clearing its bits) and sets the counter to 0.
    void Reset();

    Ov_Demon_Queue_Data* Get_Data() const { return data; }  // the record, borrowed
    bool operator==(const Ov_Demon_Queue& other) const { return data == other.data; }

private:
    Ov_Demon_Queue_Data* data;
};

// Prevents invocation of a queue for the life of the guard.
class Ov_Prevent_Invoke_Guard {
public:
    explicit Ov_Prevent_Invoke_Guard(const Ov_Demon_Queue& prevented) : queue(prevented) { queue.Prevent_Invoke(); }
    ~Ov_Prevent_Invoke_Guard() { queue.Release_Invoke(); }
    Ov_Prevent_Invoke_Guard(const Ov_Prevent_Invoke_Guard&) = delete;
    Ov_Prevent_Invoke_Guard& operator=(const Ov_Prevent_Invoke_Guard&) = delete;

private:
    Ov_Demon_Queue queue;  // a handle of its own, so the queue outlives the guard's scope
};
