// Timers as a person meets them in the whole program: a timer taught through its Step button
// does what it was taught at every tick of its run, in select and mouse mode, in run mode and
// in the game opened again; a press on a selected timer belongs to the selection; a running
// timer shows its red frame.

#include <gmock/gmock.h>

#include "Program_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

class Timer_In_The_Program : public Program_Test_In_Folder {
protected:
    Timer_In_The_Program() : Program_Test_In_Folder("kelvo-timer-") {}

    Ov_Object Step_Button() const { return timer.Get_Object(BUTTONS).Get_Object(BUTTONS); }
    // The "stop" (false) or "play" (true) item of the timer's controls.
    Ov_Object Control(bool play) const
    {
        Ov_Object panel = timer.Get_Object(BUTTONS).Get_Object(PART);
        return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(play ? 1 : 0));
    }
    int Rectangles() const
    {
        int count = 0;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            count += Ov_Object(parts.Get()).Is_Instance_Of(Rectangle_Proto);
        return count;
    }
    bool Showing_Tick() const { return bool(timer.Get(FLASH)); }
    std::string Newest_Entry() const
    {
        Ov_Value_List history(editor.main_window.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND));
        return history.Length() > 0 ? Ov_Object(history.Get_First()).Get(Ov_LABEL).As_Text() : "";
    }
    bool Selected(const Ov_Object& object) const
    {
        Ov_Value_List selected(editor.selection_widget.Get(Ov_VALUE));
        return selected.Length() == 1 && Ov_Object(selected.Get_First()) == object;
    }
    void Click_Empty_Space() const { program.Click(program.In_Window(In_View(250, 250))); }

    // A timer drawn in the application's window, and empty space clicked so that nothing is
    // selected.
    void Draw_A_Timer()
    {
        program.Choose("Timer Widget");
        program.Drag(In_View(20, 20), In_View(80, 80));
        timer = Part_Of_Kind(Timer_Proto);
        ASSERT_TRUE(timer.Is_Valid());
        Click_Empty_Space();
    }
    // A timer drawn, Step pressed at its middle, Do Something!, a rectangle drawn, Done.
    void Teach_A_Timer_To_Draw_A_Rectangle()
    {
        Draw_A_Timer();
        Click(Step_Button());
        ASSERT_TRUE(Showing_Tick());
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Choose("Rect");
        program.Drag(In_View(150, 40), In_View(190, 70));
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(Rectangles(), 1);
    }
    // A tick falls due each 1000 ms from the start and fires once the clock is past it: a
    // wait of 1001 ms always passes one.
    static void Wait_An_Interval()
    {
        Winapi_Advance_Clock(1001);
        Settle();
    }
    // Three intervals of the running timer: each one tick, and each tick a rectangle more.
    void Expect_Each_Tick_Draws_A_Rectangle(const char* where) const
    {
        for (int tick = 1; tick <= 3; ++tick) {
            const int before = Rectangles();
            Wait_An_Interval();
            EXPECT_TRUE(Showing_Tick()) << where << ", tick " << tick;
            EXPECT_EQ(Newest_Entry(), "Tick") << where << ", tick " << tick;
            EXPECT_EQ(Rectangles(), before + 1) << where << ", tick " << tick;
        }
    }

    Ov_Object timer;
};

TEST_F(Timer_In_The_Program, EveryTickRunsWhatStepWasTaughtInSelectAndMouseModeAndInRunMode)
{
    Teach_A_Timer_To_Draw_A_Rectangle();
    Click(Step_Button());
    ASSERT_EQ(Rectangles(), 2) << "Step runs the behaviour";
    Click(Control(true));
    ASSERT_TRUE(bool(timer.Get(Ov_ACTIVE)));
    Expect_Each_Tick_Draws_A_Rectangle("select mode");

    program.Click_Mode(true);
    Expect_Each_Tick_Draws_A_Rectangle("mouse mode");

    Choose(View_Menu, Hide_Windows);
    ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
    Expect_Each_Tick_Draws_A_Rectangle("run mode");
    Winapi_User_Close(Handle(Run_Frame_Window));
    Settle();
    Expect_Each_Tick_Draws_A_Rectangle("back from run mode");

    // Stopped, it ticks no more.
    program.Click_Mode(false);
    Click(Control(false));
    const int stopped = Rectangles();
    Winapi_Advance_Clock(5000);
    Settle();
    EXPECT_EQ(Rectangles(), stopped);
}

