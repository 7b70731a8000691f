// The event wait: it sleeps until a message or its deadline, without using the processor,
// and hands the window procedure at most one input message per step.

#include <chrono>
#include <ctime>
#include <thread>

#include "Surface_Test.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Event_Queue.h"

namespace {

using Clock = std::chrono::steady_clock;

long Milliseconds_Since(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The waiting thread's own processor time: a wait that blocks uses almost none of it however
// busy the machine is, while the process's other threads (timers, sanitizers) may use some.
double Thread_Seconds_Of_Processor()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

class Event_Wait : public surface_test::One_Window_Test {
protected:
    // Presses and releases a key that gives an event when it goes down (no character).
    static void Press(BYTE key)
    {
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
    }
};

TEST_F(Event_Wait, WithNothingToDoItSleepsUntilTheDeadline)
{
    Clock::time_point start = Clock::now();
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 50);
    long waited = Milliseconds_Since(start);
    EXPECT_GE(waited, 45);
    EXPECT_LT(waited, 2000);
    EXPECT_TRUE(Ov_Main_Loop_Running);
}

TEST_F(Event_Wait, APassedDeadlineDoesNotWaitButDispatches)
{
    Press(VK_F5);
    Clock::time_point start = Clock::now();
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() - 10);
    EXPECT_LT(Milliseconds_Since(start), 40);
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"F5"}));
}

TEST_F(Event_Wait, EachStepDispatchesOneInputMessageAndWhatFollowsIt)
{
    Press(VK_F5);
    Press(VK_F6);
    RECT area{0, 0, 5, 5};
    InvalidateRect(window, &area, FALSE);
    Ov_Dispatch_Pending_Events();
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"F5"}));
    Ov_Dispatch_Pending_Events();
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"F5", "F6"}));
    // The paint waited for the input before it, then came in the same step, and its
    // notice was run at the step's end.
    EXPECT_EQ(handler.Of("exposure").size(), 1u);
}

TEST_F(Event_Wait, AMessageEndsTheWaitBeforeTheDeadline)
{
    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Ov_Queue_Input_Event(surface, Ov_Input_Char("LEFT_DOWN", true), 1, 2, Ov_Value(3));
    });
    Clock::time_point start = Clock::now();
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 5000);
    long waited = Milliseconds_Since(start);
    poster.join();
    EXPECT_LT(waited, 2500);
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"LEFT_DOWN"}));
}

TEST_F(Event_Wait, WithoutADeadlineItWaitsForAMessage)
{
    // The clock starts before the poster does: on a loaded machine the poster's sleep may
    // otherwise begin well before the wait.
    Clock::time_point start = Clock::now();
    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        PostMessageA(window, WM_USER + 1, 0, 0);
    });
    Ov_Wait_And_Dispatch_Events(Ov_Time(0));
    poster.join();
    EXPECT_GE(Milliseconds_Since(start), 25);
}

TEST_F(Event_Wait, QuitEndsTheLoopAndStaysQueued)
{
    Press(VK_F5);
    PostQuitMessage(0);
    Ov_Run_Event_Loop_Without_Timers();
    EXPECT_FALSE(Ov_Main_Loop_Running);
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"F5"}));
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
}

TEST_F(Event_Wait, DeferredNoticesRunBeforeTheWaitAndStopItFromSleeping)
{
    Winapi_User_Move(window, 150, 150);
    Clock::time_point start = Clock::now();
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 1000);
    EXPECT_LT(Milliseconds_Since(start), 500);
    EXPECT_EQ(handler.Of("configure").size(), 1u);
}

TEST_F(Event_Wait, AnIdleWaitUsesAlmostNoProcessor)
{
    double before = Thread_Seconds_Of_Processor();
    Clock::time_point start = Clock::now();
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 1000);
    EXPECT_GE(Milliseconds_Since(start), 950);
    // Well under 5% of a core: the wait blocks, it does not poll.
    EXPECT_LT(Thread_Seconds_Of_Processor() - before, 0.05);
}

TEST_F(Event_Wait, ArmingTheWakeUpWaitsAtMostItsTime)
{
    Clock::time_point start = Clock::now();
    Ov_Arm_Wake_Up_And_Wait(30);
    long waited = Milliseconds_Since(start);
    EXPECT_GE(waited, 25);
    EXPECT_LT(waited, 2000);
    // The timer's own message only ended the wait; a window never sees it.
    Ov_Dispatch_Pending_Events();
    EXPECT_TRUE(handler.notices.empty());
}

TEST_F(Event_Wait, TheMainThreadIsTheOneThatStartedTheProgram)
{
    EXPECT_EQ(Ov_Main_Thread_Id(), GetCurrentThreadId());
}

}  // namespace
