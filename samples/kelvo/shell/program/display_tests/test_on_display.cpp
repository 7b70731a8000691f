// The program's windows on a real display (SDL under a virtual X server of 1024 by 768),
// compared with reviewed reference pictures: the main window as it starts, with the File menu
// open, and run mode's window. They run through ctest's kelvo_windows_under_xvfb, which sets
// ORVANE_DISPLAY_TESTS; elsewhere they skip. With KELVO_SCREENSHOTS naming a folder (as
// scripts/screenshots does), a demonstration is also driven as a user gives it and the main
// window written there as demonstration.bmp.

#include <SDL.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Editor_Program_Harness.h"
#include "Reference_Picture.h"
#include "Window_Picture.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Surface.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/card_editor/Card_Editor_Module.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "shell/Editor_Start_Up.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Run_Mode.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

const std::filesystem::path Pictures = KELVO_DISPLAY_PICTURES;

// The program has its card editor.
[[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

bool On_A_Display()
{
    return std::getenv("ORVANE_DISPLAY_TESTS") != nullptr;
}

// The toolkit started once, on the display, when the tests run there.
class Display_Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!On_A_Display())
            return;
        Winapi_Set_Profile_File("/nonexistent/win.ini");
        Ov_Initialize();
    }
    void TearDown() override
    {
        if (On_A_Display() && ROOT.Is_Valid())
            Ov_Cleanup();
    }
};
[[maybe_unused]] ::testing::Environment* const display_environment =
    ::testing::AddGlobalTestEnvironment(new Display_Environment);

HWND Handle(const Ov_Object& window)
{
    Ov_Drawonable* surface = window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
    return surface ? static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle() : nullptr;
}

// Lets the display deliver what it has and the windows draw.
void Settle()
{
    for (int round = 0; round < 20; ++round) {
        Ov_Handle_Events_Once(false);
        SDL_Delay(10);
    }
}

ov_test::Picture Client_Picture(const Ov_Object& window)
{
    return ov_test::Window_Picture(Handle(window), int(window.Get(Ov_WIDTH)), int(window.Get(Ov_HEIGHT)));
}

// A press of the left button at a client point of the window, as the display reports it.
void Press(const Ov_Object& window, int x, int y, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = Winapi_Display_Window_Id(Handle(window));
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
    Settle();
}

class On_Display : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!On_A_Display())
            GTEST_SKIP() << "needs a display: run through ctest's kelvo_windows_under_xvfb";
        ASSERT_STREQ(Winapi_Back_End_Name(), "sdl");
        editor = start_kelvo_editor();
        started = true;
        Settle();
    }
    void TearDown() override
    {
        if (!started)
            return;
        stop_kelvo_editor(editor);
        Settle();
    }
    // Run mode with the application's window 300 by 200 at (50, 40) of the drawing and a
    // rectangle at (60, 50), which the window shows 10 pixels in from its corner.
    void Enter_Run_Mode()
    {
        editor.view.Set(Ov_LEFT, 50).Set(Ov_TOP, 40).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, 60).Set(Ov_TOP, 50).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 30);
        editor.drawing_area.Add_Part(rectangle);
        Ov_Object hider = Ov_Command.Create();
        hider.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
        hide_main_window(hider);
        hider.Destroy();
        Settle();
    }

    Kelvo_Editor editor;
    bool started = false;
};

TEST_F(On_Display, TheMainWindowAsItStarts)
{
    EXPECT_REFERENCE_PICTURE(Client_Picture(editor.main_window), Pictures / "main_window.bmp");
}

TEST_F(On_Display, TheMainWindowWithTheFileMenuOpen)
{
    Ov_Object file = Ov_Object(Ov_Value_List(editor.menubar.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0));
    int x = 0, y = 0;
    ASSERT_TRUE(Ov_Translate_Coordinates(file, int(file.Get(Ov_WIDTH)) / 2, int(file.Get(Ov_HEIGHT)) / 2,
                                         editor.main_window, x, y));
    Press(editor.main_window, x, y, true);
    Ov_Object menu = file.Get_Object(Ov_SUB_MENU);
    ASSERT_TRUE(menu.Get(Ov_VISIBLE).Is_Valid());
    EXPECT_REFERENCE_PICTURE(Client_Picture(menu), Pictures / "file_menu.bmp");
    Press(editor.main_window, x, y, false);
    Press(editor.main_window, 5, int(editor.main_window.Get(Ov_HEIGHT)) - 5, true);
    Press(editor.main_window, 5, int(editor.main_window.Get(Ov_HEIGHT)) - 5, false);
}

TEST_F(On_Display, RunModesWindow)
{
    Enter_Run_Mode();
    EXPECT_REFERENCE_PICTURE(Client_Picture(Run_Frame_Window), Pictures / "run_window.bmp");
}

TEST_F(On_Display, RunModesControlPanel)
{
    Enter_Run_Mode();
    EXPECT_REFERENCE_PICTURE(Client_Picture(Floating_Switches), Pictures / "control_panel.bmp");
}

// A demonstration half done, as the README shows it: a ball and a wall drawn with the
// palette, a click arrow dropped on the ball, "Do Something!" pressed and the ball moved
// towards the wall, the behaviour dialog asking for Done.
TEST(Screenshot, ADemonstration)
{
    const char* folder = std::getenv("KELVO_SCREENSHOTS");
    if (!On_A_Display() || folder == nullptr || *folder == 0)
        GTEST_SKIP() << "run by scripts/screenshots, which names a folder in KELVO_SCREENSHOTS";
    ov_editor::Editor_Program_Harness editor;
    // Points are the drawing area's; the application's window lies at (100, 100) of it.
    editor.Choose("Circle");
    editor.Drag({120, 140}, {160, 180});
    editor.Choose("Rect");
    editor.Drag({330, 120}, {350, 280});
    // The drawing area holds the application's window first, then what was drawn.
    Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
    ASSERT_EQ(parts.Length(), 3);
    Ov_Object ball(parts.Get_Nth(1));
    ASSERT_TRUE(ball.Is_Instance_Of(Arc_Proto));
    ASSERT_TRUE(Ov_Object(parts.Get_Nth(2)).Is_Instance_Of(Rectangle_Proto));
    editor.Choose("Click");
    editor.Click(editor.In_Window({140, 160}));
    ASSERT_TRUE(editor.arrow_group.Get_Object(LAST_ARROW).Is_Valid());
    ASSERT_TRUE(editor.Click_Button("Do Something!"));
    ASSERT_EQ(editor.Dialog(), 1);
    // Away from the arrow, which lies over the ball's middle.
    editor.Click(editor.In_Window({130, 150}));
    editor.Drag({130, 150}, {210, 150});
    ASSERT_EQ(int(ball.Get(Ov_LEFT)), 200);
    Settle();

    const std::filesystem::path file = std::filesystem::path(folder) / "demonstration.bmp";
    std::ofstream out(file, std::ios::binary);
    out << ov_test::Bmp_Of(Client_Picture(editor.window));
    out.close();
    EXPECT_TRUE(out) << "could not write " << file;
}

}  // namespace
