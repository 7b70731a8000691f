#pragma once

// The start-up of the program's parts up to the editor, shared by the program, its tests and
// its benchmarks: the parts below the editor (init_behaviour_parts), then the editor's
// prototypes (init_editor_parts) and the behaviour commands (init_behavior_commands). The
// object types' prototypes and the shell's command prototypes follow it, each caller in its
// own order.
//
// Calling it links the toolkit modules the editor's objects are made of (the interactors',
// the widgets' and the selection widgets'), which start with the toolkit.

// Runs the initializers above in order; the toolkit must be started.
void init_editor_program_parts();

// Takes down what init_editor_program_parts made, in reverse order; it may then run again.
void cleanup_editor_program_parts();
