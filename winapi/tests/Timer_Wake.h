#pragma once

// What the tests of waits for a multimedia timer share: a timer callback that wakes a
// waiting thread, and the processor time the process has used.

#include <windows.h>

#include <atomic>
#include <ctime>

namespace timer_wake {

// The thread Wake_Waiting_Thread posts WM_USER to.
inline std::atomic<DWORD> waiting_thread{0};

// A timer callback posting WM_USER to waiting_thread.
inline void CALLBACK Wake_Waiting_Thread(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR)
{
    PostThreadMessageA(waiting_thread, WM_USER, 0, 0);
}

inline double Cpu_Seconds_Of(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The processor time of the whole process so far, in seconds.
inline double Process_Cpu_Seconds()
{
    return Cpu_Seconds_Of(CLOCK_PROCESS_CPUTIME_ID);
}

// The processor time of the calling thread so far, in seconds. A wait that blocks uses
// almost none of its own thread's time however busy the machine is, while the process's
// other threads (the timer's, the sanitizers') may use some: this is the figure that tells
// a sleep from polling.
inline double Thread_Cpu_Seconds()
{
    return Cpu_Seconds_Of(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace timer_wake
