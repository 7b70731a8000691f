// "Stop That!" in the small games people build first, through the whole program on a
// 1280 by 1024 screen:
//   - a click on a box makes a dot; stopped once with the box elsewhere and the question
//     answered with the box, the click still makes a dot where it was shown, also after
//     the game is saved and opened again;
//   - a behaviour that gives an object the size or place it already has changed nothing
//     there, so stopping it there is no correction: no question, the behaviour as it was.
// Points are the drawing area's.

#include <gtest/gtest.h>

#include <string>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

namespace {

class Stop_That_Game : public Program_Test_In_Folder {
public:
    Stop_That_Game() : Program_Test_In_Folder("kelvo-stop-that-", 1280, 1024) {}
    using Program_Test_In_Folder::program;

    // The drawing's objects made from the prototype: how many, and the newest.
    int Count_Of(const Ov_Object& prototype) const
    {
        int count = 0;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            count += Ov_Object(parts.Get()).Is_Instance_Of(prototype) ? 1 : 0;
        return count;
    }
    Ov_Object Newest_Of(const Ov_Object& prototype) const
    {
        Ov_Object newest;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object(parts.Get()).Is_Instance_Of(prototype))
                newest = Ov_Object(parts.Get());
        return newest;
    }
    // In select mode, the object taken 6 pixels inside its top left corner and dragged so
    // that that corner is at the point.
    void Put(const Ov_Object& object, POINT at)
    {
        program.Click_Mode(false);
        const POINT from{Behaviour_Steps::Left(object) + 6, Behaviour_Steps::Top(object) + 6};
        program.Click(program.In_Window(from));
        program.Drag(from, {at.x + 6, at.y + 6});
        EXPECT_EQ(Behaviour_Steps::Left(object), at.x);
        EXPECT_EQ(Behaviour_Steps::Top(object), at.y);
    }
    // In select mode, the object alone selected.
    void Select(const Ov_Object& object)
    {
        program.Click_Mode(false);
        program.Click(program.In_Window({Behaviour_Steps::Left(object) + 6, Behaviour_Steps::Top(object) + 6}));
    }
    // The game saved, a new one begun and the saved one opened.
    void Save_And_Reopen()
    {
        File(Save_As, "game.kvo");
        Choose(0, New);
        File(Open, "game.kvo");
    }

    Behaviour_Steps steps{program};
};

// [SECTION] A dot made on a click, stopped elsewhere

class Dot_Game : public Stop_That_Game {
protected:
    // A rectangle box at (100, 100), 60 by 40, with the Click arrow; Do Something!, a circle
    // drawn at (200, 110), 20 by 20, Done.
    void Teach_The_Dot()
    {
        program.Choose("Rect");
        program.Drag({100, 100}, {160, 140});
        box = Part_Of_Kind(Rectangle_Proto);
        program.Choose("Click");
        program.Click(program.In_Window({130, 120}));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Choose("Circle");
        program.Drag({200, 110}, {220, 130});
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        shown = Newest_Dot();
    }
    // Whether a click on the box in mouse mode makes a dot, and where the newest dot lies.
    bool Click_Makes_A_Dot()
    {
        const int before = Count_Of(Arc_Proto);
        steps.Click_On(box, {10, 10});
        return Count_Of(Arc_Proto) == before + 1;
    }
    POINT Newest_Dot() const
    {
        Ov_Object dot = Newest_Of(Arc_Proto);
        return {Behaviour_Steps::Left(dot), Behaviour_Steps::Top(dot)};
    }
    // With the box where the dot was stopped: a click there makes none; with the box put
    // back where it was shown, a click makes one where the demonstration drew it.
    void Expect_A_Dot_Only_Where_Shown(const char* when)
    {
        EXPECT_FALSE(Click_Makes_A_Dot()) << "where it was stopped, " << when;
        Put(box, {100, 100});
        EXPECT_TRUE(Click_Makes_A_Dot()) << "where it was shown, " << when;
        EXPECT_EQ(Newest_Dot().x, shown.x) << when;
        EXPECT_EQ(Newest_Dot().y, shown.y) << when;
    }
    void Find_The_Box_Again()
    {
        box = Part_Of_Kind(Rectangle_Proto);
        ASSERT_TRUE(box.Is_Valid());
    }

    Ov_Object box;
    POINT shown{};  // where the demonstration drew its dot
};

