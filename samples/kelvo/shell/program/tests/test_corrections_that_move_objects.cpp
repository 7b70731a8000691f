// Short games a person builds in the whole program, each a click on one object that moves
// others, shown twice with different moves and answered by highlighting what tells the two
// apart. Each is learnt without a leaf given up (the learner's error line), and the game is
// saved with its behaviour and opened again. Points are given from the application window's
// top left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "objects/Ov_Lenient_Reads.h"
#include "descriptions/Question_Choice.h"

using namespace program_test;

namespace {

struct Shape {
    const char* tool;
    RECT box;  // from press to release
};
struct Move {
    int shape, dx, dy;
};
struct Short_Game {
    const char* name;
    std::vector<Shape> shapes;
    int clicked;                                // the shape the Click arrow is dropped on
    std::vector<std::vector<Move>> shown;       // one list of moves for each Do Something!
    std::vector<int> highlighted;               // what each question is answered with
};

std::ostream& operator<<(std::ostream& out, const Short_Game& game)
{
    return out << game.name;
}

class Correction_That_Moves : public Program_Test_In_Folder, public ::testing::WithParamInterface<Short_Game> {
protected:
    Correction_That_Moves() : Program_Test_In_Folder("kelvo-moves-") {}

    // The drawing's objects, without the ghosts of the last step.
    int Objects() const
    {
        int count = 0;
        for (const Ov_Value& part : Ov_Items_In(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS)))
            count += !has_actual_object(Ov_Object(part));
        return count;
    }
    // A point of the shape 6 in from its top left corner: clear of the arrow on its middle.
    POINT Grip(const Ov_Object& shape) const
    {
        if (shape.Is_Instance_Of(Ov_Line))
            return {(int(shape.Get(Ov_X1)) + int(shape.Get(Ov_X2))) / 2 + 6,
                    (int(shape.Get(Ov_Y1)) + int(shape.Get(Ov_Y2))) / 2};
        return {int(shape.Get(Ov_LEFT)) + 6, int(shape.Get(Ov_TOP)) + 6};
    }

    std::vector<Ov_Object> shapes;
};

TEST_P(Correction_That_Moves, IsLearntWithNoLeafGivenUpAndSavedAndOpenedAgain)
{
    const Short_Game& game = GetParam();
    for (const Shape& shape : game.shapes) {
        program.Choose(shape.tool);
        program.Drag(In_View(shape.box.left, shape.box.top), In_View(shape.box.right, shape.box.bottom));
        shapes.push_back(Newest_Drawn());
    }
    program.Choose("Click");
    program.Click(program.Centre_Of(shapes[game.clicked]));

    int questions = 0;
    testing::internal::CaptureStdout();
    for (const std::vector<Move>& moves : game.shown) {
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        for (const Move& move : moves) {
            const POINT from = Grip(shapes[move.shape]);
            program.Click(program.In_Window(from));
            program.Drag(from, {from.x + move.dx, from.y + move.dy});
        }
        ASSERT_TRUE(program.Click_Button("Done"));
        for (int round = 0; round < 5 && program.Dialog() == Question_Dialog; ++round, ++questions) {
            for (int shape : game.highlighted)
                program.Right_Click(program.In_Window(Grip(shapes[shape])));
            ASSERT_TRUE(program.Click_Button("Learn"));
        }
        ASSERT_EQ(program.Dialog(), 0);
    }
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_GT(questions, 0) << "the second demonstration asks";
    EXPECT_EQ(output.find("would not evaluate"), std::string::npos) << output;

    Alerts_Of_File_Commands alerts;
    const int objects = Objects();
    File(Save_As, "moves.kvo");
    EXPECT_NE(File_Text("moves.kvo").find("\nPMOVE_GROW\n"), std::string::npos) << "the behaviour is saved";
    Choose(0, New);
    File(Open, "moves.kvo");
    EXPECT_TRUE(alerts.texts.empty()) << alerts.texts.front();
    EXPECT_EQ(Objects(), objects);
}

const RECT A{40, 40, 100, 80}, H{100, 40, 160, 80}, C{40, 240, 100, 280};

INSTANTIATE_TEST_SUITE_P(
    ShortGames, Correction_That_Moves,
    ::testing::Values(
        Short_Game{"A_then_H_and_A", {{"Rect", A}, {"Rect", H}, {"Rect", C}}, 2,
                   {{{0, 0, 100}}, {{1, 0, 120}, {0, 0, 20}}}, {2}},
        Short_Game{"H_then_A_and_H", {{"Rect", A}, {"Rect", H}, {"Rect", C}}, 2,
                   {{{1, 0, 100}}, {{0, 0, 120}, {1, 0, 20}}}, {2}},
        Short_Game{"A_then_H_and_A_with_two_answers", {{"Rect", A}, {"Rect", H}, {"Rect", C}}, 2,
                   {{{0, 0, 100}}, {{1, 0, 120}, {0, 0, 20}}}, {2, 1}},
        Short_Game{"a_ball_then_A_and_the_ball", {{"Circle", {160, 40, 200, 80}}, {"Rect", A}, {"Rect", C}}, 2,
                   {{{0, 0, 100}}, {{1, 0, 120}, {0, 0, 20}}}, {2}},
        Short_Game{"the_ball_itself_then_the_ball_and_a_box", {{"Circle", {200, 100, 240, 140}}, {"Rect", C}}, 0,
                   {{{0, 100, 0}}, {{0, 0, 100}, {1, 40, 0}}}, {1}},
        Short_Game{"a_line_then_A_and_the_line", {{"Line", {160, 60, 260, 60}}, {"Rect", A}, {"Rect", C}}, 2,
                   {{{0, 0, 40}}, {{1, 0, 60}, {0, 20, 0}}}, {2}}),
    [](const ::testing::TestParamInfo<Short_Game>& info) { return std::string(info.param.name); });

}  // namespace
