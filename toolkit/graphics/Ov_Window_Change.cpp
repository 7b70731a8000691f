/*
 * Keeps the queue of windows with pending work as a doubly linked list whose links lie in the
 * records themselves, so listing a window allocates nothing. Demons add flags, which puts a record
 * at the newest end, and the update takes records from the oldest end. The two end pointers are
 * shared by the functions here without a lock. Unlinking leaves a record's flags and area as they
 * were.
 */
#include "graphics/Ov_Window_Change.h"

#include <algorithm>

#include "graphics/Ov_Drawn_Boxes_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

Ov_Window_Change* oldest = nullptr;
Ov_Window_Change* newest = nullptr;

}  // namespace

Ov_Window_Change::Ov_Window_Change(const Ov_Object& window) : window(window) {}

// Defined here, where Ov_Drawn_Boxes is a complete type, as the unique_ptr member needs for
// deleting it.
Ov_Window_Change::~Ov_Window_Change() = default;

bool Ov_Window_Change::Is_Listed() const
{
    // A record alone on the list has two null links, just like an unlisted one; the test against
    // `oldest` tells them apart.
    return older || newer || oldest == this;
}

void Ov_Window_Change::Add_Flags(std::int32_t added)
{
    flags |= added;
    Ov_Note_Window_Changed(this);
}

Ov_Window_Change* Ov_Window_Change::Of(const Ov_Object& window)
{
    const Ov_Value& value = Ov_Quiet_Value(window, Ov_TODO);
    if (value.Get_Tag() != Ov_VOID_POINTER_TAG)
        return nullptr;
    return static_cast<Ov_Window_Change*>(value.Payload_Pointer());
}

void Ov_Note_Window_Changed(Ov_Window_Change* record)
{
    if (record->Is_Listed())
        return;
    record->older = newest;
    if (newest)
        newest->newer = record;
    else
        oldest = record;
    newest = record;
}

void Ov_Note_Window_Changed_After(Ov_Window_Change* record, Ov_Window_Change* earlier)
{
    if (record == earlier)
        return;
    // Unlinking comes before `earlier->newer` is read: if the record already stood right behind
    // `earlier`, it would otherwise be linked to itself.
    Ov_Unlink_Window_Change(record);
    record->older = earlier;
    record->newer = earlier->newer;
    (earlier->newer ? earlier->newer->older : newest) = record;
    earlier->newer = record;
}

void Ov_Unlink_Window_Change(Ov_Window_Change* record)
{
    // Without this test an unlisted record, with its null links, would set both ends to null and
    // lose the whole list.
    if (!record->Is_Listed())
        return;
    (record->older ? record->older->newer : oldest) = record->newer;
    (record->newer ? record->newer->older : newest) = record->older;
    record->older = nullptr;
    record->newer = nullptr;
}

void Ov_Merge_Window_Area(Ov_Window_Change* record, int left, int top, int width, int height)
{
    if (record->width != 0 && record->height != 0) {
        // The far edges are taken in 64 bits, where the sums cannot overflow, and before left and
        // top are overwritten. Left 10, width 20 merged with left 25, width 10 gives right 35,
        // left 10 and width 25.
        std::int64_t right = std::max(std::int64_t{record->left} + record->width, std::int64_t{left} + width);
        std::int64_t bottom = std::max(std::int64_t{record->top} + record->height, std::int64_t{top} + height);
        record->left = std::min(record->left, left);
        record->top = std::min(record->top, top);
        record->width = Ov_Clamped_Coordinate(right - record->left);
        record->height = Ov_Clamped_Coordinate(bottom - record->top);
    } else {
        record->left = left;
        record->top = top;
        record->width = width;
        record->height = height;
    }
}

Ov_Window_Change* Ov_Take_Oldest_Window_Change()
{
    Ov_Window_Change* record = oldest;
    if (record)
        Ov_Unlink_Window_Change(record);
    return record;
}

bool Ov_No_Window_Changed()
{
    return oldest == nullptr;
}
