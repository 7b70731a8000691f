#pragma once

// Holders, anticipations, temporary objects and prototypes.
//
// A holder (Holder_Command) stands for its VALUE, a plain value or a description, so that
// the two can be compared and replaced alike; an anticipation (Anticipate_Command) too, but
// it also says that the value is what property SLOT_FOR_VALUE of the objects OBJECT_MODIFIED
// is about to receive. A temporary object (Object_Temp) holds an object for the learner and
// is never saved. A prototype description (Prototype_Command) stands for the prototypes of
// the objects OBJECT_MODIFIED yields, substitutes mapped to their objects.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Context;

// Whether the candidate is self, or holds what self's held description matches (both
// holding objects and self's a description), or a value equal to self's.
bool holder_match(Ov_Object& self, Ov_Object& candidate, Context& context);

// Whether the description's own MATCHING_METHOD accepts the candidate; false when the value
// holds no description or the candidate no object.
bool Description_Matches(const Ov_Value& description, const Ov_Value& candidate, Context& context);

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
// The formula of an anticipation's AVAILABLE_TYPES: those of the description it holds in
// VALUE, read leniently; an empty list for a plain value.
extern const Ov_Formula anticipate_gather_types_formula;
// Whether the held object is forbidden.
extern const Forbidden_Test_Method forbidden_object_temp_method;
// The prototypes of the objects OBJECT_MODIFIED yields.
extern const Compute_Method compute_prototype_method;
// Whether those objects are forbidden.
extern const Forbidden_Test_Method forbidden_prototype_method;
// A prototype description of the same objects.
extern const Matching_Method prototype_match_method;
