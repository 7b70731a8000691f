#pragma once

// Where the debugging tools' "why not" checks hear of interactors: each transition of an
// interactor is noted just before its state method is called. The checks install their
// procedures here when they are switched on; while a hook is null, nothing is noted.

#include "objects/Ov_Object.h"

class Ov_Input_Event;

// A start, a running step or a stop of the interactor over the object, in the window, for
// the event.
using Ov_Why_Not_Note_Procedure = void(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
                                       const Ov_Input_Event* event);
// An abort of the interactor in the window, for the event (null when program code aborted it).
using Ov_Why_Not_Abort_Procedure = void(const Ov_Object& interactor, const Ov_Object& window,
                                        const Ov_Input_Event* event);

extern Ov_Why_Not_Note_Procedure* Ov_Why_Not_Start_Hook;
extern Ov_Why_Not_Note_Procedure* Ov_Why_Not_Running_Hook;
extern Ov_Why_Not_Note_Procedure* Ov_Why_Not_Stop_Hook;
extern Ov_Why_Not_Abort_Procedure* Ov_Why_Not_Abort_Hook;

// Calls the hook when one is installed.
inline void Ov_Why_Not_Note(Ov_Why_Not_Note_Procedure* hook, const Ov_Object& interactor, const Ov_Object& object,
                            const Ov_Object& window, const Ov_Input_Event* event)
{
    if (hook)
        hook(interactor, object, window, event);
}
inline void Ov_Why_Not_Note_Abort(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Event* event)
{
    if (Ov_Why_Not_Abort_Hook)
        Ov_Why_Not_Abort_Hook(interactor, window, event);
}
