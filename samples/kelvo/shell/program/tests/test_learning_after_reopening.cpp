// A behaviour learns the same after its game is saved and opened again: two journeys through
// the whole program, each run twice in the same program, once straight on and once with File
// > Save As, File > New and File > Open between the first demonstration and the correction
// that follows it. Both runs must ask the same question and end in the same behaviour.
//   - a click on a ball moves a box 60 to the right; the correction stops it and moves the
//     box by 100 instead, which asks where the box goes, answered with Learn and the ball
//     highlighted;
//   - a click on a ball moves the ball itself 60 to the right; the correction stops it at
//     another place, answered with Learn and the ball highlighted until a decision is learnt
//     (the decision's first example is judged in the situation the behaviour was first
//     demonstrated in, which the document keeps).
// Points are the drawing area's.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "events/Event_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

namespace {

// What a journey showed the user after its correction.
struct Outcome {
    int dialog_after_done = -1;
    std::string question;
    int dialog_after_answers = -1;
    int left_after_first_click = -1;
    int left_after_second_click = -1;
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << "dialog " << outcome.dialog_after_done << " '" << outcome.question << "', then dialog "
               << outcome.dialog_after_answers << ", clicks leave " << outcome.left_after_first_click << " and "
               << outcome.left_after_second_click;
}

class Learning_After_Reopening : public Program_Test_In_Folder {
protected:
    Learning_After_Reopening() : Program_Test_In_Folder("kelvo-reopening-") {}

    // The game saved, a new one begun and the saved one opened; ball and box found again.
    void Save_And_Reopen()
    {
        File(Save_As, "game.kvo");
        const std::string text = File_Text("game.kvo");
        EXPECT_NE(text.find("SITUATED_BEHAVIOR"), std::string::npos) << "the first situation is kept";
        Choose(0, New);
        File(Open, "game.kvo");
        ball = Part_Of_Kind(Arc_Proto);
        box = Part_Of_Kind(Rectangle_Proto);
        ASSERT_TRUE(ball.Is_Valid());
    }
    // A ball at (120, 220), or at (120, 120) without a box, with a click arrow; a box of 40
    // by 40 at (100, 120) when asked for.
    void Draw(bool with_box)
    {
        program.Choose("Circle");
        program.Drag({120, with_box ? 220 : 120}, {160, with_box ? 260 : 160});
        ball = Part_Of_Kind(Arc_Proto);
        if (with_box) {
            program.Choose("Rect");
            program.Drag({100, 120}, {140, 160});
            box = Part_Of_Kind(Rectangle_Proto);
        }
        program.Choose("Click");
        program.Click(program.In_Window({int(ball.Get(Ov_LEFT)) + 20, int(ball.Get(Ov_TOP)) + 20}));
    }
    // Done, then Learn with the ball highlighted for as long as a question is asked.
    void Done_And_Learn(Outcome& outcome, POINT ball_mark)
    {
        ASSERT_TRUE(program.Click_Button("Done"));
        outcome.dialog_after_done = program.Dialog();
        outcome.question = editor.behavior_control.Get(DIALOG_TEXT).As_Text();
        for (int round = 0; round < 5 && program.Dialog() == Question_Dialog; ++round) {
            if (!steps.Marked(ball))
                program.Right_Click(program.In_Window(ball_mark));
            ASSERT_TRUE(steps.Marked(ball));
            ASSERT_TRUE(program.Click_Button("Learn"));
        }
        outcome.dialog_after_answers = program.Dialog();
    }

public:
    Outcome Box_Journey(bool reopen)
    {
        Outcome outcome;
        Draw(true);
        EXPECT_TRUE(program.Click_Button("Do Something!"));
        EXPECT_TRUE(steps.Put_At(box, 160, {15, 15}));
        EXPECT_TRUE(program.Click_Button("Done"));
        if (reopen)
            Save_And_Reopen();

        EXPECT_TRUE(steps.Put_At(box, 100, {15, 15}));
        steps.Click_On(ball, {20, 20});
        EXPECT_NE(Behaviour_Steps::Left(box), 100);
        EXPECT_TRUE(program.Click_Button("Stop That!"));
        program.Click_Mode(false);
        program.Click(program.In_Window({Behaviour_Steps::Left(box) + 15, 135}));
        EXPECT_TRUE(program.Click_Button("Stop"));
        EXPECT_TRUE(steps.Put_At(box, 200, {15, 15}));
        Done_And_Learn(outcome, {126, 240});

        EXPECT_TRUE(steps.Put_At(box, 100, {15, 15}));
        steps.Click_On(ball, {20, 20});
        outcome.left_after_first_click = Behaviour_Steps::Left(box);
        EXPECT_TRUE(steps.Put_At(box, 40, {15, 15}));
        steps.Click_On(ball, {20, 20});
        outcome.left_after_second_click = Behaviour_Steps::Left(box);
        return outcome;
    }

