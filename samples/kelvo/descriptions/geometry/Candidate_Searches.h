#pragma once

// Searches of a group's parts, and of the parts inside them, for the objects that line up
// with, or connect to, a location; and the ordering of candidates by what lies on what.
//
// The parts of a group: for a ghost (an object with an ACTUAL_OBJECT) its GRAPHICAL_PARTS
// read through the slot-access layer, so the parts its real object had; for a deck the
// parts of its flip book; else its own GRAPHICAL_PARTS. A part is searched inside when it is
// an aggregate that does not pretend to be a leaf. Deletion markers are skipped with what
// they hold. Locations are translated into the drawing group (Translated_Location.h).

#include "descriptions/geometry/Candidate_Places.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value_List.h"

// The parts of the group as said above; without a layer a ghost's own parts. The empty list
// when the slot holds no list.
Ov_Value_List parts_of_group(Ov_Slot_Access_Context* layer, const Ov_Object& group);

// Whether the part is searched inside: an aggregate whose PRETEND_TO_BE_LEAF is missing,
// an error or false.
bool is_searched_inside(const Ov_Object& part);

// The parts that line up with L, from the group's last part to its first, each followed by
// the search inside it. A ghost part is taken as the GHOST_OBJECT the layer gives for it and
// located where its real object was; any other part where it is now. A part is taken when
// its box touches L's, some of its points line up with L's (find_alignment_points, part
// first) and those fix at least what the wanted names leave free; the part goes to
// `objects` and the candidate names, the location names and the location names expanded go,
// as list values, to their lists.
void find_aligned_candidates(Ov_Slot_Access_Context& layer, const Ov_Inter_Location& location,
                             const Ov_Object& group, const Ov_Value_List& wanted_names, Ov_Value_List& objects,
                             Ov_Value_List& candidate_names, Ov_Value_List& location_names,
                             Ov_Value_List& expanded_names);

// The parts, walked as find_aligned_candidates walks them, whose candidate names connect
// with slack to the location names of L (points_connected_either_way, L first); a part
// that connects only as its line taken backwards is appended as its reverse marker.
void find_connected_candidates(Ov_Slot_Access_Context& layer, const Ov_Object& group,
                               const Ov_Inter_Location& location, const Ov_Value_List& candidate_names,
                               const Ov_Value_List& location_names, bool allow_reverse, Ov_Value_List& objects);

// The objects of G's reference object (its parts from first to last, each followed by the
// search inside it, as they are now) whose object names connect without slack to G's
// guide names; ghosts are skipped with what they hold, and a part that connects only
// backwards is given as its reverse marker. The guide itself is not left out. The empty
// list for an empty location or one without a valid reference object.
Ov_Value_List find_connected_objects(const Ov_Inter_Location& guide_location, const Ov_Value_List& object_names,
                                     const Ov_Value_List& guide_names, bool allow_reverse);

// While one lives, find_connected_objects remembers what it found and answers the same search
// again from memory: the same guide shape in the same group, the same names, read through
// the default context or a layer with the same mark (Context_Slot_Access::Mark). A learning
// step computes the same few selections over and over, and each search walks the whole
// drawing. Only for a stretch in which no object of a drawing changes; a search found
// again whose objects were destroyed since is made anew. Nested ones share the outermost's
// memory, which goes with it. The places of the candidates the step describes objects
// among are kept for the same stretch (Candidate_Places.h).
struct Connection_Search_Memory;
using Remembered_Connection_Searches = Outermost_Memory<Connection_Search_Memory>;
extern template class Outermost_Memory<Connection_Search_Memory>;

// Rebuilds the list taking the objects in order: each goes right after the item nearest the
// end of the list built so far whose location (as it was, through the layer) overlaps its
// own, or first when none does.
void order_candidates_by_overlap(Ov_Slot_Access_Context& layer, Ov_Value_List& objects);
