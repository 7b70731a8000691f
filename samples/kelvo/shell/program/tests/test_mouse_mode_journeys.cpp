// Behaviours taught with the event arrows and run by the mouse, as a person meets them:
// Edit > Undo and Edit > Redo take back and make again what a gesture ran in mouse mode (a
// learnt creation too), a
// gesture given up halfway leaves nothing behind, run mode runs them as mouse mode does, and
// the arrow a demonstration starts from lies where the click was, however often it is
// started.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Translated_Location.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Demonstration_History.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

class Mouse_Mode_Journeys : public Program_Test {
protected:
    enum { File_Menu = 0, New_Entry = 0, Edit_Menu = 1, Undo_Entry = 0, Redo_Entry = 1 };

    int Left_Of_Rectangle() const { return int(Part_Of_Kind(Rectangle_Proto).Get(Ov_LEFT)); }
    // The drawing's rectangles, oldest first.
    std::vector<Ov_Object> Rectangles() const { return Parts_Of_Kind(Rectangle_Proto); }
    int Entries() const { return Ov_Value_List(editor.undo_handler.Get(Ov_COMMAND)).Length(); }

    // A rectangle at (120, 120), 60 by 40; the arrows dropped on its middle one after the
    // other; Do Something!, the rectangle dragged 60 pixels right, Done; the rectangle dragged
    // back. Select mode all along.
    void Teach_A_Move_To_The_Rectangle(const std::vector<const char*>& arrows)
    {
        program.Choose("Rect");
        program.Drag({120, 120}, {180, 160});
        ASSERT_EQ(Left_Of_Rectangle(), 120);
        for (const char* arrow : arrows) {
            program.Choose(arrow);
            program.Click(program.In_Window({150, 140}));
        }
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Drag({130, 130}, {190, 130});
        ASSERT_EQ(Left_Of_Rectangle(), 180);
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        program.Drag({190, 130}, {130, 130});
        ASSERT_EQ(Left_Of_Rectangle(), 120);
    }

    // Where the arrow lies, in the drawing area.
    POINT In_Drawing_Area(const Ov_Object& arrow) const
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(arrow.Get_Owner(), int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP)),
                                             editor.drawing_area, x, y));
        return {x, y};
    }
    // Where the mouse-position descriptions find the arrow, in the drawing area.
    POINT Described_Place(const Ov_Object& arrow) const
    {
        Ov_Inter_Location location = Get_Translated_Location(arrow);
        location.Translate_To(editor.drawing_area);
        int x = 0, y = 0, unused_width = 0, unused_height = 0;
        location.Get_Points(x, y, unused_width, unused_height);
        return {x, y};
    }
};

