// Window classes, making and destroying windows, their geometry and text.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace user_test;
using ::testing::ElementsAre;

// Covers the life of a window from class registration to destruction, along with its geometry,
// text and stored fields. Tests steer the window procedure through a replaceable handler: a
// returned value answers the message, while nullopt leaves it to the default handling. What was
// sent is then read from the shared log, whose order across windows matters as much as its
// content. Geometry checks build on the same frame widths throughout, so a change to the system
// metrics would shift many of the expected numbers.
class UserWindows : public User_Test {};

TEST_F(UserWindows, ClassesAreFoundByNameInAnyCaseAndRegisteredOnce)
{
    WNDCLASSA record{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "TEST_WINDOW", &record));
    // The lookup used capitals, but the name comes back in the spelling it was registered with.
    EXPECT_STREQ(record.lpszClassName, Class_Name);
    EXPECT_EQ(record.style, UINT(CS_DBLCLKS));
    EXPECT_EQ(record.lpfnWndProc, &Recording_Procedure);

    WNDCLASSA again = record;
    // Differs from the registered name only by case, which still counts as the same class.
    again.lpszClassName = "test_window";
    EXPECT_EQ(RegisterClassA(&again), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_FALSE(GetClassInfoA(nullptr, "No_Such_Class", &record));

    HWND window = Top_Level();
    EXPECT_EQ(GetClassLongA(window, GCL_HBRBACKGROUND), ULONG_PTR(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetClassLongA(window, GCL_STYLE), ULONG_PTR(CS_DBLCLKS));
    // The class cannot go while a window still uses it; the same call succeeds once the window is
    // destroyed.
    EXPECT_FALSE(UnregisterClassA(Class_Name, nullptr));  // a window of it lives
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassA(Class_Name, nullptr));
}

