#pragma once

// The method types of commands and undo handlers.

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
