#pragma once

// Descriptions saved by older versions of the program load through swap objects
// (Description_Frame.h): the standard loader reads the old layout's slots into a new
// instance of the current kind, then calls the swap's item method below, which turns the
// old layout into the new one.
//
// Documents are outside input: an old description whose slots do not hold what its
// layout promises is left as it loaded, after the line
//
//     ** Error ** cannot convert old description: <the description's name>
//
// on the standard output; the load goes on.

#include "objects/Ov_Object_Method.h"

// A decision: BRANCH_METRIC gets one number per alternative, 0, or b + 1 for every branch
// b an example took (branches that are no alternative's are passed over).
extern const Ov_Object_Method set_choice_metric_method;
// A connection description whose GUIDE_OBJECT holds a whole Connect: the Connect's guide,
// guide points and object points go to GUIDE_OBJECT, GUIDE_POINTS and OBJECT_POINTS.
extern const Ov_Object_Method split_connect_method;
// A chain description whose GUIDE_OBJECT holds a whole Chain: its guide, guide points, next
// points and object points go to GUIDE_OBJECT, GUIDE_POINTS, NEXT_POINTS and OBJECT_POINTS.
extern const Ov_Object_Method split_chain_method;
// A fetch whose SLOT_FOR_VALUE holds a slot key as a number: the key's holder takes its
// place (the empty holder for a key no holder has).
extern const Ov_Object_Method convert_property_method;
// A sum of two operands (VALUE_1, VALUE_2, the second maybe another such sum): ALL_ACTIONS
// becomes a list whose one item lists every operand of the chain in order. The chain stops
// at a sum already met in it (a document can make one that loops back).
extern const Ov_Object_Method convert_add_method;
