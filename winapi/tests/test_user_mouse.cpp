// Mouse input: clicks and double clicks, capture, modifiers, cursors over windows.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace user_test;
using ::testing::ElementsAre;

// Injects presses, releases and moves under a clock that the tests advance by hand, then
// dispatches them and checks which window got which message. Click queues a press and a release,
// Dispatch_All delivers them, and Buttons reads back the window's log without the cursor and move
// messages. Since input is queued first, activation, capture and double clicks show their effect
// only after dispatching. Screen and client points differ by the window's position plus a frame of
// 4 pixels at the left and 23 at the top.
class UserMouse : public User_Test {
protected:
    void SetUp() override
    {
        // The base set-up runs first; from then on time passes only by explicit steps, which makes
        // limits such as 499 against 500 ms exact.
        User_Test::SetUp();
        Winapi_Use_Manual_Clock(100000);
    }

    // A press and a release at a client point, `gap` milliseconds after the last one.
    static void Click(HWND window, int x, int y, DWORD gap = 50, int button = VK_LBUTTON)
    {
        // Time moves before the press and not between press and release, so the gap is also the
        // time from one press to the next.
        Winapi_Advance_Clock(gap);
        Winapi_Inject_Mouse_Button_In(window, button, TRUE, x, y);
        Winapi_Inject_Mouse_Button_In(window, button, FALSE, x, y);
    }

    // Activation and non-client messages stay in the list, so a test that expects only button
    // messages also shows that none of those came.
    static std::vector<UINT> Buttons(HWND window)
    {
        return Messages_Of(window, {WM_SETCURSOR, WM_MOUSEMOVE});
    }
};

// A press gives the keyboard to the top-level window it lands in, as on a display without a
// window manager; a window that answers WM_MOUSEACTIVATE with MA_NOACTIVATE keeps it where it
// was.
TEST_F(UserMouse, APressActivatesTheWindowItLandsIn)
{
    HWND first = Top_Level(0, 0, 200, 200);
    HWND second = Top_Level(300, 0, 200, 200);
    // The window created last is the active one, so the click below has to move the activation.
    ASSERT_EQ(GetActiveWindow(), second);
    Click(first, 10, 10);
    Dispatch_All();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    // The window is asked with WM_MOUSEACTIVATE first, and activation and focus are settled before
    // it sees the press.
    EXPECT_THAT(Buttons(first),
                ElementsAre(WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN, WM_LBUTTONUP));

    Current_Handler() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_MOUSEACTIVATE)
            return MA_NOACTIVATE;
        return std::nullopt;
    };
    Click(second, 10, 10);
    Dispatch_All();
    EXPECT_EQ(GetActiveWindow(), first);
}