TEST_F(UserWindows, CreationSendsItsMessagesInWindowsOrderWithTheParameter)
{
    int marker = 0;
    LPVOID seen_parameter = nullptr;
    // Captures the test's locals by reference, so it must not be called after the test has
    // returned. WM_CREATE is only observed here: nullopt lets creation carry on.
    Current_Handler() = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            seen_parameter = reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams;
        return std::nullopt;
    };
    HWND window = CreateWindowExA(0, Class_Name, "Made", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr,
                                  nullptr, nullptr, &marker);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(seen_parameter, &marker);
    // The size limits are asked for even before WM_NCCREATE. Without WS_VISIBLE no show or
    // activation messages mix in.
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE));
    const Seen size = Seen_Of(WM_SIZE).front();
    EXPECT_EQ(size.wparam, WPARAM(SIZE_RESTORED));
    EXPECT_EQ(size.X(), 300 - 8);
    EXPECT_EQ(size.Y(), 200 - 27);
    const Seen move = Seen_Of(WM_MOVE).front();
    // The client origin on the screen: 10 + 4 = 14 and 20 + 23 = 43.
    EXPECT_EQ(move.X(), 14);
    EXPECT_EQ(move.Y(), 43);
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(UserWindows, CreateReturningMinusOneDestroysTheWindow)
{
    Current_Handler() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            return -1;
        return std::nullopt;
    };
    EXPECT_EQ(CreateWindowExA(0, Class_Name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    ASSERT_FALSE(Log().empty());
    // The caller gets no handle back, so the log is the one place to find it. WM_NCDESTROY as the
    // last entry shows that the half-made window was torn down in full.
    EXPECT_EQ(Log().back().message, UINT(WM_NCDESTROY));
    EXPECT_FALSE(IsWindow(Log().back().window));
}

TEST_F(UserWindows, BadClassesAndParentsMakeNoWindow)
{
    EXPECT_EQ(CreateWindowExA(0, "No_Such_Class", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
    // A child needs a living parent: null fails here, and so does the handle of a destroyed window
    // below.
    EXPECT_EQ(CreateWindowExA(0, Class_Name, "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    HWND gone = Top_Level();
    DestroyWindow(gone);
    EXPECT_EQ(CreateWindowExA(0, Class_Name, "", WS_CHILD, 0, 0, 10, 10, gone, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(UserWindows, FrameBordersFollowTheStyle)
{
    struct Case {
        DWORD style;
        // A RECT used as four widths, not as a rectangle.
        RECT borders;  // left, top, right, bottom
    };
    // The caption adds 19 to the top edge: 4 + 19 = 23 with a sizing frame, 3 + 19 = 22 with the
    // dialog frame that WS_CAPTION alone brings. A sizing frame without a caption is 4 on all
    // sides.
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, {4, 23, 4, 4}},
        {WS_POPUP, {0, 0, 0, 0}},
        {WS_POPUP | WS_BORDER, {1, 1, 1, 1}},
        {WS_POPUP | WS_CAPTION, {3, 22, 3, 3}},
        {WS_POPUP | WS_THICKFRAME, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        HWND window = CreateWindowExA(0, Class_Name, "", c.style, 50, 60, 200, 100, nullptr, nullptr, nullptr, nullptr);
        RECT outer, client;
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        // Client point 0, 0 taken to the screen, less the window's corner, gives the left and top
        // borders. The right and bottom ones follow from what is missing in the client size.
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        EXPECT_EQ(outer.left, 50);
        EXPECT_EQ(outer.right - outer.left, 200);
        EXPECT_EQ(origin.x - outer.left, c.borders.left) << std::hex << c.style;
        EXPECT_EQ(origin.y - outer.top, c.borders.top) << std::hex << c.style;
        EXPECT_EQ(client.right, 200 - c.borders.left - c.borders.right) << std::hex << c.style;
        EXPECT_EQ(client.bottom, 100 - c.borders.top - c.borders.bottom) << std::hex << c.style;
        // The way back: adding the borders to the client size must give the window size again. For
        // the first case 192 x 73 becomes 200 x 100.
        RECT adjusted = client;
        AdjustWindowRectEx(&adjusted, c.style, FALSE, 0);
        EXPECT_EQ(adjusted.right - adjusted.left, 200);
        EXPECT_EQ(adjusted.bottom - adjusted.top, 100);
        DestroyWindow(window);
    }
}

TEST_F(UserWindows, ChildGeometryIsRelativeToItsParentsClientArea)
{
    HWND top = Top_Level(100, 100, 300, 250);
    HWND child = Child(top, 10, 20, 100, 80, WS_CHILD | WS_BORDER | WS_VISIBLE);
    HWND grandchild = Child(child, 5, 6, 30, 30);
    RECT outer;
    GetWindowRect(child, &outer);
    // Parent corner 100, frame 4, offset 10 give 114; downwards, 100 + 23 + 20 = 143.
    EXPECT_EQ(outer.left, 100 + 4 + 10);
    EXPECT_EQ(outer.top, 100 + 23 + 20);
    POINT point{0, 0};
    ClientToScreen(grandchild, &point);
    // The child's own border of 1 counts as well, since the grandchild is placed in the child's
    // client area: 114 + 1 + 5 = 120, and 143 + 1 + 6 = 150.
    EXPECT_EQ(point.x, 100 + 4 + 10 + 1 + 5);
    EXPECT_EQ(point.y, 100 + 23 + 20 + 1 + 6);
    ScreenToClient(top, &point);
    // Less the top window's client origin at 104, 123: 120 - 104 = 16 and 150 - 123 = 27.
    EXPECT_EQ(point.x, 16);
    EXPECT_EQ(point.y, 27);
    POINT mapped{1, 2};
    MapWindowPoints(grandchild, top, &mapped, 1);
    // The grandchild's origin is at 16, 27 in the top window, so 1, 2 maps to 17, 29.
    EXPECT_EQ(mapped.x, 17);
    EXPECT_EQ(mapped.y, 29);
    EXPECT_EQ(GetParent(grandchild), child);
    EXPECT_TRUE(IsChild(top, grandchild));
    EXPECT_FALSE(IsChild(grandchild, top));
}

TEST_F(UserWindows, DestroyingSendsDestroyDownAndNcDestroyUpAndForgetsTheFamily)
{
    HWND top = Top_Level();
    HWND child = Child(top, 0, 0, 50, 50);
    HWND grandchild = Child(child, 0, 0, 20, 20);
    // Left in the queue on purpose, to see that destroying its window removes it.
    PostMessageA(grandchild, WM_USER, 0, 0);
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Seen& seen : Log()) {
        // Other messages, such as those for losing activation, are left out so that only the order
        // of the two destroy messages is compared.
        if (seen.message == WM_DESTROY || seen.message == WM_NCDESTROY)
            order.emplace_back(seen.window, seen.message);
    }
    EXPECT_THAT(order, ElementsAre(std::pair{top, UINT(WM_DESTROY)}, std::pair{child, UINT(WM_DESTROY)},
                                   std::pair{grandchild, UINT(WM_DESTROY)}, std::pair{grandchild, UINT(WM_NCDESTROY)},
                                   std::pair{child, UINT(WM_NCDESTROY)}, std::pair{top, UINT(WM_NCDESTROY)}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));  // the posted message went too
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(UserWindows, AWindowMayDestroyItselfInsideItsOwnProcedure)
{
    HWND top = Top_Level();
    Current_Handler() = [](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) {
            // Sends its messages through this same handler while WM_USER is still being handled.
            // They fall through to nullopt, so the handler does not destroy again.
            DestroyWindow(window);
            SetWindowTextA(window, "after");  // a dead handle: nothing happens
            return 7;
        }
        return std::nullopt;
    };
    // The result must still reach the sender although the window is gone by the time the procedure
    // returns.
    EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 7);
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(UserWindows, ClosingByDefaultDestroys)
{
    HWND top = Top_Level();
    SendMessageA(top, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(top));
    HWND kept = Top_Level();
    Current_Handler() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Answering WM_CLOSE keeps the default handling, which destroys the window, from running.
        // WM_SYSCOMMAND is left to the default, since that is what leads on to WM_CLOSE.
        return message == WM_CLOSE ? std::optional<LRESULT>(0) : std::nullopt;
    };
    Winapi_User_Close(kept);
    EXPECT_TRUE(IsWindow(kept));
    EXPECT_THAT(Messages_Of(kept), ElementsAre(WM_SYSCOMMAND, WM_CLOSE));
}

TEST_F(UserWindows, TextIsKeptThroughTheTextMessages)
{
    HWND window = Top_Level();
    char text[16];
    EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 3);
    EXPECT_STREQ(text, "Top");
    ASSERT_TRUE(SetWindowTextA(window, "A longer title"));
    EXPECT_EQ(GetWindowTextLengthA(window), 14);
    // The size counts the final null: room for 5 holds 4 characters, and the result leaves the
    // null out.
    EXPECT_EQ(GetWindowTextA(window, text, 5), 4);
    EXPECT_STREQ(text, "A lo");
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_GETTEXT, WM_SETTEXT, WM_GETTEXTLENGTH, WM_GETTEXT));
    EXPECT_EQ(GetWindowTextA(GetDesktopWindow(), text, sizeof text), 0);
    // The desktop has no text, yet the buffer must still be ended, or the old "A lo" would remain.
    EXPECT_STREQ(text, "");
}

TEST_F(UserWindows, StylesAndFieldsReadBack)
{
    HWND window = Top_Level();
    EXPECT_EQ(DWORD(GetWindowLongA(window, GWL_STYLE)), DWORD(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), 0);
    // Needs more than 32 bits, so a field cut to a LONG would fail to read back. The pointer-sized
    // calls exist for this.
    SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(0x123456789));
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), LONG_PTR(0x123456789));
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), LONG_PTR(&Recording_Procedure));
    ShowWindow(window, SW_MINIMIZE);
    // Minimizing shows in the style bits too, and these must agree with IsIconic.
    EXPECT_TRUE(DWORD(GetWindowLongA(window, GWL_STYLE)) & WS_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
}

