// Quick presses on the application's push buttons, check boxes and radio buttons, as a person
// gives them: a press that follows the one before within the double-click time comes as the
// second press of a double click (click count 2), and it counts as a press all the same
// wherever the application runs. In mouse mode and in run mode, ten quick presses on a button
// taught to draw a circle draw ten circles and a double click draws two; quick presses on a
// check box or radio button toggle it each time. In select mode the second press of a double
// click stays the editor's. Points are the drawing area's, from the application window's top
// left.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include "Program_Test.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

class Quick_Presses : public Program_Test {
protected:
    // A press and release 100 ms after the click before, at the same point: the window system
    // makes every second one of them the second press of a double click.
    static void Quick_Click(Spot spot)
    {
        Winapi_Advance_Clock(100);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, TRUE, spot.at.x, spot.at.y);
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, FALSE, spot.at.x, spot.at.y);
        Settle();
    }
    // A click a second after anything before, then quick ones: `presses` in all.
    static void Press_Quickly(Spot spot, int presses)
    {
        Press_At(spot);
        Release_At(spot);
        for (int press = 1; press < presses; ++press)
            Quick_Click(spot);
    }

    int Circles() const { return int(Parts_Of_Kind(Arc_Proto).size()); }

    // In select mode, the tool's widget placed with a click at (x, y); null when none was made.
    Ov_Object Place(const char* tool, const Ov_Object& prototype, int x, int y) const
    {
        program.Click_Mode(false);
        program.Choose(tool);
        program.Click(program.In_Window(In_View(x, y)));
        return Part_Of_Kind(prototype);
    }
    // A button whose press draws a circle: pressed in mouse mode, Do Something!, a circle
    // drawn, Done.
    void Teach_A_Button_To_Draw_A_Circle()
    {
        button = Place("Button", Button_Proto, 150, 20);
        ASSERT_TRUE(button.Is_Valid());
        program.Click_Mode(true);
        program.Click(program.Centre_Of(button));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Choose("Circle");
        program.Drag(In_View(20, 100), In_View(60, 140));
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        ASSERT_EQ(Circles(), 1);
    }

    Ov_Object button;
};

// Mouse mode and run mode: each press on the button runs its behaviour once.
TEST_F(Quick_Presses, EveryQuickPressOnATaughtButtonRunsItsBehaviour)
{
    ASSERT_NO_FATAL_FAILURE(Teach_A_Button_To_Draw_A_Circle());

    program.Click_Mode(true);
    Press_Quickly(Middle_Of(button), 10);
    EXPECT_EQ(Circles(), 11) << "ten quick presses in mouse mode";
    program.Double_Click(program.Centre_Of(button));
    EXPECT_EQ(Circles(), 13) << "a double click in mouse mode";

    // Run mode, entered from select mode, runs the application as mouse mode does.
    program.Click_Mode(false);
    Choose(View_Menu, Hide_Windows);
    ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
    Press_Quickly(Middle_Of(button), 10);
    EXPECT_EQ(Circles(), 23) << "ten quick presses in run mode";
    Winapi_User_Close(Handle(Run_Frame_Window));
    Settle();
}

// In select mode a press inside the button presses it, but the second press of a double click
// is the editor's (on a selected object it opens the property editor): the button runs once.
TEST_F(Quick_Presses, InSelectModeADoubleClickInsideAButtonPressesItOnce)
{
    ASSERT_NO_FATAL_FAILURE(Teach_A_Button_To_Draw_A_Circle());
    program.Click_Mode(false);
    program.Double_Click(program.Centre_Of(button));
    EXPECT_EQ(Circles(), 2);
}

// In mouse mode three quick presses on a check box or a radio button toggle it three times.
TEST_F(Quick_Presses, QuickPressesToggleACheckBoxOrARadioButtonEachTime)
{
    struct Case {
        const char* tool;
        const Ov_Object& prototype;
    };
    for (const Case& c : {Case{"Checkbox Widget", Check_Proto}, Case{"Radio Button Widget", Radio_Proto}}) {
        SCOPED_TRACE(c.tool);
        Choose(0, 0);
        const Ov_Object widget = Place(c.tool, c.prototype, 40, 150);
        ASSERT_TRUE(widget.Is_Valid());
        program.Click_Mode(true);
        const Spot on_box{program.Handle(),
                          program.In_Window({int(widget.Get(Ov_LEFT)) + 8,
                                             int(widget.Get(Ov_TOP)) + int(widget.Get(Ov_HEIGHT)) / 2})};
        bool checked = widget.Get(Ov_VALUE).Is_Valid();
        for (int press = 1; press <= 3; ++press) {
            if (press == 1) {
                Press_At(on_box);
                Release_At(on_box);
            } else {
                Quick_Click(on_box);
            }
            checked = !checked;
            EXPECT_EQ(widget.Get(Ov_VALUE).Is_Valid(), checked) << "after press " << press;
        }
    }
}

}  // namespace
