#pragma once

// The ways a dialog ends its modal wait (interactors/Ov_Modal_Wait.h): each finishes the wait
// of the dialog window with a completion value, which the waiting call returns:
//   do_stop_waiting_for_dialog    the window's VALUE (its answer)
//   do_abort_waiting_for_dialog   the integer 0 (cancelled)
//   closing from the title bar    no value
//   the standard OK command       its VALUE (true); the standard Cancel command no value
//   Ov_Finish_Dialog_Method       false (a dialog stopped or aborted from program code)
// The dialogs' own commands set the window's answer first and reach the window's command
// through their implementation parent (cmd_from_dialog), whose DO_METHOD ends the wait.

#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Widget_Run_Methods.h"

// [SECTION] The window's command (its DO_METHOD and ABORT_DO_METHOD while shown)

// "do_stop_waiting_for_dialog" and "do_abort_waiting_for_dialog", with the window's command:
// nothing when its owner is not a valid object.
extern const Ov_Object_Method do_stop_waiting_for_dialog;
extern const Ov_Object_Method do_abort_waiting_for_dialog;

// [SECTION] The dialogs' commands

// "input_dialog_stop": the window's COMMAND takes the entry field's VALUE (the typed text).
// The window is the WINDOW of the command's owner.
extern const Ov_Object_Method input_dialog_stop;
// "choice_dialog_stop": the window's COMMAND takes the answer of the command that runs: its
// ID when valid, else its LABEL ("OK" or "Cancel"), whatever the panel last held.
extern const Ov_Object_Method choice_dialog_stop;
// "input_dialog_abort": aborts the entry field, then runs the window's command's
// ABORT_DO_METHOD with that command.
extern const Ov_Object_Method input_dialog_abort;

// [SECTION] The standard commands

// "standard_ok_method": finishes the wait of the WINDOW of the command's SAVED_OLD_OWNER with
// the command's VALUE. Ends the program with "Lost widget" without a SAVED_OLD_OWNER and
// "Lost window" when that has no window.
extern const Ov_Object_Method standard_ok_method;
// "standard_cancel_method": the same with no value; nothing without widget or window.
extern const Ov_Object_Method standard_cancel_method;

// [SECTION] The window's own methods

// "Ov_Default_Pop_Up_Window_Destroy_Method", the ~DESTROY_WINDOW_METHOD~ of dialogs: closing
// the window from its title bar ends its wait with no value; the window survives.
extern const Ov_Object_Method Ov_Default_Pop_Up_Window_Destroy_Method;
// "Ov_Finish_Dialog_Method", the dialog window's ~WIDGET_STOP_METHOD~ and
// ~WIDGET_ABORT_METHOD~: a valid value becomes the window's VALUE; the wait of the window's
// WINDOW ends with false. An abort (Ov_Abort_Widget_Or_Interactor) comes with no value.
extern const Ov_Explicit_Widget_Run_Method Ov_Finish_Dialog_Method;
// "Ov_Show_Dialog_Method", the dialog window's ~WIDGET_START_METHOD~: pops the window up and
// waits for it without blocking the other windows; the completion value is dropped.
extern const Ov_Explicit_Widget_Run_Method Ov_Show_Dialog_Method;
