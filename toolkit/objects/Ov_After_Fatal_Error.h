#pragma once

// Set when the user chose to go on after a fatal error (the debugging tools' error hook
// runs the program on): the objects may be inconsistent from then on, so nothing may
// replace a good file with what they hold. Read by every library; false at the start.
extern bool Ov_Running_After_Fatal_Error;
