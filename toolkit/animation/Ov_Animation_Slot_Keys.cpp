/*
 * Registers the animation slot names by expanding the header's tables, so each key and its name
 * are written only once.
 */
#include "animation/Ov_Animation_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

#define OV_REGISTER_ANIMATION_SLOT_KEY(key, constant, name) Ov_Register_Slot_Key(Ov_##constant, name);

void Ov_Register_Inter_Anim_Slot_Keys()
{
    OV_INTER_ANIM_SLOT_KEYS(OV_REGISTER_ANIMATION_SLOT_KEY)
}

void Ov_Register_Animator_Slot_Keys()
{
    OV_ANIMATOR_SLOT_KEYS(OV_REGISTER_ANIMATION_SLOT_KEY)
}

#undef OV_REGISTER_ANIMATION_SLOT_KEY
