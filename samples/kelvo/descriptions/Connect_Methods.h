#pragma once

// Connection descriptions (Connect_Command): the objects connected to a guide.
//
// Least form until the alignment, connection and chain descriptions land: each method below is
// the stand-in of its type (Description_Method_Objects_internal.h), registered under its name
// so that the kinds hold it and documents name it; the procedures of that issue replace the
// stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The objects connected to the guide by the point pairs.
extern const Compute_Method Compute_Find_Connected_method;
// The guides and point pairs that connect the demonstrated object.
extern const Difference_Method Connect_Difference_method;
// Forbids what the guide depends on.
extern const Forbid_Method Connect_Forbid_method;
// Whether the guide is forbidden or the points restate the Context's.
extern const Forbidden_Test_Method Connect_Forbidden_method;
// A connection by the same points.
extern const Matching_Method Connect_Match_method;
// The question about the connecting objects.
extern const Sub_Dialog_Method Connect_Dialog_method;
