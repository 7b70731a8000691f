#pragma once

// The functions through which program code asks the user something. Each shows a dialog
// window and waits, in a nested event loop, until the user answers; the answer is the
// result. x and y place the window's corner on the screen, -10000 centring it along that
// axis; modal blocks the input of every other window meanwhile.
//
// The three standard dialogs (alert, text input, choice) are reused: each kind keeps a free
// list of windows not in use. A call takes the window last given back (or makes one when
// none is free) and gives it back when answered; a window keeps what its last use left in it
// until the call sets it anew. A dialog opened while another of its kind waits gets a
// window of its own.

#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Shows the prompt lines (strings) with an OK button, which Return presses too.
void Ov_Run_Alert_Dialog(const Ov_Value_List& prompt_lines, int x, int y, bool modal);
// The same with one line of text.
void Ov_Run_Alert_Dialog(const Ov_String& text, int x, int y, bool modal);

// Asks for the name of a file to read ("Type filename for Read:"), the default filled in,
// centred and modal; the text entered, or "" when the user cancels. Least form until the
// text input dialog lands: it answers "" (cancel).
Ov_String Ov_Ask_File_Name_For_Read(const Ov_String& default_name);
// The same for a file to write ("Type filename for Write:").
Ov_String Ov_Ask_File_Name_For_Write(const Ov_String& default_name);

// Waits on any dialog window (shown, and added to the screen when it has no owner), whose
// COMMAND, when it has one, ends the wait as a standard dialog's does; the completion value.
// The window is neither placed nor taken off the screen.
Ov_Value Ov_Run_Dialog_Window(const Ov_Object& window, bool modal);
