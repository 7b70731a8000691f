#pragma once

// The start-up of the program's parts below the editor, which every process that runs the
// editor, its tests or its benchmarks needs on the started toolkit: the descriptions, the
// connections (the reverse marker), the context nodes and the events' actions, in that order,
// since each later one makes instances of the earlier ones' prototypes.

// Runs the initializers above in order; the toolkit must be started.
void init_behaviour_parts();

// Takes down what init_behaviour_parts made, in reverse order; init_behaviour_parts may then
// run again.
void cleanup_behaviour_parts();
