// Update regions, WM_PAINT, window contexts and the pixels windows draw.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

using namespace user_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Marks parts of windows as needing paint, lets the messages run and checks both the order of the
// messages and the pixels left behind. Fill_Window puts down a known colour outside the paint
// cycle, and Pixel_Of reads single points back, mostly on both sides of an edge, to show where
// drawing was clipped. White is what the class brush leaves, so white means erased or untouched
// and the other colours tell who drew. A top-level window of 108 x 127 has a client area of 100 x
// 100, and rectangles leave out their right and bottom edges.
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

// The pixel of a window's client point, read back with BitBlt from its context.
COLORREF Pixel_Of(HWND window, int x, int y)
{
    HDC window_dc = GetDC(window);
    HDC memory = CreateCompatibleDC(window_dc);
    // Made to match the window's context, because a new memory context holds a monochrome bitmap
    // and one made to match that would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(window_dc, 1, 1);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 1, 1, window_dc, x, y, SRCCOPY);
    const COLORREF color = GetPixel(memory, 0, 0);
    // The old bitmap goes back first, as a bitmap still selected into a context cannot be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, window_dc);
    return color;
}

// Fills a rectangle of a context with a colour.
void Fill(HDC dc, RECT rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ old = SelectObject(dc, brush);
    // PatBlt takes a width and a height, so the edges are turned into differences; PATCOPY paints
    // with the selected brush.
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
    SelectObject(dc, old);
    DeleteObject(brush);
}

void Fill_Window(HWND window, RECT rect, COLORREF color)
{
    // A context from GetDC is not limited to the update region, and drawing through it validates
    // nothing.
    HDC dc = GetDC(window);
    Fill(dc, rect, color);
    ReleaseDC(window, dc);
}

}  // namespace

class UserPaint : public User_Test {};

TEST_F(UserPaint, PaintComesOnlyWhenNothingElseWaitsAndStaysUntilValidated)
{
    HWND window = Top_Level();
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER, 1, 0);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_USER));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_PAINT));
    EXPECT_EQ(message.hwnd, window);
    // PM_REMOVE does not take WM_PAINT away, since it is produced for as long as the window has an
    // update region.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));  // not validated yet
    EXPECT_EQ(message.message, UINT(WM_PAINT));
    DispatchMessageA(&message);  // the default processing validates
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(UserPaint, ParentsPaintBeforeTheirChildren)
{
    HWND top = Top_Level();
    HWND child = Child(top, 10, 10, 30, 30);
    // The child is invalidated first, so the expected order cannot come from the order of these
    // calls.
    InvalidateRect(child, nullptr, TRUE);
    InvalidateRect(top, nullptr, TRUE);
    Dispatch_All();
    std::vector<HWND> painted;
    for (const Seen& seen : Seen_Of(WM_PAINT))
        painted.push_back(seen.window);
    EXPECT_THAT(painted, ElementsAre(top, child));
}

TEST_F(UserPaint, BeginPaintErasesWithTheClassBrushOnlyWhereAsked)
{
    HWND window = Top_Level(0, 0, 108, 127);  // client 100 x 100
    // Red marks what neither the erase nor the blue fill has touched.
    Fill_Window(window, RECT{0, 0, 100, 100}, red);
    const RECT area{10, 20, 30, 40};
    InvalidateRect(window, &area, TRUE);
    PAINTSTRUCT seen{};
    Current_Handler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        BeginPaint(hwnd, &seen);
        // The fill asks for the whole client area, but only x 10 to 29 and y 20 to 39 turn blue.
        Fill(seen.hdc, RECT{0, 0, 100, 100}, blue);  // clipped to what is to be painted
        EndPaint(hwnd, &seen);
        return 0;
    };
    Dispatch_All();
    EXPECT_TRUE(EqualRect(&seen.rcPaint, &area));
    EXPECT_FALSE(seen.fErase);  // the default processing erased
    // WM_ERASEBKGND comes second because BeginPaint sends it while WM_PAINT is being handled.
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_PAINT, WM_ERASEBKGND));
    EXPECT_EQ(Pixel_Of(window, 10, 20), blue);
    EXPECT_EQ(Pixel_Of(window, 29, 39), blue);
    // The right edge, x = 30, is outside the update rectangle; x = 29 is its last column.
    EXPECT_EQ(Pixel_Of(window, 30, 39), red);
    EXPECT_EQ(Pixel_Of(window, 9, 20), red);
}

