#pragma once

// The module "Inter_Basics" (priority 3.2, after the commands' module): registers the slot
// names of interactors, commands and users and the interactor method types, makes the
// global list of multi-window interactors and the prototype Ov_Interactor, and connects the
// interactors to the layers below (the windows' input goes to Ov_Dispatch_Window_Event,
// commands ask the interactor tracing whether they are traced, a destroyed window's
// interactor list is released). Its cleanup undoes all of it and destroys Ov_Interactor,
// Ov_Command and Ov_Undo_Handler.

class Ov_Module_Init_Entry;

void Inter_Basics_Initialize();
void Inter_Basics_Cleanup();

// Installs the three connections to the layers below (what Inter_Basics_Initialize does
// after making the prototype); tests that make the prototypes themselves call it.
void Ov_Connect_Interactors();
// Removes them again.
void Ov_Disconnect_Interactors();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Inter_Basics_Module;
