#pragma once

// The prototypes of commands and undo handlers, made by the module "Command_Basics"
// (priority 3.1, after the graphics module and before the interactors), which also
// registers the method types of commands. Each is the null object until the module's
// initializer runs. The module has no cleanup of its own: the interactors' module, which
// stops after everything that instances these, destroys them (Ov_Destroy_Command_Prototypes).

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

extern Ov_Object Ov_Command;                          // of every command
extern Ov_Object Ov_Defines_A_Collection_Command;
extern Ov_Object Ov_Select_Command;                   // of the choice interactor's command
extern Ov_Object Ov_Create_Command;
extern Ov_Object Ov_Object_Create_Command;            // of object-creating commands
extern Ov_Object Ov_From_Other_Create_Command;
extern Ov_Object Ov_Undo_Handler;                     // of every undo handler
extern Ov_Object Ov_Single_Undo_Object;               // keeps the last command
extern Ov_Object Ov_Multiple_Undo_Object;             // keeps every command, newest first

// Registers the command method types and makes the prototypes above, in this order, each
// with its slots, and stores them in their globals.
void Ov_Make_Command_Prototypes();

// Destroys Ov_Command and Ov_Undo_Handler (the other prototypes, and every command and
// handler, are their instances and go with them) and empties every global above.
void Ov_Destroy_Command_Prototypes();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Command_Basics_Module;
