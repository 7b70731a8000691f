// Revising a behaviour in the whole program as it starts, driven by injected input only: a
// ball with a click arrow whose behaviour moves a box; the click is run, "Stop That!" puts the
// box back, a second demonstration moves it elsewhere, and Done either learns a behaviour
// that still moves the box from wherever it stands or asks its question, which the user
// answers. Points are the drawing area's.

#include <gtest/gtest.h>

#include <string>

#include "Behaviour_Steps.h"
#include "Editor_Program_Harness.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_editor::Editor_Program_Harness;

class Revision_Journey : public ::testing::Test {
protected:
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    int Box_Left() const { return int(box.Get(Ov_LEFT)); }

    // A ball with a click arrow at (120, 220) and a box of the width at (100, 120).
    void Draw(int box_width)
    {
        editor.Choose("Circle");
        editor.Drag({120, 220}, {160, 260});
        ball = Newest_Drawn();
        editor.Choose("Rect");
        editor.Drag({100, 120}, {100 + box_width, 160});
        box = Newest_Drawn();
        editor.Choose("Click");
        editor.Click(editor.In_Window(ball_centre));
    }
    // In select mode: the box dragged by its left part to that left side.
    void Put_Box_At(int left) { ASSERT_TRUE(steps.Put_At(box, left, {15, 15})); }
    // Where a click on the ball in mouse mode leaves the box.
    int Box_After_Click()
    {
        steps.Click_On(ball, {20, 20});
        return Box_Left();
    }
    // The behaviour shown: the box moved by dx, Done.
    void Demonstrate(int dx)
    {
        ASSERT_TRUE(editor.Click_Button("Do Something!"));
        Put_Box_At(Box_Left() + dx);
    }
    // The click run with the box at 100, stopped on the box, which goes back; then the
    // second demonstration moves it by dx, and Done.
    void Correct(int dx)
    {
        Put_Box_At(100);
        EXPECT_NE(Box_After_Click(), 100);
        ASSERT_TRUE(editor.Click_Button("Stop That!"));
        ASSERT_EQ(editor.Dialog(), 3);
        editor.Click_Mode(false);
        editor.Click(editor.In_Window({Box_Left() + 15, 135}));
        ASSERT_TRUE(editor.Click_Button("Stop"));
        ASSERT_EQ(editor.Dialog(), 2);
        ASSERT_EQ(Box_Left(), 100);
        Put_Box_At(100 + dx);
        ASSERT_TRUE(editor.Click_Button("Done"));
    }

    Editor_Program_Harness editor;
    program_test::Behaviour_Steps steps{editor};
    const POINT ball_centre{140, 240};
    Ov_Object ball, box;
};

// A user's box is often as wide as the step it is moved by: the box then lands right beside
// the place it was put back to, which the revision offered as its new guide while keeping the
// old place's pairs, so the box was told to stay where it stood.
TEST_F(Revision_Journey, AMoveShownAfterStopThatStillMovesTheBoxFromWhereverItStands)
{
    Draw(100);
    Demonstrate(60);
    ASSERT_TRUE(editor.Click_Button("Done"));
    ASSERT_EQ(editor.Dialog(), 0);

    Correct(100);
    const int dialog = editor.Dialog();
    if (dialog != 0) {
        EXPECT_TRUE(dialog == Question_Dialog || (dialog >= 6 && dialog <= 10)) << dialog;
        return;
    }
    for (int left : {40, 150}) {
        Put_Box_At(left);
        EXPECT_EQ(Box_After_Click(), left + 100) << "from " << left;
    }
}

// The answers to the question after a second demonstration that contradicts the first:
// which highlighted object, or none, and where the click then puts the box from elsewhere.
struct Answer {
    const char* button;
    bool highlight_ball;
    int box_after;
};

class Answered_Question : public Revision_Journey, public ::testing::WithParamInterface<Answer> {};

