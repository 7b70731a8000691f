#pragma once

// Connection descriptions (Connect_Command): the objects connected to a guide (GUIDE_OBJECT),
// every object whose i-th OBJECT_POINTS name meets the guide's i-th GUIDE_POINTS name; with
// IGNORE_DIRECTIONAL a directional line also connects with its ends exchanged.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Value_List.h"

// The objects connected to the guide (or to each object of a guide list, in order, each
// object once where it is first found) by the point pairs; no value when there are none or a
// guide has no place in a drawing.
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

// Whether the object names can name points of a located object: of a reversed line (a
// reverse marker) some line names and none that depends on the line's direction, of a line
// only line names and regions, of a rectangle no line name. False for the empty location.
bool points_fit_object_location(const Ov_Inter_Location& location, const Ov_Value_List& object_points);
