#pragma once

// Ov_Interactor: the prototype of every interactor. An interactor is a part of a graphical
// object, window or group, and turns the input events of its window into changes and
// commands by a small state machine (Ov_Interactor_State_Machine.h) driven by its slots:
// what starts it (START_WHEN) and where (START_WHERE_TEST), where it keeps running
// (RUNNING_WHERE_TEST), what aborts it (ABORT_WHEN) and what stops it (STOP_WHEN), and the
// seven state methods the machine calls on each transition. Specific interactors (choice,
// move/grow, new points, text) are instances that replace some of these slots; their state
// methods usually call the default ones below first.
//
// ~CURRENT_STATE~:
//   0 waiting for the start event       3 aborted: read as 0 (and written back as 0)
//   1 running, the mouse inside         4 ignores events
//   2 running, the mouse outside        anything else ends the program at the next event
// While it runs, an interactor's PRIORITY is 100 higher than while it waits, which puts it
// ahead of the waiting interactors of its window.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

inline constexpr int Ov_INTER_WAITING = 0;
inline constexpr int Ov_INTER_RUNNING_INSIDE = 1;
inline constexpr int Ov_INTER_RUNNING_OUTSIDE = 2;
inline constexpr int Ov_INTER_ABORTED = 3;
inline constexpr int Ov_INTER_IGNORING = 4;

// The prototype; the null object until Ov_Make_Interactor_Prototype.
extern Ov_Object Ov_Interactor;

// The START_WHEN of the prototype (the left button going down, any click count, no
// modifiers) and "ANY_MOUSE_UP", its STOP_WHEN: what program code usually passes when it
// starts and stops interactors itself. Empty until Ov_Make_Interactor_Prototype.
extern Ov_Input_Char Ov_Inter_Default_Start_Char;
extern Ov_Input_Char Ov_Inter_Default_Stop_Char;

// Builds the two default characters and makes Ov_Interactor (an instance of ROOT) with its
// slots, its three list formulas and its COMMAND part, an instance of Ov_Command named
// "Ov_Command_in_Interactor"; its destroy demon aborts an interactor destroyed while it runs.
// Needs the command prototypes.
void Ov_Make_Interactor_Prototype();

// The interactor's state, with anything that is no integer (written back as 0) and 3
// (written back as 0) read as 0.
int Ov_Inter_Get_State(const Ov_Object& interactor);
// Writes the state (the slot is created when missing).
void Ov_Inter_Set_State(const Ov_Object& interactor, int state);

// PRIORITY (read as a float) lowered by 100 (lower), raised by 100 (raise), written back as a float.
void Ov_Inter_Shift_Priority(const Ov_Object& interactor, bool lower, bool raise);

// The default state methods, registered under these names. Each first writes its trace line
// for a traced interactor.
// Starts: with CONTINUOUS false goes back to state 0 at once; otherwise, unless already in
// state 1, enters state 1 for the event's user, raises PRIORITY and counts mouse moves in.
extern const Ov_Inter_Internal_Method Ov_Inter_Start_Method;
// Runs: nothing but the trace.
extern const Ov_Inter_Internal_Method Ov_Inter_Running_Method;
// State 2.
extern const Ov_Inter_Internal_Method Ov_Inter_Outside_Method;
// State 1.
extern const Ov_Inter_Internal_Method Ov_Inter_Back_Inside_Method;
// For a valid interactor in state 1 or 2: state 0, PRIORITY lowered, mouse moves counted out,
// no user.
extern const Ov_Inter_Internal_Method Ov_Inter_Stop_Method;
// Unless waiting: state 3, PRIORITY lowered, mouse moves counted out; always no user.
extern const Ov_Inter_Internal_Method Ov_Inter_Abort_Method;
// Stopping outside aborts: calls the interactor's own ~INTER_ABORT_METHOD~.
extern const Ov_Inter_Internal_Method Ov_Inter_Outside_Stop_Method;

// Calls the state method the interactor's slot holds now (an instance may replace any of them).
void Ov_Inter_Call_State_Method(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& object,
                                const Ov_Object& window, Ov_Input_Event* event);

// "Ov_Set_Old_Owner_To_Me", the integer formula of ~SET_COMMAND_OLD_OWNER~: makes the
// interactor the SAVED_OLD_OWNER of the command in its COMMAND (1), or yields 0 without one.
extern Ov_Formula Ov_Set_Old_Owner_To_Me;
