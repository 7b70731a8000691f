#pragma once

// The DO-family methods of the move/grow interactor: what its locations do to the screen.
// While dragging, either the FEEDBACK_OBJECT (when set) or the object itself follows the
// mouse. A feedback object is shown and raised at the start, follows through the interim
// steps and is hidden by the abort or the stop; a feedback window (an instance of Ov_Window)
// also passes its events to the interactor meanwhile. Without one, the object itself moves
// and the abort puts it back. At the stop the object goes to its place, under the owner the
// mouse asks for (Ov_Move_Grow_Owners.h), and the interactor's VALUE, OBJECT_MODIFIED and
// command take the result.
//
// A stop is refused, with a beep when INTER_BEEP_ON_ABORT holds and the interactor aborted
// (so the abort DO methods run and no command is registered), when a grow would leave the
// object with no size (only with INTER_BEEP_ON_ABORT), when a feedback window is dropped over
// no window, when the mouse is over none of the MULTI_OWNERS windows, and when the owner
// under the mouse refuses the object (none of MULTI_OWNERS there, or one inside the object);
// the last leaves the object where the drag left it.
//
// All four are Ov_Current_Location_Methods, registered under their names and called
// through the DO chain with (interactor, object, location).

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"

// START_DO_METHOD: shows and raises the feedback object at the location (nothing without one).
extern const Ov_Current_Location_Method Ov_Move_Grow_Start_Do;
// INTERIM_DO_METHOD: moves the feedback object, or else the object, to the location (and,
// when moving, under the owner under the mouse).
extern const Ov_Current_Location_Method Ov_Move_Grow_Interim_Do;
// ABORT_DO_METHOD: hides the feedback object, or puts the object back to the location (an
// object taken out of its owner meanwhile stays out).
extern const Ov_Current_Location_Method Ov_Move_Grow_Abort_Do;
// DO_METHOD: puts the object at the location for good, or refuses the drop (above).
extern const Ov_Current_Location_Method Ov_Move_Grow_Do;

// Shows or hides the feedback object (its VISIBLE), traced with the interactor tracing of
// slot settings: "++Object <interactor> setting Ov_VISIBLE of <feedback> to true".
void Ov_Show_Feedback(const Ov_Object& interactor, const Ov_Object& feedback, bool visible);

// Whether the object is a window (an instance of Ov_Window), which as a feedback object
// passes its events to the interactor while it is shown.
bool Ov_Is_Feedback_Window(const Ov_Object& object);

// Installs the location into the object, with the given growing flag.
void Ov_Move_Grow_Install_Location(const Ov_Object& object, const Ov_Inter_Location& location, bool growing);

// Registers a command for the interactor's INTERIM_VALUE without a mouse event (what a
// scroll indicator does after moving its knob from the keyboard): the registration part of
// the DO step with its COMMAND, START_OBJECT and the IMPLEMENTATION_COMMAND prepared.
void Ov_Move_Grow_Do_And_Register(const Ov_Object& interactor);
