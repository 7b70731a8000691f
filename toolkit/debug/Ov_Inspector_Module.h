#pragma once

// The module "Inspector" (priority 8.0, after every other module of the toolkit): installs
// the tracing hooks, so that tracing works from start-up on, registers the inspector's slot
// names, makes Inspector_Window and Inspector_Menu_Bar with its seven menus, puts the F1,
// F2 and F3 interactors on the screen and installs the object-error hook. Its cleanup takes
// the hooks out, deletes every tracer and check and destroys the inspector windows,
// dialogs, interactors, menus and prototypes, so that the toolkit can start again in one
// process.

class Ov_Module_Init_Entry;

void Ov_Inspector_Init();
void Ov_Inspector_Cleanup();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Inspector_Module;
