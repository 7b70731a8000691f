#pragma once

// Translated locations: where an object is, in the coordinates of the drawing group that
// shows it (the application's top group, Drawing_Group), so that objects at any depth of
// groups can be compared. A reverse marker is located as its line taken backwards, a deck
// by its flip book, and an event arrow held outside the drawing by its first point in its
// window group's coordinates.
//
// The empty location is "no location": the comparisons of Location_Tests.h find nothing
// for it. An object without the numbers of a place (a damaged document, an object of the
// drawing that is not a shape) has no location.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"

// The object's location in its drawing group's coordinates. A destroyed or null object
// writes "Get_Translated_Location called on destroyed" and a line end on the standard
// output and gives the empty location.
Ov_Inter_Location Get_Translated_Location(const Ov_Object& object);

// The location a guide a description evaluated to stands for: an object's translated
// location, a location itself, the empty location for anything else. An object gone since
// (a guide a behaviour learnt, which the user deleted later) stands for no place, quietly.
Ov_Inter_Location Get_Guide_Location(const Ov_Value& guide);

// The same as the object was: the location is built and translated while the layer is the
// current slot-access context (the previous one is current again on every way out). A
// destroyed or null object gives the empty location without a message.
void Get_Translated_Location_In_Context(Ov_Inter_Location& result, Ov_Slot_Access_Context& layer,
                                        const Ov_Object& object);

// The object's location relative to its owner, as the toolkit builds it; the empty location
// for a destroyed object or one without the numbers of a place.
Ov_Inter_Location Get_Location_If_Placed(const Ov_Object& object);

// The drawing group that shows the object as it was (a reverse marker's line's group): for
// a ghost the owners read through the layer, each mapped to the ghost shown for it, up to a
// Drawing_Group; for an event arrow its owner, or the owner's WINDOW_GROUP when the owner is
// not a drawing group; for any other object its first owner that is a Drawing_Group. The
// null object when the chain ends first.
Ov_Object drawing_group_of(Ov_Slot_Access_Context& layer, const Ov_Object& object);
