#pragma once

// The method types the selection-handles widget adds to the interactors' and commands'
// (a where-test, a DO-family method and a repeat on new objects are those types). Each is
// registered under its own name with a tag of the method class, allocated when the
// selection module starts; a slot holding a method of another type ends the program when it
// is read through the type.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// REGION_WHERE_TEST of a selection widget: the objects of the group that the region (a
// rectangle, in its reference object's coordinates) selects, in the order to select them.
OV_DECLARE_METHOD_TYPE(Ov_In_Region_Method,
                       Ov_Value_List(Ov_Object widget, Ov_Object group, const Ov_Inter_Location& region));

// Allocates the tags of the types above, in this order; a tag asked for earlier keeps its
// number.
void Ov_Register_Selection_Method_Types();
