#pragma once

// The command behind "Change Font...": a font for the selected texts, chosen in the modal font
// dialog, undoable, and recorded through the command's EVENT so that it can be demonstrated.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// On the font command: the change-property event ("font property", SLOT_FOR_VALUE FONT)
// through which a confirmed change is recorded and demonstrated.
extern const Ov_Slot_Key EVENT;

// "selected_has_font" (bool): a selected object is a text.
extern Ov_Formula selected_has_font;
// "change_font_do": asks for a font for the selected texts in the modal font dialog. Confirmed,
// every text takes it; the command and its EVENT record OBJECT_MODIFIED (the texts),
// VALUE (the font) and OLD_VALUE (their fonts before, in order), and the event becomes the
// command's IMPLEMENTATION_PARENT, which records the change. Cancelled, nothing changes and
// IMPLEMENTATION_PARENT true keeps the command out of the history.
extern const Ov_Object_Method change_font_do;
// "change_font_undo" gives each text its old font back; "change_font_redo" the new one.
extern const Ov_Object_Method change_font_undo;
extern const Ov_Object_Method change_font_redo;
