#pragma once

// Set when the user chose to go on after a fatal error (the debugging tools' error hook
// runs the program on): the objects may be inconsistent from then on, so nothing may
// replace a good file with what they hold. Read by every library; false at the start.
extern bool Ov_Running_After_Fatal_Error;

using Ov_Emergency_Save_Procedure = void();

// Called by every fatal error after the error hook and before the closing lines, so that a
// program can write its user's work somewhere safe first. Null (nothing is saved) at the
// start; the program installs its procedure. A fatal error raised while it runs ends the
// program without calling it again.
extern Ov_Emergency_Save_Procedure* Ov_Emergency_Save_Hook;
