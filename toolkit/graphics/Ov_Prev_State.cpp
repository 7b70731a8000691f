#include "graphics/Ov_Prev_State.h"

#include <iostream>

#include "graphics/Ov_Crash_Guard_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"

bool Ov_Graphics_Shutting_Down = false;

namespace {

// The invalidation queue: records linked through their next and previous fields, newest
// first. Doubly linked, so that a record leaves it at once wherever it stands: closing a
// document destroys every object before the next update, each taking its record off.
Ov_Prev_State* queue_head = nullptr;

}  // namespace

Ov_Prev_State::Ov_Prev_State(const Ov_Object& object, const Ov_Object& owner, bool visible, int left, int top,
                             int width, int height)
    : owner(owner),
      visible(visible),
      left(Ov_Clamped_Coordinate(left)),
      top(Ov_Clamped_Coordinate(top)),
      width(Ov_Clamped_Coordinate(width)),
      height(Ov_Clamped_Coordinate(height)),
      object(object)
{
    ++generation;
}

Ov_Prev_State* Ov_Prev_State::Of(const Ov_Object& object)
{
    const Ov_Value& value = Ov_Quiet_Value(object, Ov_PREV_STATE);
    if (value.Get_Tag() != Ov_VOID_POINTER_TAG)
        return nullptr;
    return static_cast<Ov_Prev_State*>(value.Payload_Pointer());
}

void Ov_Prev_State::Mark(std::uint8_t bits)
{
    if (!queued) {
        queued = true;
        next = queue_head;
        previous = nullptr;
        if (queue_head)
            queue_head->previous = this;
        queue_head = this;
    }
    changed |= bits;
}

void Ov_Prev_State::Remember_Current_State()
{
    owner = Ov_Quiet_Owner(object);
    const bool was_visible = visible;
    const std::int32_t was[] = {left, top, width, height};
    visible = Ov_Quiet_Bool(object, Ov_VISIBLE);
    // Kept in the range the drawing computes with, so the areas reported up the owners add up.
    left = Ov_Clamped_Coordinate(Ov_Quiet_Int(object, Ov_LEFT));
    top = Ov_Clamped_Coordinate(Ov_Quiet_Int(object, Ov_TOP));
    width = Ov_Clamped_Coordinate(Ov_Quiet_Int(object, Ov_WIDTH));
    height = Ov_Clamped_Coordinate(Ov_Quiet_Int(object, Ov_HEIGHT));
    if (visible != was_visible || left != was[0] || top != was[1] || width != was[2] || height != was[3])
        ++area_changes;
}

bool Ov_Prev_State::Flush()
{
    // The invalid methods called below belong to the owners and may do anything, even
    // destroy this object: its destroy demon then only marks the record released, and it
    // is deleted here once the reports are done. The record is off the queue while it is
    // flushed, so a change made meanwhile queues it again rather than being lost.
    flushing = true;
    queued = false;
    Ov_Object reported = owner;
    if (reported.Is_Valid() && visible)
        Ov_Invalidate_Part(reported, object, left, top, width, height);
    if (changed && !released && object.Is_Valid() && !Ov_Graphics_Shutting_Down) {
        changed = 0;
        Remember_Current_State();
        reported = owner;
        if (reported.Is_Valid() && visible)
            Ov_Invalidate_Part(reported, object, left, top, width, height);
    }
    flushing = false;
    if (released) {
        Take_Off_Queue();
        delete this;
        return false;
    }
    return true;
}

void Ov_Prev_State::Take_Off_Queue()
{
    // Only the head has no previous record; a record with none that is not the head is
    // not linked (a flush took it off already).
    if (previous)
        previous->next = next;
    else if (queue_head == this)
        queue_head = next;
    else
        next = nullptr;
    if (next)
        next->previous = previous;
    next = nullptr;
    previous = nullptr;
    queued = false;
}

void Ov_Prev_State::Flush_And_Remove()
{
    if (flushing || !queued)
        return;
    Take_Off_Queue();
    Flush();
}

void Ov_Prev_State::Release()
{
    if (flushing) {
        released = true;
        return;
    }
    Take_Off_Queue();
    delete this;
}

bool Ov_Prev_State::Intersects_Clip(Ov_Drawonable* surface, int x_offset, int y_offset) const
{
    if (!visible)
        return false;
    bool totally_inside = false;
    return surface->In_Clip_Rect(Ov_Coordinate_Sum(left, x_offset), Ov_Coordinate_Sum(top, y_offset), width, height,
                                 totally_inside);
}

void Ov_Flush_Invalidations()
{
    // Records are taken off the head one at a time, so a record queued by a report made
    // during the walk (pushed at the head) is flushed in this same call, and a record that
    // a report takes off the queue (its object destroyed) is simply not met any more.
    while (Ov_Prev_State* record = queue_head) {
        queue_head = record->next;
        if (queue_head)
            queue_head->previous = nullptr;
        record->next = nullptr;
        Ov_Object object = record->object;
        if (Ov_Crashed_Last_Time(object)) {
            std::cerr << "** Invalidate on object " << object << " but crashed last time, so skipping it.\n";
            std::cerr.flush();
            record->queued = false;
            object.Set(Ov_OBJECT_IN_PROGRESS, 0, Ov_SET_MAY_CREATE);
            continue;
        }
        Ov_Crash_Guard guard(object);
        record->Flush();
    }
}

bool Ov_Invalidation_Queue_Empty()
{
    return queue_head == nullptr;
}
