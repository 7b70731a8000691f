#pragma once

// Selective undo, repeat on the same objects and repeat on a new selection, applied to any
// entry of a multiple undo handler's history. Each works on a fresh copy of the entry's chain
// and records the copy at the head of the history, relabelled "Undo ..." or "Repeat ...";
// the entry itself stays where it is, so the history only grows. Whether an operation is
// offered for an entry is decided first by the handler-level tests, which walk the entry's
// chain, and then by each command's own allowed test.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"

// The handler's SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_SAME_METHOD and
// SELECTIVE_REPEAT_ON_NEW_METHOD (handler, entry[, new selection, new value]): run the
// entry's copied chain's SELECTIVE_UNDO_METHODs, SELECTIVE_REPEAT_SAME_METHODs or
// SELECTIVE_REPEAT_ON_NEW_METHODs, lowest first. An entry without an implementation parent
// has its copy relabelled and pushed at the head of the history (Ov_Push_History_Entry),
// which ends the possibility to redo. Each gives the copy; an operation that a method of the
// chain aborts (~COMMAND_IS_ABORTING~) records nothing, its copy is destroyed, and it gives
// the null object.
extern const Ov_Handler_Selective_Undo_Method handler_perform_selective_undo;
extern const Ov_Handler_Selective_Undo_Method handler_perform_selective_repeat;
extern const Ov_Handler_Selective_Repeat_New_Method handler_perform_selective_repeat_on_new;

// The handler's SELECTIVE_UNDO_ALLOWED, SELECTIVE_REPEAT_SAME_ALLOWED and
// SELECTIVE_REPEAT_NEW_ALLOWED, called with an entry: walking down the chain from its top,
// a command whose allowed test answers false refuses; the first command that holds the
// operation's method allows; a chain that ends before one does refuses. An invalid entry is
// refused.
extern const Ov_Selective_Allowed_Method handler_selective_undo_allowed;
extern const Ov_Selective_Allowed_Method handler_selective_repeat_same_allowed;
extern const Ov_Selective_New_Allowed_Method handler_selective_new_allowed;

// The commands' default SELECTIVE_UNDO_ALLOWED and SELECTIVE_REPEAT_SAME_ALLOWED: a valid
// command whose OBJECT_MODIFIED is still there (Ov_Objects_Still_Valid, up to the screen).
extern const Ov_Selective_Allowed_Method Ov_Standard_Selective_Allowed;
// The commands' default SELECTIVE_REPEAT_NEW_ALLOWED: the new selection is still there and
// none of its objects switches the command off (Ov_Command_Active_On_Value_For).
extern const Ov_Selective_New_Allowed_Method Ov_Standard_Selective_New_Allowed;

// Constant answers, for commands that always or never allow an operation.
extern const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_True;
extern const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_False;
extern const Ov_Selective_New_Allowed_Method Ov_Selective_New_Allowed_Return_True;
extern const Ov_Selective_New_Allowed_Method Ov_Selective_New_Allowed_Return_False;
