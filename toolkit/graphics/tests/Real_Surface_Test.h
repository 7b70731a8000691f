#pragma once

// Graphics tests on the Windows drawing surface and the headless window system: the root
// prototypes on the real root surface, a black test box, and the pixels a window shows.

#include <windows.h>
#include <winapi_testing.h>

#include "Graphics_Test.h"
#include "Settle_Windows.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace graphics_test {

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
    static void Settle() { ov_test::Settle_Windows(); }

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

}  // namespace graphics_test
