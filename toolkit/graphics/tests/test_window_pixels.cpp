// Windows on the Windows drawing surface, on the headless window system: the pixels a
// window shows after an update, through the shared buffer and directly, and what the user
// does to a window coming back into its slots.

#include <windows.h>
#include <winapi_testing.h>

#include "Graphics_Test.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Drawonable.h"

using namespace graphics_test;
using ::testing::ElementsAre;

namespace {

class Real_Surface_Test : public ::testing::Test {
protected:
    Real_Surface_Test()
    {
        EXPECT_TRUE(Winapi_Use_Headless_Back_End());
        Winapi_Set_Profile_File("/nonexistent/win.ini");
        Winapi_Reset_Window_System();
        Start_Graphics_For_Test();
        Ov_Main_Loop_Running = true;
        Ov_Make_Screen_Prototype(Ov_Get_Root_Drawonable(nullptr));
        Ov_Make_Window_Prototype(Ov_Style(1.0, 1.0, 1.0));
        Ov_Make_Graphical_Object_Prototype();
        box = Ov_Graphical_Object.Create("Black_Box");
        box.Set(Ov_DRAW_METHOD, Ov_Draw_Method(&test_box_draw_wrapper, Test_Box_Draw));
        box.Add(Ov_FILL_STYLE, Ov_Style(0.0, 0.0, 0.0).To_Wrapper());
    }
    ~Real_Surface_Test() override
    {
        for (Ov_Object* proto : {&box, &Ov_Window, &Ov_Graphical_Object, &Ov_Screen}) {
            Ov_Object doomed = *proto;
            doomed.Destroy();
            *proto = Ov_Object();
        }
        Ov_Run_Deferred_Operations();
        Winapi_Reset_Window_System();
        Winapi_Set_Profile_File(nullptr);
        Ov_Main_Loop_Running = true;
    }

    // Lets the window system deliver what is queued (paints, notices), then updates, until
    // nothing is left.
    static void Settle()
    {
        for (int round = 0; round < 20; ++round) {
            Update();
            MSG message;
            bool pending = PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
            if (!pending && !Ov_Run_Deferred_Operations() && Ov_No_Window_Changed() &&
                Ov_Invalidation_Queue_Empty())
                return;
            Ov_Dispatch_Pending_Events();
        }
    }

    // A realized window of 60 x 40 at (100, 100) on the screen.
    Ov_Object Shown_Window(int double_buffer)
    {
        Ov_Object window = Ov_Window.Create("win");
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 40);
        window.Set(Ov_DOUBLE_BUFFER, double_buffer);
        Ov_Screen.Add_Part(window);
        Settle();
        return window;
    }

    Ov_Object Box_In(const Ov_Object& owner, int left, int top, int width, int height)
    {
        Ov_Object part = box.Create();
        part.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(part);
        return part;
    }

    static HWND Handle_Of(const Ov_Object& window)
    {
        return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    }

    // The window's pixels as rows: '#' black, '.' white, '?' anything else.
    static std::vector<std::string> Picture(const Ov_Object& window, int width, int height)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                COLORREF color = 0;
                if (!Winapi_Display_Pixel(Handle_Of(window), x, y, &color))
                    row += ' ';
                else
                    row += color == RGB(0, 0, 0) ? '#' : color == RGB(255, 255, 255) ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    Ov_Object box;
};

class Window_Pixel_Test : public Real_Surface_Test, public ::testing::WithParamInterface<int> {};

TEST_P(Window_Pixel_Test, WindowShowsItsPartsAfterEachUpdate)
{
    Ov_Object window = Shown_Window(GetParam());
    Ov_Object moving = Box_In(window, 2, 1, 3, 2);
    Box_In(window, 6, 2, 2, 3);
    Settle();
    EXPECT_THAT(Picture(window, 10, 6), ElementsAre("..........",  //
                                                    "..###.....",  //
                                                    "..###.##..",  //
                                                    "......##..",  //
                                                    "......##..",  //
                                                    ".........."));
    moving.Set(Ov_LEFT, 5).Set(Ov_TOP, 3);
    Settle();
    EXPECT_THAT(Picture(window, 10, 6), ElementsAre("..........",  //
                                                    "..........",  //
                                                    "......##..",  //
                                                    ".....###..",  //
                                                    ".....###..",  //
                                                    ".........."));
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

INSTANTIATE_TEST_SUITE_P(DoubleBuffered, Window_Pixel_Test, ::testing::Values(1, 0));

TEST_F(Real_Surface_Test, SharedBufferGrowsToTheLargestWindow)
{
    Ov_Object small = Shown_Window(1);
    Box_In(small, 0, 0, 4, 4);
    Ov_Object large = Ov_Window.Create("large");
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
    ASSERT_TRUE(Winapi_Display_Pixel(Handle_Of(large), 252, 12, &color));
    EXPECT_EQ(color, RGB(0, 0, 0));
    small.Destroy();
    large.Destroy();
}

TEST_F(Real_Surface_Test, UserResizeAndMoveComeBackIntoTheSlots)
{
    Ov_Object window = Shown_Window(1);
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
    EXPECT_EQ(Ov_Window_Surface_Of(screen), Ov_Get_Root_Drawonable(nullptr));
    EXPECT_TRUE(bool(screen.Get(Ov_IS_COLOR)));
    EXPECT_EQ(int(screen.Get(Ov_WIDTH)), 1280);
    // Its surface is the one root; the default screen keeps it.
    screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    screen.Destroy();
}

}  // namespace
