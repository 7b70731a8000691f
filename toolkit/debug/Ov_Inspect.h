#pragma once

// The public ways into the inspector.

#include "objects/Ov_Object.h"

// Opens an inspector window on the object, the slot of the key selected (0: none), at the
// right of the screen; says which object on the standard output. The window takes input
// even while a modal dialog is up. An object that is not valid gets the line and no window.
void Ov_Inspect(Ov_Object object, Ov_Slot_Key key);

// Inspects the object registered under the name, or says there is none.
void Ov_Inspect_Object_Named(const char* name);
