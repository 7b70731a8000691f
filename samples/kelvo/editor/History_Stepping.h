#pragma once

// Stepping through what ran while the application runs in the editor: Back Up undoes the
// latest step (an event with what its behaviour did, a whole finished demonstration, or a
// reshuffle) and pauses the application; Advance re-does the step the newest uncovered Back
// Up undid; Reshuffle re-runs the latest event with a deck's cards rotated by one. All three
// are entries of the undo history (the UNDO_HANDLER's COMMAND, newest first).
//
// The prototypes (made by init_behavior_commands):
//   Back_Up_Command ("Back Up"): UNDO_HANDLER, BEHAVIOR_CONTROL, MENUBAR (whose PAUSED it
//     sets), OPERATES_ON (the step undone), ACTIVE back_up_active;
//   Advance_Command ("Advance"): UNDO_HANDLER, BEHAVIOR_CONTROL, OPERATES_ON (the Back Up
//     whose step it re-did), ACTIVE advance_active;
//   Reshuffle_Command: OBJECT_MODIFIED (the deck), UNDO_HANDLER, HISTORY (the re-run's
//     actions), OPERATES_ON (the step re-run), SOURCE_EVENT; its VALUE holds, before it runs,
//     an object whose bool VALUE gives the direction (true: the first card goes last).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Whether Back Up, and Advance, have a step to take (false while the behaviour control's
// DIALOG_NAME is not 0).
extern Ov_Formula back_up_active;  // "back_up_active"
extern Ov_Formula advance_active;  // "advance_active"

extern const Ov_Object_Method back_up_do;    // "back_up_do"
extern const Ov_Object_Method back_up_undo;  // "back_up_undo": re-does the step
extern const Ov_Object_Method back_up_redo;  // "back_up_redo": undoes the step
extern const Ov_Object_Method advance_do;    // "advance_do"
extern const Ov_Object_Method advance_undo;  // "advance_undo"
extern const Ov_Object_Method advance_redo;  // "advance_redo"
extern const Ov_Object_Method reshuffle_do;    // "reshuffle_do"
extern const Ov_Object_Method reshuffle_undo;  // "reshuffle_undo"
extern const Ov_Object_Method reshuffle_redo;  // "reshuffle_redo"

// Makes the three prototypes into their handles (events/Revision_Prototypes.h).
void make_history_step_commands();
