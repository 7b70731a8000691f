#pragma once

// Internal to animation: the walk up a chain of commands that animators and the animation
// interactor share (Ov_Run_Animator_Command_Chain in Ov_Animator_Control.h tells its rules).

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value.h"

// The walk of Ov_Run_Animator_Command_Chain with `owner` as the SAVED_OLD_OWNER of each
// command run. With an elapsed time, each command run also gets it in ELAPSED_TIME and the
// trace line of each names it.
void Ov_Run_Command_Chain(const Ov_Value& command, Ov_Slot_Key method_key, const Ov_Object& owner, bool skip_first,
                          const Ov_Time* elapsed);
