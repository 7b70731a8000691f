#pragma once

// Coordinate systems of graphical objects. Every object lives in its owner's system: its
// LEFT and TOP are relative to the owner's origin, and groups and windows start new systems
// for their parts. A top-level window's LEFT and TOP place its outer frame on the screen,
// so its client area begins its borders further in. Points travel between any two objects
// through their common owner, one owner at a time, each object's
// ~TRANSLATE_COORDINATES_METHOD~ taking a point from its own system into its owner's.
//
// The translation reads owners and methods with dependencies, so a formula that translates
// is recomputed when the hierarchy or the geometry on the way changes.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Object.h"

// The point (x, y) of `from`'s system in `to`'s system. False, leaving the outputs alone,
// when the two have no common owner or an object on the way (below the common owner) is
// neither a graphical object nor a window. An object to itself gives the same point.
bool Ov_Translate_Coordinates(const Ov_Object& from, int x, int y, const Ov_Object& to, int& out_x, int& out_y);

// Converts, in place, a point of the reference object's system into the object's own:
// nothing for the object itself, LEFT and TOP taken off when the reference is the owner,
// else through Ov_Translate_Coordinates (a failed translation leaves the point as it was).
void Ov_Translate_Into_Object(const Ov_Object& object, const Ov_Object& reference, int& x, int& y);

// "generic_translate_coordinates", the translate method of graphical objects and the
// screen: (x + LEFT, y + TOP), a missing or wrong slot reading as 0. The part is not used.
void generic_translate_coordinates(Ov_Object object, Ov_Object part, int x, int y, int& out_x, int& out_y);
extern const Ov_Translate_Coordinates_Method generic_translate_coordinates_method;

// "window_translate_coordinates", the translate method of windows: (x + LEFT, y + TOP)
// inside another window; for a top-level window the borders are added too, since its LEFT
// and TOP place its frame. The part is not used.
void window_translate_coordinates(Ov_Object window, Ov_Object part, int x, int y, int& out_x, int& out_y);
extern const Ov_Translate_Coordinates_Method window_translate_coordinates_method;
