#pragma once

// The drawing order of a window's or group's graphical parts: GRAPHICAL_PARTS, a value list
// of the parts, bottom first, each part's ~RANK~ its index in that list. Parts that are not
// graphical objects (interactors, windows inside windows) are not in the list.

#include "objects/Ov_Object.h"

class Ov_Value_List;

// Owner-side part demon of windows and groups: a removed graphical part leaves the list
// (the parts above it move down one rank), an added one goes on top; either is redrawn.
void Ov_Parts_Demon(const Ov_Object& owner, const Ov_Object& removed_part, const Ov_Object& added_part);

// Makes the part the list's current item; false when the list does not hold it. A part's
// ~RANK~ is its index in the list, so the item there is looked at first, reached from the
// nearer end: taking many parts out of a group one by one, top first or bottom first, then
// costs no walk over the others. A rank that does not lead to the part (set by hand, or
// stale) falls back to the search from the start. Reads the rank without a dependency.
bool Ov_Find_Part(Ov_Value_List& list, const Ov_Object& part);

// After instancing or copying, the object's GRAPHICAL_PARTS still lists the parts of the
// prototype (or of the object copied): these give it the list of its own parts in the same
// order, matched through each part's prototype (or SOURCE_OF_COPY), with ranks from 0.
void Ov_Rebuild_Parts_For_Instance(const Ov_Object& object);
void Ov_Rebuild_Parts_For_Copy(const Ov_Object& object);

// Stacking. A graphical part is restacked in its owner's GRAPHICAL_PARTS (ranks renumbered,
// the owner's list announced as changed, the part redrawn in place at the next update); a
// window is raised or lowered among its sibling windows on its drawing surface. An object
// without owner stays as it is.

// Puts the object on top of its owner's parts; nothing when it is there already. A null
// object, or one that is neither a graphical object nor a window, ends the program.
void Ov_To_Top(const Ov_Object& object);
// Puts the object under its owner's other parts; the mirror of Ov_To_Top.
void Ov_To_Bottom(const Ov_Object& object);
// Puts the object right above (or below) the reference, a part of the same owner and of the
// same kind (both graphical objects or both windows). A null object or reference, the
// object as its own reference, different owners or kinds end the program.
void Ov_Move_Object(const Ov_Object& object, const Ov_Object& reference, bool above);
