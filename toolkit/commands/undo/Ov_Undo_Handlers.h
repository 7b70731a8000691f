#pragma once

// The undo handlers' procedures, stored in the slots of Ov_Single_Undo_Object and
// Ov_Multiple_Undo_Object and called through them. A handler keeps values-only copies of the
// command chains registered with it (commands/undo/Ov_Command_Chain.h) and owns them: an entry
// that leaves the record for good is destroyed with its whole chain.
//
// The single handler keeps the last chain in COMMAND; undo and redo both act on it. The
// multiple handler keeps in COMMAND a list of every chain registered, newest first, without
// bound; undo moves the newest to LAST_UNDONE_COMMAND, redo moves it back, and any new entry
// destroys it. Menus consult UNDO_ALLOWED and REDO_ALLOWED, formulas naming the entry that
// undo or redo would act on.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// REGISTER_COMMAND (handler, command): nothing for a command with an implementation parent,
// which is only linked below it (false); otherwise the chain's copy replaces the last one,
// which is destroyed (true).
extern const Ov_Register_Command_Method single_undo_register_command;
// REGISTER_COMMAND: as above, the copy added at the head of the history (Ov_Push_History_Entry).
extern const Ov_Register_Command_Method multiple_undo_register_command;

// PERFORM_UNDO and PERFORM_REDO (handler): the UNDO_METHODs, or REDO_METHODs, of the entry's
// chain. Without an entry the program ends with "No last command to undo for Single Undo
// Handler" or "No last command to Redo for Single Redo Handler".
extern const Ov_Object_Method single_perform_undo;
extern const Ov_Object_Method single_perform_redo;
// PERFORM_UNDO: undoes the newest entry and keeps it as LAST_UNDONE_COMMAND, destroying the
// one kept before. An empty history ends the program with "Command list is empty for
// Multiple Undo Handler".
extern const Ov_Object_Method multiple_perform_undo;
// PERFORM_REDO: redoes LAST_UNDONE_COMMAND and puts it back at the head of the history.
// Without one the program ends with "No last command to Redo for Multiple Redo Handler".
extern const Ov_Object_Method multiple_perform_redo;

// UNDO_ALLOWED and REDO_ALLOWED of the single handler: the entry in COMMAND, or nothing.
extern Ov_Formula single_undo_allowed_form;
// UNDO_ALLOWED of the multiple handler: the newest entry, or nothing.
extern Ov_Formula multiple_undo_allowed_form;
// REDO_ALLOWED of the multiple handler: LAST_UNDONE_COMMAND's entry, or nothing.
extern Ov_Formula multiple_redo_allowed_form;

// The destroy demon of undo handlers: a handler takes its entries with it (COMMAND's, and
// LAST_UNDONE_COMMAND's), each destroyed with its chain, whose commands hold each other.
void Ov_Undo_Handler_Destroy_Demon(const Ov_Object& handler);

// Adds the command (its chain's copy when `copy`) at the head of the multiple handler's
// history, then destroys LAST_UNDONE_COMMAND's entry and clears it. The history's list is
// made the handler's own and changed in place, so a push costs the same however long the
// history is.
void Ov_Push_History_Entry(const Ov_Object& handler, const Ov_Object& command, bool copy);
