#pragma once

// Chain descriptions (Chain_Command): the objects reached along a chain of connections.
//
// Least form until the alignment, connection and chain descriptions land: each method below is
// the stand-in of its type (Description_Method_Objects_internal.h), registered under its name
// so that the kinds hold it and documents name it; the procedures of that issue replace the
// stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The objects reached from the guide in PATH_LENGTH steps.
extern const Compute_Method Compute_Find_Chain_method;
// The lengths and guides that reach the demonstrated object.
extern const Difference_Method Chain_Difference_method;
// Forbids what the guide depends on.
extern const Forbid_Method Chain_Forbid_method;
// Whether the guide is forbidden or the points restate the Context's.
extern const Forbidden_Test_Method Chain_Forbidden_method;
// A chain from the same place.
extern const Matching_Method Chain_Match_method;
// The question about the path.
extern const Sub_Dialog_Method Chain_Dialog_method;
