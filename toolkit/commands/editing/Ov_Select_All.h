#pragma once

// Select All: the command that selects every graphical part of a selection widget's
// OPERATES_ON (Ov_Selection_Widgets.h). An application makes an instance of
// Select_All_Command and names the widget in its SELECTION_WIDGET, or leaves that 0 and runs
// it from something whose SELECTION_WIDGET names it (a menu item, a button: its
// SAVED_OLD_OWNER). Its implementation parent is that of the widget's own selections, so a
// Select All is recorded in the undo history exactly when they are (the widget's COMMAND
// keeping its parent -1 keeps both out); with SELECTION_WIDGET 0 it has none and is recorded.
// Undo and redo put the command's OLD_VALUE (VALUE) back into the widget found the same way,
// however it was run.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototype: an Ov_Select_Command named "Select_All_Command", LABEL "Select All",
// SELECTION_WIDGET 0, ACCELERATOR control-a; null until the selection module starts.
extern Ov_Object Select_All_Command;

// Makes Select_All_Command.
void Ov_Make_Select_All_Command();

// "select_all_do" (command): the widget's VALUE becomes the list of the parts of its
// OPERATES_ON; the command keeps the selection before in OLD_VALUE, the list in VALUE, and
// OBJECT_MODIFIED the null object. Nothing without a widget or an OPERATES_ON.
extern const Ov_Object_Method select_all_do;

// "select_all_undo" (UNDO_METHOD and REDO_METHOD), "select_all_selective_undo" and
// "select_all_selective_repeat": the widget's VALUE becomes the command's OLD_VALUE (undo)
// or VALUE (repeat); the command keeps as OLD_VALUE the value left, its VALUE before (or,
// selectively, the widget's present VALUE), and as VALUE the value put in.
extern const Ov_Object_Method select_all_undo;
extern const Ov_Object_Method select_all_selective_undo;
extern const Ov_Object_Method select_all_selective_repeat;

// "get_sel_widgets_impl_parent", of IMPLEMENTATION_PARENT: the IMPLEMENTATION_PARENT of the
// COMMAND of the command's SELECTION_WIDGET, when that holds a widget with a command; no
// value otherwise.
extern Ov_Formula get_sel_widgets_impl_parent;
