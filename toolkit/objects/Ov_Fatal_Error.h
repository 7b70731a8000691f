#pragma once

// The end of the program for every error of the toolkit. Misuse by the program's own code
// (a wrong type handed to a handle, a broken invariant) is reported here and never returns.

// Writes "** Orvane Error: " and the message as one line to the error stream, then ends
// the program as the form without message does.
[[noreturn]] void Ov_Fatal_Error(const char* message);

// Ends the program after the caller wrote its own lines to the error stream: runs the error
// hook, writes "**  Program aborted." and "(press return to exit)", waits for one character
// on the standard input and exits with status 3.
[[noreturn]] void Ov_Fatal_Error();

using Ov_Error_Hook_Procedure = void();

// Called by every fatal error after its message is flushed and before the closing lines.
// Starts as Ov_Break_Into_Debugger.
extern Ov_Error_Hook_Procedure* Ov_Error_Hook;

// Hands control to an attached debugger; does nothing when no debugger traces the process.
void Ov_Break_Into_Debugger();

// Whether a debugger traces the process now.
bool Ov_Debugger_Is_Attached();

// What every empty method object calls: ends the program with
// "** Invalid Method (with procedure ptr = 0) called.".
[[noreturn]] void Ov_Null_Method_Stub();
