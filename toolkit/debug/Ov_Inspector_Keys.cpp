/*
 * Expands one list of slot keys twice, first into global variables that start at 0, then into the
 * registrations that fill them in.
 */
#include "debug/Ov_Inspector_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

#define OV_DEFINE_INSPECTOR_SLOT_KEY(constant, name) Ov_Slot_Key Ov_##constant;
OV_INSPECTOR_SLOT_KEYS(OV_DEFINE_INSPECTOR_SLOT_KEY)
#undef OV_DEFINE_INSPECTOR_SLOT_KEY

void Ov_Register_Inspector_Slot_Keys()
{
#define OV_REGISTER_INSPECTOR_SLOT_KEY(constant, name) Ov_##constant = Ov_Register_Slot_Name(name);
    OV_INSPECTOR_SLOT_KEYS(OV_REGISTER_INSPECTOR_SLOT_KEY)
#undef OV_REGISTER_INSPECTOR_SLOT_KEY
}