    Outcome Stopped_Ball_Journey(bool reopen)
    {
        Outcome outcome;
        Draw(false);
        EXPECT_TRUE(program.Click_Button("Do Something!"));
        EXPECT_TRUE(steps.Put_At(ball, 180, {10, 10}));
        EXPECT_TRUE(program.Click_Button("Done"));
        if (reopen)
            Save_And_Reopen();

        EXPECT_TRUE(steps.Put_At(ball, 300, {10, 10}));
        steps.Click_On(ball, {10, 10});
        EXPECT_NE(Behaviour_Steps::Left(ball), 300);
        EXPECT_TRUE(program.Click_Button("Stop That!"));
        program.Click(program.Centre_Of(ball));
        EXPECT_TRUE(program.Click_Button("Stop"));
        EXPECT_EQ(Behaviour_Steps::Left(ball), 300);
        // Clear of the click arrow, which lies over the ball's middle.
        Done_And_Learn(outcome, {335, 140});

        steps.Click_On(ball, {10, 10});
        outcome.left_after_first_click = Behaviour_Steps::Left(ball);
        EXPECT_TRUE(steps.Put_At(ball, 120, {10, 10}));
        steps.Click_On(ball, {10, 10});
        outcome.left_after_second_click = Behaviour_Steps::Left(ball);
        return outcome;
    }

protected:
    // The journey straight on, then, in a new game, with the save and reopening (the
    // expected outcome's question is the one the first run asked).
    void Expect_The_Same_With_A_Reopening(Outcome (Learning_After_Reopening::*journey)(bool), const Outcome& expected)
    {
        const Outcome straight = (this->*journey)(false);
        EXPECT_FALSE(straight.question.empty());
        Outcome wanted = expected;
        wanted.question = straight.question;
        EXPECT_EQ(straight, wanted);
        Choose(0, New);
        EXPECT_EQ((this->*journey)(true), straight);
    }

    Behaviour_Steps steps{program};
    Ov_Object ball, box;
};

TEST_F(Learning_After_Reopening, TheBoxMovedElsewhereAsksAndLearnsTheSame)
{
    Outcome expected;
    expected.dialog_after_done = Question_Dialog;
    expected.dialog_after_answers = 0;
    expected.left_after_first_click = 200;
    expected.left_after_second_click = 200;
    Expect_The_Same_With_A_Reopening(&Learning_After_Reopening::Box_Journey, expected);
}

TEST_F(Learning_After_Reopening, TheBallStoppedElsewhereAsksAndLearnsTheSame)
{
    Outcome expected;
    expected.dialog_after_done = Question_Dialog;
    expected.dialog_after_answers = 0;
    expected.left_after_first_click = 300;
    expected.left_after_second_click = 180;
    Expect_The_Same_With_A_Reopening(&Learning_After_Reopening::Stopped_Ball_Journey, expected);
}

}  // namespace
