#pragma once

// The commands of the inspector's Why-Not menu and the formulas that keep its entries
// active and labelled. One check waits at a time: Ov_WAITING_WHY_NOT of Inspector_Menu_Bar
// is 0 when none waits, 1 for a slot or method check, 2 for an interactor check.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// No check waits and a slot (holding a method) is selected / no check waits / one waits.
extern Ov_Formula slot_selected_whynot;
extern Ov_Formula method_slot_selected_whynot;
extern Ov_Formula slot_added_whynot;
extern Ov_Formula whynot_waiting;
// No check waits and the selected object is an interactor, an aggregate or a command.
extern Ov_Formula inter_widget_cmd_object_selected;
// The entry's label for the kind of the selected object.
extern Ov_Formula calc_inter_widget_cmd_label;

// Start a check of the selected slot: why it is not set / why its method is not called.
extern const Ov_Object_Method start_why_not_set;
extern const Ov_Object_Method start_why_not_method_called;
// Asks for a slot number on the console and checks why that slot of the shown object is
// not set.
extern const Ov_Object_Method start_why_not_add;
// Checks why the selected interactor, the interactors of the selected widget, or the
// interactor of the selected command do not run.
extern const Ov_Object_Method why_not_inter_widget_cmd;
// Prints what the waiting check found and ends it / ends it without printing.
extern const Ov_Object_Method explain_why_not;
extern const Ov_Object_Method cancel_why_not;

// Writes "type slot number: " and reads a number from the standard input; 0 for an answer
// that is no number (the rest of its line is dropped, so later questions read anew).
int ask_slot_number();

// The check waiting (Ov_WAITING_WHY_NOT of Inspector_Menu_Bar), and setting it.
int Ov_Waiting_Why_Not();
void Ov_Set_Waiting_Why_Not(int which);
