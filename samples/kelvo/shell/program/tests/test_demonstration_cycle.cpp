// The demonstrate-and-learn cycle in the whole program as it starts, driven by injected input
// only: draw a ball with the palette's circle, drop a click arrow on it, demonstrate a move
// with "Do Something!" and "Done", run the learnt behaviour by clicking the ball in mouse mode,
// then stop it where it must not move and answer the question until a decision is learnt:
// from then on a click leaves the ball where it was stopped and still moves it elsewhere.
// Points are the drawing area's. The same script runs on a display under a virtual X server
// (ctest's kelvo_demonstration_cycle_under_xvfb), where the main window must show the reviewed
// picture right after the demonstrated move.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Behaviour_Steps.h"
#include "Editor_Program_Harness.h"
#include "Window_Picture.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Node.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Behavior_Display.h"
#include "events/Object_Map.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_editor::Editor_Program_Harness;

class Demonstration_Cycle_Test : public ::testing::Test {
protected:
    // The newest part of the drawing area.
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    POINT At(const Ov_Object& object) const { return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP))}; }
    static void Expect_At(const Ov_Object& object, POINT expected)
    {
        EXPECT_EQ(int(object.Get(Ov_LEFT)), expected.x);
        EXPECT_EQ(int(object.Get(Ov_TOP)), expected.y);
    }

    // What the main window shows, the whole of its client area.
    ov_test::Picture Shown() const
    {
        return ov_test::Window_Picture(editor.Handle(), int(editor.window.Get(Ov_WIDTH)),
                                       int(editor.window.Get(Ov_HEIGHT)));
    }

    // The middle of the object, in the window.
    POINT Centre(const Ov_Object& object) const { return editor.Centre_Of(object); }
    bool Marked(const Ov_Object& object) const { return steps.Marked(object); }
    // The first instance of the prototype in the value, lists and slots of descriptions
    // (DESCRIPTION_SLOTS) looked into.
    static Ov_Object Find_Instance(const Ov_Value& value, const Ov_Object& prototype, int depth = 0)
    {
        if (depth > 20)
            return Ov_Object();
        if (Ov_Value_List::Holds_Type(value)) {
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next()) {
                Ov_Object found = Find_Instance(list.Get(), prototype, depth + 1);
                if (found.Is_Valid())
                    return found;
            }
            return Ov_Object();
        }
        if (!Ov_Object::Holds_Type(value))
            return Ov_Object();
        Ov_Object object(value);
        if (!object.Is_Valid())
            return Ov_Object();
        if (object.Is_Instance_Of(prototype))
            return object;
        const Ov_Value& slots = object.Get_Without_Error(DESCRIPTION_SLOTS);
        if (!Ov_Value_List::Holds_Type(slots))
            return Ov_Object();
        Ov_Value_List keys(slots);
        for (keys.Start(); !keys.Past_Last(); keys.Next()) {
            Ov_Object found = Find_Instance(object.Get_Without_Error(Ov_Slot_Key{std::uint16_t(int(keys.Get()))}),
                                            prototype, depth + 1);
            if (found.Is_Valid())
                return found;
        }
        return Ov_Object();
    }
    // The texts of the rows of a behaviour's tree.
    static void Texts_In(const Ov_Value& value, std::vector<std::string>& texts)
    {
        if (Ov_Value_List::Holds_Type(value)) {
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next())
                Texts_In(list.Get(), texts);
            return;
        }
        texts.push_back(value.As_Text());
    }

    Editor_Program_Harness editor;
    program_test::Behaviour_Steps steps{editor};
};

