#pragma once

// The drawing order of a window's or group's graphical parts: GRAPHICAL_PARTS, a value list
// of the parts, bottom first, each part's ~RANK~ its index in that list. Parts that are not
// graphical objects (interactors, windows inside windows) are not in the list.

#include "objects/Ov_Object.h"

// Owner-side part demon of windows and groups: a removed graphical part leaves the list
// (the parts above it move down one rank), an added one goes on top; either is redrawn.
void Ov_Parts_Demon(const Ov_Object& owner, const Ov_Object& removed_part, const Ov_Object& added_part);

// After instancing or copying, the object's GRAPHICAL_PARTS still lists the parts of the
// prototype (or of the object copied): these give it the list of its own parts in the same
// order, matched through each part's prototype (or SOURCE_OF_COPY), with ranks from 0.
void Ov_Rebuild_Parts_For_Instance(const Ov_Object& object);
void Ov_Rebuild_Parts_For_Copy(const Ov_Object& object);
