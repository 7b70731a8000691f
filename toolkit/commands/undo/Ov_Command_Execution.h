#pragma once

// Running a finished interaction's command chain. A command's IMPLEMENTATION_PARENT names
// the next command up, which runs after it and stands for the same user action at a
// higher level; each command run is offered to the undo handler of the window it ran in,
// which links the commands that have a parent below it and records only the top
// (commands/undo/Ov_Command_Chain.h, commands/undo/Ov_Undo_Handlers.h).

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"

// The UNDO_HANDLER of the interactor's WINDOW (both read without errors); the null object
// when either is missing or empty.
Ov_Object Ov_Inter_Find_Undo_Handler(const Ov_Object& interactor);

// Runs a command from program code: nothing unless it is an instance of Ov_Command whose
// DO_METHOD holds an Ov_Object_Method. The method runs with ~COMMAND_IS_ABORTING~ cleared
// first; unless it sets it, the command is offered to the undo handler of the interactor's
// window (through its REGISTER_COMMAND when that holds a method; without a handler nothing
// more happens) and its implementation parents run (Ov_Process_All_Parent_Commands). The
// command offered names no child below it.
void Ov_Execute_Command(const Ov_Object& command, const Ov_Object& interactor);

// Stamps the command with the screen's LAST_USER_ID, then walks up its implementation
// parents while they are commands: each gets the same user, has its DO_METHOD run (a DO
// method that sets ~COMMAND_IS_ABORTING~ ends the walk, unregistered) and is offered to
// the handler through the register method when that is valid. The command given is
// neither run nor offered: its interactor has done both.
void Ov_Process_All_Parent_Commands(const Ov_Object& command, const Ov_Object& undo_handler,
                                    const Ov_Register_Command_Method& register_method);

// Whether commands and interactors are traced, asked for each one before its trace line is
// written; installed by the interactor tracer. While it is null nothing is traced.
using Ov_Trace_Test_Procedure = bool(const Ov_Object& command_or_interactor);
extern Ov_Trace_Test_Procedure* Ov_Command_Trace_Test;