TEST_F(Demonstration_Cycle_Test, DrawDropAnArrowDemonstrateAndRun)
{
    // a. A ball, and a click arrow dropped on it.
    ASSERT_EQ(int(editor.view.Get(Ov_WIDTH)), 300);
    ASSERT_EQ(int(editor.view.Get(Ov_HEIGHT)), 350);
    editor.Choose("Circle");
    editor.Drag({120, 120}, {160, 160});
    Ov_Object ball = Newest_Drawn();
    ASSERT_TRUE(ball.Is_Instance_Of(Arc_Proto));
    Expect_At(ball, {120, 120});
    EXPECT_EQ(int(ball.Get(Ov_WIDTH)), 40);
    EXPECT_EQ(int(ball.Get(Ov_HEIGHT)), 40);

    editor.Choose("Click");
    editor.Click(editor.In_Window({140, 140}));
    Ov_Object arrow = editor.arrow_group.Get_Object(LAST_ARROW);
    ASSERT_TRUE(arrow.Is_Valid());
    EXPECT_EQ(arrow.Get_Owner(), editor.arrow_group);
    Ov_Object click_event = editor.Drop_Command().Get_Object(CLICK_EVENT);
    EXPECT_EQ(editor.Drop_Command().Get_Object(Ov_IMPLEMENTATION_PARENT), click_event);
    EXPECT_EQ(click_event.Get_Object(Ov_OBJECT_MODIFIED), arrow);
    EXPECT_EQ(editor.tool_palette.Get(Ov_VALUE), editor.tool_palette.Get(DEFAULT_VALUE));

    // b. Demonstrate: the ball moves 60 to the right.
    ASSERT_TRUE(editor.Click_Button("Do Something!"));
    ASSERT_EQ(editor.Dialog(), 1);
    // Away from the arrow, which lies over the ball's middle.
    editor.Click(editor.In_Window({130, 130}));
    editor.Drag({130, 130}, {190, 130});
    Expect_At(ball, {180, 120});
    if (Winapi_Display_Present())
        EXPECT_REFERENCE_PICTURE(Shown(), std::filesystem::path(KELVO_PROGRAM_TEST_DATA) / "demonstrated_move.bmp");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(editor.Click_Button("Done"));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(editor.Dialog(), 0);
    EXPECT_THAT(printed, testing::ContainsRegex("Started Behavior Creation(.|\n)*Completed Behavior Creation"));
    EXPECT_TRUE(click_event.Get_Object(ACTIONS).Is_Valid());

    // c. Back at the start, a click on the ball in mouse mode moves it.
    editor.Click(editor.In_Window({190, 130}));
    editor.Drag({190, 130}, {130, 130});
    Expect_At(ball, {120, 120});
    editor.Click_Mode(true);
    editor.Click(editor.In_Window({140, 140}));
    Expect_At(ball, {180, 120});

    // d. At (300, 120) the click must not move it: stop it there and answer the question.
    editor.Click_Mode(false);
    editor.Click(editor.In_Window({190, 130}));
    editor.Drag({190, 130}, {310, 130});
    Expect_At(ball, {300, 120});
    editor.Click_Mode(true);
    editor.Click(editor.In_Window({310, 130}));
    ASSERT_TRUE(editor.Click_Button("Stop That!"));
    EXPECT_EQ(editor.Dialog(), 3);
    editor.Click(Centre(ball));
    ASSERT_TRUE(editor.Click_Button("Stop"));
    EXPECT_EQ(editor.Dialog(), 2);
    Expect_At(ball, {300, 120});
    ASSERT_TRUE(editor.Click_Button("Done"));
    for (int round = 0; round < 5 && editor.Dialog() == 4; ++round) {
        // Clear of the click arrow, which lies over the ball's middle.
        if (!Marked(ball))
            editor.Right_Click(editor.In_Window({335, 140}));
        ASSERT_TRUE(Marked(ball));
        ASSERT_TRUE(editor.Click_Button("Learn"));
    }
    ASSERT_EQ(editor.Dialog(), 0) << "dialog " << editor.Dialog() << ": "
                                  << editor.behaviour_control.Get(DIALOG_TEXT).As_Text();

    // e. A decision learnt from both examples, shown in the behaviour's tree.
    const Ov_Value behaviour = click_event.Get_Object(ACTIONS).Get(ACTIONS);
    Ov_Object choice = Find_Instance(behaviour, Choice_Command);
    ASSERT_TRUE(choice.Is_Valid());
    EXPECT_TRUE(Node::Holds_Type(choice.Get(DECISION_TREE)));
    const Examples examples(choice.Get(EXAMPLES));
    EXPECT_TRUE(examples.Has_Branch(0));
    EXPECT_TRUE(examples.Has_Branch(1));
    Object_List_Map memo(53);
    Ov_Value_List rows = Ov_Value_List::New_Empty_List();
    print_behavior_value(memo, behaviour, rows);
    std::vector<std::string> texts;
    Texts_In(Ov_Value(rows.To_Wrapper()), texts);
    EXPECT_THAT(texts, testing::Contains("DECISION_TREE"));
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr("Node")));

    // Where it was stopped a click leaves it; back at the start a click still moves it.
    editor.Click_Mode(true);
    editor.Click(editor.In_Window({310, 130}));
    Expect_At(ball, {300, 120});
    editor.Click_Mode(false);
    editor.Click(editor.In_Window({310, 130}));
    editor.Drag({310, 130}, {130, 130});
    Expect_At(ball, {120, 120});
    editor.Click_Mode(true);
    editor.Click(editor.In_Window({130, 130}));
    Expect_At(ball, {180, 120});
}

}  // namespace
