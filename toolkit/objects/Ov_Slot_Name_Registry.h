#pragma once

// The slot-name registry: slot names to keys and keys to names, both ways. Traces,
// printing, the inspector and saved files show and find slots through it. It is made on
// first use, so any static initializer may register names, and it is never destroyed.
//
// The registry keeps the text pointers it is given (literals, or texts that live as long
// as the program).

#include "objects/Ov_Slot_Key.h"

// Registers a fixed key under the name. A name or a key registered before ends the
// program ("Slot Name, <name>, has been overwritten." or "Slot Key, <key>, has already
// been used.").
void Ov_Register_Slot_Key(Ov_Slot_Key key, const char* name);

// The key of the name: the one it was registered with, or else the next dynamic key, which
// the name keeps from now on. Ends the program once the dynamic keys (30000 to 65535) are
// used up.
Ov_Slot_Key Ov_Register_Slot_Name(const char* name);

// The registered key of the name, 0 when the name is not registered.
Ov_Slot_Key Ov_Get_Slot_Key(const char* name);

// Whether the name is registered.
bool Ov_Slot_Name_Exists(const char* name);

// The registered name of the key, or null.
const char* Ov_Get_Slot_Name(Ov_Slot_Key key);

// Registers the object system's fixed keys: NO_SLOT, NO_INHERIT, OWNER, PROTOTYPE and
// SOURCE_OF_COPY. The graphics module initializer calls it once, with its own names;
// calling it twice ends the program like any second registration.
void Ov_Register_Object_Slot_Keys();