// The correction only makes something new where the demonstration made nothing; what tells
// the two situations apart is where the box lay, which the first demonstration did not
// touch but clicked.
TEST_F(Dot_Game, ADotStoppedElsewhereIsStillMadeWhereTheClickWasShown)
{
    Teach_The_Dot();
    Save_And_Reopen();
    Find_The_Box_Again();
    ASSERT_TRUE(Click_Makes_A_Dot());

    Put(box, {300, 300});
    ASSERT_TRUE(Click_Makes_A_Dot());
    Select(Newest_Of(Arc_Proto));
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_EQ(program.Dialog(), 2);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), Question_Dialog);
    EXPECT_NE(std::string(editor.behavior_control.Get(DIALOG_TEXT).As_Text()).find("creating"), std::string::npos);
    program.Right_Click(program.In_Window({350, 330}));
    ASSERT_TRUE(steps.Marked(box));
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();

    Expect_A_Dot_Only_Where_Shown("after Learn");
    Put(box, {300, 300});
    Save_And_Reopen();
    Find_The_Box_Again();
    Expect_A_Dot_Only_Where_Shown("in the game opened again");
}

// [SECTION] A value given again

// A game whose click gives an object a value: how the object is drawn, how the value is
// shown (to the learnt one, or back to the one it had) and read.
struct Value_Game {
    const char* name;
    Ov_Object (*draw)(Stop_That_Game&);
    void (*show)(Stop_That_Game&, const Ov_Object&, bool learnt);
    int (*value)(const Ov_Object&);
};

// A bar at (100, 300), 40 by 20, made 200 wide by dragging its right handle.
Ov_Object Drawn_Bar(Stop_That_Game& game)
{
    game.program.Choose("Rect");
    game.program.Drag({100, 300}, {140, 320});
    return game.Newest_Of(Rectangle_Proto);
}
void Sized_Bar(Stop_That_Game& game, const Ov_Object& bar, bool learnt)
{
    game.Select(bar);
    const int right = Behaviour_Steps::Left(bar) + int(bar.Get(Ov_WIDTH));
    game.program.Drag({right, 310}, {learnt ? 300 : 140, 310});
}
int Bar_Width(const Ov_Object& bar)
{
    return int(bar.Get(Ov_WIDTH));
}

// A spot, a rectangle at (500, 100), 120 by 160, and a card above it at (300, 100); the
// card put on the spot.
Ov_Object Card_And_Spot(Stop_That_Game& game)
{
    game.program.Choose("Rect");
    game.program.Drag({500, 100}, {620, 260});
    game.program.Choose("Card");
    game.program.Drag({300, 100}, {340, 140});
    return game.Newest_Of(Card_Proto);
}
void Placed_Card(Stop_That_Game& game, const Ov_Object& card, bool learnt)
{
    game.Put(card, learnt ? POINT{510, 110} : POINT{300, 100});
}
int Card_Left(const Ov_Object& card)
{
    return Behaviour_Steps::Left(card);
}

class Value_Given_Again : public Stop_That_Game, public ::testing::WithParamInterface<Value_Game> {};

// Stopped where it gave the object the value it had, the behaviour changed nothing: the
// demonstration is what the behaviour did, and it stays as it was.
TEST_P(Value_Given_Again, StoppingItAsksNothingAndTheBehaviourStaysAsItWas)
{
    const Value_Game game = GetParam();
    Ov_Object object = game.draw(*this);
    program.Choose("Circle");
    program.Drag({100, 100}, {140, 140});
    Ov_Object ball = Newest_Of(Arc_Proto);
    program.Choose("Click");
    program.Click(program.In_Window({120, 120}));
    const int before = game.value(object);
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    game.show(*this, object, true);
    const int learnt = game.value(object);
    ASSERT_NE(learnt, before);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), 0);

    steps.Click_On(ball, {10, 10});
    ASSERT_EQ(game.value(object), learnt);
    Select(object);
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_EQ(program.Dialog(), 2);
    ASSERT_TRUE(program.Click_Button("Done"));
    EXPECT_EQ(program.Dialog(), 0);
    EXPECT_EQ(game.value(object), learnt);

    game.show(*this, object, false);
    ASSERT_EQ(game.value(object), before);
    steps.Click_On(ball, {10, 10});
    EXPECT_EQ(game.value(object), learnt) << "the behaviour acts where it changes something";
}

INSTANTIATE_TEST_SUITE_P(BarAndCard, Value_Given_Again,
                         ::testing::Values(Value_Game{"BarAtItsLearntSize", Drawn_Bar, Sized_Bar, Bar_Width},
                                           Value_Game{"CardOnItsSpot", Card_And_Spot, Placed_Card, Card_Left}),
                         [](const ::testing::TestParamInfo<Value_Game>& info) { return std::string(info.param.name); });

}  // namespace
