#pragma once

// Ov_Object_Method: the method type of procedures that take one object (command do and
// undo procedures, destroy methods of windows, item methods). Its tag is registered under
// "Ov_Object_Method".

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"

OV_DECLARE_METHOD_TYPE(Ov_Object_Method, void(Ov_Object object));
