// The drawing surface on a real display (SDL). These tests run under a virtual X server
// through the ctest test platform_windows_display_under_xvfb, which sets
// ORVANE_DISPLAY_TESTS; elsewhere they skip.

#include <SDL.h>

#include <cstdlib>

#include "Surface_Test.h"
#include "objects/Ov_Time.h"

namespace {

using surface_test::Black;
using surface_test::Recording_Handler;
using surface_test::White;

// The handler is declared before the surfaces that report to it, so it outlives both; the surface
// is destroyed before its root.
TEST(SurfaceOnDisplay, AWindowAppearsDrawsAndHearsAClick)
{
    if (!std::getenv("ORVANE_DISPLAY_TESTS"))
        GTEST_SKIP() << "needs a display: run through ctest's platform_windows_display_under_xvfb";
    ASSERT_TRUE(Winapi_Display_Present());
    Recording_Handler handler;
    Ov_Drawonable* root = Ov_Get_Root_Drawonable(nullptr);
    auto* surface = static_cast<Ov_TW_Drawonable*>(root->Create(50, 60, 120, 80, "On display", nullptr, true, false,
                                                                Ov_Null_Style, false, 0, 0, 0, 0, true, false,
                                                                false, false, &handler));
    HWND window = surface->Window_Handle();
    int width = 0, height = 0;
    // The size is asked of SDL by the window's id, so the check covers the real window and not
    // just what the surface remembers.
    SDL_GetWindowSize(SDL_GetWindowFromID(Winapi_Display_Window_Id(window)), &width, &height);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);

    // Handles the events that the window's creation brings before anything is drawn.
    Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 100);
    surface->Draw_Rectangle(Ov_Null_Style, Ov_Style(0.0, 0.0, 0.0), 10, 10, 20, 20, 0);
    COLORREF color = 0;
    // The filled rectangle starts at (10, 10) and is 20 by 20, so (15, 15) lies inside it and must
    // be black, while (50, 50) lies outside and must still show the white background.
    ASSERT_TRUE(Winapi_Display_Pixel(window, 15, 15, &color));
    EXPECT_EQ(color, Black);
    ASSERT_TRUE(Winapi_Display_Pixel(window, 50, 50, &color));
    EXPECT_EQ(color, White);

    // The press and the release go into SDL's own queue, addressed by window id, and so have to
    // pass through the whole translation from SDL event to handler.
    for (bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = Winapi_Display_Window_Id(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = 5;
        event.button.y = 6;
        SDL_PushEvent(&event);
    }
    // Stops as soon as both inputs have been heard. The limit of 20 waits makes a lost event fail
    // the comparison below instead of hanging the test.
    for (int step = 0; step < 20 && handler.Of("input").size() < 2; ++step)
        Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 100);
    EXPECT_EQ(handler.Inputs(), (std::vector<std::string>{"LEFT_DOWN", "LEFT_UP"}));
    for (const surface_test::Notice& input : handler.Of("input")) {
        EXPECT_EQ(input.a, 5);
        EXPECT_EQ(input.b, 6);
    }
    surface->Destroy();
    root->Destroy();
}

}  // namespace
