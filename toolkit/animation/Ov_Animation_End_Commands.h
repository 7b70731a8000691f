#pragma once

// The end-action commands: put as an animator's COMMAND part, one starts the animation
// again whenever it ends, from its beginning (wrap) or backwards (bounce), until it is
// abandoned, which empties the animator's queue of values. They can start again because
// ~RUNNING~ is false by the time an animator's DO_METHOD chain runs.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

// The prototypes, instances of Ov_Command named "Ov_Animation_Wrap_Command" and
// "Ov_Animation_Bounce_Command"; the null object until the module makes them.
extern Ov_Object Ov_Animation_Wrap_Command;
extern Ov_Object Ov_Animation_Bounce_Command;

// Makes the wrap command, then the bounce command.
void Ov_Make_Animation_End_Commands();
// Empties both globals.
void Ov_Release_Animation_End_Commands();

// A new list holding the list's values in the reverse order (no data for a list without).
Ov_Value_List Ov_Reverse_Value_List(const Ov_Value_List& list);

// DO_METHOD of the wrap command: the animator that ran it (SAVED_OLD_OWNER) starts again
// from the first to the second value of its queue (VALUES, from phase 0) when it holds two
// or more, else from VALUE_1 to VALUE_2.
extern const Ov_Object_Method wrap_do;
// DO_METHOD of the bounce command: the same with the queue reversed, or from VALUE_2 back
// to VALUE_1.
extern const Ov_Object_Method bounce_do;
// ABORT_DO_METHOD of both: the command's owner (the animator whose part it is) gets an
// empty VALUES.
extern const Ov_Object_Method discard_intermediate_values;