// The game saved with its taught timer, New, and the game opened: the timer comes back
// stopped, and once switched on each tick does what it was taught.
TEST_F(Timer_In_The_Program, ATimerOpenedAgainTicksWhatItWasTaught)
{
    Teach_A_Timer_To_Draw_A_Rectangle();
    File(Save_As, "timer.kvo");
    Choose(0, New);
    ASSERT_EQ(Rectangles(), 0);
    File(Open, "timer.kvo");
    timer = Part_Of_Kind(Timer_Proto);
    ASSERT_TRUE(timer.Is_Valid());
    ASSERT_EQ(Rectangles(), 1);
    EXPECT_FALSE(bool(timer.Get(Ov_ACTIVE)));
    Winapi_Advance_Clock(5000);
    Settle();
    EXPECT_EQ(Rectangles(), 1);

    Click(Control(true));
    Expect_Each_Tick_Draws_A_Rectangle("opened again");
}

// While the timer is selected a press on it, Step's middle too, belongs to the selection: it
// keeps the timer selected and runs no tick, and a drag from there moves the timer. Once the
// selection is gone, the same press steps the timer.
TEST_F(Timer_In_The_Program, APressOnASelectedTimerIsTheSelectionsAndStepsOnceDeselected)
{
    Draw_A_Timer();
    // A press near its edge selects it.
    program.Click(program.In_Window({int(timer.Get(Ov_LEFT)) + 1, int(timer.Get(Ov_TOP)) + 1}));
    ASSERT_TRUE(Selected(timer));

    const std::string before = Newest_Entry();
    Click(Step_Button());
    EXPECT_FALSE(Showing_Tick());
    EXPECT_EQ(Newest_Entry(), before);
    EXPECT_TRUE(Selected(timer));

    const int left = int(timer.Get(Ov_LEFT));
    const Spot step = Middle_Of(Step_Button());
    Drag(step, {step.window, {step.at.x + 40, step.at.y}});
    EXPECT_EQ(int(timer.Get(Ov_LEFT)), left + 40);
    EXPECT_FALSE(Showing_Tick());

    Click_Empty_Space();
    ASSERT_FALSE(Selected(timer));
    Click(Step_Button());
    EXPECT_TRUE(Showing_Tick());
    EXPECT_EQ(Newest_Entry(), "Tick");
}

// A running timer shows its red frame around the clock, between ticks too; stopped, or its
// start undone, it shows none.
TEST_F(Timer_In_The_Program, ARunningTimerShowsItsRedFrameAndAStoppedOneNone)
{
    Draw_A_Timer();
    const Ov_Object clock = timer.Get_Object(Ov_LABEL);
    auto red_pixels = [&] {
        const Spot middle = Middle_Of(clock);
        const int width = int(clock.Get(Ov_WIDTH)), height = int(clock.Get(Ov_HEIGHT));
        int red = 0;
        for (int y = middle.at.y - height / 2; y < middle.at.y + height / 2; ++y)
            for (int x = middle.at.x - width / 2; x < middle.at.x + width / 2; ++x) {
                COLORREF pixel = 0;
                EXPECT_TRUE(Winapi_Display_Pixel(middle.window, x, y, &pixel));
                red += pixel == RGB(255, 0, 0);
            }
        return red;
    };
    EXPECT_EQ(red_pixels(), 0) << "stopped";

    Click(Control(true));
    EXPECT_GT(red_pixels(), 100) << "on, before its first tick";
    Wait_An_Interval();
    ASSERT_TRUE(Showing_Tick());
    Winapi_Advance_Clock(400);
    Settle();
    ASSERT_FALSE(Showing_Tick());
    EXPECT_GT(red_pixels(), 100) << "between ticks";

    Click(Control(false));
    EXPECT_EQ(red_pixels(), 0) << "stopped again";
    Click(Control(true));
    ASSERT_GT(red_pixels(), 100);
    ASSERT_TRUE(program.Undo());
    EXPECT_FALSE(bool(timer.Get(Ov_ACTIVE)));
    EXPECT_EQ(red_pixels(), 0) << "its start undone";
}

}  // namespace
