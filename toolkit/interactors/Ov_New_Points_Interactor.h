#pragma once

// Ov_New_Points_Interactor: the interactor that creates a graphical object by rubber band.
// The user presses at one point and drags to a second (a rectangle's opposite corner, or a
// line's other end); with HOW_MANY_POINTS 1 the press places a point-sized object that
// follows the mouse until the release. While dragging, the shape is computed for each event
// (Ov_New_Points_Geometry.h) into INTERIM_VALUE and shown by the FEEDBACK_OBJECT
// (Ov_New_Points_Do_Methods.h); at the stop the application's CREATE_NEW_OBJECT_METHOD makes
// the object, and a creation command (Ov_New_Points_Command.h) is registered for undo.
//
// Its slots beyond the interactor's: the grid (GRID_X, GRID_Y, GRID_ORIGIN_X, GRID_ORIGIN_Y,
// GRID_METHOD, as the move/grow interactor's), MINIMUM_WIDTH, MINIMUM_HEIGHT,
// MINIMUM_LENGTH, AS_LINE (make a line from two ends), FEEDBACK_OBJECT, HOW_MANY_POINTS (1 or
// 2), FLIP_IF_CHANGE_SIDES, ABORT_IF_TOO_SMALL (refuse a shape below the minimums instead of
// enlarging it), TOO_SMALL (set at every event), CREATE_NEW_OBJECT_METHOD, SAVED_OLD_OWNER
// (during an interaction: the object the points are taken in, which will usually own the
// new object), ~INITIAL_REF_OBJECT~, and the parts IMPLEMENTATION_COMMAND (the creation
// command registered for undo) and COMMAND ("Ov_Command_in_New_Points", LABEL "Create").
// The first corner goes to FIRST_X, FIRST_Y, the created object to VALUE and OBJECT_MODIFIED.

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Module_Init_Entry;

// The prototype, made by the module "Inter_New_Points"; null until then.
extern Ov_Object Ov_New_Points_Interactor;

// The six state methods, registered under their names. Start checks HOW_MANY_POINTS (other
// than 1 or 2 ends the program), prepares INTERIM_VALUE, SAVED_OLD_OWNER and the feedback,
// runs START_DO_METHOD and a first-point step (and the DO step at once when not CONTINUOUS).
// Running and Back Inside make an interim step for the event (a first-point step for one
// point); Outside and Abort run ABORT_DO_METHOD; Stop makes a last interim step and then the
// DO step, or aborts when the shape is TOO_SMALL.
extern const Ov_Inter_Internal_Method Ov_New_Points_Start_Method;
extern const Ov_Inter_Internal_Method Ov_New_Points_Running_Method;
extern const Ov_Inter_Internal_Method Ov_New_Points_Outside_Method;
extern const Ov_Inter_Internal_Method Ov_New_Points_Back_Inside_Method;
extern const Ov_Inter_Internal_Method Ov_New_Points_Abort_Method;
extern const Ov_Inter_Internal_Method Ov_New_Points_Stop_Method;

// Recomputes INTERIM_VALUE in place for the mouse at (x, y) in the window: translated into
// SAVED_OLD_OWNER when there is one, gridded, then the shape (a first point when `first`);
// sets TOO_SMALL, announces INTERIM_VALUE and calls INTERIM_DO_METHOD through the DO chain.
// Gives the location.
Ov_Inter_Location Ov_New_Points_Interim_Step(const Ov_Object& command, bool first, const Ov_Object& interactor,
                                             int x, int y, const Ov_Object& window, const Ov_Input_Char& character);

// The command maker of the DO step: fills the IMPLEMENTATION_COMMAND with the object made
// (the interactor's VALUE), its model, AS_LINE, the location and HOW_MANY_POINTS, not undone;
// gives the model to the interactor's COMMAND as its START_OBJECT; gives the command (the
// null object when there is none).
Ov_Object Ov_New_Points_Prepare_Command(const Ov_Object& interactor, const Ov_Object& object,
                                        const Ov_Inter_Location& location);

// Makes the creation command prototype, the interactor's command and
// Ov_New_Points_Interactor with its slots; the command prototypes and Ov_Interactor must exist.
void Inter_New_Points_Initialize();

// The module's entry in the program's list (priority 3.3, no cleanup).
extern Ov_Module_Init_Entry* const Inter_New_Points_Module;
