#pragma once

// The prototypes the revision's history scans recognise by instance, made by the libraries
// above: the behaviour dialog's commands, the line prototype, whose demonstrated moves may
// have their ends exchanged, and the prototype of the shell's "New" and "Open..." commands,
// which ends every scan. The editor fills the dialog's commands (init_behavior_commands,
// Done_Command and Cancel_Command with the behaviour control), the object types Line_Proto
// (init_object_prototypes) and the shell Contents_Command; each handle is null until then,
// and a scan finds no instance of a null prototype.
//
// Behavior_Command (an Ov_Command) carries IS_START_COMMAND and IS_DONE_COMMAND (false),
// STOPPED_ACTIONS and GUESSED_ACTIONS and the dialog-state slots (UNRESOLVED, DIALOG_TEXT,
// the object lists and their OLD_ forms, LEAF_EXPRESSIONS, OLD_LEAF_EXPRESSIONS,
// MOUSE_STATE), all lists. Response_Command is one; its instances Do_Something_Command and
// Stop_That_Command start a demonstration. Done_Command ends one (IS_DONE_COMMAND true) and
// carries HISTORY, SOURCE_EVENT, ACTIONS, OLD_ACTIONS, OPERATES_ON, OBJECT_MODIFIED,
// DIALOG_NAME. Back_Up_Command, Advance_Command and Reshuffle_Command (OPERATES_ON, HISTORY,
// SOURCE_EVENT) are plain commands.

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
