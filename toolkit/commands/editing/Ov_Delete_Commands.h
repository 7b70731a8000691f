#pragma once

// Delete_Objects_Command ("Clear"), Delete_All_Objects_Command ("Clear All") and
// Cut_Objects_Command ("Cut"): they take objects out of the widget's group without
// destroying them. Each removed object stays in the command's slots together with the part
// that followed it, so that undo puts it back exactly where it was in the stacking order.
//
// After a run: OBJECT_MODIFIED the removed objects, back to front; ~OBJECT_MODIFIED_PLACES~
// the part that followed each (or the null object); SAVED_OLD_OBJECT_OWNER the group; VALUE
// their number; OLD_VALUE the null object, or for Clear All the selection before it;
// HAS_BEEN_UNDONE false, toggled by each undo and redo. Cut keeps the clipboard's former
// contents in ~OLD_CLIPBOARD_OBJECTS~.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// Removes the objects (the new value when it tests true, else the selection) from the
// group; nothing to remove beeps, aborts and gives false. The selection becomes empty.
bool Ov_Delete_Objects_Core(const Ov_Object& command, const Ov_Value& new_value);
// Ov_Delete_Objects_Core, then copies of the removed objects go to the clipboard.
void Ov_Cut_Objects_Core(const Ov_Object& command, const Ov_Value& new_value);
// Undo and redo of a removal. Undo puts the objects back (a selective undo adds them on
// top) and selects them, or for Clear All the selection before it; redo removes them again
// and, for Cut, copies them to the clipboard again. A selective call on an entry already
// undone beeps and changes nothing.
void Ov_Delete_Undo_Core(const Ov_Object& command, bool selective, bool cut);

extern const Ov_Object_Method delete_objects;
extern const Ov_Object_Method delete_all_objects;
extern const Ov_Object_Method cut_objects;
extern const Ov_Object_Method delete_objects_undo;
extern const Ov_Object_Method delete_objects_sel_undo;
extern const Ov_Object_Method cut_objects_undo;
extern const Ov_Object_Method cut_objects_sel_undo;
extern const Ov_Object_Method delete_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method delete_objects_sel_repeat_new;
extern const Ov_Object_Method cut_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method cut_objects_sel_repeat_new;

// SELECTIVE_UNDO_ALLOWED of the three: the entry is not undone already and at least one of
// its removed objects is not shown now.
extern const Ov_Selective_Allowed_Method Ov_Delete_Selective_Undo_Allowed;

// "active_if_any", the ACTIVE of Clear All: the widget's group has parts and they all let
// the command work on them.
extern Ov_Formula active_if_any;
