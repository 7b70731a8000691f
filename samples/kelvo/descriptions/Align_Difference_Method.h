#pragma once

// The difference method of alignments. When a demonstration puts an object where its
// alignment does not, the method appends the revisions that would explain the new place:
// other guides for each Connect whose pairs no longer hold (with the names at which each
// holds the object), point lists cut down to the pairs and stationary names that still
// hold, new guides that line up with the place, and last the demonstrated place itself.
// Each record carries a Context whose node chain says where in the description it applies;
// a list inside the records is a set of alternatives, a list of those a set of required
// changes. A line without direction is compared both ways, so each search runs twice.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Context.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The guides and point pairs that place the demonstrated object.
extern const Difference_Method Align_Difference_method;

// The object names the new place satisfies: the names the computed place and the new one
// share when the computed place is a location, else the stationary names that held from
// the old place and the pairs whose guides (located in the Context) still hold, normalised.
Ov_Value_List holding_points(const Context& context, const Ov_Inter_Location& new_location,
                             const Ov_Inter_Location& old_location, const Ov_Inter_Location& computed,
                             const Ov_Object& current, const Ov_Value_List& stationary, const Ov_Value_List& connects);
// The stationary names that still hold from the old place to the new (a negated name by the
// first of its alternatives that holds), in `kept`; whether any did not. A name without a
// single value, or an empty location, holds nothing.
bool stationary_points_kept(const Ov_Inter_Location& new_location, const Ov_Inter_Location& old_location,
                            const Ov_Value_List& names, Ov_Value_List& kept);
// The pairs (object name on the new place, guide name on the guide) that still hold, in the
// two outputs (a negated pair by the first alternatives that hold); whether any did not.
// A pair of names without single values, or an empty location, holds nothing.
bool connect_pairs_kept(const Ov_Inter_Location& new_location, const Ov_Inter_Location& guide,
                        const Ov_Value_List& object_points, const Ov_Value_List& guide_points,
                        Ov_Value_List& object_kept, Ov_Value_List& guide_kept);