TEST_F(UserPaint, AnEraseLeftUndoneIsReportedInFErase)
{
    HWND window = Top_Level(0, 0, 108, 127);
    Fill_Window(window, RECT{0, 0, 100, 100}, red);
    InvalidateRect(window, nullptr, TRUE);
    BOOL erase = FALSE;
    Current_Handler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Zero says that the background was not erased, so BeginPaint passes the task on in
        // fErase. Nobody takes it up here, and the red stays.
        if (message == WM_ERASEBKGND)
            return 0;
        if (message == WM_PAINT) {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            erase = paint.fErase;
            EndPaint(hwnd, &paint);
            return 0;
        }
        return std::nullopt;
    };
    Dispatch_All();
    EXPECT_TRUE(erase);
    EXPECT_EQ(Pixel_Of(window, 50, 50), red);
}

TEST_F(UserPaint, TheDefaultPaintErasesWithTheClassBrush)
{
    HWND window = Top_Level(0, 0, 108, 127);
    Fill_Window(window, RECT{0, 0, 100, 100}, red);
    InvalidateRect(window, nullptr, TRUE);
    Dispatch_All();
    EXPECT_EQ(Pixel_Of(window, 0, 0), white);
    EXPECT_EQ(Pixel_Of(window, 99, 99), white);
    // Starts as black, so a call that left it unset would fail the comparison with white.
    COLORREF shown = 0;
    ASSERT_TRUE(Winapi_Display_Pixel(window, 99, 99, &shown));
    EXPECT_EQ(shown, white);
}

TEST_F(UserPaint, UpdateWindowPaintsAtOnceOnlyWithAnUpdateRegion)
{
    HWND window = Top_Level();
    // With no update region nothing is sent at all.
    UpdateWindow(window);
    EXPECT_THAT(Messages_Of(window), IsEmpty());
    const RECT area{1, 2, 3, 4};
    InvalidateRect(window, &area, FALSE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &area));
    // WM_PAINT arrives within this call, without a message loop. The area was invalidated without
    // erasing, so no WM_ERASEBKGND goes with it.
    UpdateWindow(window);
    EXPECT_THAT(Messages_Of(window), ElementsAre(WM_PAINT));
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    // When nothing is left to paint, the rectangle is emptied rather than left as it was.
    EXPECT_EQ(update.right, 0);
}

TEST_F(UserPaint, ValidatingPartOfTheUpdateRegionLeavesTheRest)
{
    HWND window = Top_Level();
    InvalidateRect(window, nullptr, FALSE);
    // Taller than the client area on purpose: a strip of full height must go, or the bounding
    // rectangle of the rest would still start at 0.
    const RECT left{0, 0, 50, 1000};
    ValidateRect(window, &left);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 50);
    ValidateRect(window, nullptr);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(UserPaint, ChildrenDrawAtTheirOriginAndAClipChildrenParentLeavesThem)
{
    HWND top = Top_Level(0, 0, 108, 127);
    HWND child = Child(top, 10, 10, 20, 20);
    Fill_Window(child, RECT{0, 0, 5, 5}, blue);
    // Clipping the children limits what the parent's context draws, not what it reads, so the
    // child's pixels can be checked through the parent.
    EXPECT_EQ(Pixel_Of(top, 10, 10), blue);
    EXPECT_EQ(Pixel_Of(top, 14, 14), blue);
    EXPECT_EQ(Pixel_Of(top, 15, 15), white);
    // Unclipped, this would cover 0 to 59 in the parent; only the child's own 10 to 29 may change.
    Fill_Window(child, RECT{-10, -10, 50, 50}, blue);  // a child draws only on itself
    EXPECT_EQ(Pixel_Of(top, 9, 9), white);
    EXPECT_EQ(Pixel_Of(top, 30, 30), white);
    Fill_Window(top, RECT{0, 0, 100, 100}, red);
    EXPECT_EQ(Pixel_Of(top, 9, 9), red);
    EXPECT_EQ(Pixel_Of(top, 10, 10), blue);
    EXPECT_EQ(Pixel_Of(top, 29, 29), blue);
    EXPECT_EQ(Pixel_Of(top, 30, 30), red);
}