// An owned window stays above its owner: a click into the owner gives the owner the keyboard
// and leaves the windows it owns above it, in their order, so a click where they overlap
// still lands in the owned window; an owned window sent to the bottom stops above its owner.
TEST_F(UserMouse, AClickIntoAnOwnerLeavesTheWindowsItOwnsAboveIt)
{
    HWND main = Top_Level(0, 0, 400, 300);
    // For a window without WS_CHILD the parent argument names its owner. The messages of its
    // creation are dispatched here so that they don't mix with the clicks.
    auto owned_by = [](HWND owner, int x) {
        HWND owned = CreateWindowExA(0, Class_Name, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 40, 150, 100, owner,
                                     nullptr, nullptr, nullptr);
        Dispatch_All();
        EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
        return owned;
    };
    HWND tool = owned_by(main, 50);
    HWND palette = owned_by(main, 100);
    HWND other = Top_Level(500, 0, 100, 100);
    // Lists the top-level windows from the topmost down.
    auto stack = [] {
        std::vector<HWND> order;
        for (HWND at = GetTopWindow(nullptr); at; at = GetWindow(at, GW_HWNDNEXT))
            order.push_back(at);
        return order;
    };

    // Client point (300, 250) is (304, 273) on the screen, clear of both owned windows, which end
    // above y = 140.
    Click(main, 300, 250);
    Dispatch_All();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    EXPECT_THAT(stack(), ElementsAre(palette, tool, main, other));
    EXPECT_EQ(WindowFromPoint(POINT{60, 120}), tool);  // over the main window's client area
    // Given relative to the main window, but (64, 123) on the screen lies in the tool window,
    // which spans x 50 to 199 and y 40 to 139. The palette starts at x = 100, so it is not hit.
    Click(main, 60, 100);
    Dispatch_All();
    EXPECT_EQ(GetActiveWindow(), tool);

    // The bottom for an owned window is just above its owner, so the order does not change.
    SetWindowPos(tool, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_THAT(stack(), ElementsAre(palette, tool, main, other));
    // With the other window on top, raising the main window has to take both owned windows along,
    // still in their order.
    BringWindowToTop(other);
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_THAT(stack(), ElementsAre(palette, tool, main, other));
}

TEST_F(UserMouse, TheSecondPressIsADoubleClickAndTheThirdAPlainPressAgain)
{
    HWND window = Top_Level(0, 0, 200, 200);
    // The presses are 50 ms apart, so the third is also soon enough after the second. It is plain
    // because a double click uses up both its presses; the fourth then pairs with the third.
    for (int press = 0; press < 4; ++press)
        Click(window, 10, 10);
    Dispatch_All();
    EXPECT_THAT(Buttons(window), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                             WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
}

TEST_F(UserMouse, ADoubleClickNeedsTheSameButtonWindowAndPlace)
{
    struct Case {
        const char* what;
        // Offset of the second press from the first, which is at (50, 50).
        int dx;
        int dy;
        int second_button;
        UINT expected;
    };
    const Case cases[] = {
        {"two pixels off", 2, -2, VK_LBUTTON, WM_LBUTTONDBLCLK},
        {"three pixels off", 3, 0, VK_LBUTTON, WM_LBUTTONDOWN},
        {"three pixels down", 0, 3, VK_LBUTTON, WM_LBUTTONDOWN},
        {"another button", 0, 0, VK_RBUTTON, WM_RBUTTONDOWN},
    };
    HWND window = Top_Level(0, 0, 200, 200);
    for (const Case& c : cases) {
        // A gap of 1000 ms is beyond the default 500, so this press cannot pair with the last one
        // of the case before.
        Click(window, 50, 50, 1000);
        Click(window, 50 + c.dx, 50 + c.dy, 50, c.second_button);
        Log().clear();
        Dispatch_All();
        // Press, release, press, release: index 2 is the second press, the one under test.
        const std::vector<UINT> seen = Buttons(window);
        ASSERT_EQ(seen.size(), 4u) << c.what;
        EXPECT_EQ(seen[2], c.expected) << c.what;
    }
}

TEST_F(UserMouse, OnlyASecondPressSoonerThanTheDoubleClickTimeIsADoubleClick)
{
    // The thread id in the name keeps test runs at the same time from sharing the file.
    const std::filesystem::path profile = std::filesystem::temp_directory_path() /
                                          ("user_mouse_" + std::to_string(GetCurrentThreadId()) + ".ini");
    // Only the [windows] section counts, its names in any case and spacing.
    std::ofstream(profile) << "[Desktop]\nDoubleClickSpeed=100\n[windows]\n  doubleclickspeed = 400 \n";
    struct Case {
        const char* what;
        bool with_profile;
        int set_time;  // given to SetDoubleClickTime first; -1: not called
        UINT time;     // GetDoubleClickTime then
        DWORD gap;
        UINT second;
    };
    // The limit itself is too late: 499 ms is a double click under a limit of 500, and 500 ms is
    // not. Setting 0 brings back the default 500 rather than the profile's 400, and 9000 is cut to
    // 5000, so 4999 ms still counts.
    const Case cases[] = {
        {"the default, 499 ms apart", false, -1, 500, 499, WM_LBUTTONDBLCLK},
        {"the default, 500 ms apart", false, -1, 500, 500, WM_LBUTTONDOWN},
        {"the default, 501 ms apart", false, -1, 500, 501, WM_LBUTTONDOWN},
        {"the profile's 400, 399 ms apart", true, -1, 400, 399, WM_LBUTTONDBLCLK},
        {"the profile's 400, 400 ms apart", true, -1, 400, 400, WM_LBUTTONDOWN},
        {"SetDoubleClickTime(0) over the profile, 499 ms apart", true, 0, 500, 499, WM_LBUTTONDBLCLK},
        {"SetDoubleClickTime(0) over the profile, 500 ms apart", true, 0, 500, 500, WM_LBUTTONDOWN},
        {"SetDoubleClickTime(100), 99 ms apart", false, 100, 100, 99, WM_LBUTTONDBLCLK},
        {"SetDoubleClickTime(100), 100 ms apart", false, 100, 100, 100, WM_LBUTTONDOWN},
        {"SetDoubleClickTime above its most", false, 9000, 5000, 4999, WM_LBUTTONDBLCLK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A path that doesn't exist stands for having no profile.
        ov_test::Scoped_Profile_File chosen(c.with_profile ? profile.c_str() : "/nonexistent/win.ini");
        // The reset keeps a time set by one case out of the next. The class is then registered
        // again with CS_DBLCLKS, without which its windows would get plain presses.
        Winapi_Reset_Window_System();
        Register(Class_Name, CS_DBLCLKS);
        if (c.set_time >= 0) {
            EXPECT_TRUE(SetDoubleClickTime(UINT(c.set_time)));
        }
        EXPECT_EQ(GetDoubleClickTime(), c.time);
        HWND window = Top_Level(0, 0, 200, 200);
        Click(window, 10, 10, 1000);
        Click(window, 10, 10, c.gap);
        Dispatch_All();
        EXPECT_THAT(Buttons(window), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, c.second, WM_LBUTTONUP));
    }
    std::filesystem::remove(profile);
}

TEST_F(UserMouse, RightAndMiddleButtonsDoubleClickToo)
{
    HWND window = Top_Level(0, 0, 200, 200);
    Click(window, 10, 10, 50, VK_RBUTTON);
    Click(window, 10, 10, 50, VK_RBUTTON);
    // The middle button makes a pair of its own: its first press is plain and only the second, 50
    // ms later, is a double click.
    Click(window, 10, 10, 500, VK_MBUTTON);
    Click(window, 10, 10, 50, VK_MBUTTON);
    Dispatch_All();
    EXPECT_THAT(Buttons(window), ElementsAre(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP,
                                             WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP));
}

TEST_F(UserMouse, AClassWithoutDoubleClicksGetsPlainPresses)
{
    HWND window = Top_Level(0, 0, 200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE, Plain_Class_Name);
    Click(window, 10, 10);
    // Same place, same button and 50 ms later, so only the class style keeps this from being a
    // double click.
    Click(window, 10, 10);
    Dispatch_All();
    EXPECT_THAT(Buttons(window), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP));
}

TEST_F(UserMouse, ClicksCarryClientCoordinatesAndTheKeysHeld)
{
    HWND window = Top_Level(100, 100, 200, 200);
    Winapi_Inject_Key(VK_SHIFT, TRUE);
    Winapi_Inject_Key(VK_CONTROL, TRUE);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, 150, 160);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 150, 160);
    Dispatch_All();
    const Seen down = Seen_Of(WM_LBUTTONDOWN).at(0);
    EXPECT_EQ(down.window, window);
    // The screen point (150, 160) less the window's (100, 100) and the frame's (4, 23) gives (46,
    // 37).
    EXPECT_EQ(down.X(), 46);
    EXPECT_EQ(down.Y(), 37);
    // A press counts its own button among those held, while the release no longer does.
    EXPECT_EQ(down.wparam, WPARAM(MK_LBUTTON | MK_SHIFT | MK_CONTROL));
    EXPECT_EQ(Seen_Of(WM_LBUTTONUP).at(0).wparam, WPARAM(MK_SHIFT | MK_CONTROL));
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 150);
}

