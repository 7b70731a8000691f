#pragma once

// A window object and its drawing surface. The object exists on its own; it gets a surface
// when it is placed under the screen, a group or another window, loses it when removed, and
// its slots are mirrored onto the surface. None of this happens when a slot is set: the
// window demons (Ov_Window_Demons.h) record the differences as flags of the window's change
// record, and the window's draw method applies them in the next update with the operations
// below.

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"

class Ov_Drawonable;

// The surface a slot holds (read without dependency); null when it holds none, or holds
// anything other than a surface.
Ov_Drawonable* Ov_Surface_In(const Ov_Object& object, Ov_Slot_Key key);
// The object's own drawing surface, from its ~DRAWONABLE~; null when it has none.
Ov_Drawonable* Ov_Window_Surface_Of(const Ov_Object& window);

// The window a top-level window is kept above on the display (its surface's owner, see
// Ov_Drawonable::Set_Owner), or the empty object for none. A program installs its answer at
// start-up; by default no window has one.
using Ov_Owner_Window_Procedure = Ov_Object (*)(const Ov_Object& window);
extern Ov_Owner_Window_Procedure Ov_Owner_Window_Hook;

// Makes the window's surface as a child of its owner's (of the owner's window for a group),
// with the window's slot values. Fails when the window has no owner or the owner has no
// surface yet (the window is then retried after the owner when the owner is about to get
// one in this update). A top-level window that Ov_Owner_Window_Hook names a window for waits
// in the same way for that window's surface, and is made owned by it.
bool Ov_Make_Window_Surface(const Ov_Object& window);
// Destroys the window's surface once none of its window parts has one any more; until then
// fails and puts the window back on the changed-window list behind them. Succeeds at once
// for a window without a surface.
bool Ov_Destroy_Window_Surface(const Ov_Object& window);
// Applies to the window's surface the properties named by the change flags, in a fixed
// order: position, size, visibility, title, icon title, title bar, iconified, background,
// cursor, minimum and maximum size.
void Ov_Apply_Window_Properties(const Ov_Object& window, std::int32_t flags);

// The window's ICON_TITLE when it holds a text, otherwise its TITLE.
Ov_String Ov_Window_Icon_Title(const Ov_Object& window);

// The minimum (USE_MIN_WIDTH/HEIGHT, else 1) and maximum (USE_MAX_WIDTH/HEIGHT, else 0)
// size the window asks its surface for.
void Ov_Window_Min_Size(const Ov_Object& window, int& width, int& height);
void Ov_Window_Max_Size(const Ov_Object& window, int& width, int& height);

// Detaches the surface from its window object and destroys it.
void Ov_Destroy_Surface(Ov_Drawonable* surface);
