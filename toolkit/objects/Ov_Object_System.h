#pragma once

// Starting the object system. The shared records every other module relies on are made
// at a known point rather than in whatever order static initialization would take: the
// error values, the missing slot, the null object and the default context are constant
// from the start, and ROOT is made by the first call of Ov_Start_Object_System, which the
// object-system module initializer makes (and tests make in their set-up).

class Ov_Object;

// Makes ROOT on the first call (name "ROOT_" and the first instance number, a new default
// demon set and queue, demons active), after setting the C library's allocator to keep the
// memory the program frees for its next use; gives ROOT. Later calls only give it.
const Ov_Object& Ov_Start_Object_System();
