// The message queue: retrieval order, filters, WM_QUIT, sending, threads and message times.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace user_test;
using ::testing::ElementsAre;

// Drives one thread's message queue through posting, injected input, sending and waiting, and
// checks what each retrieving call hands back. Most tests fill the queue first and only then read
// it, so order, filtering and merging are decided with several messages waiting. Some tests read
// with PeekMessageA directly, others let Dispatch_All run the window procedure and look at its
// log. Current_Handler lets a test answer messages itself; std::nullopt leaves a message to the
// usual handling. Two tests bring in a second thread, which must be joined before the test ends.
class UserMessages : public User_Test {};

TEST_F(UserMessages, PostedAndInputMessagesComeInArrivalOrderAndPaintLast)
{
    HWND window = Top_Level(0, 0, 200, 200);
    // Invalidated before anything is posted, so WM_PAINT coming last cannot be due to its age.
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER + 1, 0, 0);
    Winapi_Inject_Mouse_Move_In(window, 10, 10);
    PostMessageA(window, WM_USER + 2, 0, 0);
    Winapi_Inject_Key('A', TRUE);
    PostMessageA(nullptr, WM_USER + 3, 0, 0);  // a thread message
    std::vector<UINT> order;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(message.message);
        // The messages are not dispatched here, so without this validation PeekMessageA would
        // return WM_PAINT again and again and the loop would not end.
        if (message.message == WM_PAINT)
            ValidateRect(window, nullptr);
    }
    EXPECT_THAT(order, ElementsAre(WM_USER + 1, WM_MOUSEMOVE, WM_USER + 2, WM_KEYDOWN, WM_USER + 3, WM_PAINT));
}

TEST_F(UserMessages, QuitSeenWithoutRemovingStaysQueuedAndEndsGetMessage)
{
    // Quit is requested first, yet the WM_USER posted after it is the first message seen.
    PostQuitMessage(5);
    PostMessageA(nullptr, WM_USER, 0, 0);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, UINT(WM_USER));  // WM_QUIT waits for the rest
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    // GetMessageA returns 0 for WM_QUIT and uses it up, which is why the last peek finds nothing.
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.wParam, WPARAM(5));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(UserMessages, FiltersTakeOneWindowFamilyOrOneRange)
{
    HWND first = Top_Level();
    HWND child = Child(first, 0, 0, 10, 10);
    HWND second = Top_Level();
    PostMessageA(second, WM_USER, 0, 0);
    PostMessageA(child, WM_USER + 1, 0, 0);
    PostMessageA(first, WM_TIMER, 0, 0);
    PostQuitMessage(0);
    MSG message;
    // The filter takes the window and its descendants: the older message of the second window is
    // passed over and the child's is returned.
    ASSERT_TRUE(PeekMessageA(&message, first, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, child);
    // With no window given, the range alone decides, so WM_TIMER is taken ahead of the older
    // WM_USER.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(message.hwnd, first);
    EXPECT_FALSE(PeekMessageA(&message, first, 0, 0, PM_REMOVE));  // WM_QUIT is the thread's
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, second);
    // A window of -1 asks for messages that belong to no window, and the pending quit counts as
    // one.
    ASSERT_TRUE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
}

TEST_F(UserMessages, MessageTimeAndPositionAreThoseOfTheLastMessageRetrieved)
{
    Winapi_Use_Manual_Clock(1000);
    HWND window = Top_Level(0, 0, 200, 200);
    Winapi_Inject_Mouse_Move(30, 40);
    // The clock moves on before anything is read, so a time of 1000 must be that of the move's
    // arrival and not of its retrieval at 1025.
    Winapi_Advance_Clock(25);
    PostMessageA(window, WM_USER, 0, 0);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.time, DWORD(1000));
    EXPECT_EQ(GetMessageTime(), 1000);
    EXPECT_EQ(GetMessagePos(), DWORD(MAKELONG(30, 40)));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(GetMessageTime(), 1025);
}