TEST_F(UserMouse, ACapturedDragReportsEverythingToTheCapturingWindowEvenOutsideIt)
{
    HWND first = Top_Level(100, 100, 200, 200);
    HWND second = Top_Level(400, 100, 200, 200);
    // Returning std::nullopt after changing the capture lets the usual handling go on.
    Current_Handler() = [](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_LBUTTONDOWN)
            SetCapture(window);
        if (message == WM_LBUTTONUP)
            ReleaseCapture();
        return std::nullopt;
    };
    // Queued together: the capture taken while the press is handled steers what follows.
    Winapi_Inject_Mouse_Button_In(first, VK_LBUTTON, TRUE, 5, 5);
    // This point lies outside both windows, so only the capture can bring the move to the first
    // one.
    Winapi_Inject_Mouse_Move(50, 60);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 450, 150);  // over the second window
    Dispatch_All();
    // The press activated the first window, which the second is told; no mouse message.
    EXPECT_THAT(Messages_Of(second, {WM_SETCURSOR, WM_ACTIVATE, WM_KILLFOCUS}), ::testing::IsEmpty());
    const std::vector<Seen> moves = Seen_Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, first);
    // The first window's client area starts at (104, 123), so coordinates outside it can be
    // negative: here -54 and -63.
    EXPECT_EQ(moves[0].X(), 50 - 104);
    EXPECT_EQ(moves[0].Y(), 60 - 123);
    const Seen up = Seen_Of(WM_LBUTTONUP).at(0);
    EXPECT_EQ(up.window, first);
    EXPECT_EQ(up.X(), 450 - 104);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Seen_Of(WM_CAPTURECHANGED).size(), 1u);

    Log().clear();
    Winapi_Inject_Mouse_Move(450, 150);  // without capture, the window under the pointer
    // Both moves lie over the second window, so the check holds whether or not they are merged.
    Winapi_Inject_Mouse_Move(460, 150);
    Dispatch_All();
    EXPECT_EQ(Seen_Of(WM_MOUSEMOVE).at(0).window, second);
}

