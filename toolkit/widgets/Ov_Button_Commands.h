#pragma once

// How a button-like widget (button, check box, radio button, menu item) works with its
// commands. The widget's VALUE is its only stored state: its ~LABEL_OR_ID~ while it is on,
// 0 while it is off; SELECTED, the interactor's VALUE and the drawing follow from it. A
// press runs the widget's interactor (~INTERACTOR~), a choice interactor that toggles; its
// command (the interactor's COMMAND part) writes the new VALUE into the widget and itself,
// and into the widget's COMMAND, its implementation parent, which the window's undo handler
// therefore records. Undo, redo, selective undo and selective repeat of that record reach
// the interactor's command again and write VALUE and OLD_VALUE back into the widget.
//
// "A command object" below is an object in the widget's COMMAND that is an instance of
// Ov_Command; slots are read without error.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// [SECTION] Formulas

// "Ov_Active_From_Command": the command object's ACTIVE; true without one.
extern Ov_Formula Ov_Active_From_Command;
// "Ov_Default_From_Command": the command object's DEFAULT; false without one.
extern Ov_Formula Ov_Default_From_Command;
// "ov_checked_from_command": the command object's CHECKED_ITEM; the empty value without one.
extern Ov_Formula ov_checked_from_command;
// "Ov_Active_And_Active2", of the widget's interactor: the widget's ACTIVE and ACTIVE_2;
// true for an interactor without owner.
extern Ov_Formula Ov_Active_And_Active2;
// "Ov_Get_Owners_Command", the IMPLEMENTATION_PARENT of a widget interactor's command: the
// COMMAND of the widget that owns the interactor owning the command, when that is a
// command object; else the null object.
extern Ov_Formula Ov_Get_Owners_Command;
// "button_sel_from_value", the widget's SELECTED: its VALUE is a true value.
extern Ov_Formula button_sel_from_value;
// "get_button_widget_value", the interactor's VALUE: the widget that owns it while the
// widget's VALUE is a true value, else the null object. So a press on a button that is on
// turns it off.
extern Ov_Formula get_button_widget_value;

// [SECTION] Methods

// "button_inter_command_do", the DO_METHOD of a widget interactor's command: the widget's
// VALUE becomes its ~LABEL_OR_ID~ when the interactor's VALUE is a true value, else 0; the
// command and its implementation parent (when an object) take the new value as VALUE and
// the widget's former value as OLD_VALUE. The widget's own OLD_VALUE is left alone. While
// the tracing of slot settings is on, writes "++ DO method setting the Ov_VALUE of ", the
// widget, " to " and the value, and the same line for the command.
extern const Ov_Object_Method button_inter_command_do;

// The undo family of widget interactor commands, called with the command (or its copy in
// the undo history), whose SAVED_OLD_OWNER is the interactor that ran it:
// "Ov_Widget_Inter_Command_Undo", also the redo: VALUE and OLD_VALUE of the command swap,
// and the widget gets the swapped pair;
extern const Ov_Object_Method Ov_Widget_Inter_Command_Undo;
// "Ov_Widget_Inter_Command_Selective_Undo": the widget's VALUE becomes the command's
// OLD_VALUE, and what the widget showed becomes the OLD_VALUE of command and widget;
extern const Ov_Object_Method Ov_Widget_Inter_Command_Selective_Undo;
// "Ov_Widget_Inter_Command_Selective_Repeat": the same with the command's VALUE.
extern const Ov_Object_Method Ov_Widget_Inter_Command_Selective_Repeat;
// Each writes "++ [selective ]undo|repeat setting the Ov_VALUE of <widget> to <value>"
// while the tracing of slot settings is on. A command whose interactor has no widget only
// changes itself.

// "button_abort_method", the ~WIDGET_ABORT_METHOD~ of buttons: aborts the widget's
// interactor, then turns the widget over: on (a true VALUE) it becomes off (VALUE 0,
// SELECTED false), off it becomes on (VALUE its ~LABEL_OR_ID~, SELECTED true).
extern const Ov_Object_Method button_abort_method;

// [SECTION] Procedures

// The destroy demon of buttons: a label object (~ATTACHED OBJECT~) and a command moved in
// from an item (~ATTACHED COMMAND~, while still the COMMAND) are detached, so that they
// survive the widget (a copy the widget made of a label that belongs elsewhere is not: it
// is destroyed with the widget); a ~SUB_MENU~ is destroyed; the aggregate's destroy demon runs; the
// accelerator registered for the widget is removed from its window.
void button_destroy_demon(const Ov_Object& widget);

// Sets the target's VALUE to the item's ~LABEL_OR_ID~, or to 0 without an item.
void set_value_to_label_or_id(const Ov_Object& target, const Ov_Object& item);

// Get_Object with the error-value flag added: a missing slot gives the null object instead
// of ending the program (a value other than an object still does).
Ov_Object Ov_Get_Object_Or_Error(const Ov_Object& object, Ov_Slot_Key key, int flags = 0);
