/*
 * Hooks the animators into the program's start and shutdown through a module entry created during
 * static initialization, which carries both functions. Start-up needs the slot names and types
 * registered first, and the animator prototype made before the animators built on it. Cleanup runs
 * nearly in reverse: the handles to the other animators and to the end commands are let go before
 * the prototype itself is destroyed.
 */
#include "animation/Ov_Anim_Constraint_Module.h"

#include "animation/Ov_Animation_End_Commands.h"
#include "animation/Ov_Animation_Method_Types.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Exaggerated_Animator.h"
#include "animation/Ov_Fly_Apart_Animator.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "animation/Ov_Simple_Animators.h"
#include "animation/Ov_Visible_Animator.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"

void Anim_Constraint_Initialize()
{
    // Names outlive a cleanup: a second start finds them registered.
    if (!Ov_Get_Slot_Name(Ov_ANIM_UPDATE_METHOD))
        Ov_Register_Animator_Slot_Keys();
    // Unlike the slot names, the types are registered anew at each start.
    Ov_Register_Animation_Types();
    Ov_Make_Animator_Prototype();
    Ov_Make_Stepping_Animator();
    Ov_Make_Style_Animator();
    Ov_Make_Exaggerated_Animator();
    Ov_Make_Visible_Animator();
    Ov_Make_Fly_Apart_Animator();
    Ov_Make_Blink_Animator();
    Ov_Make_Through_List_Animator();
    Ov_Make_Object_In_Owner_Animator();
    Ov_Make_Point_List_Animator();
    Ov_Make_Animation_End_Commands();
}

void Anim_Constraint_Cleanup()
{
    Ov_Destroy_Fly_Apart_Animator();
    Ov_Release_Simple_Animators();
    Ov_Release_Exaggerated_Animator();
    Ov_Release_Visible_Animator();
    Ov_Release_Animation_End_Commands();
    Ov_Destroy_Animator_Prototype();
}

Ov_Module_Init_Entry* const Anim_Constraint_Module =
    new Ov_Module_Init_Entry("Anim_Constraint", Anim_Constraint_Initialize, 4.2f, Anim_Constraint_Cleanup);

namespace {

// The animators use the slot keys of the animation interactor's module: it comes with this one.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;

}  // namespace
