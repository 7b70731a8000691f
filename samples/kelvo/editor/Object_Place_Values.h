#pragma once

// Places that survive ghost replacement. While a behaviour is shown, ghost groups stand in
// the drawing for the objects it changed and delete markers for the objects it deleted;
// both are made anew whenever the display changes. A command that must find a place again
// later (where a deleted object stood among its siblings, which objects a lowering or
// raising moved) keeps a place value that names the real object and the kind of stand-in:
//   - an object: the place is that object;
//   - a three-item list [GHOST_PLACE or DELETE_PLACE (Place_Marker.h), the real object,
//     the next real sibling after the stand-in or the null object]: the real object's
//     current ghost group, or the deleted object's current delete marker;
//   - ZERO: no place.
// A stand-in is a ghost (has_actual_object: its ACTUAL_OBJECT is the real object) or an
// instance of Delete_Marker (its OPERATES_ON is the deleted object); a real object finds its
// ghost through GHOST_OBJECT and a deleted object its marker through MARKER_OBJECT.
//
// init_editor_parts installs the two single-place procedures in the hooks of the events
// (events/Object_Places.h), which the delete action calls; cleanup_editor_parts puts back
// the procedures it found there.

#include "events/Object_Places.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Where the object stands among the owner's GRAPHICAL_PARTS: ZERO for an owner that is no
// valid object, an object that is not among its parts or is the last part; a list naming the
// real object when the part just above it is a ghost or a delete marker (with the first part
// further up that is neither, or the null object); otherwise the part just above it.
Ov_Value editor_place_of_deleted_object(const Ov_Object& owner, const Ov_Object& object);

// What a place stands for now: for a ghost place the first Ghost_Group among the owners of
// the real object's ghost (else the real object), for a delete place the deleted object's
// valid marker (else the object), with the list's second object; an object stands for
// itself. A place whose real object is no longer valid, a list of another kind and any
// other value stand for the null object.
Resolved_Place editor_resolve_object_place(const Ov_Value& place);

// Replaces, in place, each ghost of the list by [GHOST_PLACE, its real object, null] and
// each delete marker by [DELETE_PLACE, its deleted object, null]; other items stay.
void store_object_places(Ov_Value_List& list);
// Replaces, in place, each place value of the list by the object it stands for now (the
// null object for a place whose object is gone).
void resolve_object_places(Ov_Value_List& list);

// The editor's place procedures, for init_editor_parts and for tests.
extern const Object_Place_Procedures editor_object_place_procedures;
