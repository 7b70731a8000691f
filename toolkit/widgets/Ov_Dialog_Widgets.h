#pragma once

// The module "Dialog_Widgets" (priority 5.6, the last of the widget modules; no cleanup: its
// prototypes descend from the window prototype and the widgets' and go with them). It makes,
// in this order:
//   1. empty_dialog_window, the grey window every dialog is made from: prompt lines (ITEMS)
//      over the dialog's widgets, laid out and sized by Ov_Dialog_Formulas.h, its answer in
//      VALUE, its wait ended by Ov_Dialog_Methods.h;
//   2. alert_dialog, the prompt and an OK button (Return presses it);
//   3. text_input_dialog, the prompt, an entry field (~TEXT_WIDGET~ of its group) and OK and
//      Cancel buttons; Return answers it too while its VALID_INPUT is true;
//   4. Choice_Dialog, the prompt and OK and Cancel buttons (Return presses OK);
//   5. the standard commands OK, Cancel and About Orvane.
// The standard dialog functions (Ov_Standard_Dialogs.h) show instances of these; program code
// builds dialogs of its own from empty_dialog_window, adding widgets to its ~DIALOG_GROUP~,
// and shows them with Ov_Run_Dialog_Window.

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

// [SECTION] Prototypes and commands (null objects until the module starts)

extern Ov_Object empty_dialog_window;
extern Ov_Object alert_dialog;
extern Ov_Object text_input_dialog;
extern Ov_Object Choice_Dialog;
// VALUE true; finishes the wait of its widget's window with it (standard_ok_method).
extern Ov_Object Ov_Standard_OK_Command;
// VALUE none; finishes the wait with no value (standard_cancel_method).
extern Ov_Object Ov_Standard_Cancel_Command;
// Shows the about box (Ov_About_Orvane.h); never recorded for undo.
extern Ov_Object Ov_About_Orvane_Command;

// A new dialog window of the prototype. The commands of a dialog's buttons find their window
// through their owner, the dialog: the new window gets its own instances of those its
// prototype owns, so that two dialogs of one kind shown at once each answer for themselves.
Ov_Object Ov_New_Dialog(const Ov_Object& prototype);

// The module's initializer: the steps above in their order.
void Dialog_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Dialog_Widgets_Module;
