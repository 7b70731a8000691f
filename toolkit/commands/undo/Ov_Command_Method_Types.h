#pragma once

// The method types of commands and undo handlers. Each prints the registered name of the
// procedure it holds, and a slot holding a method of another type ends the program when it
// is read through the type.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// An undo handler's REGISTER_COMMAND: records the command; true when it did.
OV_DECLARE_METHOD_TYPE(Ov_Register_Command_Method, bool(Ov_Object handler, Ov_Object command));
// Whether the command may be selectively undone or repeated.
OV_DECLARE_METHOD_TYPE(Ov_Selective_Allowed_Method, bool(Ov_Object command));
// Whether the command may be repeated on a new selection with a new value.
OV_DECLARE_METHOD_TYPE(Ov_Selective_New_Allowed_Method,
                       bool(Ov_Object command, Ov_Value new_selection, Ov_Value new_value));
// A command's SELECTIVE_REPEAT_ON_NEW_METHOD: repeats it on a new selection with a new value.
OV_DECLARE_METHOD_TYPE(Ov_Selective_Repeat_New_Method,
                       void(Ov_Object command, Ov_Value new_selection, Ov_Value new_value));
// An undo handler's SELECTIVE_UNDO_METHOD and SELECTIVE_REPEAT_SAME_METHOD: works on a copy of
// one of its entries and gives the copy.
OV_DECLARE_METHOD_TYPE(Ov_Handler_Selective_Undo_Method, Ov_Object(Ov_Object handler, Ov_Object command));
// An undo handler's SELECTIVE_REPEAT_ON_NEW_METHOD: repeats a copy of one of its entries on a
// new selection with a new value and gives the copy.
OV_DECLARE_METHOD_TYPE(Ov_Handler_Selective_Repeat_New_Method,
                       Ov_Object(Ov_Object handler, Ov_Object command, Ov_Value new_selection, Ov_Value new_value));

// Registers the tags of the five types above that commands and their handlers define
// (Ov_Register_Command_Method is the interactors'), so that they have their tags, in this
// order, before anything is stored. Asking again changes nothing.
void Ov_Register_Command_Types();
