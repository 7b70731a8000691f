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

// Asks for one line of text, the field showing the initial text ("" for a handle holding
// none) all selected, so that typing replaces it. The typed text (a string) for OK or
// Return; the integer 0 for Cancel; no value when the window is closed from its title bar.
Ov_Value Ov_Run_Text_Input_Dialog(const Ov_Value_List& prompt_lines, const Ov_String& initial_text, int x, int y,
                                  bool modal);

// Asks OK or Cancel: the label of the button that answered, "OK" (Return too) or "Cancel";
// no value when the window is closed from its title bar.
Ov_Value Ov_Run_Choice_Dialog(const Ov_Value_List& prompt_lines, int x, int y, bool modal);

// Asks for a file name in a centred modal text dialog, "Type filename for Read:" or "Type
// filename for Write:", the default name given selected. The name typed; "" when cancelled
// or closed (or for any answer that is not a text).
Ov_String Ov_Ask_File_Name_For_Read(const Ov_String& default_name);
Ov_String Ov_Ask_File_Name_For_Write(const Ov_String& default_name);

// Waits on any dialog window (shown, and added to the screen when it has no owner), whose
// COMMAND, when it has one, ends the wait as a standard dialog's does; the completion value.
// The window is neither placed nor taken off the screen.
Ov_Value Ov_Run_Dialog_Window(const Ov_Object& window, bool modal);
