#pragma once

// The program's slot keys that events and actions add, registered by name when the
// program's static objects are made (documents name slots, never numbers). The command
// slots they share with every command (OBJECT_MODIFIED, VALUE, OLD_VALUE, SLOT_FOR_VALUE,
// SAVED_OLD_OBJECT_OWNER, OPERATES_ON, ITEMS, VALUE_1, VALUE_2) are the toolkit's.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key ACTION_STOP_METHOD;      // an action's Stop_Action_Method
extern const Ov_Slot_Key ACTION_RESTORE_METHOD;   // an action's or event's Restore_Ghost_Method
extern const Ov_Slot_Key ACTION_HISTORY_METHOD;   // an action's History_Method
extern const Ov_Slot_Key CHANGED_SLOT;            // revision mark: the slot that differs
extern const Ov_Slot_Key CHANGED_VALUE;           // revision mark: its demonstrated value
extern const Ov_Slot_Key MATCHING_LIST;           // revision: the demonstrated steps matched
extern const Ov_Slot_Key MOVED_PARTS;             // a creation's objects moved into the new one
extern const Ov_Slot_Key GROUP_MOVES;             // a performed move's moves of groups, in step (never saved)
extern const Ov_Slot_Key GROUP_MOVES_BACK;        // a stop's moves that put groups back (never saved)
extern const Ov_Slot_Key OLD_ORDER;               // part order of the old owner before a move
extern const Ov_Slot_Key NEW_ORDER;               // part order of the new owner before a move
extern const Ov_Slot_Key OLD_PAGE;                // page the old deck showed before a move (never saved)
extern const Ov_Slot_Key OLD_OWNER;               // a moved object's owner before the move
extern const Ov_Slot_Key NEW_OWNER;               // its owner after the move
extern const Ov_Slot_Key PRE_EVALED_OBJECTS;      // a shuffle's decks already shuffled this run
extern const Ov_Slot_Key PRE_EVALED_VALUES;       // the card order drawn for each of them
extern const Ov_Slot_Key HISTORY;                 // an event's performed actions, in order
extern const Ov_Slot_Key BEHAVIOR_CONTROL;        // the editor's behaviour-control object
extern const Ov_Slot_Key MOUSE_STATE;             // the mouse state an event saved; on a holder, the holder
extern const Ov_Slot_Key SOURCE_EVENT;            // the event a copied event came from
extern const Ov_Slot_Key DIALOG_NAME;             // on the behaviour control: the dialog open, 0 for none
extern const Ov_Slot_Key MENUBAR;                 // the menu bar the shell's state lives on
