#pragma once

// Ov_Animator: the prototype of every animator. An animator moves a value from VALUE_1 to
// VALUE_2 over time and writes each step into SLOT_TO_ANIMATE of OPERATES_ON
// (Ov_Animator_Control.h). A repeating toolkit timer calls its ANIMATION_METHOD; the
// TIMING_FUNCTION turns the elapsed time into the fraction of the way covered and the
// PATH_FUNCTION turns the two ends and the fraction into the value. The timing web on
// CURRENT_VELOCITY keeps VELOCITY, DURATION and PATH_LENGTH consistent, and REPEAT_DELAY
// follows from the speed (Ov_Timing_Web.h). When an animation ends or is abandoned, the
// chain of commands from its COMMAND part runs (DO_METHOD or ABORT_DO_METHOD).
//
// Each animator's timing web listens from the moment the animator is made (its create and
// copy demons bring it up), so that a VELOCITY or DURATION set before the first animation
// already picks the timing mode.

#include "objects/Ov_Object.h"

// The prototype and the prototype of its COMMAND part; the null object until
// Ov_Make_Animator_Prototype.
extern Ov_Object Ov_Animator;
extern Ov_Object Ov_Animator_Command;

// Makes Ov_Animator_Command (an instance of Ov_Command), then Ov_Animator (an instance of
// ROOT) with its slots, formulas, timing web and COMMAND part. Needs the command prototypes.
void Ov_Make_Animator_Prototype();

// Destroys Ov_Animator (its instances go with it) and Ov_Animator_Command, and empties both.
void Ov_Destroy_Animator_Prototype();
