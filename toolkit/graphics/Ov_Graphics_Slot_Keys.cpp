/*
 * Expands the header's key list into one registration call per entry, in list order.
 */
#include "graphics/Ov_Graphics_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

void Ov_Register_Graphics_Slot_Keys()
{
#define OV_REGISTER_GRAPHICS_SLOT_KEY(key, constant, name) Ov_Register_Slot_Key(Ov_##constant, name);
    OV_GRAPHICS_SLOT_KEYS(OV_REGISTER_GRAPHICS_SLOT_KEY)
#undef OV_REGISTER_GRAPHICS_SLOT_KEY
}
