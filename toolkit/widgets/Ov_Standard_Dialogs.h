#pragma once

// The standard dialogs through which program code tells or asks the user something: an
// alert and the two file-name questions. Least form until the dialog widgets land: the
// alert writes its lines to the error stream, and each question answers "" (cancel). The
// dialogs' own issue replaces the bodies, keeping these names and signatures.

#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

// Shows the lines (strings) with an OK button; x and y place the window's corner, -10000
// centring it along that axis; modal blocks the input of every other window meanwhile.
void Ov_Run_Alert_Dialog(const Ov_Value_List& prompt_lines, int x, int y, bool modal);
// Asks for the name of a file to read ("Type filename for Read:"), the default filled in,
// centred and modal; the text entered, or "" when the user cancels.
Ov_String Ov_Ask_File_Name_For_Read(const Ov_String& default_name);
// The same for a file to write ("Type filename for Write:").
Ov_String Ov_Ask_File_Name_For_Write(const Ov_String& default_name);
