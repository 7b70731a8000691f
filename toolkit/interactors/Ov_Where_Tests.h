#pragma once

// The ready-made where-tests: which object under the point (in the event window's
// coordinates) an interactor attached to `owner` starts on or keeps running over. Each is
// registered under its name as an Ov_Where_Method, writes its trace line for a traced
// interactor, and finds nothing (the null object) when the point lies outside an owner of
// `owner` on the way up to the window, as it does for an object scrolled out of sight.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"

// The owner itself, when the point is inside it.
extern const Ov_Where_Method Ov_Inter_In;
// The part of the owner under the point (groups count as parts).
extern const Ov_Where_Method Ov_Inter_In_Part;
// As Ov_Inter_In_Part for a group-like owner (group, map, window, screen), else as Ov_Inter_In:
// the interactors' default start test.
extern const Ov_Where_Method Ov_Inter_In_Object_Or_Part;
// The deepest object under the point, the owner itself included.
extern const Ov_Where_Method Ov_Inter_In_Leaf;
// The four above, kept only when what they find is text (an instance of Ov_Text).
extern const Ov_Where_Method Ov_Inter_In_Text;
extern const Ov_Where_Method Ov_Inter_In_Text_Part;
extern const Ov_Where_Method Ov_Inter_In_Text_Object_Or_Part;
extern const Ov_Where_Method Ov_Inter_In_Text_Leaf;

// Whether the object parts are found in: an instance of Ov_Group, Ov_Map, Ov_Window or Ov_Screen.
bool Ov_Inter_Is_Group_Like(const Ov_Object& object);
