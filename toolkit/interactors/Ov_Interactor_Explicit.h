#pragma once

// Starting, stopping and aborting interactors from program code, as if the events had come.
// The object defaults to the interactor's owner (for a stop, to its CURRENT_OBJECT); without
// a window, the window is the object's WINDOW and the position the object's origin in that
// window (or, failing that, the object's LEFT and TOP). The event built for the state
// method has the character, the position, no drawing surface, time 0 and no user. With
// `update` the screen is brought up to date at once (Ov_Inter_Update_Now).

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

// Starts a waiting interactor (nothing for one that is not waiting, or for a destroyed
// object). Callers usually pass Ov_Inter_Default_Start_Char.
void Ov_Inter_Explicit_Start(const Ov_Object& interactor, const Ov_Object& object, const Ov_Input_Char& character,
                             const Ov_Object& window, int x, int y, bool update);
// Stops a running interactor over the object; for a waiting one only writes its trace line.
// One that has lost what it acts on (Ov_Inter_Lost_Its_Objects) is aborted instead.
// Callers usually pass Ov_Inter_Default_Stop_Char.
void Ov_Inter_Explicit_Stop(const Ov_Object& interactor, const Ov_Object& object, const Ov_Input_Char& character,
                            const Ov_Object& window, int x, int y, bool update);
// Aborts a running interactor, with the character of its ABORT_WHEN (its input character, the
// first input character of its list, the character its name stands for, else none). A
// waiting one is marked aborted (state 3), which a DO chain under way reads as an abort.
void Ov_Inter_Explicit_Abort(const Ov_Object& interactor, bool update);

// Runs the queued demons, then the update of the windows.
void Ov_Inter_Update_Now();
