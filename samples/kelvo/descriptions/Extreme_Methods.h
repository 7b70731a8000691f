#pragma once

// Extremes (Min_Max_Command) and squared distances of centres (Distance_Squared_Command).
//
// An extreme is a predicate with memory: during a selection's walk (which empties its
// CACHED_VALUE first) it is true for a value that beats the extreme so far (strictly: equal
// values are not new), comparing as whole numbers when both are, else as doubles. A value
// that is no number answers false with an "** Error **" line. A distance from or to a
// destroyed object gives Ov_No_Value with an "** Error **" line.

#include "behaviour_data/Behaviour_Method_Types.h"

// Whether the value is a new extreme of the walk.
extern const Compute_Method compute_min_max_method;
// An extreme of the same direction and quantity.
extern const Matching_Method min_max_match_method;
// The squared distance of the two centres.
extern const Compute_Method compute_dist_squared_method;
// A distance to the same place from the same object.
extern const Matching_Method dist_squared_match_method;
