/*
 * Holds the one program-wide copy of the hook state, which starts with no procedure installed.
 */
#include "objects/Ov_Object_Hooks.h"

Ov_Slot_Hook_Procedure* Ov_Slot_Hook = nullptr;
Ov_Object_Hook_Procedure* Ov_Object_Hook = nullptr;
Ov_Method_Read_Hook_Procedure* Ov_Method_Read_Hook = nullptr;
Ov_Object_Error_Hook_Procedure* Ov_Object_Error_Hook = nullptr;

Ov_Slot_Hook_Filter Ov_Slot_Hook_Watched;

int Ov_Slot_Hook_Reason = 0;
