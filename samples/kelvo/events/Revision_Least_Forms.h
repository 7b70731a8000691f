#pragma once

// Least form until the demonstration editor, the object types and the shell land: the
// prototypes of the behaviour dialog's commands, which the history scans recognise by
// instance, the line prototype, whose demonstrated moves may have their ends exchanged, and
// the shell's "New"/"Open..." command prototype, which ends every scan. The handles are null
// until make_revision_least_forms; the editor, object types and shell fill them with their
// real prototypes at start-up when they land, and this file goes.
//
// Behavior_Command (an Ov_Command) carries IS_START_COMMAND (false), IS_DONE_COMMAND
// (false), STOPPED_ACTIONS and GUESSED_ACTIONS (empty lists) and the dialog-state slots
// (UNRESOLVED, DIALOG_TEXT, the object lists and their OLD_ forms, LEAF_EXPRESSIONS,
// OLD_LEAF_EXPRESSIONS, MOUSE_STATE), all empty lists. Response_Command is one; its instances
// Do_Something_Command and Stop_That_Command start a demonstration. Done_Command ends one
// (IS_DONE_COMMAND true) and adds HISTORY, SOURCE_EVENT, ACTIONS, OLD_ACTIONS, OPERATES_ON,
// OBJECT_MODIFIED, DIALOG_NAME. Back_Up_Command, Advance_Command and Reshuffle_Command
// (OPERATES_ON, HISTORY, SOURCE_EVENT) are plain commands.

#include "objects/Ov_Object.h"

extern Ov_Object Behavior_Command;      // "Behavior_Command"
extern Ov_Object Response_Command;      // "Response_Command"
extern Ov_Object Do_Something_Command;  // "Do Something!"
extern Ov_Object Stop_That_Command;     // "Stop That!"
extern Ov_Object Done_Command;          // "Done"
extern Ov_Object Cancel_Command;        // "Cancel"
extern Ov_Object Back_Up_Command;       // "Back Up"
extern Ov_Object Advance_Command;       // "Advance"
extern Ov_Object Reshuffle_Command;     // "Reshuffle"
extern Ov_Object Line_Proto;            // an Ov_Line
extern Ov_Object Contents_Command;      // the prototype of "New" and "Open..."

// Makes each of the objects above that does not exist yet. The command prototypes, the
// graphics prototypes and the actions' slot names must have been made.
void make_revision_least_forms();
// Destroys the objects this least form made and empties every handle above.
void cleanup_revision_least_forms();
