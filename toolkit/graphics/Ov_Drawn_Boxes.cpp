#include "graphics/Ov_Drawn_Boxes_internal.h"

#include <algorithm>

#include "graphics/Ov_Cell_Grid.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Type_Tags.h"

namespace {

// A part's box over more than Ov_GRID_MOST_CELLS is met on every look-up instead (a
// background, a large drawing area), and an area over more than this is redrawn by the walk.
constexpr std::int64_t Most_Area_Cells = 64;

bool Shares_The_Queue(const Ov_Object_Data* part)
{
    return !part->Demons_Active() || part->queue == Ov_Graphics_Demon_Queue();
}

}  // namespace

Ov_Drawn_Boxes::Ov_Drawn_Boxes(const Ov_Object& window_object) : window(window_object.Get_Data()) {}

Ov_Drawn_Boxes::~Ov_Drawn_Boxes()
{
    if (listened)
        listened->Remove_Dependency(entry);
}

Ov_ID_Tag Ov_Drawn_Boxes::Get_Tag() const
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Ov_Drawn_Boxes", Ov_METHOD_CLASS);
    return tag;
}

void Ov_Drawn_Boxes::Lost(Ov_Slot)
{
    heard = true;
    listened = nullptr;
    entry = nullptr;
}

bool Ov_Drawn_Boxes::Hold() const
{
    return taken && !heard && listened && generation == Ov_Prev_State::Generation() &&
           area_changes == Ov_Prev_State::Area_Changes() && Ov_Graphics_Reads_Settled();
}

void Ov_Drawn_Boxes::Walk_Begins()
{
    taken = false;
    heard = false;
    if (listened || window->Is_Destroyed())
        return;
    // Only a list of the window's own, which a window has once it held a part (listening to
    // an inherited one would make it the window's own), and no list computed by a formula.
    Ov_Slot_Data* slot = window->Find_Own_Slot(Ov_GRAPHICAL_PARTS);
    if (!slot || slot->Needs_Validation())
        return;
    entry = slot->Add_Dependency(this);
    if (entry)
        listened = slot;
}

void Ov_Drawn_Boxes::Walk_Ended(const std::vector<Ov_Drawn_Part>& parts, std::uint64_t walk_generation)
{
    // Areas that changed since the last walk may change again by the next: boxes are taken
    // only when two walks in a row met the same areas, so that a drag does not take them
    // for every step.
    const std::uint64_t now = Ov_Prev_State::Area_Changes();
    const bool same_areas = now == last_walk_area_changes;
    last_walk_area_changes = now;
    taken = false;
    if (!same_areas || heard || !listened || walk_generation != Ov_Prev_State::Generation() ||
        !Ov_Graphics_Reads_Settled())
        return;
    generation = walk_generation;
    area_changes = now;
    taken = Take(parts);
}

// The grid of the parts' areas; false when a part would not be passed over by its record
// alone (none kept, another object's record, a demon queue of its own).
bool Ov_Drawn_Boxes::Take(const std::vector<Ov_Drawn_Part>& parts)
{
    cells.clear();
    large.clear();
    for (std::uint32_t index = 0; index < parts.size(); ++index) {
        const Ov_Drawn_Part& part = parts[index];
        if (!part.part || part.part->Is_Destroyed() || !Shares_The_Queue(part.part))
            return false;
        if (!part.record)
            continue;
        if (part.record->Get_Object().Get_Data() != part.part)
            return false;
        if (!part.record->Is_Visible())
            continue;
        int left, top, width, height;
        part.record->Get_Area(left, top, width, height);
        const Ov_Prev_State::Clip_Box box = Ov_Prev_State::Clip_Box::Of(left, top, width, height);
        if (box.Is_Empty())
            continue;
        const Ov_Grid_Span span = Ov_Grid_Span::Of(box.left, box.top, box.right, box.bottom);
        if (span.Count() > Ov_GRID_MOST_CELLS) {
            large.push_back(index);
            continue;
        }
        for (std::int64_t column = span.left; column <= span.right; ++column)
            for (std::int64_t row = span.top; row <= span.bottom; ++row)
                cells[Ov_Grid_Cell_Key(column, row)].push_back(index);
    }
    return true;
}

bool Ov_Drawn_Boxes::Find_Meeting(const Ov_Prev_State::Clip_Box& area, const std::vector<Ov_Drawn_Part>& parts,
                                  const std::vector<std::uint32_t>*& found)
{
    if (lent || !Hold() || area.Is_Empty())
        return false;
    const Ov_Grid_Span span = Ov_Grid_Span::Of(area.left, area.top, area.right, area.bottom);
    if (span.Count() > Most_Area_Cells)
        return false;
    meeting.assign(large.begin(), large.end());
    for (std::int64_t column = span.left; column <= span.right; ++column) {
        for (std::int64_t row = span.top; row <= span.bottom; ++row) {
            auto cell = cells.find(Ov_Grid_Cell_Key(column, row));
            if (cell != cells.end())
                meeting.insert(meeting.end(), cell->second.begin(), cell->second.end());
        }
    }
    std::sort(meeting.begin(), meeting.end());
    meeting.erase(std::unique(meeting.begin(), meeting.end()), meeting.end());
    std::erase_if(meeting, [&](std::uint32_t index) { return !parts[index].record->Meets(area); });
    found = &meeting;
    lent = true;
    return true;
}