TEST_F(UserPaint, AParentWithoutClipChildrenPaintsOverThemAndRepaintsThem)
{
    // The style is spelled out to leave WS_CLIPCHILDREN off.
    HWND top = Top_Level(0, 0, 108, 127, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(top, 10, 10, 20, 20);
    Fill_Window(top, RECT{0, 0, 100, 100}, red);
    EXPECT_EQ(Pixel_Of(top, 15, 15), red);
    const RECT over_child{0, 0, 15, 15};
    InvalidateRect(top, &over_child, TRUE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
    // The area ends at 15 in the parent and the child starts at 10, so 5 pixels each way fall to
    // the child.
    EXPECT_EQ(update.right, 5);
    EXPECT_EQ(update.bottom, 5);
}

TEST_F(UserPaint, ValidatingAParentWithoutClipChildrenValidatesTheChildrenUnderItToo)
{
    // A top-level window with a child at (10, 10) of 20 x 20 and, inside that, a grandchild
    // at (2, 2) of 5 x 5; which of the three get a WM_PAINT after each sequence.
    enum Target { Top, Child_Window, Grandchild };
    struct Step {
        // True calls ValidateRect, false InvalidateRect with erasing.
        bool validate;
        Target target;
        RECT rect;  // in the target's client coordinates
    };
    struct Case {
        const char* what;
        bool clip_children;  // of the top-level window and the child
        std::vector<Step> steps;
        // In the order of painting, parents before children.
        std::vector<Target> painted;
    };
    const RECT over_child{0, 0, 15, 15};
    // In the parent the child covers 10 to 29 and the grandchild 12 to 16. Invalidating up to 15
    // thus marks 5 x 5 of the child and 3 x 3 of the grandchild; validating up to 13 leaves a
    // strip of each, so all three windows still paint. Validating the two strips up to 12 leaves
    // the square from 12 to 29, with the whole grandchild in it. With WS_CLIPCHILDREN neither call
    // on the parent passes down.
    const std::vector<Case> cases = {
        {"the same rectangle invalidated and validated", false,
         {{false, Top, over_child}, {true, Top, over_child}}, {}},
        {"the same with WS_CLIPCHILDREN", true, {{false, Top, over_child}, {true, Top, over_child}}, {}},
        {"a smaller rectangle validated", false,
         {{false, Top, over_child}, {true, Top, RECT{0, 0, 13, 13}}}, {Top, Child_Window, Grandchild}},
        {"a rectangle that leaves the grandchild", false,
         {{false, Top, RECT{0, 0, 30, 30}}, {true, Top, RECT{0, 0, 12, 30}}, {true, Top, RECT{0, 0, 30, 12}}},
         {Top, Child_Window, Grandchild}},
        {"the parent validated whole", false,
         {{false, Top, over_child}, {false, Child_Window, RECT{0, 0, 20, 20}}, {true, Top, RECT{0, 0, 200, 200}}},
         {}},
        {"WS_CLIPCHILDREN keeps the child's own update region", true,
         {{false, Top, over_child}, {false, Child_Window, RECT{0, 0, 20, 20}}, {true, Top, RECT{0, 0, 200, 200}}},
         {Child_Window}},
        {"validating the child leaves the parent", false,
         {{false, Top, over_child}, {true, Child_Window, RECT{0, 0, 20, 20}}}, {Top}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DWORD clip = c.clip_children ? WS_CLIPCHILDREN : 0;
        HWND top = Top_Level(0, 0, 108, 127, WS_OVERLAPPEDWINDOW | WS_VISIBLE | clip);
        HWND child = Child(top, 10, 10, 20, 20, WS_CHILD | WS_VISIBLE | clip);
        HWND grandchild = Child(child, 2, 2, 5, 5);
        // Indexed by Target, so the order must match the enumeration.
        const HWND windows[] = {top, child, grandchild};
        for (const Step& step : c.steps) {
            if (step.validate)
                ValidateRect(windows[step.target], &step.rect);
            else
                InvalidateRect(windows[step.target], &step.rect, TRUE);
        }
        Dispatch_All();
        std::vector<Target> painted;
        // Turns each painted window back into its Target by its position in the array.
        for (const Seen& seen : Seen_Of(WM_PAINT))
            painted.push_back(Target(std::find(std::begin(windows), std::end(windows), seen.window) - windows));
        EXPECT_EQ(painted, c.painted);
        // Takes the child and grandchild with it; the log is cleared afterwards so that the next
        // case sees only its own messages.
        DestroyWindow(top);
        Log().clear();
    }
}

TEST_F(UserPaint, ValidateRgnValidatesTheChildrenUnderItAsValidateRectDoes)
{
    HWND top = Top_Level(0, 0, 108, 127, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(top, 10, 10, 20, 20);
    HRGN area = CreateRectRgn(0, 0, 15, 15);
    InvalidateRgn(top, area, TRUE);
    EXPECT_TRUE(ValidateRgn(top, area));
    // Without a rectangle the call only tells whether an update region exists.
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
    // Neither call takes over the region, so it is deleted here.
    DeleteObject(area);
}

TEST_F(UserPaint, ClipSiblingsKeepsAChildOffTheSiblingsAboveIt)
{
    HWND top = Top_Level(0, 0, 108, 127);
    HWND below = Child(top, 10, 10, 40, 40, WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE);
    // The two overlap from 30 to 49 in the parent.
    HWND above = Child(top, 30, 30, 40, 40);
    Fill_Window(above, RECT{0, 0, 40, 40}, blue);
    // Drawn last, so only the sibling clipping keeps the overlap blue.
    Fill_Window(below, RECT{0, 0, 40, 40}, red);
    EXPECT_EQ(Pixel_Of(top, 29, 29), red);
    EXPECT_EQ(Pixel_Of(top, 30, 30), blue);
}

TEST_F(UserPaint, ChildFramesAreDrawnWhenTheyPaint)
{
    HWND top = Top_Level(0, 0, 108, 127);
    HWND child = Child(top, 10, 10, 20, 20, WS_CHILD | WS_BORDER | WS_VISIBLE);
    EXPECT_EQ(Pixel_Of(top, 10, 10), black);
    // The border is one pixel wide: 10 and 29 are its outer corners, and 11 is already client
    // area.
    EXPECT_EQ(Pixel_Of(top, 29, 29), black);
    EXPECT_EQ(Pixel_Of(top, 11, 11), white);
    HDC frame = GetWindowDC(child);
    Fill(frame, RECT{0, 0, 1, 1}, blue);  // (0, 0) is the frame's corner
    ReleaseDC(child, frame);
    EXPECT_EQ(Pixel_Of(top, 10, 10), blue);
}

TEST_F(UserPaint, GrowingKeepsThePixelsAndAnOpenContextFollows)
{
    HWND window = Top_Level(0, 0, 108, 127);
    HDC open = GetDC(window);
    Fill(open, RECT{0, 0, 100, 100}, red);
    SetWindowPos(window, nullptr, 0, 0, 208, 227, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // Nothing has been dispatched since the resize, so the red is the old content and not a
    // repaint.
    EXPECT_EQ(Pixel_Of(window, 99, 99), red);
    Fill(open, RECT{150, 150, 200, 200}, blue);  // the open context reaches the new area
    EXPECT_EQ(Pixel_Of(window, 199, 199), blue);
    // The client area shrinks to 50 x 30, which makes (49, 29) its last pixel.
    SetWindowPos(window, nullptr, 0, 0, 58, 57, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Fill(open, RECT{0, 0, 500, 500}, blue);  // and no further than the smaller window
    EXPECT_EQ(Pixel_Of(window, 49, 29), blue);
    EXPECT_EQ(ReleaseDC(window, open), 1);
}

TEST_F(UserPaint, ContextsOfADestroyedWindowDrawNothingAndStillRelease)
{
    HWND window = Top_Level();
    HDC open = GetDC(window);
    DestroyWindow(window);
    Fill(open, RECT{0, 0, 100, 100}, red);
    EXPECT_EQ(GetPixel(open, 5, 5), CLR_INVALID);
    // The context still has to be given back after its window is gone, while a new one can no
    // longer be had.
    EXPECT_EQ(ReleaseDC(window, open), 1);
    EXPECT_EQ(GetDC(window), nullptr);
}

TEST_F(UserPaint, HiddenWindowsAreNotPaintedUntilShown)
{
    // WS_VISIBLE is left out, so the window starts hidden.
    HWND window = CreateWindowExA(0, Class_Name, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    InvalidateRect(window, nullptr, TRUE);
    Log().clear();
    Dispatch_All();
    EXPECT_THAT(Seen_Of(WM_PAINT), IsEmpty());
    ShowWindow(window, SW_SHOWNA);
    Dispatch_All();
    EXPECT_EQ(Seen_Of(WM_PAINT).size(), 1u);
}

TEST_F(UserPaint, DiscardingAWindowsMessagesEndsWhileItsChildrenWaitToPaint)
{
    HWND top = Top_Level();
    HWND child = Child(top, 10, 10, 30, 30);
    PostMessageA(child, WM_USER, 0, 0);
    InvalidateRect(child, nullptr, TRUE);
    InvalidateRect(top, nullptr, TRUE);
    // Clears the parent's own region only, which leaves the child as the one window waiting to
    // paint.
    ValidateRect(top, nullptr);
    int removed = 0;
    MSG message;
    // The bound of 10 turns an endlessly repeated WM_PAINT into a failed count instead of a hang.
    while (PeekMessageA(&message, top, 0, 0, PM_REMOVE | PM_NOYIELD) && removed < 10)
        ++removed;
    EXPECT_EQ(removed, 1);  // the child's posted message; its WM_PAINT stays for the loop
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, child);
    EXPECT_EQ(message.message, UINT(WM_PAINT));
}
