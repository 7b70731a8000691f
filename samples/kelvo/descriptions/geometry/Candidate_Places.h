#pragma once

// The places of a list of candidate objects, indexed so that the question "which of them may
// connect to this location" looks only at the candidates near it. A learning step asks it of
// the same highlighted objects for every object and every leaf it describes, and each answer
// would otherwise read every candidate's place and test it point by point.
//
// Two shapes connect at some point (find_connection_points) only where their closed boxes
// meet: every point and region test compares numbers that lie within the two boxes (a
// rectangle's corners and middles, a line's ends and centre; the slack only narrows a box).
// A rectangle of negative size, or one whose right or bottom does not fit in 32 bits, has no
// such box: it is offered for every location, as is every candidate for a location of that
// kind.

#include <cstdint>
#include <functional>
#include <vector>

#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/Outermost_Memory.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

class Candidate_Places {
public:
    // A candidate with its place: the empty location when it has none.
    struct Placed {
        Ov_Object object;
        Ov_Inter_Location location;
    };

    // Indexes the candidates, given in list order with their places.
    explicit Candidate_Places(std::vector<Placed> candidates);

    // The positions, in list order, of the candidates placed in the location's reference
    // object that may connect to it: every one whose box meets the location's. Nothing for
    // an empty location.
    void Find_Touching(const Ov_Inter_Location& location, std::vector<std::int32_t>& positions) const;
    // The candidate at a position Find_Touching gave.
    const Placed& At(std::int32_t position) const { return placed[static_cast<std::size_t>(position)]; }

private:
    struct Box {
        std::int64_t left, top, right, bottom;
        const void* frame;
        std::int32_t position;
    };
    void Add_Box_To_Cells(std::int32_t box);
    bool Cells_Of(const Box& box, std::int64_t& first_column, std::int64_t& first_row, std::int64_t& last_column,
                  std::int64_t& last_row) const;

    std::vector<Placed> placed;
    std::vector<Box> boxes;                  // the candidates with a box
    std::vector<std::int32_t> without_box;   // positions of placed candidates without one
    // A grid of square cells over the boxes; a box spread over many cells is kept apart.
    std::int64_t origin_x = 0, origin_y = 0, cell = 1, columns = 0, rows = 0;
    std::vector<std::vector<std::int32_t>> cells;  // box indexes, by row then column
    std::vector<std::int32_t> spread;              // box indexes too wide for the cells
};

// While a Remembered_Candidate_Places lives: the index of the candidates, made once for the
// same objects in the same order read the same way (through the current slot-access context,
// and the layer `layer` in which `locate` reads a ghost's place), and each candidate's place
// read once per reading. `locate` gives a valid candidate's place, and may read only through
// those two. Null when none lives, or when the current context is neither the default one nor
// a layer. The same contract as the remembered connection searches: no object of a drawing
// changes meanwhile (a candidate destroyed since is the caller's to pass over).
const Candidate_Places* remembered_candidate_places(const Ov_Value_List& candidates,
                                                    const Context_Slot_Access& layer,
                                                    const std::function<Ov_Inter_Location(const Ov_Object&)>& locate);

// Keeps the indexes above while it lives; nested ones share the outermost's, which goes with
// it.
struct Candidate_Place_Memory;
using Remembered_Candidate_Places = Outermost_Memory<Candidate_Place_Memory>;
extern template class Outermost_Memory<Candidate_Place_Memory>;
