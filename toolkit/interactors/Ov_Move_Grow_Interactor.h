#pragma once

// Ov_Move_Grow_Interactor: the interactor that drags a graphical object to a new place
// (moving) or drags one of its edges, corners or line ends (growing). Rectangle-like objects
// are placed by LEFT, TOP, WIDTH and HEIGHT, line-like ones (AS_LINE true) by X1, Y1, X2, Y2.
// For every mouse event it computes where the object should now be (Ov_Move_Grow_Geometry.h)
// into INTERIM_VALUE and hands that location to its DO-family methods
// (Ov_Move_Grow_Feedback.h), which move a feedback object or the object itself and, at the
// stop, record an undoable command (Ov_Move_Grow_Command.h).
//
// Its slots beyond the interactor's: GRID_METHOD, GRID_X, GRID_Y, GRID_ORIGIN_X,
// GRID_ORIGIN_Y (the grid), X_OFFSET, Y_OFFSET (between the mouse and the object, chosen at
// the start), WHERE_ATTACH (Ov_Move_Grow_Where_Attach.h), MINIMUM_WIDTH, MINIMUM_HEIGHT,
// MINIMUM_LENGTH, GROWING (resize rather than move), AS_LINE (a formula: whether the start
// object is a line), FEEDBACK_OBJECT (moved instead of the object while dragging), and the
// part IMPLEMENTATION_COMMAND, the command registered for undo. OLD_VALUE holds the
// object's location at the start, INTERIM_VALUE the latest one; both keep their data from
// one interaction to the next.

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Module_Init_Entry;

// The prototype, made by the module "Inter_Move_Grow"; null until then.
extern Ov_Object Ov_Move_Grow_Interactor;

// The six state methods, registered under their names. Start asks whether the object may be
// moved (MOVE_INACTIVE) or grown (GROW_INACTIVE), starts, computes the start location and
// runs START_DO_METHOD and a first interim step (and the DO step at once when not
// CONTINUOUS). Running recomputes the location for each event; Outside and Abort send the
// DO-family methods back to OLD_VALUE; Back Inside restarts them from there; Stop makes a
// last interim step and runs the DO step.
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Start_Method;
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Running_Method;
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Outside_Method;
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Back_Inside_Method;
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Abort_Method;
extern const Ov_Inter_Internal_Method Ov_Move_Grow_Stop_Method;

// Recomputes INTERIM_VALUE in place for the mouse at (x, y) in the window, announces it and
// calls INTERIM_DO_METHOD through the DO chain; gives the location.
Ov_Inter_Location Ov_Move_Grow_Interim_Step(const Ov_Object& interactor, const Ov_Object& command,
                                            const Ov_Object& object, int x, int y, const Ov_Object& window,
                                            const Ov_Input_Char& character);

// The command maker of the DO step: fills the IMPLEMENTATION_COMMAND with the object, the
// GROWING flag, the location (re-expressed in the object's owner) as VALUE and the
// interactor's OLD_VALUE, and gives it (the null object when there is none). When the
// object was destroyed meanwhile it aborts the interaction and gives the null object.
Ov_Object Ov_Move_Grow_Prepare_Command(const Ov_Object& interactor, const Ov_Object& object,
                                       const Ov_Inter_Location& location);

// "start_obj_as_line_formula", the formula of AS_LINE: whether the START_OBJECT's AS_LINE
// holds true or a non-zero integer (false without a start object). Depends on START_OBJECT only.
extern Ov_Formula start_obj_as_line_formula;

// Makes the internal command prototype and Ov_Move_Grow_Interactor with its slots; the
// command prototypes and Ov_Interactor must exist.
void Inter_Move_Grow_Initialize();

// The module's entry in the program's list (priority 3.3, no cleanup).
extern Ov_Module_Init_Entry* const Inter_Move_Grow_Module;
