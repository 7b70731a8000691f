#include "graphics/Ov_Main_Loop.h"

#include <iostream>

#include "graphics/Ov_Crash_Guard_internal.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Timers.h"
#include "graphics/Ov_Window_Change.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Event_Wait.h"

// How long one pass of Ov_Handle_Events_Once waits for events.
constexpr std::uint32_t Ov_EVENTS_ONCE_WAIT_MS = 100;

void Ov_Update_Windows()
{
    Ov_Read_Eager_Slots();
    Ov_Demon_Queue& queue = Ov_Graphics_Demon_Queue();
    if (!queue.Empty())
        queue.Invoke();
    Ov_Prevent_Invoke_Guard prevent(queue);
    Ov_Flush_Invalidations();
    // Records are taken one at a time: a draw that changes another window (or puts a record
    // back, as a window waiting for its owner's surface does) only adds to the list, which
    // this loop then drains too, and a window destroyed meanwhile has left the list.
    while (Ov_Window_Change* record = Ov_Take_Oldest_Window_Change()) {
        Ov_Object window = record->window;
        if (!window.Is_Valid())
            continue;
        if (Ov_Crashed_Last_Time(window)) {
            std::cerr << "** Draw on window " << window << " but crashed last time, so skipping it.\n";
            std::cerr.flush();
            continue;
        }
        Ov_Crash_Guard guard(window);
        Ov_Draw_Object(window, nullptr, 0, 0);
    }
}

void Ov_Run_Main_Loop()
{
    while (Ov_Main_Loop_Running) {
        Ov_Time deadline = Ov_Fire_Timers();
        Ov_Update_Windows();
        // A timer or a demon that stopped the loop ends it here: waiting on would hold the
        // program until some message happened to arrive.
        if (!Ov_Main_Loop_Running)
            break;
        Ov_Wait_And_Dispatch_Events(deadline);
    }
}

bool Ov_Handle_Events_Once(bool wait)
{
    Ov_Fire_Due_Timers();
    Ov_Update_Windows();
    if (wait) {
        Ov_Time deadline = Ov_Time::Current() + Ov_EVENTS_ONCE_WAIT_MS;
        // A deadline of 0 ms would mean none at all, once every 49 days of the clock.
        if (deadline.Is_Zero())
            deadline += 1;
        Ov_Wait_And_Dispatch_Events(deadline);
    } else {
        Ov_Dispatch_Pending_Events();
    }
    Ov_Update_Windows();
    return Ov_Main_Loop_Running;
}

void Ov_Wait_For_Next_Message()
{
    Ov_Wait_For_Message();
}

void Ov_Stop_Main_Loop()
{
    Ov_Main_Loop_Running = false;
}

bool Ov_Main_Loop_Is_Running()
{
    return Ov_Main_Loop_Running;
}
