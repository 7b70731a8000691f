#pragma once

// Alignments (Align_Command): computing, forbidding and matching.
//
// Least form until the alignment, connection and chain descriptions land: each method below is
// the stand-in of its type (Description_Method_Objects_internal.h), registered under its name
// so that the kinds hold it and documents name it; the procedures of that issue replace the
// stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The place the stationary names and Connects give.
extern const Compute_Method Compute_Align_Object_method;
// Forbids what every guide depends on.
extern const Forbid_Method Align_Forbid_method;
// Whether a guide is forbidden.
extern const Forbidden_Test_Method Align_Forbidden_method;
// An alignment by the same names, maybe mirrored.
extern const Matching_Method Align_Match_method;