TEST_F(UserMessages, UnreadMovesAreBroughtUpToDate)
{
    HWND window = Top_Level(0, 0, 200, 200);
    // Nothing is read between the three moves, so they merge into one message that carries the
    // last position, x = 3.
    Winapi_Inject_Mouse_Move_In(window, 1, 1);
    Winapi_Inject_Mouse_Move_In(window, 2, 2);
    Winapi_Inject_Mouse_Move_In(window, 3, 3);
    Dispatch_All();
    ASSERT_EQ(Seen_Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(Seen_Of(WM_MOUSEMOVE).front().X(), 3);
}

TEST_F(UserMessages, DispatchCallsTheProcedureAndReturnsItsResult)
{
    HWND window = Top_Level();
    Current_Handler() = [](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        return message == WM_USER ? std::optional<LRESULT>(LRESULT(wparam) * 2) : std::nullopt;
    };
    // Built by hand and never queued: DispatchMessageA needs only the window and the parameters,
    // and 21 comes back doubled as 42.
    MSG message{};
    message.hwnd = window;
    message.message = WM_USER;
    message.wParam = 21;
    EXPECT_EQ(DispatchMessageA(&message), 42);
    // Without a window there is no procedure to call, so the result is 0.
    message.hwnd = nullptr;
    EXPECT_EQ(DispatchMessageA(&message), 0);
}

TEST_F(UserMessages, PostsFromAnotherThreadWakeAWaitingThread)
{
    const DWORD me = GetCurrentThreadId();
    MSG message;
    // On Windows a thread gets its queue with its first call of this kind, and a post to a thread
    // without a queue fails.
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    std::thread poster([me] {
        // The delay gives the main thread time to be waiting already when the message arrives.
        Sleep(30);
        PostThreadMessageA(me, WM_USER + 7, 1, 2);
    });
    WaitMessage();
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_USER + 7));
    EXPECT_EQ(message.hwnd, nullptr);
    poster.join();
    EXPECT_FALSE(PostThreadMessageA(0x7FFFFFF0, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_THREAD_ID));
}

TEST_F(UserMessages, SendingFromAnotherThreadRunsTheProcedureOnTheWindowsThread)
{
    HWND window = Top_Level();
    const DWORD owner = GetCurrentThreadId();
    DWORD handled_on = 0;
    Current_Handler() = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        handled_on = GetCurrentThreadId();
        return LRESULT(wparam + 1);
    };
    // Zero means that the sender is still blocked; the value is atomic because one thread writes
    // it while the other polls it.
    std::atomic<LRESULT> result{0};
    std::thread sender([&] { result = SendMessageA(window, WM_USER, 41, 0); });
    // A sent message is handled inside the waiting and retrieving calls, never retrieved.
    while (result == 0) {
        // The wait ends after 10 ms at the latest, so the loop looks at the result again even when
        // no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Dispatch_All();
    }
    // Joined before handled_on is read, as that is a plain variable.
    sender.join();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(handled_on, owner);
}

TEST_F(UserMessages, MsgWaitForMultipleObjectsTimesOutOrReportsAMessage)
{
    const DWORD start = timeGetTime();
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 40, QS_ALLINPUT), DWORD(WAIT_TIMEOUT));
    EXPECT_GE(timeGetTime() - start, DWORD(40));
    PostMessageA(nullptr, WM_USER, 0, 0);
    // The result for a message is WAIT_OBJECT_0 plus the number of handles, here 0.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT), DWORD(WAIT_OBJECT_0));
    HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    // The posted message is still queued, but the standard output handle makes the call fail all
    // the same.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &handle, FALSE, 0, QS_ALLINPUT), DWORD(WAIT_FAILED));
}

TEST_F(UserMessages, BroadcastReachesEveryTopLevelWindow)
{
    HWND first = Top_Level();
    HWND second = Top_Level();
    PostMessageA(HWND_BROADCAST, WM_USER, 0, 0);
    Dispatch_All();
    std::vector<HWND> reached;
    // The order among the windows is left open, but a window reached twice would fail the
    // comparison.
    for (const Seen& seen : Seen_Of(WM_USER))
        reached.push_back(seen.window);
    EXPECT_THAT(reached, ::testing::UnorderedElementsAre(first, second));
}

TEST_F(UserMessages, ASentBroadcastSurvivesAProcedureThatDestroysTheOtherWindows)
{
    std::vector<HWND> windows = {Top_Level(), Top_Level(), Top_Level()};
    int reached = 0;
    Current_Handler() = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        ++reached;
        // The first window reached destroys the other two while the broadcast is under way, so one
        // call out of a possible three is expected.
        for (HWND other : windows) {
            if (other != window)
                DestroyWindow(other);
        }
        return 0;
    };
    SendMessageA(HWND_BROADCAST, WM_USER, 0, 0);
    EXPECT_EQ(reached, 1);
}
