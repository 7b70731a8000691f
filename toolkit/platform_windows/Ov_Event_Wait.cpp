#include "platform_windows/Ov_Event_Wait.h"

#include <algorithm>
#include <atomic>

#include "objects/Ov_Time.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"

bool Ov_Main_Loop_Running = true;

namespace {

// The id of the armed wake-up timer, 0 when none: the GUI thread sets it, the timer's thread
// clears it when it fires.
std::atomic<UINT> wake_up_timer_id{0};

// The longest delay a multimedia timer takes. A deadline further ahead is waited for in
// steps of it; refusing to wait at all would spin the loop until the deadline comes.
constexpr DWORD Longest_Wake_Up_Delay = 1000000;

// Recorded by the thread that runs the static initializers, which is the thread that
// makes the windows.
[[maybe_unused]] const DWORD main_thread_id_at_start = Ov_Main_Thread_Id();

void CALLBACK Wake_Up(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR)
{
    PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0);
    wake_up_timer_id = 0;
}

bool Is_Input_Message(UINT message)
{
    return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSKEYDOWN || message == WM_SYSCHAR ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

bool Message_Waiting(MSG& message)
{
    return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

bool Deadline_Passed(const Ov_Time* deadline)
{
    return deadline && *deadline < Ov_Time::Current();
}

// Dispatches the queued messages up to and including the first input message, then those
// after it up to the next input message, which stays queued for the next step. False when
// the step is over: WM_QUIT (left queued) or the deadline passed.
bool Dispatch_Queued(const Ov_Time* deadline)
{
    bool input_dispatched = false;
    MSG message;
    while (Message_Waiting(message)) {
        if (message.message == WM_QUIT) {
            Ov_Main_Loop_Running = false;
            return false;
        }
        if (input_dispatched && Is_Input_Message(message.message))
            break;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            break;
        TranslateMessage(&message);
        DispatchMessageA(&message);
        if (Deadline_Passed(deadline))
            return false;
        if (Is_Input_Message(message.message))
            input_dispatched = true;
    }
    return true;
}

void Wait_And_Dispatch(const Ov_Time* deadline, bool may_wait)
{
    bool pending = Ov_Run_Deferred_Operations();
    MSG message;
    if (may_wait && !pending && !Message_Waiting(message)) {
        if (!deadline) {
            WaitMessage();
        } else {
            Ov_Time now = Ov_Time::Current();
            if (*deadline > now)
                Ov_Arm_Wake_Up_And_Wait((*deadline - now).Get_Milliseconds());
        }
    }
    if (!Dispatch_Queued(deadline))
        return;
    Ov_Run_Deferred_Operations();
}

}  // namespace

DWORD Ov_Main_Thread_Id()
{
    static const DWORD id = GetCurrentThreadId();
    return id;
}

void Ov_Wait_And_Dispatch_Events(const Ov_Time& deadline)
{
    Wait_And_Dispatch(deadline.Is_Zero() ? nullptr : &deadline, true);
}

void Ov_Dispatch_Pending_Events()
{
    Wait_And_Dispatch(nullptr, false);
}

void Ov_Wait_For_Message()
{
    WaitMessage();
}

void Ov_Arm_Wake_Up_And_Wait(DWORD milliseconds)
{
    UINT id = timeSetEvent(std::clamp<DWORD>(milliseconds, 1, Longest_Wake_Up_Delay), 0, Wake_Up, 0, TIME_ONESHOT);
    if (id == 0)
        return;
    wake_up_timer_id = id;
    WaitMessage();
    // The timer may have fired between WaitMessage's return and here; killing a timer that
    // is gone does no harm, and once the kill returns its callback no longer runs.
    if (wake_up_timer_id.exchange(0) != 0)
        timeKillEvent(id);
}

void Ov_Run_Event_Loop_Without_Timers()
{
    while (Ov_Main_Loop_Running)
        Ov_Wait_And_Dispatch_Events(Ov_Time(0));
}
