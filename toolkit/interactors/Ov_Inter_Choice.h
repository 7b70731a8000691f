#pragma once

// The module "Inter_Choice" (priority 3.3, after "Inter_Basics"): makes the choice command
// and the choice, one-shot and repeat-same interactors. Its cleanup only lets go of their
// globals: the objects themselves go with Ov_Interactor and Ov_Command in the cleanup of
// "Inter_Basics", which runs after it.

class Ov_Module_Init_Entry;

void Inter_Choice_Initialize();
void Inter_Choice_Cleanup();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Inter_Choice_Module;
