#pragma once

// Internal to the graphics: a window's parts found by where they lie, so that a redraw of a
// small area draws the parts it meets without a visit to each of the others.
//
// A window's redraw walks its parts in drawing order and draws those whose last reported area
// (the part's Ov_Prev_State) meets the area being redrawn; it keeps, in the window's
// Ov_Window_Change, the part and record it met at each place of the list (drawn_parts). Once
// two redraws in a row met the same areas, these boxes take those parts' areas into a grid of
// cells, and hold while nothing they were taken from can have changed:
// - the window's list of parts: the boxes listen to its GRAPHICAL_PARTS slot, which every
//   change of the list sets or notes as changed in place;
// - the records: none made or deleted (Ov_Prev_State::Generation), none whose remembered
//   visibility or area changed (Ov_Prev_State::Area_Changes);
// - nothing that reading a part's record would run first: no demon waits on the queue that
//   the parts share, and no formula is being evaluated.
// While they hold, the walk would pass over every part whose area misses the redrawn area
// without reading anything, and draw the others in list order: the grid gives those others.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Slot_Listener.h"
#include "graphics/Ov_Window_Change.h"

class Ov_Slot_Data;
struct Ov_Constraint_Entry;

class Ov_Drawn_Boxes final : public Ov_Slot_Listener {
public:
    // Boxes of the window's parts, none taken yet.
    explicit Ov_Drawn_Boxes(const Ov_Object& window);
    ~Ov_Drawn_Boxes() override;
    Ov_Drawn_Boxes(const Ov_Drawn_Boxes&) = delete;
    Ov_Drawn_Boxes& operator=(const Ov_Drawn_Boxes&) = delete;

    // Whether the boxes were taken and still hold (see above).
    bool Hold() const;
    // The places in the list (ascending) of the parts whose areas meet the area, when the
    // boxes hold and the area is small enough to be looked up by cells; false otherwise, and
    // while the last result is still lent out (a redraw of the window inside a draw).
    bool Find_Meeting(const Ov_Prev_State::Clip_Box& area, const std::vector<Ov_Drawn_Part>& parts,
                      const std::vector<std::uint32_t>*& found);
    // The result of Find_Meeting is no longer used.
    void Give_Back() { lent = false; }
    // A walk over every part begins: the boxes are given up, and listening to the window's
    // list of parts starts (when it has one of its own) for boxes taken after the walk.
    void Walk_Begins();
    // The walk met every part and kept each in `parts`: takes the boxes from them when the
    // areas are those the last walk met and nothing changed meanwhile.
    void Walk_Ended(const std::vector<Ov_Drawn_Part>& parts, std::uint64_t generation);

    Ov_ID_Tag Get_Tag() const override;
    const char* Get_Name() override { return "window part boxes"; }

private:
    void Heard() override { heard = true; }
    void Lost(Ov_Slot slot) override;
    bool Take(const std::vector<Ov_Drawn_Part>& parts);

    Ov_Object_Data* window;
    Ov_Slot_Data* listened = nullptr;  // the window's GRAPHICAL_PARTS, null when not listened to
    Ov_Constraint_Entry* entry = nullptr;
    bool heard = true;  // since the walk the boxes were (or will be) taken from began
    bool taken = false;
    std::uint64_t generation = 0;
    std::uint64_t area_changes = 0;
    std::uint64_t last_walk_area_changes = ~std::uint64_t{0};
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> large;  // parts whose boxes span too many cells
    std::vector<std::uint32_t> meeting;
    bool lent = false;
};
