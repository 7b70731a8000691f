#pragma once

// Internal to the object types: the pieces the property editor, the font editor and the
// event selection dialog are built of. They are grey (Ov_Motif_Gray) throughout.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

namespace form_dialog_parts {

// WIDTH and HEIGHT as large as the parts, formulas that stay when the slots are set.
void Give_Size_Of_Parts(Ov_Object& object);
// A group as large as its parts, laid out by the layout formula.
Ov_Object Group_Of_Parts_Size(const Ov_Formula& layout);
// A group holding a bevelled border as large as itself, then the panel as its part PART;
// the caller sizes the group and places the panel.
Ov_Object Framed(const Ov_Object& panel);
// A Button whose command has the label and runs the method; with `unrecorded` the command
// stays out of the undo history.
Ov_Object Dialog_Button(const char* label, const Ov_Object_Method& method, bool unrecorded = false);
// The command is the window's default: DEFAULT true, pressed by Return.
void Make_Default(Ov_Object& command);
// The slots of a property command, empty: OBJECT_MODIFIED the null object, OLD_VALUE and
// VALUE no value, SLOT_FOR_VALUE 0.
void Give_Property_Command_Slots(Ov_Object& command);
// A row of the two buttons, 10 pixels apart.
Ov_Object Button_Row(const Ov_Object& okay, const Ov_Object& cancel);
// The choices of a modal dialog start afresh from the objects it is given each time it is
// shown, even when they equal the last ones (a list set again with the same items leaves its
// slot unchanged): the formulas that read those objects also read the window's
// ~WAITING_FOR_COMPLETION~, which every wait sets and clears. Give_Waiting_Slot makes the
// slot (0) when the window is built; Note_Showing reads it.
void Give_Waiting_Slot(Ov_Object& window);
void Note_Showing(const Ov_Object& window);
// A modal dialog's window: OPERATES_ON an empty list, the title, QUERY_POSITION true, laid out
// top to bottom with 10 pixels below, grey, invisible, the cancel method as its
// ~DESTROY_WINDOW_METHOD~, and the waiting slot; the caller sizes it and adds its parts.
Ov_Object Modal_Dialog_Window(const char* name, const char* title, const Ov_Object_Method& cancel);
// A modal dialog's row of buttons, 10 pixels below what is above it: "  OK  " (the default,
// with the empty property-command slots) and "Cancel", neither recorded.
Ov_Object Modal_Dialog_Buttons(const Ov_Object_Method& okay, const Ov_Object_Method& cancel);
// The window that owns the command of a button of a button row (command, button, row).
Ov_Object Window_Of_Button_Command(const Ov_Object& command);

}  // namespace form_dialog_parts
