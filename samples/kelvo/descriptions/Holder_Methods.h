#pragma once

// Holders, anticipations, temporary objects and prototypes.
//
// Least form until the value, test and variable descriptions land: each method below is the
// stand-in of its type (Description_Method_Objects_internal.h), registered under its name so
// that the kinds hold it and documents name it; the procedures of that issue replace the stand-
// ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// VALUE evaluated.
extern const Compute_Method compute_holder_method;
// The held description asked for its differences.
extern const Difference_Method holder_difference_method;
// Whether the held description is forbidden.
extern const Forbidden_Test_Method forbidden_holder_method;
// A holder of an equal value, or of what the held description matches.
extern const Matching_Method holder_match_method;
// Whether the anticipation restates what the Context explains.
extern const Forbidden_Test_Method forbidden_anticipate_method;
// An anticipation of the same property, objects and value.
extern const Matching_Method anticipate_match_method;
// Whether the held object is forbidden.
extern const Forbidden_Test_Method forbidden_object_temp_method;
// The prototypes of the objects OBJECT_MODIFIED yields.
extern const Compute_Method compute_prototype_method;
// Whether those objects are forbidden.
extern const Forbidden_Test_Method forbidden_prototype_method;
// A prototype description of the same objects.
extern const Matching_Method prototype_match_method;
