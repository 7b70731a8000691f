#pragma once

// How a dialog window lays itself out and finds its parts. A dialog window holds its prompt
// lines in ITEMS, its answer in VALUE (following its COMMAND's VALUE) and a layout group
// (~DIALOG_GROUP~) centred in it: the prompt lines stacked and centred, then the dialog's
// widgets, one entry field under ~TEXT_WIDGET~ and a button panel under
// Ov_BUTTON_PANEL_KEY. The window is as large as the group with its margins (LEFT_OFFSET,
// TOP_OFFSET on each side), and at least 120 x 75.
//
// The formulas of the dialog's parts reach the window through owners: "p" below is the
// object holding the formula.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"

// The slot of a dialog's group that holds its button panel; it has no name.
inline constexpr Ov_Slot_Key Ov_BUTTON_PANEL_KEY{495};

// "width_of_layout", the window's WIDTH: the widest visible part's WIDTH + 2 x LEFT_OFFSET,
// at least 120. "height_of_layout", its HEIGHT: the tallest visible part's HEIGHT +
// 2 x TOP_OFFSET, at least 75. (The parts' own places are not read: the group is centred in
// the window, so its place follows from the window's size.)
extern Ov_Formula width_of_layout;
extern Ov_Formula height_of_layout;

// "dialog_items", the prompt map's ITEMS: the ITEMS of p's owner's owner, the window.
extern Ov_Formula dialog_items;
// "valid_input": the VALID_INPUT of the WINDOW of p's owner; false without one.
extern Ov_Formula valid_input;
// "cmd_from_dialog": the COMMAND of the WINDOW of p's owner; the null object without one.
extern Ov_Formula cmd_from_dialog;
// "value_from_command", the window's VALUE: p's COMMAND's VALUE; "" without a command.
extern Ov_Formula value_from_command;
// "value_from_dialog", the TEXT of the entry field's text part: the VALUE of the WINDOW of
// p's owner (the window read without dependency); "" without owner or window.
extern Ov_Formula value_from_dialog;
// "value_from_text_part", the text dialog's COMMAND's VALUE: the VALUE of the entry field
// (~TEXT_WIDGET~ of the ~DIALOG_GROUP~ of the WINDOW of p's owner); "" without owner.
extern Ov_Formula value_from_text_part;

// Places the window's corner at (x, y) on the screen; -10000 for either centres the window
// on the screen along that axis: (screen size - window size) / 2.
void Ov_Set_Dialog_Position(const Ov_Object& window, int x, int y);
