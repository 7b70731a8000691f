#pragma once

// Reverse markers: an instance of Reverse_Marker (behaviour_data/Editor_Services.h) whose
// REVERSE_OBJECT holds a line stands for that line taken from its end to its start, so that
// a description can name "the arrow, backwards" as an object of its own. An object's marker
// is kept in the object's own REVERSE_OBJECT slot, so each object has at most one.

#include "objects/Ov_Object.h"

// The connections' start-up, right after the descriptions': registers the saved forms of the
// geometric values with the document context (Geometry_Saved_Forms.h), then makes the
// Reverse_Marker prototype, an instance of ROOT named "Reverse_Marker" whose REVERSE_OBJECT
// is the null object and whose SAVE_OBJECT_METHOD is save_reverse_object, unless it exists.
void init_connects();

// The connections' clean-up: destroys the Reverse_Marker prototype and forgets it, so that a
// later init_connects makes it again.
void cleanup_connects();

// The object's marker: the valid object in its REVERSE_OBJECT slot, else a new marker of the
// object, stored there. A new marker mirrors the ghost relation of its object: the marker of
// a ghost has the marker of the ghost's real object as its ACTUAL_OBJECT, and that marker has
// the new one as its GHOST_OBJECT (and the other way round for a real object with a ghost).
// Reverse_Marker must have been made.
Ov_Object reverse_marker_of(const Ov_Object& object);
