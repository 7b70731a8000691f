#pragma once

// The DO-family methods of the new-points interactor: the rubber band on the screen and the
// object made at the end. While the user drags, the FEEDBACK_OBJECT (when there is one)
// shows the shape: it is shown and raised at the start, follows every interim step, hides
// while the shape is too small, and is hidden again by the abort or the stop; a feedback
// window also passes its events to the interactor meanwhile. At the stop the interactor's
// CREATE_NEW_OBJECT_METHOD makes the object at the final location (Ov_Create_Command_Undo.h),
// which becomes the interactor's VALUE and OBJECT_MODIFIED and goes on to its command.
//
// A two-point shape that ends with no size is refused, with a beep and an abort (so no
// command is registered), when INTER_BEEP_ON_ABORT holds; otherwise the create method is
// asked for it like any other.
//
// All four are Ov_Current_Location_Methods, registered under their names and called through
// the DO chain with (interactor, object, location); the object is always the null object.
// Showing and hiding the feedback is traced with the interactor tracing of slot settings.

#include "interactors/Ov_Interactor_Method_Types.h"

// START_DO_METHOD: shows the feedback object and raises it to the top of its owner.
extern const Ov_Current_Location_Method Ov_New_Points_Start_Do;
// INTERIM_DO_METHOD: puts the feedback object at the location, or hides it while the shape
// is TOO_SMALL; a one-point feedback also follows the mouse into the owner under it.
extern const Ov_Current_Location_Method Ov_New_Points_Interim_Do;
// ABORT_DO_METHOD: hides the feedback object (and lets go of a feedback window).
extern const Ov_Current_Location_Method Ov_New_Points_Abort_Do;
// DO_METHOD: hides the feedback and makes the object, or refuses a shape of no size (above).
extern const Ov_Current_Location_Method Ov_New_Points_Do;
