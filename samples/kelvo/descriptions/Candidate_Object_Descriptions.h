#pragma once

// How the learner refers to objects that a candidate predicate mentions.
//
// Least form until the description of demonstrated values and candidate objects lands:
// every object is described by itself, and no leaf is made.

#include "behaviour_data/Context.h"
#include "objects/Ov_Value_List.h"

// For each object of the list, in order, the description through which a predicate refers
// to it; the leaves made on the way are appended to `leaves`.
Ov_Value_List describe_candidate_objects(Context& context, const Ov_Value_List& objects, const Ov_Value_List& subjects,
                                         Ov_Value_List& leaves);
