#pragma once

// Chains of commands as an undo history keeps them. A command's IMPLEMENTATION_PARENT names
// the command above it; registration links the way down, writing each command into its
// parent's ~IMPLEMENTATION_CHILD~ (the integer -2 there means "never link a child here").
// Seen from its top, a chain is the top command and the commands reached down those links.
// A history entry is a values-only copy of a whole chain, relinked both ways; undo, redo and
// the selective operations walk it from the lowest command up to the top, the order in which
// the DO methods ran.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

// Links the command below its IMPLEMENTATION_PARENT when that is a command whose
// ~IMPLEMENTATION_CHILD~ does not hold -2. True when IMPLEMENTATION_PARENT holds any true
// value (a parent that is no command, or no object at all, included): the command is then
// not recorded on its own.
bool Ov_Link_To_Implementation_Parent(const Ov_Object& command);

// Clears the command's ~IMPLEMENTATION_CHILD~ unless it holds -2. A command that served as
// an implementation parent once keeps naming that child; the lowest command of a chain about
// to be offered to an undo handler must name none, or its entry would copy (and its undo
// undo again) an unrelated command.
void Ov_Forget_Implementation_Child(const Ov_Object& command);

// Prefixes the label of a copy made for a selective operation: "Undo " for
// SELECTIVE_UNDO_METHOD, "Repeat " for SELECTIVE_REPEAT_SAME_METHOD and
// SELECTIVE_REPEAT_ON_NEW_METHOD. The SHORT_LABEL is rewritten when it holds a true value,
// else the LABEL; a label that is no text is left alone. Any other key ends the program
// with "Bad slot in modify_label_name".
void modify_label_name(const Ov_Object& command, Ov_Slot_Key key);

// A values-only copy of the chain below and including the command, each copy linked to the
// copy below it and back, each stamped with the screen's LAST_USER_ID in USER_ID. The
// commands copied are left as they are. Gives the top copy.
Ov_Object Ov_Copy_Command_Chain(const Ov_Object& command);

// Destroys the command and every command below it down the ~IMPLEMENTATION_CHILD~ links.
void Ov_Destroy_Command_Chain(const Ov_Object& command);

// Runs the method in the slot of the key (UNDO_METHOD, REDO_METHOD or one of the three
// selective ones) of every command of the chain, from the lowest up along
// IMPLEMENTATION_PARENT, each stamped with the screen's LAST_USER_ID. With `copy` the chain
// is first copied as Ov_Copy_Command_Chain copies it and the copies run, the top copy
// relabelled (modify_label_name) when `relabel`. The new selection and value are passed to
// SELECTIVE_REPEAT_ON_NEW_METHOD only. A command without a method is passed over; a method
// of another type than the slot's ends the program. A copy's method that sets
// ~COMMAND_IS_ABORTING~ (the copies start with it false) ends the walk, as an abort ends a
// DO chain. Traced commands write their copying and executing lines. Gives the top command,
// or its copy.
Ov_Object Ov_Call_Chain_Method(const Ov_Object& command, Ov_Slot_Key key, bool copy, const Ov_Value& new_selection,
                               const Ov_Value& new_value, bool relabel);

// Whether a command of the chain below and including the command holds
// ~COMMAND_IS_ABORTING~ true: after a selective operation on a copy, whether it aborted.
bool Ov_Command_Chain_Aborted(const Ov_Object& command);
