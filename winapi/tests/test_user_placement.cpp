// Showing, minimizing, moving, resizing, stacking and activating windows.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

using namespace user_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives windows through showing, minimizing, moving, sizing, stacking and activation, then
// compares the recorded messages and the resulting state with exact expectations. Handlers and the
// window procedure feed one shared log, which the tests read back by window or by message. Steps
// that check an exact list need the log cleared first, or start from a fresh window whose creation
// messages are not in the list. Many numbers rest on the frame of an overlapped window: 4 pixels
// left, right and below, 23 above, so the client area is 8 narrower and 27 lower than the window.
class UserPlacement : public User_Test {};

TEST_F(UserPlacement, ShowingSendsShowWindowActivatesAndInvalidates)
{
    // Made without WS_VISIBLE, so the ShowWindow below is the first showing, and its result, the
    // earlier visibility, is FALSE.
    HWND window = CreateWindowExA(0, Class_Name, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    // Creation has already logged messages of its own; without this the exact list and
    // Log().front() would see those first.
    Log().clear();
    EXPECT_FALSE(ShowWindow(window, SW_SHOWNORMAL));
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS));
    EXPECT_EQ(Log().front().wparam, WPARAM(TRUE));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), window);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    // The whole client area is due for painting: 100 - 4 - 4 = 92 wide and 100 - 23 - 4 = 73 high.
    EXPECT_EQ(update.right, 92);
    EXPECT_EQ(update.bottom, 73);

    Log().clear();
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));  // already visible: no message
    EXPECT_THAT(Messages_Of(window), IsEmpty());
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_SHOWWINDOW, WM_ACTIVATE, WM_KILLFOCUS));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(GetFocus(), nullptr);
}

// The topmost other window that can take it becomes active: not a hidden or minimized one.
TEST_F(UserPlacement, HidingTheActiveWindowActivatesTheTopmostOtherOne)
{
    // Stacking from the bottom is below, minimized, the unshown window, active. Hiding the top one
    // must pass over two candidates before it reaches the lowest.
    HWND below = Top_Level();
    HWND minimized = Top_Level();
    ShowWindow(minimized, SW_MINIMIZE);
    Top_Level(100, 100, 200, 150, WS_OVERLAPPEDWINDOW);  // never shown
    HWND active = Top_Level();
    ASSERT_EQ(GetActiveWindow(), active);
    Log().clear();
    ShowWindow(active, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), below);
    EXPECT_EQ(GetFocus(), below);
    EXPECT_THAT(Messages_Of(below), ElementsAre(WM_ACTIVATE, WM_SETFOCUS));

    // Hiding a window that is not active changes nothing.
    ShowWindow(minimized, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), below);
}

// A dialog closed, hidden or destroyed, gives the keyboard back to the window it was opened
// over even when another lies above that one; with no owner to take it, the topmost other
// window of the thread does.
TEST_F(UserPlacement, ClosingTheActiveDialogActivatesItsOwnerElseTheTopmostWindow)
{
    // The second window lies above main, so activation that went by stacking alone would pick
    // other when outer is destroyed. Main is expected there because it owns outer; only once main
    // is destroyed, having no owner, does the choice fall to other.
    HWND main = Top_Level();
    HWND other = Top_Level();
    auto dialog_over = [](HWND owner) {
        HWND dialog = CreateWindowExA(0, Class_Name, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr,
                                      nullptr, nullptr);
        // Drains what creation left queued, so that activation has settled before it is checked.
        Dispatch_All();
        EXPECT_EQ(GetActiveWindow(), dialog);
        return dialog;
    };
    HWND outer = dialog_over(main);
    HWND inner = dialog_over(outer);
    ShowWindow(inner, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), outer);
    EXPECT_EQ(GetFocus(), outer);
    DestroyWindow(outer);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    DestroyWindow(main);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
}

