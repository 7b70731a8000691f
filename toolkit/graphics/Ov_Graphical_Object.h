#pragma once

// Ov_Graphical_Object: the prototype every shape, text, bitmap and group is instanced from.
// It is driven by its slots: LEFT, TOP, WIDTH and HEIGHT in its owner's coordinates,
// VISIBLE, WINDOW (the window it shows in), and the method slots that draw it, report its
// changed area, hit-test it and translate its coordinates. Its demons keep its redraw
// record (Ov_Graphic_Demons.h) and check that LEFT and TOP hold integers.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of ROOT named "Ov_Graphical_Object") with its slots and
// demons, and stores it in the global Ov_Graphical_Object.
void Ov_Make_Graphical_Object_Prototype();

// Type check 1 of graphical objects: an int or an error value passes; anything else is
// reported on the error stream and answers the failure "int type check error".
const char* Ov_Int_Type_Check(const Ov_Value& value);

// "generic_mask", the default ~MASK_METHOD~: fills the object's box with Ov_On_Bits.
void generic_mask(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method generic_mask_method;

// "pass_window": the WINDOW of the owner when the owner is a graphical object or a window,
// else the null object.
extern Ov_Formula pass_window_formula;
// "compute_depth": -1 without an owner or below an owner at -1, else the owner's depth + 1.
extern Ov_Formula compute_depth_formula;
