#pragma once

// Alignments (Align_Command): the place an object goes, computed axis by axis from the names
// of the object that stay where they are (STATIONARY) and from its Connects to guides
// (ACTIONS), as a line (AS_LINE) or a rectangle; forbidding and testing the guides; and
// matching two alignments by the pattern of their pairs (Align_Constraints.h).

#include "behaviour_data/Behaviour_Method_Types.h"

// The place the stationary names and Connects give: a location, a list of locations (one per
// object when a guide stands for several), or no value when an axis lacks two constraints.
extern const Compute_Method Compute_Align_Object_method;
// Forbids what every guide depends on.
extern const Forbid_Method Align_Forbid_method;
// Whether a guide is forbidden.
extern const Forbidden_Test_Method Align_Forbidden_method;
// An alignment by the same names, maybe mirrored.
extern const Matching_Method Align_Match_method;
