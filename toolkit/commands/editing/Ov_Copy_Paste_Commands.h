#pragma once

// Copy_Objects_Command ("Copy") puts copies of the selected objects into the clipboard;
// Paste_Objects_Command ("Paste") adds copies of the clipboard's objects to the widget's
// group and selects them; Duplicate_Objects_Command ("Duplicate") adds copies of the
// selected objects 10 units right and down and selects them. The clipboard (the command's
// CLIPBOARD, or Global_Clipboard) holds objects of no group, so that one content can be
// pasted any number of times. Paste and Duplicate share one undo.
//
// After a run: Copy: OBJECT_MODIFIED the copied objects, SAVED_OLD_OBJECT_OWNER their group,
// VALUE their number, ~OLD_CLIPBOARD_OBJECTS~ the clipboard's former contents. Paste: VALUE
// the new objects, OLD_VALUE the selection before, SAVED_OLD_OBJECT_OWNER the group,
// OBJECT_MODIFIED the null object. Duplicate: as Paste, with OBJECT_MODIFIED the objects
// duplicated and START_OBJECT copies of them where they stood, from which repeats copy.
// HAS_BEEN_UNDONE false, toggled by undo and redo.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// Copies the objects (the new value when it tests true, else the selection) to the
// clipboard; nothing to copy beeps and aborts.
void Ov_Copy_Objects_Core(const Ov_Object& command, const Ov_Value& new_value);
// Undo of Paste and Duplicate: removes the added objects and, unless selective, selects
// what was selected before; redo adds them back and selects them.
void Ov_Paste_Undo_Core(const Ov_Object& command, bool selective);
// A repeat of Duplicate: copies of the templates (or, with `use_new`, of the new selection,
// which become the templates) 10 units away, added and selected.
void Ov_Duplicate_Repeat_Core(const Ov_Object& command, bool use_new, const Ov_Value& new_selection);

extern const Ov_Object_Method copy_objects;
extern const Ov_Object_Method copy_objects_undo;
extern const Ov_Object_Method copy_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method copy_objects_sel_repeat_new;
extern const Ov_Object_Method paste_objects;
extern const Ov_Object_Method paste_objects_undo;
extern const Ov_Object_Method paste_objects_sel_undo;
extern const Ov_Object_Method paste_objects_sel_repeat;
extern const Ov_Object_Method duplicate_objects;
extern const Ov_Object_Method duplicate_objects_undo;
extern const Ov_Object_Method duplicate_objects_sel_undo;
extern const Ov_Object_Method duplicate_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method duplicate_objects_sel_repeat_new;
// A repeat on new is offered only with a new selection that tests true.
extern const Ov_Selective_New_Allowed_Method new_sel_valid;

// "active_if_clipboard", the ACTIVE of Paste: the clipboard holds objects.
extern Ov_Formula active_if_clipboard;
