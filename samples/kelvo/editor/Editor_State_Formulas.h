#pragma once

// The editor's state as the rest of the program reads it to switch things on and off: the
// formulas on widgets of the drawing, on the shell's menu commands and palettes, and on the
// drawing's background. Each is a registered formula, found by its name.

#include "objects/Ov_Formula.h"

// "Widgets_Are_Active" (bool), on a widget of the drawing: false inside a ghost, false
// without an owner that has a SELECTION_WIDGET slot, false when the widget or something
// holding it is selected there; else true. So widgets drawn in the application answer the
// mouse only while they are neither selected nor part of a ghost.
extern Ov_Formula Widgets_Are_Active;
// "Not_Currently_Demonstrating" (bool): self's MENUBAR's BEHAVIOR_CONTROL's DIALOG_NAME is 0.
extern Ov_Formula Not_Currently_Demonstrating;
// "Object_Is_Selected" (bool): self's SELECTION_WIDGET's VALUE is a non-empty list.
extern Ov_Formula Object_Is_Selected;
// "Editor_Background_Color" (style): Ov_Motif_Gray while self's BEHAVIOR_CONTROL's
// DIALOG_NAME is 0, else Ov_Motif_Light_Gray, so the drawing lightens while a behaviour
// dialog is up.
extern Ov_Formula Editor_Background_Color;
