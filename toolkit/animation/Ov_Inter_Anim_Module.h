#pragma once

// The module "Inter_Anim" (priority 4.1, after the interactors and commands, no cleanup):
// registers the names of the animation interactor's slot keys and the Ov_Animation_End_Action
// type, and makes the animation commands and the animation interactor. Its prototypes go
// with Ov_Interactor and Ov_Command in the cleanup of "Inter_Basics".

class Ov_Module_Init_Entry;

void Inter_Anim_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Inter_Anim_Module;
