#pragma once

// The method types the selection-handles widget adds to the interactors' and commands'
// (a where-test, a DO-family method and a repeat on new objects are those types). Each is
// registered under its own name with a tag of the method class, allocated when the
// selection module starts; a slot holding a method of another type ends the program when it
// is read through the type.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// REGION_WHERE_TEST of a selection widget: the objects of the group that the region (a
// rectangle, in its reference object's coordinates) selects, in the order to select them.
OV_DECLARE_METHOD_TYPE(Ov_In_Region_Method,
                       Ov_Value_List(Ov_Object widget, Ov_Object group, const Ov_Inter_Location& region));

// The methods of a drop target's command (Ov_Drop_Targets.h). A DROP_TARGET_TEST asked
// whether the target accepts the dragged selection:
OV_DECLARE_METHOD_TYPE(Ov_Drop_Target_Interim_Do_Method, bool(Ov_Object target, Ov_Value selection));
// ... or, for a target that follows the drag itself (a background), with where the drag is:
// 0 refuses, 1 takes the drag over (the feedback is hidden, a drop is refused), anything
// else accepts.
OV_DECLARE_METHOD_TYPE(Ov_Drop_Target_Background_Interim_Do_Method,
                       int(Ov_Object target, const Ov_Inter_Location& location, Ov_Value selection));
// A DO_METHOD run on the drop, with the selection, and for a background also the location.
OV_DECLARE_METHOD_TYPE(Ov_Drop_Target_Do_Method, void(Ov_Object target, Ov_Value selection));
OV_DECLARE_METHOD_TYPE(Ov_Drop_Target_Background_Do_Method,
                       void(Ov_Object target, const Ov_Inter_Location& location, Ov_Value selection));

// Allocates the tags of the types above, in this order; a tag asked for earlier keeps its
// number.
void Ov_Register_Selection_Method_Types();
