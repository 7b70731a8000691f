#pragma once

// For tests on the headless window system with the toolkit's windows: update and let the
// window system deliver what it queued (paints, notices, deferred operations), until all
// is quiet.

#include <windows.h>

#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Window_Change.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"

namespace ov_test {

inline void Settle_Windows()
{
    for (int round = 0; round < 20; ++round) {
        Ov_Update_Windows();
        MSG message;
        bool pending = PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        if (!pending && !Ov_Run_Deferred_Operations() && Ov_No_Window_Changed() && Ov_Invalidation_Queue_Empty())
            return;
        Ov_Dispatch_Pending_Events();
    }
}

}  // namespace ov_test
