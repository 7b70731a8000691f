#pragma once

// The answers to the behaviour dialog's question (Learn, Replace, Wrong) and the undo and
// redo that Done shares with them. Each method takes the command in the undo history; its
// OPERATES_ON is the behaviour control, whose UNRESOLVED holds the differences still to
// settle, LEAF_EXPRESSIONS the new behaviour's leaves, NEW_ACTIONS the new behaviour holder
// and SOURCE_EVENT the event it is for. An answer revises a copy of the differences; when
// none is left the holder is installed on the event's ACTIONS, else the next question is
// shown. The command keeps the control's state before (OLD_ slots, OLD_VALUE the page,
// OLD_ACTIONS the event's holder) and after (VALUE, ACTIONS, the lists) and names the event
// in OBJECT_MODIFIED, so that undo and redo also take back and put back its behaviour.

#include "objects/Ov_Object_Method.h"

extern const Ov_Object_Method learn_do;     // "learn_do": with nothing highlighted, page 8
extern const Ov_Object_Method replace_do;   // "replace_do"
extern const Ov_Object_Method wrong_do;     // "wrong_do"
extern const Ov_Object_Method modify_undo;  // "modify_undo": Done's and the answers' undo
extern const Ov_Object_Method modify_redo;  // "modify_redo"
