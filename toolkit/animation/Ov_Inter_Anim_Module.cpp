/*
 * Prepares the animation interactor at start-up: Inter_Anim_Initialize registers slot keys before
 * making commands and interactor, and is handed over by an entry created during static
 * initialisation.
 */
#include "animation/Ov_Inter_Anim_Module.h"

#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"

void Inter_Anim_Initialize()
{
    Ov_Register_Inter_Anim_Slot_Keys();
    Ov_Animation_End_Action::Type_Tag();
    Ov_Make_Animation_Commands();
    Ov_Make_Animation_Interactor();
}

Ov_Module_Init_Entry* const Inter_Anim_Module = new Ov_Module_Init_Entry("Inter_Anim", Inter_Anim_Initialize, 4.1f);
