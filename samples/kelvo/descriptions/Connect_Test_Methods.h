#pragma once

// Connection tests (Connect_Test_Comand): whether two objects touch at named points.
//
// Least form until the value, test and variable descriptions land: each method below is the
// stand-in of its type (Description_Method_Objects_internal.h), registered under its name so
// that the kinds hold it and documents name it; the procedures of that issue replace the stand-
// ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// Whether some pair of points connects the two objects.
extern const Compute_Method compute_connect_test_method;
// The point pairs that still connect, as two Replace records.
extern const Difference_Method connect_test_difference_method;
// A test of the same objects and point pairs, either way round.
extern const Matching_Method compute_connect_match_method;
