#pragma once

// Internal to the name registry and the object records (Ov_Name_Registry.cpp,
// Ov_Object_Data.cpp): the names that wait to be registered, asked for one item.

class Ov_Registered_Type;

// The name of the item while it waits to be registered, or null. Null itself while no name
// waits; whoever queues late names sets it, beside Ov_Register_Late_Names.
extern const char* (*Ov_Late_Debug_Name_Of)(const Ov_Registered_Type* item);