TEST_F(UserMouse, TheCaptureMovesWithSetCaptureAndTellsTheLoser)
{
    HWND first = Top_Level();
    HWND second = Top_Level();
    // SetCapture returns the previous holder: none at first, then the first window.
    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(SetCapture(second), first);
    EXPECT_EQ(GetCapture(), second);
    // Nothing has been dispatched, so the loser is told within SetCapture itself; lparam names the
    // new holder.
    const Seen lost = Seen_Of(WM_CAPTURECHANGED).at(0);
    EXPECT_EQ(lost.window, first);
    EXPECT_EQ(HWND(lost.lparam), second);
    DestroyWindow(second);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(UserMouse, TheWindowUnderThePointerChoosesTheCursor)
{
    HWND window = Top_Level(0, 0, 200, 200);
    // Starts without a cursor, so finding the arrow later shows that the move set it.
    SetCursor(nullptr);
    Winapi_Inject_Mouse_Move_In(window, 10, 10);
    Dispatch_All();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));  // the class cursor
    const Seen asked = Seen_Of(WM_SETCURSOR).at(0);
    // The low word says which part of the window was hit, the high word which mouse message raised
    // the question.
    EXPECT_EQ(LOWORD(asked.lparam), HTCLIENT);
    EXPECT_EQ(HIWORD(asked.lparam), WM_MOUSEMOVE);

    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    Current_Handler() = [wait](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_SETCURSOR)
            return std::nullopt;
        SetCursor(wait);
        // TRUE ends the processing; otherwise the default would put the class cursor back.
        return TRUE;
    };
    Winapi_Inject_Mouse_Move_In(window, 11, 10);
    Dispatch_All();
    EXPECT_EQ(GetCursor(), wait);
}

TEST_F(UserMouse, PressesOnTheFrameAreNonClientMessages)
{
    HWND window = Top_Level(100, 100, 200, 200);
    // The point is 10 pixels below the window's top edge, and the client area starts only 23
    // pixels below it.
    Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, 150, 110);  // on the caption
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 150, 110);
    Winapi_Inject_Mouse_Move(101, 150);  // on the left border
    Dispatch_All();
    EXPECT_THAT(Buttons(window), ElementsAre(WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCMOUSEMOVE));
    const Seen down = Seen_Of(WM_NCLBUTTONDOWN).at(0);
    // Non-client messages carry the part that was hit in wparam, not the keys held.
    EXPECT_EQ(down.wparam, WPARAM(HTCAPTION));
    EXPECT_EQ(down.X(), 150);  // screen coordinates
    EXPECT_EQ(Seen_Of(WM_NCMOUSEMOVE).at(0).wparam, WPARAM(HTBORDER));
}

TEST_F(UserMouse, PointerOffEveryWindowReachesNone)
{
    Top_Level(100, 100, 200, 200);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, 10, 10);
    Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 10, 10);
    // The result counts dispatched messages, so 0 means that the press and release at (10, 10)
    // were dropped and not given to the nearest window.
    EXPECT_EQ(Dispatch_All(), 0);
}
