#pragma once

// The module "Anim_Constraint" (priority 4.2, after "Inter_Anim", whose slot keys the
// animators use): registers the names of the animators' slot keys and makes
// Ov_Animator_Command, Ov_Animator and the animators built on it, in this order: stepping,
// style, exaggerated (with its sub-animator), visible (with its sub-animator), fly-apart,
// blink, through-list, object-in-owner, point-list; then the wrap and bounce end-action
// commands. Its cleanup destroys Ov_Fly_Apart_Animator and then Ov_Animator, with every
// animator made from it, and empties every handle the module keeps, so that the module can
// start again (the slot names stay registered and are not registered twice).

class Ov_Module_Init_Entry;

void Anim_Constraint_Initialize();
void Anim_Constraint_Cleanup();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Anim_Constraint_Module;
