#pragma once

// Connection tests (Connect_Test_Comand): whether two objects touch at named points.
//
// VALUE_1 yields the first object (or objects, or locations), VALUE_2 the second;
// OBJECT_POINTS and GUIDE_POINTS are parallel lists of Point_Names, pair by pair a point of the
// first and a point of the second. The test holds when every pair meets for some location of
// the first and some of the second. A destroyed object has no location and connects with
// nothing.

#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Value.h"

class Context;

// Appends the locations the value stands for: an object's translated location, a location
// as it is, and for a list the same for each object or location item; nothing for other
// values, and nothing for an object without a location (destroyed).
void locations_of_value(const Ov_Value& value, std::vector<Ov_Inter_Location>& locations);
// The same with objects located as they were in the Context.
void locations_of_value_in_context(const Context& context, const Ov_Value& value,
                                   std::vector<Ov_Inter_Location>& locations);

// Whether some pair of points connects the two objects.
extern const Compute_Method compute_connect_test_method;
// The point pairs that still connect, as two Replace records.
extern const Difference_Method connect_test_difference_method;
// A test of the same objects and point pairs, either way round.
extern const Matching_Method compute_connect_match_method;
