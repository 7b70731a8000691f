#pragma once

// The slot keys of the behaviour dialog's commands and of the revision that its Done command
// runs, registered by name when the program's static objects are made. The dialog's own
// object lists (HIGHLIGHTED_OBJECTS, UNRESOLVED, LEAF_EXPRESSIONS and the like) are the
// descriptions' keys.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key IS_START_COMMAND;          // a dialog command that starts a demonstration
extern const Ov_Slot_Key IS_DONE_COMMAND;           // a dialog command that ends one (Done)
extern const Ov_Slot_Key STOPPED_ACTIONS;           // actions "Stop That!" undid, newest first
extern const Ov_Slot_Key GUESSED_ACTIONS;           // actions "Stop That!" performed instead
extern const Ov_Slot_Key OLD_UNRESOLVED;            // the dialog state a command keeps for undo
extern const Ov_Slot_Key OLD_DIALOG_TEXT;
extern const Ov_Slot_Key OLD_PRIMARY_OBJECTS;
extern const Ov_Slot_Key OLD_SECONDARY_OBJECTS;
extern const Ov_Slot_Key OLD_CONTEXT_OBJECTS;
extern const Ov_Slot_Key OLD_NOTICED_OBJECTS;
extern const Ov_Slot_Key OLD_HIGHLIGHTED_OBJECTS;
extern const Ov_Slot_Key OLD_LEAF_EXPRESSIONS;
extern const Ov_Slot_Key OLD_ACTIONS;               // Done: the revised event's holder before
extern const Ov_Slot_Key PREV_DIALOG;               // the dialog: the page a message returns to
extern const Ov_Slot_Key NEW_ACTIONS;               // the dialog: the new behaviour holder
