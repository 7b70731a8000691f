// A game of a person's own, built in the whole program as a person builds it: a ball that a
// timer steps to the right, a wall it must stop at, and the corrections a person makes when
// the wall is moved. A demonstration shown after the behaviour stopped everywhere must be
// asked about, and the answer must make the ball move again. A bounce shown as a correction
// turns every step around; a ball that starts again at the wall is taught by two answers.
// Points are the drawing area's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

namespace {

class Ball_And_Wall : public Program_Test {
protected:
    Ball_And_Wall() : Program_Test(1280, 1024) {}

    static int Left(const Ov_Object& object) { return int(object.Get(Ov_LEFT)); }
    Ov_Object Step_Button() const { return timer.Get_Object(BUTTONS).Get_Object(BUTTONS); }

    // A ball 40 across at (160, 140), a wall 20 by 200 at (360, 120) and a timer at (180, 360),
    // with nothing selected.
    void Draw()
    {
        program.Choose("Circle");
        program.Drag({160, 140}, {200, 180});
        ball = Newest_Drawn();
        program.Choose("Rect");
        program.Drag({360, 120}, {380, 320});
        wall = Newest_Drawn();
        program.Choose("Timer Widget");
        program.Drag({180, 360}, {240, 420});
        timer = Newest_Drawn();
        ASSERT_TRUE(ball.Is_Instance_Of(Arc_Proto));
        ASSERT_TRUE(timer.Is_Instance_Of(Timer_Proto));
        ASSERT_EQ(Left(ball), 160);
        ASSERT_EQ(Left(wall), 360);
        Select_Nothing();
    }
    void Select_Nothing() const { program.Click(program.In_Window({560, 240})); }
    // In select mode, the ball or the wall dragged by a point near its left side.
    void Put_Ball_At(int left) { ASSERT_TRUE(steps.Put_At(ball, left, {8, 20})); }
    void Put_Wall_At(int left) { ASSERT_TRUE(steps.Put_At(wall, left, {10, 100})); }
    // A press on the timer's Step; where the tick leaves the ball.
    int Step()
    {
        Click(Step_Button());
        return Left(ball);
    }
    // Steps until the ball stands still (at most ten); where it stands.
    int Play()
    {
        for (int tick = 0; tick < 10; ++tick) {
            const int before = Left(ball);
            if (Step() == before)
                break;
        }
        return Left(ball);
    }
    // Nothing selected, a Step, Do Something!, the ball dragged 40 to the right, Done.
    void Teach_The_Step()
    {
        Select_Nothing();
        Step();
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        Put_Ball_At(Left(ball) + 40);
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    // The ball selected, Stop That!, Done.
    void Stop_The_Ball()
    {
        program.Click(program.In_Window(On_The_Ball()));
        ASSERT_TRUE(program.Click_Button("Stop That!"));
        ASSERT_EQ(program.Dialog(), 2);
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    // Learn with the points right-clicked first.
    void Answer(std::initializer_list<POINT> points)
    {
        for (POINT point : points)
            program.Right_Click(program.In_Window(point));
        ASSERT_TRUE(program.Click_Button("Learn"));
    }
    // Learn, once more while a question is left, with what the first answer highlighted.
    void Learn_Until_Answered()
    {
        for (int round = 0; round < 4 && program.Dialog() == Question_Dialog; ++round)
            ASSERT_TRUE(program.Click_Button("Learn"));
    }
    // The step taught, and stopped where it would take the ball into the wall: the answer
    // (the ball and the wall) makes the ball stop beside the wall at 320.
    void Teach_The_Stop_At_The_Wall()
    {
        Draw();
        Teach_The_Step();
        ASSERT_EQ(program.Dialog(), 0);
        ASSERT_EQ(Left(ball), 200);
        for (int tick = 0; tick < 4; ++tick)
            Step();
        ASSERT_EQ(Left(ball), 360) << "inside the wall";
        Stop_The_Ball();
        ASSERT_EQ(program.Dialog(), Question_Dialog);
        Answer({On_The_Ball(), {370, 300}});
        ASSERT_EQ(program.Dialog(), 0) << Question();
        Put_Ball_At(160);
        ASSERT_EQ(Play(), 320) << "stops before the wall";
    }
    // A point of the ball clear of the wall when the ball stands inside it.
    POINT On_The_Ball() const { return {Left(ball) + 30, 160}; }
    std::string Question() const { return editor.behavior_control.Get(DIALOG_TEXT).As_Text(); }

    Behaviour_Steps steps{program};
    Ov_Object ball, wall, timer;
};

// The behaviour stopped where the moved wall stands no longer moves the ball anywhere; the
// move shown again from the start contradicts that, so the program asks what tells the two
// apart, and the answer (the ball's old place and the wall) gives the move back.
TEST_F(Ball_And_Wall, AStepShownAgainAfterTheBallStoppedEverywhereIsAskedAboutAndLearnt)
{
    Teach_The_Stop_At_The_Wall();

    Put_Wall_At(280);
    Put_Ball_At(160);
    ASSERT_EQ(Play(), 320) << "passes the moved wall";
    Put_Ball_At(240);
    ASSERT_EQ(Step(), 280);
    Stop_The_Ball();
    ASSERT_EQ(program.Dialog(), 0) << "the learner settles it by itself";
    Put_Ball_At(160);
    ASSERT_EQ(Play(), 160) << "the stop now holds everywhere";

    // The move shown again from the start.
    testing::internal::CaptureStdout();
    Teach_The_Step();
    ASSERT_EQ(program.Dialog(), Question_Dialog) << "the demonstration is asked about";
    // The ball's ghost at 160 and the wall.
    Answer({{168, 160}, {290, 300}});
    for (int round = 0; round < 4 && program.Dialog() == Question_Dialog; ++round)
        Answer({On_The_Ball(), {290, 300}});
    const std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(program.Dialog(), 0) << Question();
    EXPECT_EQ(output.find("would not evaluate"), std::string::npos) << output;
    Put_Ball_At(160);
    EXPECT_EQ(Step(), 200) << "the taught move runs from the start";
}

// A bounce shown as a correction: stopped where it would enter the wall and moved 40 to the
// left instead. A change of where the step goes is described without a question, and the
// described move takes the old one's place in every situation: each step now goes left.
TEST_F(Ball_And_Wall, AStepShownTheOtherWayAtTheWallTurnsEveryStepAround)
{
    Draw();
    Teach_The_Step();
    for (int tick = 0; tick < 4; ++tick)
        Step();
    ASSERT_EQ(Left(ball), 360);
    program.Click(program.In_Window(On_The_Ball()));
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_EQ(Left(ball), 320);
    Put_Ball_At(280);
    ASSERT_TRUE(program.Click_Button("Done"));
    EXPECT_EQ(program.Dialog(), 0) << "nothing is asked";
    Put_Ball_At(160);
    EXPECT_EQ(Step(), 120) << "away from the wall too";
}

// What the learner can be taught instead of a bounce: the ball stops at the wall, and at the
// wall it starts again from where it was first put, each case taught by answering its
// question with the ball and the wall.
TEST_F(Ball_And_Wall, ABallStoppedAtTheWallIsTaughtToStartAgainFromTheLeft)
{
    Teach_The_Stop_At_The_Wall();
    ASSERT_EQ(Step(), 320);
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    Put_Ball_At(160);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), Question_Dialog) << "doing nothing changed to moving";
    Answer({On_The_Ball(), {370, 300}});
    Learn_Until_Answered();
    ASSERT_EQ(program.Dialog(), 0) << Question();
    Select_Nothing();
    std::vector<int> places;
    for (int tick = 0; tick < 6; ++tick)
        places.push_back(Step());
    EXPECT_EQ(places, (std::vector<int>{200, 240, 280, 320, 160, 200}));
}

}  // namespace
