#pragma once

// What every way of changing a selection widget's selection shares: the pointer
// (Ov_Pointer_Selection.h), the keyboard and Select All, and the moves. A selection is the
// widget's VALUE, a list of objects in the order they were selected. Trace lines go to the
// standard output while interactor tracing is on for the widget.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Empties the selection of every other widget of the widget's MULTI_SELECTIONS, when that
// is a list: they share one selection.
void Ov_Clear_Other_Selections(const Ov_Object& widget);

// Toggles the object in the list, in place: a member leaves it ("Selection handle removing
// <object> from <widget>"); anything else joins it at the end ("Selection handle adding
// <object> to <widget>") after every item inside it, every item containing it and every item
// of another owner has left, so that a selection keeps to the objects of one owner.
void Ov_Toggle_In_Selection(const Ov_Object& widget, const Ov_Object& object, Ov_Value_List& list);

// Toggles each of the objects (a list) into the list in turn, as Ov_Toggle_In_Selection
// does, with its trace lines, in time proportional to the two lengths rather than their
// product: once an object has joined, the others left in the list all share its owner, so
// a later one of the same owner joins without a walk. A list holding an object twice, or
// objects holding something else, is toggled one by one.
void Ov_Toggle_All_In_Selection(const Ov_Object& widget, const Ov_Value_List& objects, Ov_Value_List& list);

// Writes one selection change into the command: OLD_VALUE, VALUE and OBJECT_MODIFIED, and
// with `extras` CURRENT_DIRECTION and MULTI_SELECTIONS (both created when missing) and, when
// a label is given, LABEL. With the tracing of slot settings on, first writes
// "++ Setting into <command> old <old value> new <new value>".
void Ov_Set_Command_Values(const Ov_Object& command, const Ov_Value& object_modified, const Ov_Value& new_value,
                           const Ov_Value& old_value, bool extras, const char* label, int direction, bool extend);

// Writes the change into the interactor's COMMAND and the widget's COMMAND (each that holds an
// object); then, when `command` is an object whose IMPLEMENTATION_PARENT holds an object
// other than those two, into `command` and that parent as well.
void Ov_Set_Selection_Command_Values(const Ov_Object& command, const Ov_Object& interactor, const Ov_Object& widget,
                                     const Ov_Value& object_modified, const Ov_Value& new_value,
                                     const Ov_Value& old_value, bool extras, const char* label = nullptr,
                                     int direction = 0, bool extend = false);

// Puts the interactor's FEEDBACK_OBJECT, when it is an object owned by another than the
// interactor's owner (the widget), into the widget as an unnamed part.
void Ov_Feedback_Into_Widget(const Ov_Object& interactor);

// "Ov_Compute_MG_Feedback_Object", the FEEDBACK_OBJECT of the widget's drag interactors:
// the widget's ~LINE_FEEDBACK_OBJECT~ while the interactor's AS_LINE holds, else its
// ~RECT_FEEDBACK_OBJECT~. A feedback object that is not the widget's own yet (its
// OPERATES_ON is not the widget: the prototype's) is replaced, in that slot of the widget, by
// a hidden instance of it operating on the widget, which becomes a part of the widget that
// its instances do not inherit. So every widget drags with feedback objects of its own.
extern Ov_Formula Ov_Compute_MG_Feedback_Object;
