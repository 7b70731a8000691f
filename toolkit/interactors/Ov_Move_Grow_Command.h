#pragma once

// The command a move/grow interactor records for undo. Each interactor has one as its part
// IMPLEMENTATION_COMMAND, an instance of the prototype below; at every stop it is filled
// (Ov_Move_Grow_Prepare_Command) with the object (OBJECT_MODIFIED), whether it grew
// (GROWING), the location it went to (VALUE, in its owner's coordinates) and the one it
// came from (OLD_VALUE), and registered with the undo handler of the window, which calls
// the methods below.
//
// Undo and redo are one method: each puts the object at OLD_VALUE (back under that
// location's reference object) and swaps OLD_VALUE and VALUE, so repeated undo and redo
// toggle the object between the two places. The selective forms first record where the
// object is now, so that undoing a command that later moves followed still goes back to its
// start, and a second selective undo returns to where the first one found the object.
// OLD_VALUE and VALUE are made private before any change, so copies of the command that an
// undo history keeps are never changed through it.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The prototype, an instance of Ov_Command named "Ov_Move_Grow_Interal_Command"; null
// until Ov_Make_Move_Grow_Command_Prototype.
extern Ov_Object Ov_Move_Grow_Command_Prototype;

// Makes the prototype with its LABEL "Move_Grow", its methods and GROWING 0.
void Ov_Make_Move_Grow_Command_Prototype();

// UNDO_METHOD and REDO_METHOD: the object back to OLD_VALUE, then OLD_VALUE and VALUE swapped.
extern const Ov_Object_Method Ov_Move_Grow_Command_Undo;
// SELECTIVE_UNDO_METHOD: as undo, after recording where the object is now as VALUE.
extern const Ov_Object_Method Ov_Move_Grow_Command_Selective_Undo;
// SELECTIVE_REPEAT_SAME_METHOD: the object to VALUE again, after recording where it is now
// as OLD_VALUE.
extern const Ov_Object_Method Ov_Move_Grow_Command_Repeat_Same;
// SELECTIVE_REPEAT_ON_NEW_METHOD: as repeat, on the new selection (an object, or none for
// the command's own) and to the new value (a location, or none for the command's own). A
// selection that is no object, or a value that is no location, ends the program; a zero-size
// growing location marks the command as aborting (with a beep when the interactor beeps on
// aborts) and changes nothing.
extern const Ov_Selective_Repeat_New_Method Ov_Move_Grow_Command_Repeat_New;
