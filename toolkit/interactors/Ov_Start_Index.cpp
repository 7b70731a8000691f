#include "interactors/Ov_Start_Index_internal.h"

#include <algorithm>

#include "graphics/Ov_Cell_Grid.h"
#include "interactors/Ov_Start_Place_internal.h"

namespace {

// A box over more cells than this is visited on every event instead (the window's own
// interactors, a large drawing area), which keeps an item's entries few.
// The candidates are made again after each change of the index, which may come at every
// step of a walk (each interactor visited is classified again). While more items than this
// are visited anyway (a window's first events, interactors that cannot be remembered), no
// item is left out: the walk's own step costs less than making the candidates each time.
constexpr std::size_t Most_Visits = 32;

}  // namespace

Ov_Start_Index::Ov_Start_Index(Ov_Priority_List& indexed, const Ov_Object_Data* window_data)
    : list(indexed), window(window_data)
{
    for (Item* item = list.First(); item; item = item->next) {
        Added(item);
        if (item->start_place)
            Classify(item);
    }
}

void Ov_Start_Index::Take_Out(Item* item)
{
    switch (item->start_class) {
    case Visit: {
        Item* moved = visit.back();
        visit[std::size_t(item->start_at)] = moved;
        moved->start_at = item->start_at;
        visit.pop_back();
        item->start_at = -1;
        break;
    }
    case Box: {
        const Ov_Grid_Span& span = item->start_cells;
        for (std::int64_t column = span.left; column <= span.right; ++column) {
            for (std::int64_t row = span.top; row <= span.bottom; ++row) {
                auto cell = cells.find(Ov_Grid_Cell_Key(column, row));
                std::vector<Item*>& held = cell->second;
                held.erase(std::find(held.begin(), held.end(), item));
                if (held.empty())
                    cells.erase(cell);
            }
        }
        break;
    }
    default:
        break;
    }
    item->start_class = Off;
    ++changes;
}

void Ov_Start_Index::Put_In_Visit(Item* item)
{
    item->start_class = Visit;
    item->start_at = std::int32_t(visit.size());
    visit.push_back(item);
    ++changes;
}

void Ov_Start_Index::Added(Item* item)
{
    Put_In_Visit(item);
}

void Ov_Start_Index::Removed(Item* item)
{
    Take_Out(item);
    if (item->start_place)
        item->start_place->Report_To(nullptr, nullptr);
}

void Ov_Start_Index::Clear(Item* first)
{
    for (Item* item = first; item; item = item->next) {
        item->start_class = Off;
        item->start_at = -1;
        if (item->start_place)
            item->start_place->Report_To(nullptr, nullptr);
    }
    visit.clear();
    cells.clear();
    ++changes;
}

void Ov_Start_Index::Went_Stale(Item* item)
{
    if (item->start_class == Visit || item->start_class == Off)
        return;
    Take_Out(item);
    Put_In_Visit(item);
}

void Ov_Start_Index::Classify(Item* item)
{
    if (item->start_class == Off)
        return;  // not on the list any more
    Take_Out(item);
    Ov_Start_Place* place = item->start_place.get();
    place->Report_To(this, item);
    switch (place->Reach_In(window)) {
    case Ov_Start_Place::Reach::Unknown:
        Put_In_Visit(item);
        return;
    case Ov_Start_Place::Reach::Nowhere:
        item->start_class = Never;
        return;
    case Ov_Start_Place::Reach::Box:
        break;
    }
    std::int64_t left = place->Box_Left(), top = place->Box_Top();
    const Ov_Grid_Span span = Ov_Grid_Span::Of(left, top, left + place->Box_Width(), top + place->Box_Height());
    item->start_cells = span;
    if (span.Count() > Ov_GRID_MOST_CELLS) {
        Put_In_Visit(item);
        return;
    }
    item->start_class = Box;
    for (std::int64_t column = span.left; column <= span.right; ++column)
        for (std::int64_t row = span.top; row <= span.bottom; ++row)
            cells[Ov_Grid_Cell_Key(column, row)].push_back(item);
}

void Ov_Start_Index::Make_Candidates(std::int32_t x, std::int32_t y)
{
    candidates.assign(visit.begin(), visit.end());
    auto cell = cells.find(Ov_Grid_Cell_Key(Ov_Grid_Cell_Of(x), Ov_Grid_Cell_Of(y)));
    if (cell != cells.end()) {
        for (Item* item : cell->second) {
            const Ov_Start_Place& place = *item->start_place;
            std::int64_t across = std::int64_t{x} - place.Box_Left(), down = std::int64_t{y} - place.Box_Top();
            if (across >= 0 && across < place.Box_Width() && down >= 0 && down < place.Box_Height())
                candidates.push_back(item);
        }
    }
    std::sort(candidates.begin(), candidates.end(), Ov_Priority_List::Item_Order{});
    candidates_changes = changes;
    candidates_x = x;
    candidates_y = y;
}

Ov_Start_Index::Item* Ov_Start_Index::Next_To_Offer(Item* from, std::int32_t x, std::int32_t y)
{
    if (!from || visit.size() > Most_Visits || !list.Is_Ordered())
        return from;
    if (candidates_changes != changes || candidates_x != x || candidates_y != y)
        Make_Candidates(x, y);
    auto next = std::lower_bound(candidates.begin(), candidates.end(), from, Ov_Priority_List::Item_Order{});
    return next == candidates.end() ? nullptr : *next;
}