TEST_F(UserPlacement, ShowingWithoutActivationLeavesTheActiveWindow)
{
    HWND first = Top_Level();
    HWND second = CreateWindowExA(0, Class_Name, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // SW_SHOWNOACTIVATE makes the window visible but leaves activation where it was, even though
    // the new window was created later.
    ShowWindow(second, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(IsWindowVisible(second));
    EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(UserPlacement, MinimizingAndRestoringKeepTheRectangleAndReportTheSize)
{
    HWND window = Top_Level(100, 100, 200, 150);
    // Goes through the system command, as a click on the minimize button would, so the default
    // handling of WM_SYSCOMMAND is exercised too. Activation and focus are given up before the
    // size is reported.
    SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_SYSCOMMAND, WM_ACTIVATE, WM_KILLFOCUS, WM_SIZE));
    EXPECT_EQ(Seen_Of(WM_SIZE).back().wparam, WPARAM(SIZE_MINIMIZED));
    RECT client, outer;
    // A minimized window has an empty client area, while its window rectangle stays at the
    // restored place: 100 to 100 + 200 = 300.
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 0);
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.right, 300);
    Dispatch_All();
    EXPECT_THAT(Seen_Of(WM_PAINT), IsEmpty());  // nothing is painted while minimized

    Log().clear();
    SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(window));
    // Stops the test here if no size was reported, since front() on an empty list is undefined.
    ASSERT_FALSE(Seen_Of(WM_SIZE).empty());
    EXPECT_EQ(Seen_Of(WM_SIZE).front().wparam, WPARAM(SIZE_RESTORED));
    // The client width returns to 200 - 8 = 192. No WM_MOVE follows, because the rectangle never
    // changed while the window was minimized.
    EXPECT_EQ(Seen_Of(WM_SIZE).front().X(), 192);
    EXPECT_THAT(Seen_Of(WM_MOVE), IsEmpty());
    EXPECT_EQ(GetFocus(), window);  // active again
    Dispatch_All();
    EXPECT_EQ(Seen_Of(WM_PAINT).size(), 1u);  // restoring repaints
}

TEST_F(UserPlacement, MovesAndResizesReportExactlyTheNewGeometry)
{
    HWND window = Top_Level(100, 100, 200, 150);
    // SWP_NOZORDER and SWP_NOACTIVATE keep stacking and activation out of it, so the list holds
    // geometry messages only.
    ASSERT_TRUE(SetWindowPos(window, nullptr, 40, 50, 300, 250, SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_MOVE, WM_SIZE));
    // WM_MOVE carries the client origin, not the window corner: 40 + 4 = 44 and 50 + 23 = 73.
    // WM_SIZE carries the client size: 300 - 8 = 292 and 250 - 27 = 223.
    EXPECT_EQ(Seen_Of(WM_MOVE).front().X(), 44);
    EXPECT_EQ(Seen_Of(WM_MOVE).front().Y(), 73);
    EXPECT_EQ(Seen_Of(WM_SIZE).front().X(), 292);
    EXPECT_EQ(Seen_Of(WM_SIZE).front().Y(), 223);

    Log().clear();
    SetWindowPos(window, nullptr, 40, 50, 300, 250, SWP_NOZORDER | SWP_NOACTIVATE);  // unchanged
    // With SWP_NOMOVE the zeros are ignored, so the window stays at 40, 50 and, its size being the
    // same, nothing is reported.
    SetWindowPos(window, nullptr, 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_THAT(Messages_Of(window), IsEmpty());
    MoveWindow(window, -10, -20, 300, 250, TRUE);
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_MOVE));
    // Positions are signed: -10 + 4 = -6 must come back negative, while -20 + 23 = 3.
    EXPECT_EQ(Seen_Of(WM_MOVE).front().X(), -6);
    EXPECT_EQ(Seen_Of(WM_MOVE).front().Y(), 3);
}

TEST_F(UserPlacement, GrowingInvalidatesOnlyTheNewArea)
{
    HWND window = Top_Level(0, 0, 108, 127);  // client 100 x 100
    // The client grows from 100 to 158 - 8 = 150 wide at the same height, so only the strip from x
    // = 100 to 150 needs painting.
    SetWindowPos(window, nullptr, 0, 0, 158, 127, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 100);
    EXPECT_EQ(update.right, 150);
    EXPECT_EQ(update.bottom, 100);
    // Empties the update region; otherwise the strip from the growth would still be there and hide
    // what shrinking does.
    ValidateRect(window, nullptr);
    SetWindowPos(window, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));  // shrinking uncovers nothing
}

