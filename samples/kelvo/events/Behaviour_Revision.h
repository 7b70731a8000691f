#pragma once

// The revision of a behaviour that the behaviour dialog's Done command runs. It reads the
// demonstration from the dialog's undo history, reduces it, matches it against the old
// behaviour of the event it was about, builds the new description (copy-on-write: the old
// holder, its description and the events in the history stay as they were), and either
// installs a new Behavior_Holder on that event and the command or leaves the ordered changes
// for the dialog's questions. Each step's heading goes to the standard output as one line,
// with the lists and descriptions it prints:
//
//     Started Behavior Creation, Unfiltered Demonstration, Original Description, Reduced
//     Demonstration, [History, Original Paths, Identical Actions, Similar Actions, Remaining
//     Paths, Remaining Demonstration, New Description, Changes,] Completed Behavior Creation
//
// (the bracketed ones when the event already had a behaviour; with no event, only the first
// two and the last).
//
// The command (a Done_Command) keeps the dialog's state for its undo, then: SOURCE_EVENT (the
// event found), HISTORY (the demonstration as collected), OBJECT_MODIFIED (the event revised),
// OLD_ACTIONS and ACTIONS (its holder before; ACTIONS the new holder once installed),
// UNRESOLVED (the changes left), MOUSE_STATE, VALUE and DIALOG_NAME (the dialog page shown
// next, 0 for none). The dialog (the command's OPERATES_ON) gets UNRESOLVED, SOURCE_EVENT,
// NEW_ACTIONS, LEAF_EXPRESSIONS and DIALOG_NAME.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The Done command's do method, registered as "done_do".
extern const Ov_Object_Method done_do_method;
