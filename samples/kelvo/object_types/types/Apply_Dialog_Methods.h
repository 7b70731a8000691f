#pragma once

// The commands of the colour and highlight dialogs. Apply puts the dialog's line and fill
// styles and its guide flag on the objects selected in the drawing area, as one undoable
// command whose implementation parent is a Change_Property_Event (so a colour change is
// recorded and demonstrated like any property change), and makes the dialog's item of the
// shell's colour selector current. The command's slots describe the latest application:
//
//   PALETTE            the dialog window (LINE_SLOT, FILL_SLOT, GUIDE_OBJECT are read from it)
//   SELECTION_WIDGET   the drawing area's selection widget (VALUE: the selected objects;
//                      TOOLBAR: the tool panel, whose PALETTE is the colour selector)
//   DIALOG             the dialog's item number in the colour selector (0 colour, 1 guide)
//   VALUE              [line style, fill style] applied
//   GUIDE_OBJECT       the guide flag applied
//   OBJECT_MODIFIED    the object changed, the list of them, or the null object
//   OLD_VALUE          [old line, old fill] of the object, a list of such pairs, or []
//   OLD_GUIDE_OBJECT   the old guide flag, or the list of them
//   TOOLBAR            the colour selector (the null object without one)
//   OLD_TOOLBAR_VALUE, NEW_TOOLBAR_VALUE   the selector's VALUE before and after
//
// An old style is Ov_No_Value where the object's slot held none (or was missing): Apply
// leaves such a slot alone, and so do undo and redo, which change exactly the slots that
// Apply changed.

#include "objects/Ov_Object_Method.h"

// "apply_dialog_do": with one object selected, a widget placed by a click (TOOL_ITEM_VALUE 8)
// or a string or number box (3, 4) is not coloured; with several, only objects of kind 8 or
// 0 are left out. An empty selection changes nothing and leaves nothing to undo. The
// selector switch happens whenever something is selected.
extern const Ov_Object_Method apply_dialog_do;
// "apply_dialog_undo": each object's own old styles and guide flag; the selector's old value.
extern const Ov_Object_Method apply_dialog_undo;
// "apply_dialog_redo": the applied pair and flag on every object again; the selector's item.
extern const Ov_Object_Method apply_dialog_redo;
// "close_dialog", the Close command's method: hides the window in its OPERATES_ON.
extern const Ov_Object_Method close_dialog;
// "destroy_dialog", the dialogs' ~DESTROY_WINDOW_METHOD~: closing from the frame hides the
// window instead of destroying it.
extern const Ov_Object_Method destroy_dialog;
