#pragma once

// Whether a document's numbering writes a value as a reference to an item it holds anyway:
// one saved earlier in the numbering (an R line) or one registered by name (a P line). For a
// saver that writes a value only where the document holds what it names. False for any other
// value, and for an empty context.

#include "objects/Ov_Load_Save_Context.h"

bool Ov_Written_By_Reference(const Ov_Load_Save_Context& context, const Ov_Value& value);
