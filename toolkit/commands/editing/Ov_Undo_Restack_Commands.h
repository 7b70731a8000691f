#pragma once

// Undo_Command and Redo_Command undo or redo the last command of the undo handler that
// serves the command's window; they are never recorded themselves. To_Top_Objects_Command
// and To_Bottom_Objects_Command raise the selected objects to the front or lower them to the
// back of their group, keeping their order; they are recorded, undone, redone and repeated,
// but not selectively undone.
//
// After a restack: OBJECT_MODIFIED the objects, back to front; SAVED_OLD_OBJECT_OWNER their
// group; ~OBJECT_MODIFIED_PLACES~ the part that followed each; VALUE their number;
// HAS_BEEN_UNDONE false, toggled by undo and redo.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The UNDO_HANDLER of the window of the command's selection widget or, failing that, of
// what ran the command (its SAVED_OLD_OWNER); the null object without one.
Ov_Object Ov_Undo_Handler_For_Command(const Ov_Object& command);
// Raises (to_top) or lowers the objects (the new value when it tests true, else the
// selection); nothing to restack beeps and aborts.
void Ov_Restack_Objects(const Ov_Object& command, bool to_top, const Ov_Value& new_value);
// Undo and redo (undo set) or the repeats of a restack. A selective undo ends the program
// with "Selective Undo of to top not allowed".
void Ov_Restack_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new, bool to_top,
                            const Ov_Value& new_value);

// The DO_METHODs of Undo and Redo: the handler's PERFORM_UNDO or PERFORM_REDO (traced as
// "Undoing command " or "Redo command " and the command with the short tracing); with no
// handler or nothing to undo or redo, a beep and an abort.
extern const Ov_Object_Method undo_cmd_do_undo;
extern const Ov_Object_Method redo_cmd_do_redo;
// "undo_cmd_active" and "redo_cmd_active": the handler's UNDO_ALLOWED or REDO_ALLOWED holds
// a command.
extern Ov_Formula undo_cmd_active;
extern Ov_Formula redo_cmd_active;

extern const Ov_Object_Method to_top_objects;
extern const Ov_Object_Method to_bottom_objects;
extern const Ov_Object_Method to_top_objects_undo;
extern const Ov_Object_Method to_bottom_objects_undo;
extern const Ov_Object_Method to_top_objects_sel_repeat;
extern const Ov_Object_Method to_bottom_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method to_top_objects_sel_repeat_new;
extern const Ov_Selective_Repeat_New_Method to_bottom_objects_sel_repeat_new;
