#pragma once

// Ov_Prev_State: what a graphical object looked like when it was last reported to its owner
// (owner, visibility and area in the owner's coordinates). Every graphical object has one,
// made by its create demon and kept in its ~PREV_STATE~ slot as an untyped pointer that the
// object system neither copies nor frees; its destroy demon deletes it.
//
// A changed object puts its record on the invalidation queue (Mark); the update flushes the
// queue, and each record reports the area it last covered and the area it covers now to the
// owner's invalid method, which passes them up to the window that redraws them.

#include <algorithm>
#include <cstdint>

#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Bit of the changed set: owner, visibility or geometry may have changed.
inline constexpr std::uint8_t Ov_PREV_STATE_GEOMETRY = 1;

class Ov_Prev_State {
public:
    // A record remembering the object's state; not queued, nothing changed.
    Ov_Prev_State(const Ov_Object& object, const Ov_Object& owner, bool visible, int left, int top, int width,
                  int height);
    Ov_Prev_State(const Ov_Prev_State&) = delete;
    Ov_Prev_State& operator=(const Ov_Prev_State&) = delete;

    // Queues the record (pushed at the head) unless it is queued, and adds the bits to its
    // changed set. Bits 0 only asks for a redraw in place.
    void Mark(std::uint8_t bits);
    // Reports the remembered area; then, when something changed, re-reads the object's
    // owner, visibility and geometry and reports the new area. The record must already be
    // off the queue; it leaves unqueued unless a report queues it again. Returns false when
    // the object was destroyed during the reports and the record with it: the caller must
    // not touch it again.
    bool Flush();
    // When queued: takes the record off the queue and flushes it.
    void Flush_And_Remove();
    // Whether the remembered area, moved by the offsets, is visible and meets the surface's clip.
    bool Intersects_Clip(Ov_Drawonable* surface, int x_offset, int y_offset) const;
    // An area as surfaces take a clip rectangle: [left, right) x [top, bottom), the far
    // edges kept within 32 bits.
    struct Clip_Box {
        std::int64_t left, top, right, bottom;

        static Clip_Box Of(int left, int top, int width, int height)
        {
            return {left, top, Far_Edge(left, width), Far_Edge(top, height)};
        }
        bool Is_Empty() const { return left >= right || top >= bottom; }
    };
    // Whether the remembered area is visible and meets the box, by the surfaces' rule (both
    // areas not empty, and an overlap): as Intersects_Clip with no offsets answers when the
    // box is the surface's clip. The redraw asks it for every part of a window.
    bool Meets(const Clip_Box& box) const
    {
        if (!visible || box.Is_Empty())
            return false;
        std::int64_t right = std::min<std::int64_t>(std::int64_t(left) + width, INT32_MAX);
        std::int64_t bottom = std::min<std::int64_t>(std::int64_t(top) + height, INT32_MAX);
        return left < right && top < bottom && left < box.right && box.left < right && top < box.bottom &&
               box.top < bottom;
    }
    // Deletes the record now, or, while it is being flushed, once the flush returns.
    void Release();

    // The record in the object's ~PREV_STATE~ (read without dependency), or null.
    static Ov_Prev_State* Of(const Ov_Object& object);
    // Counts the records made and deleted so far: a record found while the count read the
    // same is still alive.
    static std::uint64_t Generation() { return generation; }
    // Counts the changes of any record's remembered visibility or area so far: while it reads
    // the same, every record still remembers what it remembered then.
    static std::uint64_t Area_Changes() { return area_changes; }

    const Ov_Object& Get_Object() const { return object; }
    const Ov_Object& Get_Owner() const { return owner; }
    bool Is_Visible() const { return visible; }
    bool Is_Queued() const { return queued; }
    std::uint8_t Get_Changed() const { return changed; }
    void Get_Area(int& out_left, int& out_top, int& out_width, int& out_height) const
    {
        out_left = left;
        out_top = top;
        out_width = width;
        out_height = height;
    }

private:
    friend void Ov_Flush_Invalidations();

    static std::int64_t Far_Edge(std::int32_t start, std::int32_t extent)
    {
        return std::clamp<std::int64_t>(std::int64_t(start) + extent, INT32_MIN, INT32_MAX);
    }
    ~Ov_Prev_State() = default;

    // Reads and remembers the object's owner, VISIBLE and area.
    void Remember_Current_State();
    void Take_Off_Queue();

    Ov_Object owner;
    bool visible;
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    bool queued = false;
    std::uint8_t changed = 0;
    Ov_Object object;
    Ov_Prev_State* next = nullptr;      // on the invalidation queue: the older record
    Ov_Prev_State* previous = nullptr;  // and the newer one
    bool flushing = false;  // a Flush of this record is under way
    bool released = false;  // Release came during the flush: delete when it ends

    static inline std::uint64_t generation = 0;
    static inline std::uint64_t area_changes = 0;
};

// Flushes every record of the invalidation queue, newest first, each under the object's
// crash guard; the queue is empty afterwards.
void Ov_Flush_Invalidations();

// Whether the invalidation queue holds no record.
bool Ov_Invalidation_Queue_Empty();

// Set by the toolkit's cleanup: from then on a flush reports only old areas, so that
// destroyed objects clear their areas without new ones being read.
extern bool Ov_Graphics_Shutting_Down;
