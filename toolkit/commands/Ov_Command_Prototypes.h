#pragma once

// The prototypes of commands and undo handlers, made by the module "Command_Basics"
// (priority 3.1, after the graphics module and before the interactors). Each is the null
// object until the module's initializer runs.

#include "commands/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

extern Ov_Object Ov_Command;                          // of every command
extern Ov_Object Ov_Defines_A_Collection_Command;
extern Ov_Object Ov_Select_Command;                   // of the choice interactor's command
extern Ov_Object Ov_Create_Command;
extern Ov_Object Ov_Object_Create_Command;            // of object-creating commands
extern Ov_Object Ov_From_Other_Create_Command;
extern Ov_Object Ov_Undo_Handler;                     // of every undo handler

// Makes the prototypes above, each with its slots, and stores them in their globals.
void Ov_Make_Command_Prototypes();

// The selective-allowed method that always answers true.
extern const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_True;

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Command_Basics_Module;
