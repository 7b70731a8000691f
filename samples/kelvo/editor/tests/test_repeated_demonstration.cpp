// Demonstrating again in the same editor after a behaviour was learnt, through the window
// system with injected input only. Points are the drawing area's.

#include "Editor_Tools_Harness.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_editor::Editor_Tools_Harness;

class Repeated_Demonstration_Test : public ::testing::Test {
protected:
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    static void Expect_At(const Ov_Object& object, POINT expected)
    {
        EXPECT_EQ(int(object.Get(Ov_LEFT)), expected.x);
        EXPECT_EQ(int(object.Get(Ov_TOP)), expected.y);
    }
    Editor_Tools_Harness editor;
};

TEST_F(Repeated_Demonstration_Test, EachDemonstrationStartsRightAfterThePreviousDone)
{
    editor.Choose("Circle");
    editor.Drag({120, 120}, {160, 160});
    Ov_Object ball = Newest_Drawn();
    editor.Choose("Click");
    editor.Click(editor.In_Window({140, 140}));
    Ov_Object click_event = editor.Drop_Command().Get_Object(CLICK_EVENT);

    // Each time the click's behaviour is taken away and shown again, the ball moving on by
    // 60: the demonstration after a Done continues from that Done's recorded steps.
    for (int x : {120, 180, 240}) {
        click_event.Set(ACTIONS, Ov_Object());
        ASSERT_TRUE(editor.Click_Button("Do Something!"));
        ASSERT_EQ(editor.Dialog(), 1);
        editor.Click(editor.In_Window({x + 10, 130}));
        editor.Drag({x + 10, 130}, {x + 70, 130});
        Expect_At(ball, {x + 60, 120});
        testing::internal::CaptureStdout();
        ASSERT_TRUE(editor.Click_Button("Done"));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(editor.Dialog(), 0);
        EXPECT_TRUE(click_event.Get_Object(ACTIONS).Is_Valid());
    }
}

}  // namespace
