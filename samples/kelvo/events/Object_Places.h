#pragma once

// Where a deleted object stood among its owner's parts, so that undo can put it back. The
// demonstration editor lives above this library and knows ghosts and deletion markers, so
// it installs its own procedures at start-up (editor/Object_Place_Values.h: a place names
// the real object behind a ghost or delete marker and finds its stand-in made anew).
//
// The defaults, for a drawing without ghosts or markers: a place is the part that followed
// the object in its owner's GRAPHICAL_PARTS, or ZERO for an invalid owner, an object that is
// not among the owner's parts or the last part; an object resolves to itself (with no second
// object), anything else to two null objects.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// What a place stands for: the part to put the object before, else the second candidate.
struct Resolved_Place {
    Ov_Object next;
    Ov_Object second;
};

struct Object_Place_Procedures {
    Ov_Value (*place_of_deleted_object)(const Ov_Object& owner, const Ov_Object& object);
    Resolved_Place (*resolve_object_place)(const Ov_Value& place);
};

// The installed procedures; the defaults until the editor installs its own.
extern Object_Place_Procedures object_place_procedures;

Ov_Value place_of_deleted_object(const Ov_Object& owner, const Ov_Object& object);
Resolved_Place resolve_object_place(const Ov_Value& place);
