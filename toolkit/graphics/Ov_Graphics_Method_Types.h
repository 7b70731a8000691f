#pragma once

// The method types of the graphics layer: the procedures kept in the method slots of
// graphical objects, windows, groups and maps. Coordinates are in the reference object's
// system, or for draw procedures relative to the surface plus the given offsets.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Save_Object_Method.h"  // the save method of objects: a graphics method type too
#include "objects/Ov_Value.h"

class Ov_Drawonable;

// Draws the object (or its mask) on the surface at its LEFT and TOP plus the offsets.
OV_DECLARE_METHOD_TYPE(Ov_Draw_Method, void(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset));
// Reports to the owner that the area (in the owner's coordinates) of the part must be redrawn.
OV_DECLARE_METHOD_TYPE(Ov_Invalid_Method,
                       void(Ov_Object owner, Ov_Object part, int left, int top, int width, int height));
// The object hit by the point, or the null object.
OV_DECLARE_METHOD_TYPE(Ov_Point_In_Method, Ov_Object(Ov_Object object, int x, int y, Ov_Object reference));
// The object or part hit by the point, or the null object.
OV_DECLARE_METHOD_TYPE(Ov_Point_In_Or_Self_Method, Ov_Object(Ov_Object object, int x, int y, Ov_Object reference,
                                                              bool want_self, bool want_groups));
// The point of the object's coordinates in its owner's.
OV_DECLARE_METHOD_TYPE(Ov_Translate_Coordinates_Method,
                       void(Ov_Object object, Ov_Object part, int x, int y, int& out_x, int& out_y));
// The item object a map shows for the value at that rank.
OV_DECLARE_METHOD_TYPE(Ov_Item_Method, Ov_Object(int rank, Ov_Value value, Ov_Object item));
