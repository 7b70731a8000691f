/*
 * Registers each widget slot key under its name by expanding the shared key table again.
 */
#include "widgets/Ov_Widget_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

void Ov_Register_Widget_Slot_Keys()
{
#define OV_REGISTER_WIDGET_SLOT_KEY(key, constant, name) Ov_Register_Slot_Key(Ov_##constant, name);
    // Both kinds of row register alike, so one macro serves as X and as BELOW.
    OV_WIDGET_SLOT_KEYS(OV_REGISTER_WIDGET_SLOT_KEY, OV_REGISTER_WIDGET_SLOT_KEY)
#undef OV_REGISTER_WIDGET_SLOT_KEY
}
