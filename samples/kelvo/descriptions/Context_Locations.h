#pragma once

// Locations and groups seen through a Context: the objects as they were when the event
// happened (the Context's layer answers reads of the slots the demonstration changed), in
// the coordinates of the drawing group that shows them. The layer forms are in
// geometry/Translated_Location.h and geometry/Candidate_Searches.h.

#include "behaviour_data/Context.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The object's translated location as it was: built and translated with the Context
// installed (Context::Install), so that every read goes through its layer; the context
// current before is current again afterwards, on every way out. A null or destroyed object
// gives the empty location.
void Get_Translated_Location_In_Context(Ov_Inter_Location& result, const Context& context, const Ov_Object& object);

// Where the Context shows the object, in its drawing group's coordinates: a ghost as it was
// (the form above), any other object where it is now (Get_Translated_Location). A null or
// destroyed object gives the empty location, quietly.
Ov_Inter_Location shown_location(const Context& context, const Ov_Object& object);

// Where a guide is, in the Context: the guide value is computed in the Context (a
// description gives its value); an object gives its location as it was, a location is taken
// as it is, anything else gives the empty location.
void guide_location(Ov_Inter_Location& result, const Ov_Value& guide, const Context& context);

// The drawing group that showed the object, owners read through the Context's layer.
Ov_Object drawing_group_of(const Context& context, const Ov_Object& object);

// Orders the objects, in place, so that each follows the last earlier one its place (as it
// was) overlaps, or comes first when none does.
void order_candidates_by_overlap(const Context& context, Ov_Value_List& objects);
