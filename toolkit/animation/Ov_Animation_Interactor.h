#pragma once

// Ov_Animation_Interactor: an interactor that, once started (like any interactor), runs the
// INTERIM_DO_METHOD of its COMMAND and of the commands above it (IMPLEMENTATION_PARENT) on
// every tick of a repeating toolkit timer of REPEAT_DELAY (100 ms); with CONTINUOUS false
// the timer fires once per start. No input event stops it (STOP_WHEN false): a command
// stops it, or the program does. Leaving its running area pauses the ticks and coming back
// resumes them with a fresh timer; an abort stops them. Each command run gets the
// interactor in SAVED_OLD_OWNER and the time since the timer started in ELAPSED_TIME. A
// stop registers the COMMAND with the window's undo handler; the ticks record nothing.
//
// Its COMMAND part is Animation_Command itself (Ov_Animation_Commands.h), so an instance
// of the interactor gets an instance of it; the ready-made commands go in its place.

#include "graphics/Ov_Timer_Method.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototype; the null object until the module "Inter_Anim" makes it.
extern Ov_Object Ov_Animation_Interactor;

// Makes the prototype (an instance of Ov_Interactor) with Animation_Command as its COMMAND
// part. Needs the interactor prototype and Animation_Command.
void Ov_Make_Animation_Interactor();

// The state methods; each first writes its trace line and runs the default one
// (interactors/Ov_Interactor.h) with the interactor's START_OBJECT.
// Start: then START_DO_METHOD of the interactor and its command.
extern const Ov_Inter_Internal_Method Ov_Animation_Start_Method;
// Outside: then ABORT_DO_METHOD of both (the ticks pause).
extern const Ov_Inter_Internal_Method Ov_Animation_Outside_Method;
// Back inside: then START_DO_METHOD of both (the ticks resume).
extern const Ov_Inter_Internal_Method Ov_Animation_Back_Inside_Method;
// Abort: then ABORT_DO_METHOD of both.
extern const Ov_Inter_Internal_Method Ov_Animation_Abort_Method;
// Stop: the DO step (DO_METHODs and registration of the COMMAND), then the default stop.
extern const Ov_Inter_Internal_Method Ov_Animation_Stop_Method;

// The interactor's DO-family methods: START_DO_METHOD registers the timer; ABORT_DO_METHOD
// and DO_METHOD stop it and run that slot along the chain above the COMMAND (whose own
// method the interactor machinery runs) with a time of 0 ms.
extern const Ov_Object_Method Ov_Animation_Start_Do;
extern const Ov_Object_Method Ov_Animation_Abort_Do;
extern const Ov_Object_Method Ov_Animation_Stop_Do;
// ANIMATION_METHOD: runs INTERIM_DO_METHOD along the chain from the COMMAND with the time
// elapsed.
extern const Ov_Timer_Method animation_timer_method;

// OPERATES_ON of the animation commands: the START_OBJECT of the interactor in the command's
// SAVED_OLD_OWNER (the null object without one).
extern Ov_Formula Ov_Get_Inter_Object;

// Stops the interactor that ran the command (its SAVED_OLD_OWNER), as an explicit stop with
// the defaults and a screen update.
void Ov_Stop_Animation_Interactor_Of(const Ov_Object& command);