TEST_F(UserPlacement, StackingFollowsTopBottomAndSiblings)
{
    HWND parent = Top_Level(0, 0, 300, 300);
    HWND a = Child(parent, 0, 0, 10, 10);
    HWND b = Child(parent, 0, 0, 10, 10);
    HWND c = Child(parent, 0, 0, 10, 10);
    auto order = [&] {
        std::vector<HWND> windows;
        // GW_CHILD gives the topmost child and GW_HWNDNEXT steps downwards, so the list runs from
        // top to bottom.
        for (HWND at = GetWindow(parent, GW_CHILD); at; at = GetWindow(at, GW_HWNDNEXT))
            windows.push_back(at);
        return windows;
    };
    EXPECT_THAT(order(), ElementsAre(c, b, a));  // the newest on top
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_THAT(order(), ElementsAre(b, a, c));
    // The second argument names the window to be placed behind: b leaves the top and lands right
    // under a.
    SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // directly below a
    EXPECT_THAT(order(), ElementsAre(a, b, c));
    BringWindowToTop(c);
    EXPECT_THAT(order(), ElementsAre(c, a, b));
    SetWindowPos(a, parent, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // not a sibling: stays
    EXPECT_THAT(order(), ElementsAre(c, a, b));
    EXPECT_THAT(Seen_Of(WM_MOVE), IsEmpty());
}

TEST_F(UserPlacement, BringingATopLevelWindowToTopActivatesIt)
{
    HWND first = Top_Level();
    HWND second = Top_Level();
    EXPECT_EQ(GetTopWindow(nullptr), second);
    BringWindowToTop(first);
    EXPECT_EQ(GetTopWindow(nullptr), first);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    const std::vector<Seen> activations = Seen_Of(WM_ACTIVATE);
    // Guards the indexing below. The old window must hear of its loss before the new one hears of
    // its gain.
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].window, second);
    // Only the low word holds the activation state; the high word of WM_ACTIVATE tells whether the
    // window is minimized.
    EXPECT_EQ(LOWORD(activations[0].wparam), WA_INACTIVE);
    EXPECT_EQ(activations[1].window, first);
    EXPECT_EQ(LOWORD(activations[1].wparam), WA_ACTIVE);
}

TEST_F(UserPlacement, UserResizesKeepToTheMinMaxLimits)
{
    HWND window = Top_Level(0, 0, 300, 300);
    Current_Handler() = [](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_GETMINMAXINFO) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            // The limits are for the whole window, so the frame is added to the client sizes
            // wanted: 150 x 100 at least and 400 x 350 at most.
            limits->ptMinTrackSize = POINT{150 + 8, 100 + 27};
            limits->ptMaxTrackSize = POINT{400 + 8, 350 + 27};
            return 0;
        }
        return std::nullopt;
    };
    // The size asked for is a client size. Width 50 is raised to 150 and height 500 is cut to 350,
    // each on its own.
    Winapi_User_Resize(window, 50, 500);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(client.bottom, 350);
    EXPECT_EQ(Seen_Of(WM_SIZE).back().X(), 150);
    Winapi_User_Resize(window, 222, 111);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 222);
    EXPECT_EQ(client.bottom, 111);
    // A program's own resize is exact.
    SetWindowPos(window, nullptr, 0, 0, 58, 57, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // 58 - 8 = 50 is well under the minimum of 150, yet it stands: the limits bind the user's
    // resizes, not SetWindowPos.
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 50);
}

TEST_F(UserPlacement, UserMovesReportTheClientPosition)
{
    HWND window = Top_Level(0, 0, 300, 300);
    // The position given is that of the window's corner; the message reports the client origin, 70
    // + 4 = 74 and 80 + 23 = 103.
    Winapi_User_Move(window, 70, 80);
    ASSERT_EQ(Seen_Of(WM_MOVE).size(), 1u);
    EXPECT_EQ(Seen_Of(WM_MOVE).front().X(), 74);
    EXPECT_EQ(Seen_Of(WM_MOVE).front().Y(), 103);
}
