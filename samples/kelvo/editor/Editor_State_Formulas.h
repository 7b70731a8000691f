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
// "Widget_Start_Char" (an Ov_Input_Char), the START_WHEN of the interactor of a button, check
// box or radio button of the drawing: a left press of any click count while presses there run
// the application (mouse mode with no behaviour dialog up, or run mode, where the drawing is
// shown in a window of its own), so that the second press of a double click presses the
// widget again; elsewhere "LEFT_DOWN", a press of click count 1, which leaves the second
// press to the editor's double click.
extern Ov_Formula Widget_Start_Char;
// "Not_Currently_Demonstrating" (bool): self's MENUBAR's BEHAVIOR_CONTROL's DIALOG_NAME is 0.
extern Ov_Formula Not_Currently_Demonstrating;
// "Object_Is_Selected" (bool): self's SELECTION_WIDGET's VALUE is a non-empty list.
extern Ov_Formula Object_Is_Selected;
// "Editor_Background_Color" (style): Ov_Motif_Gray while self's BEHAVIOR_CONTROL's
// DIALOG_NAME is 0, else Ov_Motif_Light_Gray, so the drawing lightens while a behaviour
// dialog is up.
extern Ov_Formula Editor_Background_Color;
