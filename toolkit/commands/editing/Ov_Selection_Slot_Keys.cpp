/*
 * Expands the header's key table into one registration call per row, in the table's order.
 */
#include "commands/editing/Ov_Selection_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

void Ov_Register_Selection_Slot_Keys()
{
#define OV_REGISTER_SELECTION_SLOT_KEY(key, constant, name) Ov_Register_Slot_Key(Ov_##constant, name);
    OV_SELECTION_SLOT_KEYS(OV_REGISTER_SELECTION_SLOT_KEY)
#undef OV_REGISTER_SELECTION_SLOT_KEY
}
