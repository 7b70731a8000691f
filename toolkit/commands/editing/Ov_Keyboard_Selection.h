#pragma once

// Stepping the selection of a selection-handles widget through the graphical parts of its
// OPERATES_ON with four keys (the widget's Ov_SELECTION_MOVE_CHARS: forward, backward, to the
// first part, to the last part; by default the right and left arrows, Home and End), while
// the pointer is over the widget. With shift or control held the step extends the
// selection. Parts are taken in their stacking order, bottom first.
//
// A step that would leave nothing selected (forward from the last part, backward from the
// first, no parts at all) beeps and changes nothing. So does a step from a selection none of
// whose objects is a part of OPERATES_ON (program code may put anything into VALUE); it also
// writes "** ORVANE WARNING: Lost old value <old> from parts list for selection widget
// <parts>" on the standard output. Each step goes into the keyboard interactor's command and
// the widget's COMMAND, labelled after the step, with CURRENT_DIRECTION 1 to 4 and
// MULTI_SELECTIONS whether it extended; with interactor tracing on for the widget it writes
// "Selection handle <widget><label> new value = <list>".

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"

// The directions of a step.
inline constexpr int Ov_SELECT_FORWARD = 1;
inline constexpr int Ov_SELECT_BACKWARD = 2;
inline constexpr int Ov_SELECT_TO_BEGINNING = 3;
inline constexpr int Ov_SELECT_TO_END = 4;

// "move_sel_forward_back" (interactor, x, y, window, character), DO_METHOD of the keyboard
// interactor sel_forward_backwards: one step of the interactor's widget for the key.
extern const Ov_Mouse_Event_Method move_sel_forward_back;

// The direction of the key among the interactor's Ov_SELECTION_MOVE_CHARS (1 to 4 by its
// place in the list), 0 for none. A list holding names is first converted
// (Ov_Convert_Move_Chars); an item that is neither a name nor an input character ends the
// program with "item in Ov_SELECTION_MOVE_CHARS of <interactor> is not a string or
// Ov_Input_Char, is : <item>".
int Ov_Selection_Move_Direction(const Ov_Object& interactor, const Ov_Input_Char& character);

// The list with each name parsed as an input character, stored into the object's
// Ov_SELECTION_MOVE_CHARS keeping the slot's formula, and given back.
Ov_Value_List Ov_Convert_Move_Chars(const Ov_Value_List& list, const Ov_Object& object);

// One step of the widget's selection in the direction, recorded in the interactor's command
// and the widget's COMMAND, and in `command` and its parent when a command is given (a
// repeat). Direction 0 only empties the selections of MULTI_SELECTIONS' other widgets; any
// other direction than 0 to 4 ends the program with "Bad direction <n>".
void Ov_Select_Forward_Backward(const Ov_Object& interactor, const Ov_Object& widget, int direction, bool extend,
                                const Ov_Object& command);

// The selection after a step forward (to the end) or backward (to the beginning) through the
// parts from the old selection: a list without data when no part of the old selection is
// among the parts, an empty list when the step leads past the last (first) part.
Ov_Value_List Ov_Selection_Forward(const Ov_Value_List& parts, const Ov_Value_List& old, bool to_end, bool extend);
Ov_Value_List Ov_Selection_Backward(const Ov_Value_List& parts, const Ov_Value_List& old, bool to_beginning,
                                    bool extend);
