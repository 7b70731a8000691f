#pragma once

// The methods of the text edit command (Ov_Edit_Text_Internal_Command). A registered edit
// command holds OBJECT_MODIFIED (the text), OLD_VALUE and VALUE (the strings before and
// after the edit) and SAVED_OLD_OWNER (the interactor that made it). Undo swaps the two
// strings and shows the older one; redo is the same method again and swaps back.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Undo and redo: the text shows OLD_VALUE, and the command keeps what it replaced.
extern const Ov_Object_Method Ov_Text_Command_Undo;
// The command's OLD_VALUE put back whatever the text holds now, which the command keeps.
extern const Ov_Object_Method Ov_Text_Command_Selective_Undo;
// The command's VALUE written again, whatever the text holds now, which the command keeps.
extern const Ov_Object_Method Ov_Text_Command_Repeat_Same;
// As the repeat, on the text of the new selection (an object value) with the new value (a
// string) when valid. A selection that is no text is left alone; a selection that is no
// object, or a value that is no string, ends the program.
extern const Ov_Selective_Repeat_New_Method Ov_Text_Command_Repeat_New;
