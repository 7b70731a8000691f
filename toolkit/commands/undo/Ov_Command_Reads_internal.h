#pragma once

// Internal to the command layer: the test of whether a command is traced. The layer reads
// slots with the quiet reads of objects/Ov_Lenient_Reads.h, which record no formula
// dependency, except in the allowed formulas of the undo handlers, which read COMMAND and
// LAST_UNDONE_COMMAND with dependencies on purpose. USER_ID and ~COMMAND_IS_ABORTING~ are
// set with Ov_Set_Creating: the prototype does not declare them.

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"

// Whether the command (or interactor) is traced: asks Ov_Command_Trace_Test.
bool Ov_Command_Traced(const Ov_Object& command);
