#pragma once

// Ov_Screen: the object that stands for the whole display, the owner of the top-level
// windows. It is at once the prototype of screens and the default screen itself. Its
// ~DRAWONABLE~ is the root drawing surface; its ~OFFSCREEN_DRAWONABLE~ becomes the drawing
// buffer shared by all its windows (Ov_Redraw.h).

#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of ROOT named "Ov_Screen") on the given root surface,
// which it takes as its own, and stores it in the global Ov_Screen. The graphics demon
// queue becomes the screen's queue.
void Ov_Make_Screen_Prototype(Ov_Drawonable* root_surface);

// A new screen (an instance of Ov_Screen named after the display) on the display's root
// surface; the null object when there is none.
Ov_Object Ov_Create_Screen(const char* display_name);

// Whether the surface in the object's ~DRAWONABLE~ has more than one bit per pixel.
bool Ov_Object_Is_Color(const Ov_Object& object);

// Whether the object and every owner above it are visible (VISIBLE holds a true value, read
// without dependency) up to the screen, or an instance made directly from the screen; false
// for an invalid object or a chain that ends before a screen.
bool Ov_Visible_Up_To_Screen(const Ov_Object& object);

// Destroy demon of screens: destroys the surfaces the screen holds (its own, the shared
// buffer, and those of its draw and mask buffers) and empties their slots.
void Ov_Screen_Destroy_Demon(const Ov_Object& screen);
