#pragma once

// The module "Anim_Constraint" (priority 4.2, after "Inter_Anim", whose slot keys the
// animators use): registers the names of the animators' slot keys and makes
// Ov_Animator_Command, Ov_Animator and the animators built on it, in this order: stepping,
// style, blink, through-list, object-in-owner, point-list. Its cleanup destroys Ov_Animator,
// and every animator with it.

class Ov_Module_Init_Entry;

void Anim_Constraint_Initialize();
void Anim_Constraint_Cleanup();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Anim_Constraint_Module;
