#pragma once

// The program's start from the window system: the entry that records the instance, makes
// the root drawing surface with the window classes, splits the command line and calls the
// program's own main function; and the helpers that find the toolkit's directory.
//
// On this platform the process starts in the C++ main, which joins its arguments into one
// command line (Ov_Join_Command_Line) and hands it to Ov_Win_Main as Windows hands a command
// line to its entry point. A system that needs the thunk library of old 16-bit Windows is
// never met here (the system is always an NT one), so no library is loaded.

#include <windows.h>

#include <optional>
#include <string>

// The size of the argument vector: the program's path and at most 62 arguments fit, the
// last entry telling that the line held too many.
inline constexpr int Ov_Max_Command_Line_Arguments = 64;

// The program's main function: the argument count (the program's path included) and the
// argument vector (not ended by a null entry); its result is the process's exit status.
using Ov_Program_Main = int(int argument_count, char** arguments);

// The instance the program was started with; every window class and window is made with it.
// Null until Ov_Win_Main has run.
extern HINSTANCE Ov_Instance_Handle;

// The entry point: records the instance and the debug console, makes the root drawing
// surface and registers the window classes, splits `command_line` (changed in place) and
// returns what `program_main` returns. A line of 63 or more arguments ends the program with
// "Too many command line arguments: limit is 64".
int Ov_Win_Main(HINSTANCE instance, char* command_line, Ov_Program_Main* program_main);

// Splits the command line in place into `arguments` (Ov_Max_Command_Line_Arguments entries):
// entry 0 is the program's path, the others point into the line, whose separating blanks
// and tabs become NULs. Double quotes group (a backslash inside them takes the next
// character), and quotes and backslashes stay in the arguments. Returns the count, the path
// included; Ov_Max_Command_Line_Arguments when the line holds too many arguments.
int Ov_Split_Command_Line(HINSTANCE instance, char* command_line, char** arguments);

// The command line the program's arguments make: arguments[1..] joined by single blanks.
std::string Ov_Join_Command_Line(int argument_count, const char* const* arguments);

// The environment variable's value as the program's text (CP932); nothing when it is not set.
std::optional<std::string> Ov_Environment_Text(const char* name);

// The toolkit's directory: $ORVANE_DIR when set and not empty; else the project's own root
// (the nearest folder above the executable that holds the project's CMakeLists.txt and its
// toolkit folder); else the files an install put at <prefix>/share/orvane beside
// <prefix>/bin; else the source folder the build recorded, while it is there; else the
// executable's own folder. Never empty.
std::string Ov_Get_Toolkit_Directory();

// The toolkit's directory, "/" and `relative_path`.
std::string Ov_Toolkit_File_Path(const char* relative_path);

// Sleeps for at least that many milliseconds.
void Ov_Sleep(DWORD milliseconds);
