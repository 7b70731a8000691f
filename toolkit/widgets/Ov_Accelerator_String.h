#pragma once

// The accelerator of a button or menu item. "check_accel_string", the formula of
// ~ACCELERATOR_STRING~, keeps the ACCELERATOR of the widget's command registered with the
// widget's window (Ov_Accelerators.h) while the widget is active (ACTIVE and ACTIVE_2), and
// gives the key's short name ("^q") for the item to show; the null value when COMMAND holds
// no command with an accelerator. An accelerator given as a name ("CONTROL_q") is replaced
// in the command by the character it names. An item of a pop-up menu window registers its
// key with the window of the widget the pop-up belongs to (its ~FOR_ITEM~).
//
// The widget remembers its registration in ~ACCELERATOR_LIST~ (the command) and
// ~ACCELERATOR_INTER~ (the window), both 0 when there is none, so that a change of command,
// window or activity moves or removes it. The formula reads the command, its ACCELERATOR,
// the activity and the window, and runs again whenever one changes.

#include "objects/Ov_Formula.h"

extern Ov_Formula check_accel_string;
