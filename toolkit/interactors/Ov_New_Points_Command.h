#pragma once

// The creation command of the new-points interactor. Each interactor has one as its part
// IMPLEMENTATION_COMMAND, an instance of the prototype below; at every stop it is filled
// (Ov_New_Points_Prepare_Command) with the object made (VALUE, OBJECT_MODIFIED), a copy of
// it (START_OBJECT, the model of repeats), whether it is a line (AS_LINE), where it was made
// (INTERIM_VALUE) and the points of its shape (HOW_MANY_POINTS), and registered with the
// undo handler of the window, which calls the methods below.
//
// Undo and redo are one method: undo takes the object out of its owner and keeps it, the
// next call puts it back (Ov_Create_Command_Undo.h). A command destroyed while undone
// destroys the object it keeps, which no owner holds any more.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The prototype, an instance of Ov_Object_Create_Command named
// "Ov_New_Points_Internal_Command"; null until Ov_Make_New_Points_Command_Prototype.
extern Ov_Object Ov_New_Points_Command_Prototype;

// Makes the prototype with its LABEL "Create", AS_LINE false, INTERIM_VALUE and
// START_OBJECT 0, the methods below and the destroy demon of creation commands; needs the
// command prototypes.
void Ov_Make_New_Points_Command_Prototype();

// UNDO_METHOD and REDO_METHOD: the object out of its owner, or back into it.
extern const Ov_Object_Method Ov_New_Points_Command_Undo;
// SELECTIVE_UNDO_METHOD: the same, from the history.
extern const Ov_Object_Method Ov_New_Points_Command_Selective_Undo;
// SELECTIVE_REPEAT_SAME_METHOD: another object from the model at the model's place (or the
// undone object back).
extern const Ov_Object_Method Ov_New_Points_Command_Repeat_Same;
// SELECTIVE_REPEAT_ON_NEW_METHOD: another object from the new selection (an object, or none
// for the command's model) at the new value (a location, or none for the model's place). A
// selection that is no object ends the program.
extern const Ov_Selective_Repeat_New_Method Ov_New_Points_Command_Repeat_New;

// "ok_if_value_is_one_object", the SELECTIVE_REPEAT_NEW_ALLOWED of the prototype: whether
// the new selection is a valid object or the new value a location.
extern const Ov_Selective_New_Allowed_Method ok_if_value_is_one_object;
