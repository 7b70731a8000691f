// Multimedia timers, and the event wait they wake.

#include "User_Test_Window.h"
#include "Timer_Wake.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>

using namespace user_test;

namespace {

using timer_wake::Thread_Cpu_Seconds;
using timer_wake::waiting_thread;
using timer_wake::Wake_Waiting_Thread;

// Records what a timer callback saw, so that tests can check timers which fire on another thread.
// The counters are atomic because the callback writes them while the test reads; the promise lets
// the test block until the first call instead of guessing a delay. Records live on the test's
// stack and the timer holds only their address, so a timer must have fired its last or been killed
// before its test returns. Other tests use a callback that posts a message and measure how the
// message wait sleeps and wakes.
struct Timer_Record {
    std::atomic<int> calls{0};
    std::atomic<DWORD> thread{0};
    std::atomic<DWORD_PTR> user{0};
    std::promise<void> first;
};

// Takes the record's address from the user value. Thread and user are stored before the promise is
// set, so a test that has waited on it sees both. Only the first call sets the promise, as a
// second set_value would throw.
void CALLBACK Record_Call(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR)
{
    auto* record = reinterpret_cast<Timer_Record*>(user);
    record->thread = GetCurrentThreadId();
    record->user = user;
    if (record->calls++ == 0)
        record->first.set_value();
}

}  // namespace

class UserTimers : public User_Test {};

TEST_F(UserTimers, AOneShotTimerCallsBackOnceOnAnotherThread)
{
    Timer_Record record;
    const MMRESULT id = timeSetEvent(20, 0, Record_Call, DWORD_PTR(&record), TIME_ONESHOT);
    ASSERT_NE(id, 0u);
    // The limit of five seconds turns a missing callback into a failure instead of a hang.
    ASSERT_EQ(record.first.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Long enough for further 20 ms periods, so a timer that wrongly repeated would be counted.
    Sleep(60);
    EXPECT_EQ(record.calls, 1);
    EXPECT_NE(record.thread, GetCurrentThreadId());
    EXPECT_EQ(record.user, DWORD_PTR(&record));
    EXPECT_EQ(timeKillEvent(id), MMRESULT(MMSYSERR_INVALPARAM));  // it is gone
}

TEST_F(UserTimers, AKilledTimerNeverCallsBack)
{
    Timer_Record record;
    const MMRESULT id = timeSetEvent(40, 0, Record_Call, DWORD_PTR(&record), TIME_ONESHOT);
    EXPECT_EQ(timeKillEvent(id), MMRESULT(TIMERR_NOERROR));
    // Waits twice the delay, past the moment the timer would have fired.
    Sleep(80);
    EXPECT_EQ(record.calls, 0);
}

TEST_F(UserTimers, TimersFollowTheManualClock)
{
    // Starts 16 ms before the 32-bit clock wraps to zero, so the due times lie beyond it:
    // 0xFFFFFFF0 + 30 comes out as 0x0E.
    Winapi_Use_Manual_Clock(0xFFFFFFF0);  // across the wrap
    Timer_Record once;
    Timer_Record every;
    timeSetEvent(100, 0, Record_Call, DWORD_PTR(&once), TIME_ONESHOT);
    const MMRESULT periodic = timeSetEvent(30, 0, Record_Call, DWORD_PTR(&every), TIME_PERIODIC);
    Winapi_Advance_Clock(99);
    ASSERT_EQ(every.first.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The future reports the first call only; this gives the calls for 60 and 90 real time to run.
    // The manual clock stands still meanwhile, or the timer due at 100 would fire.
    Sleep(30);
    EXPECT_EQ(once.calls, 0);
    EXPECT_EQ(every.calls, 3);  // at 30, 60 and 90
    Winapi_Advance_Clock(1);
    ASSERT_EQ(once.first.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Killed at 100, before the next period at 120. Advancing to 200 would otherwise add calls at
    // 120, 150 and 180.
    EXPECT_EQ(timeKillEvent(periodic), MMRESULT(TIMERR_NOERROR));
    Winapi_Advance_Clock(100);
    Sleep(30);
    EXPECT_EQ(every.calls, 3);
}

TEST_F(UserTimers, DelaysOutsideTheRangeMakeNoTimer)
{
    Timer_Record record;
    EXPECT_EQ(timeSetEvent(0, 0, Record_Call, DWORD_PTR(&record), TIME_ONESHOT), 0u);
    EXPECT_EQ(timeSetEvent(1000001, 0, Record_Call, DWORD_PTR(&record), TIME_ONESHOT), 0u);
    EXPECT_EQ(timeSetEvent(10, 0, nullptr, 0, TIME_ONESHOT), 0u);
}

TEST_F(UserTimers, TheTimersThreadMessageEndsTheWait)
{
    waiting_thread = GetCurrentThreadId();
    MSG message;
    // The queue has to be empty at the start, or the wait could end on something other than the
    // timer.
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(timeSetEvent(50, 0, Wake_Waiting_Thread, 0, TIME_ONESHOT), 0u);
    WaitMessage();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(45));
    EXPECT_LT(waited, std::chrono::seconds(5));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_USER));
    // A message posted to the thread belongs to no window.
    EXPECT_EQ(message.hwnd, nullptr);
}

TEST_F(UserTimers, AnIdleWaitOfOneSecondSleepsUntilTheTimer)
{
    Top_Level();  // a window, as the program has while it waits
    waiting_thread = GetCurrentThreadId();
    const double cpu_before = Thread_Cpu_Seconds();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(timeSetEvent(1000, 0, Wake_Waiting_Thread, 0, TIME_ONESHOT), 0u);
    MSG message;
    int wakes = 0;
    while (!PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_REMOVE)) {
        WaitMessage();
        ++wakes;
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(990));
    // Asleep until the timer's message: the wait returns for a few messages of the new
    // window at most, not over and over, and the waiting thread uses almost no processor.
    EXPECT_LT(wakes, 10) << "the wait returned without a new message";
    // Looks at this thread alone, so work on the timer's thread does not count against the wait.
    EXPECT_LT(Thread_Cpu_Seconds() - cpu_before, 0.05) << "seconds of processor time while waiting";
}