TEST_F(UserWindows, DesktopIsTheScreen)
{
    HWND desktop = GetDesktopWindow();
    EXPECT_TRUE(IsWindow(desktop));
    EXPECT_TRUE(IsWindowVisible(desktop));
    RECT screen;
    ASSERT_TRUE(GetWindowRect(desktop, &screen));
    EXPECT_EQ(screen.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_FALSE(DestroyWindow(desktop));
}

TEST_F(UserWindows, SystemMetricsGiveTheClassicSizes)
{
    // The last pair is an index with no metric, which must give 0. The frame, caption and border
    // sizes are the ones the window geometry is made of.
    const std::pair<int, int> metrics[] = {
        {SM_CXFRAME, 4},     {SM_CYFRAME, 4},      {SM_CYCAPTION, 19},   {SM_CXDLGFRAME, 3},
        {SM_CXBORDER, 1},    {SM_CXCURSOR, 32},    {SM_CYCURSOR, 32},    {SM_CXDOUBLECLK, 4},
        {SM_DBCSENABLED, 1}, {SM_CMOUSEBUTTONS, 3}, {SM_CYSCREEN, 1024}, {12345, 0},
    };
    for (const auto& [index, value] : metrics)
        EXPECT_EQ(GetSystemMetrics(index), value) << index;
}

TEST_F(UserWindows, WindowFromPointFindsTheDeepestShowingWindow)
{
    // Back covers 100 to 400 and front 150 to 250, both ways. The client area of back starts at
    // 104, 123, so child covers 114 to 164 across and 133 to 183 down.
    HWND back = Top_Level(100, 100, 300, 300);
    HWND front = Top_Level(150, 150, 100, 100, WS_POPUP | WS_VISIBLE);
    HWND child = Child(back, 10, 10, 50, 50);
    HWND hidden = Child(back, 100, 10, 50, 50, WS_CHILD);
    EXPECT_EQ(WindowFromPoint(POINT{240, 240}), front);
    // The point is 124, 143, left of front and inside child. The next one, 214, 143, is above
    // front's top edge at 150 and inside the hidden child, so back itself is found.
    EXPECT_EQ(WindowFromPoint(POINT{104 + 20, 123 + 20}), child);
    EXPECT_EQ(WindowFromPoint(POINT{104 + 110, 123 + 20}), back);  // the hidden child is skipped
    EXPECT_EQ(WindowFromPoint(POINT{101, 101}), back);             // on the frame
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), GetDesktopWindow());
    // Off the screen there is not even the desktop to find.
    EXPECT_EQ(WindowFromPoint(POINT{-5, 5}), nullptr);
    ShowWindow(front, SW_MINIMIZE);
    // A minimized window keeps its rectangle, so it has to be skipped explicitly for the point to
    // reach back.
    EXPECT_EQ(WindowFromPoint(POINT{240, 240}), back);
    (void)hidden;
}
