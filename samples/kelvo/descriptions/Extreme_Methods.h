#pragma once

// Extremes (Min_Max_Command) and squared distances of centres.
//
// Least form until the learning steps (selections, extremes and leaf expressions) land: each
// method below is the stand-in of its type (Description_Method_Objects_internal.h), registered
// under its name so that the kinds hold it and documents name it; the procedures of that issue
// replace the stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// Whether the value is a new extreme of the walk.
extern const Compute_Method compute_min_max_method;
// An extreme of the same direction and quantity.
extern const Matching_Method min_max_match_method;
// The squared distance of the two centres.
extern const Compute_Method compute_dist_squared_method;
// A distance to the same place from the same object.
extern const Matching_Method dist_squared_match_method;
