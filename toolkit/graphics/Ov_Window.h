#pragma once

// Ov_Window: the prototype of every window, on the screen or inside another window. A
// window is its own WINDOW; LEFT and TOP place its outer frame in its owner (the screen's or
// the owner window's client area), WIDTH and HEIGHT are its client area. It gets its drawing
// surface when placed under the screen, a group or another window (Ov_Window_Surface.h),
// and its demons (Ov_Window_Demons.h) mirror its slots onto that surface.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

class Ov_Style;

// Makes the prototype (an instance of ROOT named "Ov_Window") with its slots, the given
// background as FILL_STYLE, and its demons; stores it in the global Ov_Window.
void Ov_Make_Window_Prototype(const Ov_Style& background);

// "return_self": a window is its own window.
extern Ov_Formula return_self_formula;
// "window_is_color": true before the window has a surface, then whether the surface has
// more than one bit per pixel.
extern Ov_Formula window_is_color_formula;

// The destroy methods of windows, called with the window when the user closes it:
// Ov_Default_Window_Destroy_Method destroys the window and, when it was the last top-level
// window of its screen still visible or iconified, stops the main loop.
extern const Ov_Object_Method Ov_Default_Window_Destroy_Method;
// Hides the window (VISIBLE false); the window object survives.
extern const Ov_Object_Method Ov_Window_Hide_Method;
// Destroys the window and stops the main loop.
extern const Ov_Object_Method Ov_Window_Destroy_And_Exit_Method;
