#pragma once

// The debugging name registry: every named thing of the toolkit (objects, method wrappers,
// named wrapper data) can be printed by name and found again by name. The registry keeps
// the text pointers it is given and never copies or frees them: a name must stay alive as
// long as it is registered (a literal, or text the named object owns). It is made on first
// use, from any static initializer, and never destroyed.

class Ov_Registered_Type;

// Names the item (a null name is ignored). The item's earlier name keeps finding it.
void Ov_Set_Debug_Name(Ov_Registered_Type* item, const char* name);

// Forgets the item's name; the name stops finding the item unless it was given to
// another item since.
void Ov_Clear_Debug_Name(const Ov_Registered_Type* item);

// The item's name, or null (also for a null item).
const char* Ov_Debug_Name_Of(const Ov_Registered_Type* item);

// The item last registered under the name, or null (also for a null name).
Ov_Registered_Type* Ov_Item_With_Debug_Name(const char* name);