TEST_P(Answered_Question, EndsInABehaviourThatPutsTheBoxWhereTheAnswerSays)
{
    const Answer answer = GetParam();
    Draw(40);
    Demonstrate(60);
    ASSERT_TRUE(editor.Click_Button("Done"));
    ASSERT_EQ(Box_Left(), 160);

    Correct(100);
    ASSERT_EQ(editor.Dialog(), Question_Dialog);
    EXPECT_NE(std::string(editor.behaviour_control.Get(DIALOG_TEXT).As_Text()).find("position"), std::string::npos);
    if (answer.highlight_ball)
        editor.Right_Click(editor.In_Window({126, 240}));
    ASSERT_TRUE(editor.Click_Button(answer.button));
    ASSERT_EQ(editor.Dialog(), 0) << editor.behaviour_control.Get(DIALOG_TEXT).As_Text();

    for (int left : {100, 40}) {
        Put_Box_At(left);
        EXPECT_EQ(Box_After_Click(), answer.box_after) << "from " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(LearnReplaceWrong, Answered_Question,
                         ::testing::Values(Answer{"Learn", true, 200}, Answer{"Replace", false, 200},
                                           Answer{"Wrong", false, 160}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.button); });

// Learn without a highlighted object says so (dialog 8) and OK brings the question back.
TEST_F(Revision_Journey, LearnWithNothingHighlightedSaysSoAndOkAsksAgain)
{
    Draw(40);
    Demonstrate(60);
    ASSERT_TRUE(editor.Click_Button("Done"));
    Correct(100);
    ASSERT_EQ(editor.Dialog(), Question_Dialog);
    ASSERT_TRUE(editor.Click_Button("Learn"));
    EXPECT_EQ(editor.Dialog(), 8);
    ASSERT_TRUE(editor.Click_Button("OK"));
    EXPECT_EQ(editor.Dialog(), Question_Dialog);
}

// Two demonstrations at different places: a white ball moved on a click at one place, and,
// made red, stopped at another. What tells the two apart is the colour, which the learnt
// behaviour tests, not the place it was stopped at: a red ball stays wherever it is, a
// white one moves from the place the red one stayed at.
class Place_And_Colour : public ::testing::Test {
protected:
    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    int Left() const { return int(ball.Get(Ov_LEFT)); }
    void Put_At(int left) { ASSERT_TRUE(steps.Put_At(ball, left, {10, 10})); }
    // A click near the ball's top left, so that the click arrow it leaves is clear of the
    // ball's right side, where the ball is marked.
    int Left_After_Click()
    {
        steps.Click_On(ball, {10, 10});
        return Left();
    }
    // As the colour dialog gives the selected object a colour.
    void Colour(const Ov_Style& style) { ball.Set(Ov_FILL_STYLE, Ov_Value(style.To_Wrapper())); }
    Editor_Program_Harness editor;
    program_test::Behaviour_Steps steps{editor};
    Ov_Object ball;
};

TEST_F(Place_And_Colour, WhatTellsTwoDemonstrationsApartIsTestedWhereverTheBallIs)
{
    editor.Choose("Circle");
    editor.Drag({120, 120}, {160, 160});
    ball = Newest_Drawn();
    editor.Choose("Click");
    editor.Click(editor.In_Window({140, 140}));
    ASSERT_TRUE(editor.Click_Button("Do Something!"));
    editor.Click(editor.In_Window({130, 130}));
    editor.Drag({130, 130}, {190, 130});
    ASSERT_TRUE(editor.Click_Button("Done"));
    ASSERT_EQ(editor.Dialog(), 0);

    Colour(Ov_Red);
    Put_At(300);
    ASSERT_NE(Left_After_Click(), 300);
    ASSERT_TRUE(editor.Click_Button("Stop That!"));
    editor.Click(editor.Centre_Of(ball));
    ASSERT_TRUE(editor.Click_Button("Stop"));
    ASSERT_EQ(Left(), 300);
    ASSERT_TRUE(editor.Click_Button("Done"));
    for (int round = 0; round < 5 && editor.Dialog() == Question_Dialog; ++round) {
        if (!steps.Marked(ball))
            editor.Right_Click(editor.In_Window({335, 140}));
        ASSERT_TRUE(steps.Marked(ball));
        ASSERT_TRUE(editor.Click_Button("Learn"));
    }
    ASSERT_EQ(editor.Dialog(), 0) << editor.behaviour_control.Get(DIALOG_TEXT).As_Text();

    Put_At(40);
    EXPECT_EQ(Left_After_Click(), 40) << "a red ball at a third place";
    Colour(Ov_White);
    Put_At(300);
    EXPECT_EQ(Left_After_Click(), 180) << "a white ball where the red one was stopped";
}

}  // namespace
