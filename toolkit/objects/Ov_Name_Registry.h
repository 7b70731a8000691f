#pragma once

// The debugging name registry: every named thing of the toolkit (objects, method wrappers,
// named wrapper data) can be printed by name and found again by name. The registry keeps
// the text pointers it is given and never copies or frees them: a name must stay alive as
// long as it is registered (a literal, or text the named object owns). It is made on first
// use, from any static initializer, and never destroyed.

class Ov_Registered_Type;

// Registers the names given late: objects, made by the hundred thousand, name themselves
// only when the registry next names an item or finds one by name, so that its order is as
// if they had been named when made (an item's name is asked of them). Null when nothing
// is waiting; whoever queues late names sets it.
extern void (*Ov_Register_Late_Names)();

// Names the item (a null name is ignored). The item's earlier name keeps finding it.
void Ov_Set_Debug_Name(Ov_Registered_Type* item, const char* name);

// Forgets the item's name; the name stops finding the item unless it was given to
// another item since.
void Ov_Clear_Debug_Name(const Ov_Registered_Type* item);

// The item's name, or null (also for a null item).
const char* Ov_Debug_Name_Of(const Ov_Registered_Type* item);

// The item last registered under the name, or null (also for a null name).
Ov_Registered_Type* Ov_Item_With_Debug_Name(const char* name);

// The name finds nothing any more, as naming an item and clearing it leaves it: for an item
// whose name waited and is dropped unregistered. Does not take the waiting names, whose
// owner knows none of them has this name.
void Ov_Forget_Debug_Name(const char* name);
