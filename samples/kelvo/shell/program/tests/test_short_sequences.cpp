// Short sequences of a user's steps through the whole program that once ended it, each
// shortened from a random user's run (test_random_user.cpp) and written out as the user
// takes them. Points are the drawing area's.

#include <gtest/gtest.h>

#include "Program_Test.h"

using namespace program_test;

namespace {

class Short_Sequence : public Program_Test {
protected:
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    int Selected() const { return Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(); }
    // A rectangle drawn with the Rect tool, then the Arrow tool taken again.
    Ov_Object Draw_Rectangle(POINT from, POINT to)
    {
        program.Choose("Rect");
        program.Drag(from, to);
        program.Choose("Arrow");
        return Newest_Drawn();
    }
};

// Right after Done, the demonstration is the latest thing that happened; it holds the user's
// own steps beside the actions, and Stop That! on an object it made stops none of those steps.
TEST_F(Short_Sequence, StopThatRightAfterDoneOnAnObjectTheDemonstrationMadeKeepsIt)
{
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    const Ov_Object drawn = Draw_Rectangle({100, 100}, {160, 140});
    ASSERT_TRUE(program.Click_Button("Done"));
    program.Click(program.Centre_Of(drawn));
    ASSERT_EQ(Selected(), 1);

    ASSERT_TRUE(program.Click_Button("Stop That!"));
    EXPECT_EQ(program.Dialog(), 2);
    EXPECT_TRUE(drawn.Get_Owner() == editor.drawing_area);
    ASSERT_TRUE(program.Click_Button("Stop"));
    EXPECT_EQ(program.Dialog(), 2);
    EXPECT_TRUE(drawn.Get_Owner() == editor.drawing_area);
}

}  // namespace