bool Same(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// In mouse mode a gesture on the rectangle runs the learnt move, and Edit > Undo and Edit >
// Redo take it back and make it again, whichever mouse event was taught.
TEST_F(Mouse_Mode_Journeys, WhatAGestureRanIsUndoneAndRedoneFromTheEditMenu)
{
    struct Case {
        const char* taught;
        std::vector<const char*> arrows;
        bool moves;  // the gesture moves with the button down
    };
    const Case cases[] = {
        {"Down, a press and release in place", {"Down"}, false},
        {"Down, a press, a move and a release", {"Down"}, true},
        {"Click, a click", {"Click"}, false},
        {"Up, a press and release in place", {"Up"}, false},
        {"Drag after Down, a press, a move and a release", {"Down", "Drag"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taught);
        Choose(File_Menu, New_Entry);
        program.Click_Mode(false);
        Teach_A_Move_To_The_Rectangle(c.arrows);

        program.Click_Mode(true);
        const int entries = Entries();
        const POINT release = c.moves ? POINT{170, 150} : POINT{150, 140};
        program.Press(program.In_Window({150, 140}));
        if (c.moves)
            program.Move(program.In_Window(release));
        program.Release(program.In_Window(release));
        const int moved = Left_Of_Rectangle();
        EXPECT_NE(moved, 120);
        EXPECT_EQ(Entries(), entries + 1);

        Choose(Edit_Menu, Undo_Entry);
        EXPECT_EQ(Left_Of_Rectangle(), 120);
        Choose(Edit_Menu, Redo_Entry);
        EXPECT_EQ(Left_Of_Rectangle(), moved);
    }
}

// A press that ran the Down behaviour, then Control-g with the button still down: the gesture
// is given up, so what it ran is taken back and nothing is left in the history to undo.
TEST_F(Mouse_Mode_Journeys, AGestureGivenUpHalfwayTakesBackWhatItRan)
{
    Teach_A_Move_To_The_Rectangle({"Down"});
    program.Click_Mode(true);
    const int entries = Entries();
    program.Press(program.In_Window({150, 140}));
    ASSERT_EQ(Left_Of_Rectangle(), 180) << "the Down behaviour runs at the press";
    Control_Key('G');
    program.Release(program.In_Window({150, 140}));
    EXPECT_EQ(Left_Of_Rectangle(), 120);
    EXPECT_EQ(Entries(), entries);
}

// In run mode a press and release in place, or a press dragged straight across, runs the Up
// behaviour as mouse mode does.
TEST_F(Mouse_Mode_Journeys, RunModeRunsAnUpBehaviourOnAPressAndReleaseInPlace)
{
    Teach_A_Move_To_The_Rectangle({"Up"});
    Choose(View_Menu, Hide_Windows);
    ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
    const Spot middle = Middle_Of(Part_Of_Kind(Rectangle_Proto));
    Press_At(middle);
    Release_At(middle);
    EXPECT_EQ(Left_Of_Rectangle(), 180) << "in place";
    const Spot across = Middle_Of(Part_Of_Kind(Rectangle_Proto));
    Press_At(across);
    Move_To({across.window, {across.at.x + 20, across.at.y}});
    Release_At({across.window, {across.at.x + 20, across.at.y}});
    EXPECT_EQ(Left_Of_Rectangle(), 240) << "straight across";
    Winapi_User_Close(Handle(Run_Frame_Window));
    Settle();
}

// A click on one rectangle demonstrated as drawing another: Done learns the creation without an
// error line, a click in mouse mode then draws the rectangle again, and Edit > Undo takes it
// away and Edit > Redo brings it back.
TEST_F(Mouse_Mode_Journeys, ALearntCreationDrawsTheRectangleAndIsUndoneFromTheEditMenu)
{
    ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Rectangle_Drawn_On_Click());
    ASSERT_EQ(Rectangles().size(), 2u);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(program.Click_Button("Done"));
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(program.Dialog(), 0);
    EXPECT_THAT(printed, testing::HasSubstr("Completed Behavior Creation"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("** Error **")));

    program.Click_Mode(true);
    program.Click(program.In_Window({150, 140}));
    const std::vector<Ov_Object> drawn = Rectangles();
    ASSERT_EQ(drawn.size(), 3u);
    const Ov_Object& made = drawn.back();
    EXPECT_EQ((std::vector<int>{int(made.Get(Ov_LEFT)), int(made.Get(Ov_TOP)), int(made.Get(Ov_WIDTH)),
                                int(made.Get(Ov_HEIGHT))}),
              (std::vector<int>{240, 200, 60, 60}))
        << "where the demonstration drew it";
    Choose(Edit_Menu, Undo_Entry);
    EXPECT_EQ(Rectangles().size(), 2u);
    Choose(Edit_Menu, Redo_Entry);
    EXPECT_EQ(Rectangles().size(), 3u);
}

// In mouse mode a click on a ball without behaviour, Do Something!, Cancel, Do Something!
// again, and once more: each time the Click arrow lies where the click was, and the
// mouse-position descriptions of the demonstration find it there.
TEST_F(Mouse_Mode_Journeys, TheClickArrowLiesWhereTheClickWasHoweverOftenTheDemonstrationStarts)
{
    program.Choose("Circle");
    program.Drag({250, 120}, {290, 160});
    program.Click_Mode(true);
    const POINT click{262, 133};
    program.Click(program.In_Window(click));
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        Ov_Object arrow = editor.arrow_group.Get_Object(LAST_ARROW);
        ASSERT_TRUE(arrow.Is_Valid());
        EXPECT_TRUE(Same(In_Drawing_Area(arrow), click));
        Ov_Object event = latest_event(editor.undo_handler);
        ASSERT_TRUE(event.Get_Object(LAST_ARROW) == arrow);
        EXPECT_TRUE(Same(Described_Place(arrow), click));
        ASSERT_TRUE(program.Click_Button("Cancel"));
        ASSERT_EQ(program.Dialog(), 0);
    }
}

}  // namespace
