#pragma once

// Internal to the interactors: a window's interactors found by where they can start, so that
// an event is offered only to those it may concern, in the list's order, without a visit to
// each of the others.
//
// Each item of the window's list is in one of three classes, from what its item remembers
// (Ov_Start_Place_internal.h):
// - never: its record answers "cannot start" whatever the event (not waiting for an event, a
//   start test that is false, an empty box);
// - box: its record answers "may start" only for a point inside the owner's box (and then
//   the start event decides): kept in a grid of cells by that box;
// - visit: anything else (no record yet, a stale one, one that may start anywhere, a box too
//   large for the grid, a record of another window): offered every event, as before.
// A record tells the index at once when it goes stale (the item becomes "visit" until it is
// taken again), and the list tells it of every item added, moved or removed, so the classes
// always hold what the records would answer. The items an event may concern are then those
// to visit and those whose box holds the point: each other item's record would answer
// "cannot start", and the walk would pass it over without reading anything.
//
// The candidates are kept in the list's order (priorities, then the later linked first, as
// Ov_Priority_List links them) and made again when the index or the point changed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "interactors/Ov_Priority_List.h"

struct Ov_Object_Data;

class Ov_Start_Index {
public:
    using Item = Ov_Priority_List::Item;

    // An index of the list's items for the window's dispatch; each item by its record now.
    Ov_Start_Index(Ov_Priority_List& list, const Ov_Object_Data* window);
    Ov_Start_Index(const Ov_Start_Index&) = delete;
    Ov_Start_Index& operator=(const Ov_Start_Index&) = delete;

    // [SECTION] Kept current by the list and the records
    // A new item: visited until its record is taken.
    void Added(Item* item);
    // An item leaving the list: out of the index, and its record no longer tells it.
    void Removed(Item* item);
    // An item linked again at another place of the list.
    void Moved() { ++changes; }
    // Every item leaving the list at once.
    void Clear(Item* first);
    // The item's record was taken (or taken again): its class from the record's answer.
    void Classify(Item* item);
    // The item's record went stale: visited until it is taken again.
    void Went_Stale(Item* item);

    // [SECTION] The walk
    // The window whose records it classifies.
    const Ov_Object_Data* Window() const { return window; }
    // The first item at or after `from` (an item of the list, or null for its end) that an
    // event at the point may concern; null when there is none; `from` itself while many
    // items are to be visited anyway, or once the list lost its order (a NaN priority
    // linked while a walk goes on). Only while the records may
    // answer (Ov_Start_Place::Ask): the caller checks that no demon waits, no formula is
    // being evaluated and no interactor is traced.
    Item* Next_To_Offer(Item* from, std::int32_t x, std::int32_t y);

private:
    enum Class : std::int8_t { Off = 0, Visit, Never, Box };

    void Take_Out(Item* item);
    void Put_In_Visit(Item* item);
    void Make_Candidates(std::int32_t x, std::int32_t y);

    const Ov_Priority_List& list;
    const Ov_Object_Data* window;
    std::vector<Item*> visit;
    std::unordered_map<std::uint64_t, std::vector<Item*>> cells;
    std::uint64_t changes = 1;  // counts every change of the classes and the list's order
    // The items an event at (candidates_x, candidates_y) may concern, in the list's order,
    // as the index was at candidates_changes.
    std::vector<Item*> candidates;
    std::uint64_t candidates_changes = 0;
    std::int32_t candidates_x = 0, candidates_y = 0;
};
