#pragma once

// Ov_Save_Object_Method: the method type of an object's save method, the procedure in its
// SAVE_OBJECT_METHOD slot that writes the object to a document (Ov_Standard_Save_Object.h).
// Its tag is registered under "Ov_Save_Object_Method".

#include <iosfwd>

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"

OV_DECLARE_METHOD_TYPE(Ov_Save_Object_Method,
                       void(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object));
