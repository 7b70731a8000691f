// Windows on the Windows drawing surface, on the headless window system: the pixels a
// window shows after an update, through the shared buffer and directly, and what the user
// does to a window coming back into its slots.

#include "Real_Surface_Test.h"

using namespace graphics_test;
using ::testing::ElementsAre;

namespace {

// The integer parameter is handed to Shown_Window and picks the way of drawing, so one test body
// checks that both ways give the same pixels.
class Window_Pixel_Test : public Real_Surface_Test, public ::testing::WithParamInterface<int> {};

TEST_P(Window_Pixel_Test, WindowShowsItsPartsAfterEachUpdate)
{
    Ov_Object window = Shown_Window(GetParam());
    // Box_In takes left, top, width, height: 2,1,3,2 covers columns 2 to 4 of rows 1 and 2, and
    // the second box, 6,2,2,3, covers columns 6 and 7 of rows 2 to 4.
    Ov_Object moving = Box_In(window, 2, 1, 3, 2);
    Box_In(window, 6, 2, 2, 3);
    Settle();
    EXPECT_THAT(Picture(window, 10, 6), ElementsAre("..........",  //
                                                    "..###.....",  //
                                                    "..###.##..",  //
                                                    "......##..",  //
                                                    "......##..",  //
                                                    ".........."));
    // At 5,3 the box covers columns 5 to 7 of rows 3 and 4 and so overlaps the second box in
    // columns 6 and 7. The picture checks both that the old place is erased and that the new one
    // is drawn.
    moving.Set(Ov_LEFT, 5).Set(Ov_TOP, 3);
    Settle();
    EXPECT_THAT(Picture(window, 10, 6), ElementsAre("..........",  //
                                                    "..........",  //
                                                    "......##..",  //
                                                    ".....###..",  //
                                                    ".....###..",  //
                                                    ".........."));
    // Hiding the box must clear column 5 but leave columns 6 and 7 of rows 3 and 4, where the
    // second box has to be drawn again.
    moving.Set(Ov_VISIBLE, false);
    Settle();
    EXPECT_THAT(Picture(window, 10, 6), ElementsAre("..........",  //
                                                    "..........",  //
                                                    "......##..",  //
                                                    "......##..",  //
                                                    "......##..",  //
                                                    ".........."));
    window.Destroy();
}

// With 1 the window is drawn through the shared buffer, with 0 directly on its own surface.
INSTANTIATE_TEST_SUITE_P(DoubleBuffered, Window_Pixel_Test, ::testing::Values(1, 0));

TEST_F(Real_Surface_Test, SharedBufferGrowsToTheLargestWindow)
{
    Ov_Object small = Shown_Window(1);
    Box_In(small, 0, 0, 4, 4);
    Ov_Object large = Ov_Window.Create("large");
    // Wide but low on purpose: with a height of 20 it cannot account for the buffer height of 40
    // expected below, so width and height have to be kept as separate maxima.
    large.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 20);
    Ov_Screen.Add_Part(large);
    Box_In(large, 250, 10, 5, 5);
    Settle();
    Ov_Drawonable* buffer = Ov_Surface_In(Ov_Screen, Ov_OFFSCREEN_DRAWONABLE);
    ASSERT_NE(buffer, nullptr);
    int width, height;
    buffer->Get_Size(width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 40);
    COLORREF color = 0;
    // The pixel 252,12 lies inside the box, which spans 250 to 254 across and 10 to 14 down.
    // Finding it black shows that drawing far to the right really reaches the display, beyond the
    // buffer merely reporting a larger size.
    ASSERT_TRUE(Winapi_Display_Pixel(Handle_Of(large), 252, 12, &color));
    EXPECT_EQ(color, RGB(0, 0, 0));
    small.Destroy();
    large.Destroy();
}

TEST_F(Real_Surface_Test, UserResizeAndMoveComeBackIntoTheSlots)
{
    Ov_Object window = Shown_Window(1);
    // The change starts at the window system instead of at a slot, so it takes Settle to deliver
    // the report before the slots can be read.
    Winapi_User_Resize(Handle_Of(window), 120, 90);
    Settle();
    EXPECT_EQ(int(window.Get(Ov_WIDTH)), 120);
    EXPECT_EQ(int(window.Get(Ov_HEIGHT)), 90);
    Winapi_User_Move(Handle_Of(window), 30, 40);
    Settle();
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 30);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 40);
    EXPECT_GT(int(window.Get(Ov_TOP_BORDER_WIDTH)), 0);
    // The slots agree with the surface: nothing is pending for the window.
    EXPECT_EQ(Ov_Window_Change::Of(window)->flags, 0);
    window.Destroy();
}

TEST_F(Real_Surface_Test, ClosingTheLastWindowStopsTheMainLoop)
{
    Ov_Object first = Shown_Window(1);
    Ov_Object second = Shown_Window(1);
    // The user's close destroys the window object, so the test has no Destroy calls of its own.
    // The loop flag must survive the first close, because another window is still open, and drop
    // at the second.
    Winapi_User_Close(Handle_Of(first));
    Settle();
    EXPECT_FALSE(first.Is_Valid());
    EXPECT_TRUE(Ov_Main_Loop_Running);
    Winapi_User_Close(Handle_Of(second));
    Settle();
    EXPECT_FALSE(second.Is_Valid());
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

TEST_F(Real_Surface_Test, ScreenMadeForADisplayTakesTheRootSurface)
{
    Ov_Object screen = Ov_Create_Screen("display");
    ASSERT_TRUE(screen.Is_Valid());
    EXPECT_TRUE(screen.Is_Instance_Of(Ov_Screen));
    // Compares pointers: the new screen shares the existing root surface and gets no surface of
    // its own. Its width of 1280 also comes from the display, since the test sets none.
    EXPECT_EQ(Ov_Window_Surface_Of(screen), Ov_Get_Root_Drawonable(nullptr));
    EXPECT_TRUE(bool(screen.Get(Ov_IS_COLOR)));
    EXPECT_EQ(int(screen.Get(Ov_WIDTH)), 1280);
    // Its surface is the one root; the default screen keeps it.
    screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    screen.Destroy();
}

}  // namespace
