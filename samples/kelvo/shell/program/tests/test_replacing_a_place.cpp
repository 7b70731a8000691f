// Replace, as a person answers it after showing an object moved to a place and then, in a
// second demonstration, to another place: the question says that Replace puts the new
// position in place of the original one. It must do so and move on, and the behaviour then
// puts the object where the second demonstration did. Points are the drawing area's.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"

using namespace program_test;

namespace {

struct Drawn_Box {
    int left, top, right, bottom;
};
// A shape (its rank among the drawn ones) dragged by (dx, dy) in select mode.
struct Drawn_Move {
    int shape, dx, dy;
};
struct Place_Game {
    const char* name;
    std::vector<Drawn_Box> shapes;  // the first is the one watched; the Click arrow is on the last
    std::vector<Drawn_Move> first, second;
    bool run_between;  // the click run in mouse mode between the two demonstrations
    POINT after;       // where a click puts the first shape after Replace, from left 400
};

void PrintTo(const Place_Game& game, std::ostream* out)
{
    *out << game.name;
}

class Replacing_A_Place : public Program_Test, public ::testing::WithParamInterface<Place_Game> {
protected:
    // Picked near its top left, clear of the handles of a selected shape.
    static POINT Grip(const Ov_Object& shape)
    {
        return {Behaviour_Steps::Left(shape) + 20, Behaviour_Steps::Top(shape) + 10};
    }
    void Demonstrate(const std::vector<Drawn_Move>& moves)
    {
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Click_Mode(false);
        for (const Drawn_Move& move : moves) {
            const POINT from = Grip(shapes[move.shape]);
            program.Click(program.In_Window(from));
            program.Drag(from, {from.x + move.dx, from.y + move.dy});
        }
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    void Click_The_Arrowed_Shape() const { steps.Click_On(shapes.back(), {20, 10}); }
    // What the question asks, and about which objects.
    std::string Question() const
    {
        std::string question;
        for (Ov_Slot_Key key : {DIALOG_TEXT, PRIMARY_OBJECTS, SECONDARY_OBJECTS, NOTICED_OBJECTS})
            question += std::string(program.behaviour_control.Get(key).As_Text()) + "\n";
        return question;
    }

    std::vector<Ov_Object> shapes;
    Behaviour_Steps steps{program};
};

TEST_P(Replacing_A_Place, ReplacePutsTheNewPlaceInTheOldOnesAndMovesOn)
{
    const Place_Game& game = GetParam();
    for (const Drawn_Box& box : game.shapes) {
        program.Choose("Rect");
        program.Drag({box.left, box.top}, {box.right, box.bottom});
        shapes.push_back(Newest_Drawn());
    }
    program.Choose("Click");
    program.Click(program.Centre_Of(shapes.back()));
    Demonstrate(game.first);
    ASSERT_EQ(program.Dialog(), 0);
    if (game.run_between)
        Click_The_Arrowed_Shape();
    Demonstrate(game.second);
    ASSERT_EQ(program.Dialog(), Question_Dialog);
    ASSERT_NE(Question().find("being used to determine the location"), std::string::npos) << Question();

    // One Replace for each shape whose place the second demonstration changed.
    for (std::size_t answer = 0; answer < game.second.size(); ++answer) {
        const std::string asked = Question();
        ASSERT_TRUE(program.Click_Button("Replace"));
        if (program.Dialog() != Question_Dialog)
            break;
        ASSERT_NE(Question(), asked) << "the same question again";
    }
    ASSERT_EQ(program.Dialog(), 0) << Question();

    const Ov_Object& watched = shapes.front();
    ASSERT_TRUE(steps.Put_At(watched, 400, {20, 10}));
    Click_The_Arrowed_Shape();
    EXPECT_EQ(Behaviour_Steps::Left(watched), game.after.x);
    EXPECT_EQ(Behaviour_Steps::Top(watched), game.after.y);
}

// A rectangle 60 by 40 moved 60 down (its own height is 40) is learnt as "the same left, a
// fixed top"; a paddle 60 wide moved 20 to the right as "a fixed left".
const Drawn_Box A{140, 140, 200, 180}, B{260, 140, 320, 180}, T{140, 340, 200, 380}, Paddle{140, 140, 200, 160};

INSTANTIATE_TEST_SUITE_P(
    Games, Replacing_A_Place,
    ::testing::Values(Place_Game{"Alone", {A, T}, {{0, 0, 60}}, {{0, 0, 60}}, false, {400, 260}},
                      Place_Game{"WithAnother", {A, B, T}, {{0, 0, 60}, {1, 0, 60}}, {{0, 0, 60}, {1, 0, 60}}, false,
                                 {400, 260}},
                      Place_Game{"WithTheClickRunBetween", {A, T}, {{0, 0, 60}}, {{0, 0, 60}}, true, {400, 260}},
                      Place_Game{"APaddleMovedLessThanItsWidth", {Paddle, T}, {{0, 20, 0}}, {{0, 20, 0}}, false,
                                 {180, 140}}),
    [](const ::testing::TestParamInfo<Place_Game>& info) { return std::string(info.param.name); });

}  // namespace
