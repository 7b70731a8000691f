#pragma once

// The drawing surface an object is shown on, for measuring and beeping: its window's
// surface, or the screen's when the object is not (yet) shown in a window.

#include "objects/Ov_Object.h"

class Ov_Drawonable;

// The ~DRAWONABLE~ of the object's WINDOW when the object is valid, has an owner and its
// window has a surface; otherwise the screen's surface (null before there is a screen).
// Inside a formula the reads become dependencies; a missing WINDOW is no error.
Ov_Drawonable* Ov_Get_Drawonable_For_Object(const Ov_Object& object);

// The same, with no read recorded as a dependency and no missing slot reported.
Ov_Drawonable* Ov_Get_Drawonable_For_Object_No_Dependency(const Ov_Object& object);

// Sounds the beep on the object's surface (the screen's for the null object) and flushes it.
void Ov_Beep(const Ov_Object& object);
