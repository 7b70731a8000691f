#pragma once

// The object system's module "Zel", priority 1.0, the lowest of all modules, so that it
// runs first. Its initializer starts the object system (ROOT) and registers the slot-key
// value type for printing and loading keys by name. Linking it (which every program with
// module entries does) also starts the object system during static initialization, so
// that objects can be made and read before any initializer has run.

class Ov_Module_Init_Entry;

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Ov_Object_System_Module;
