#include "objects/Ov_Object_System_Module.h"

#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Key.h"

namespace {

void Zel_Initialize()
{
    Ov_Start_Object_System();
    Ov_Register_Slot_Key_Type();
}

// ROOT is made on first use, so static initializers of other files that get there first
// find it ready all the same. (The object system's tags are allocated on first use too:
// nothing in a program allocates a tag before it asks for one.)
[[maybe_unused]] const bool object_system_started = (Ov_Start_Object_System(), true);

}  // namespace

Ov_Module_Init_Entry* const Ov_Object_System_Module = new Ov_Module_Init_Entry("Zel", Zel_Initialize, 1.0f);
