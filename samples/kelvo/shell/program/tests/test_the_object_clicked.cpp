// A click that acts on the object clicked, taught in the whole program as a person teaches it
// (points in the drawing area): the Click arrow dropped on one object, Do Something! and that
// object changed, Done; in mouse mode a click on another object; then that object shown
// changed instead (Stop That! on the first, or Do Something! when the first is gone) and the
// Click arrow, which the click left over the object clicked, highlighted. From then on each
// click acts on the object it lands on, also after the game is saved and opened again.
//   - two balls, a click moves the ball clicked 40 to the right (answered with the arrow, or
//     with the arrow and the ball);
//   - four balls, a click deletes the ball clicked (the arrow highlighted before Done: no
//     question is asked);
//   - two cards dealt by hand from a deck to the table, a click sends the card clicked onto a
//     discard rectangle, or into a discard deck (where it lies on its page: the deck keeps
//     its size).
// Empty space in the application window is the window itself: taught as above for two balls,
// a click there moves the window; stopped as a person corrects it, Kelvo asks, and answered
// with the Click arrow and the window, a click there leaves the window where it is.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

// A namespace of its own: the program tests are compiled together.
namespace object_clicked_test {

enum class Game { Balls_Moved, Balls_Deleted, Cards_Discarded, Cards_Into_A_Deck };
enum class Answer { Arrow, Arrow_And_Ball, Arrow_Before_Done };

struct Clicked_Case {
    const char* name;
    Game game;
    Answer answer;
};
void PrintTo(const Clicked_Case& c, std::ostream* out)
{
    *out << c.name;
}

class Object_Clicked : public Program_Test_In_Folder, public ::testing::WithParamInterface<Clicked_Case> {
protected:
    Object_Clicked() : Program_Test_In_Folder("kelvo-object-clicked-", 1280, 1024) {}

    static constexpr POINT discard_place{280, 300};
    enum { Edit_Menu = 1, Clear = 6 };

    static int Left(const Ov_Object& object) { return Behaviour_Steps::Left(object); }
    static int Top(const Ov_Object& object) { return Behaviour_Steps::Top(object); }
    bool On_The_Table(const Ov_Object& object) const
    {
        return object.Is_Valid() && object.Get_Owner() == editor.drawing_area;
    }
    bool In_The_Discard_Deck(const Ov_Object& object) const
    {
        return object.Is_Valid() && discard_deck.Is_Valid() && object.Get_Owner() == discard_deck.Get_Object(FLIP_BOOK);
    }
    // "left,top" of the object.
    static std::string Place_Of(const Ov_Object& object)
    {
        return std::to_string(Left(object)) + "," + std::to_string(Top(object));
    }
    // Where each object of the game lies, "gone" for one deleted.
    std::vector<std::string> Places() const
    {
        std::vector<std::string> places;
        for (const Ov_Object& object : objects)
            places.push_back(On_The_Table(object)          ? Place_Of(object)
                             : In_The_Discard_Deck(object) ? "discarded at " + Place_Of(object)
                                                           : "gone");
        return places;
    }
    // A point of the Click arrow, in the drawing area.
    POINT On_The_Arrow() const
    {
        const Ov_Object arrow = editor.arrow_group.Get_Object(LAST_ARROW);
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(arrow.Get_Owner(), Left(arrow), Top(arrow), editor.drawing_area, x, y));
        return {x + 3, y + 6};
    }

    // [SECTION] The games

    void Draw_Ball(POINT at)
    {
        program.Choose("Circle");
        program.Drag(at, {at.x + 40, at.y + 40});
        objects.push_back(Newest_Drawn());
    }
    // The discard rectangle (or deck), then a deck with two cards, both dealt by hand to the
    // table.
    void Draw_Cards()
    {
        program.Choose(GetParam().game == Game::Cards_Into_A_Deck ? "Deck" : "Rect");
        program.Drag(discard_place, {discard_place.x + 100, discard_place.y + 150});
        if (GetParam().game == Game::Cards_Into_A_Deck)
            discard_deck = Newest_Drawn();
        program.Choose("Deck");
        program.Drag({280, 100}, {320, 140});
        const Ov_Object deck = Newest_Drawn();
        program.Click_Mode(false);
        for (int card = 0; card < 2; ++card) {
            program.Choose("Card");
            program.Drag({140, 300}, {180, 340});
            program.Click(program.In_Window({150, 330}));
            program.Drag({150, 330}, {300, 160});
        }
        for (POINT place : {POINT{120, 100}, POINT{120, 300}}) {
            Ov_Value_List pages(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS));
            const Ov_Object card(pages.Get_Nth(int(deck.Get(Ov_VALUE))));
            const POINT middle = program.Centre_In(card, editor.drawing_area);
            program.Click(program.In_Window(middle));
            program.Drag(middle, {place.x + 50, place.y + 75});
            ASSERT_TRUE(On_The_Table(card));
            objects.push_back(card);
        }
    }
    void Draw()
    {
        switch (GetParam().game) {
        case Game::Balls_Moved:
            Draw_Ball({140, 140});
            Draw_Ball({140, 300});
            break;
        case Game::Balls_Deleted:
            for (POINT at : {POINT{140, 140}, POINT{220, 140}, POINT{140, 300}, POINT{220, 300}})
                Draw_Ball(at);
            break;
        case Game::Cards_Discarded:
        case Game::Cards_Into_A_Deck:
            Draw_Cards();
            break;
        }
    }

    // Where the object is taken, from its top left: near its left side, or the middle of a
    // card the discard deck shows.
    POINT Grip_Offset(const Ov_Object& object) const
    {
        if (In_The_Discard_Deck(object))
            return {int(object.Get(Ov_WIDTH)) / 2, int(object.Get(Ov_HEIGHT)) / 2};
        return {8, 20};
    }
    POINT Grip(const Ov_Object& object) const
    {
        if (In_The_Discard_Deck(object))
            return program.Centre_In(object, editor.drawing_area);
        return {Left(object) + 8, Top(object) + 20};
    }
    // In select mode, the object taken and put on the table with its top left at the place.
    void Put(const Ov_Object& object, POINT place) const
    {
        program.Click_Mode(false);
        const POINT from = Grip(object), offset = Grip_Offset(object);
        program.Click(program.In_Window(from));
        program.Drag(from, {place.x + offset.x, place.y + offset.y});
        ASSERT_TRUE(On_The_Table(object));
        ASSERT_EQ(Left(object), place.x);
        ASSERT_EQ(Top(object), place.y);
    }
    // What the game does to the object, as the user shows it in select mode.
    void Act_On(const Ov_Object& object)
    {
        switch (GetParam().game) {
        case Game::Balls_Moved:
            Put(object, {Left(object) + 40, Top(object)});
            break;
        case Game::Balls_Deleted:
            program.Click_Mode(false);
            program.Click(program.In_Window({Left(object) + 8, Top(object) + 20}));
            Choose(Edit_Menu, Clear);
            ASSERT_FALSE(On_The_Table(object));
            break;
        case Game::Cards_Discarded:
            Put(object, discard_place);
            break;
        case Game::Cards_Into_A_Deck: {
            program.Click_Mode(false);
            const POINT from = Grip(object);
            program.Click(program.In_Window(from));
            program.Drag(from, {Left(discard_deck) + 14, Top(discard_deck) + 80});
            ASSERT_TRUE(In_The_Discard_Deck(object));
            break;
        }
        }
    }
    // Where the object is after a click acted on it, from where it was.
    std::string Acted(const std::string& before) const
    {
        switch (GetParam().game) {
        case Game::Balls_Moved:
            return std::to_string(std::stoi(before) + 40) + before.substr(before.find(','));
        case Game::Balls_Deleted:
            return "gone";
        case Game::Cards_Discarded:
            break;
        case Game::Cards_Into_A_Deck:
            return "discarded at 0,0";
        }
        return std::to_string(discard_place.x) + "," + std::to_string(discard_place.y);
    }

    // [SECTION] Teaching

    // The Click arrow dropped on the first object, Do Something!, the first object changed,
    // Done; a click on the second object in mouse mode; the second object changed instead;
    // the question answered.
    void Teach()
    {
        program.Choose("Click");
        program.Click(program.In_Window({Left(objects[0]) + 20, Top(objects[0]) + 20}));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        Act_On(objects[0]);
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), 0);
        if (GetParam().game == Game::Cards_Discarded || GetParam().game == Game::Cards_Into_A_Deck)
            Put(objects[0], {120, 100});
        const std::vector<std::string> before = Places();

        steps.Click_On(objects[1], {12, 15});
        if (GetParam().game == Game::Balls_Deleted) {
            // The first ball is gone: the click does nothing to stop.
            ASSERT_EQ(Places(), before);
            ASSERT_TRUE(program.Click_Button("Do Something!"));
        } else {
            ASSERT_EQ(Places()[0], Acted(before[0])) << "the first object is acted on";
            program.Click_Mode(false);
            program.Click(program.In_Window(Grip(objects[0])));
            ASSERT_TRUE(program.Click_Button("Stop That!"));
            ASSERT_TRUE(program.Click_Button("Stop"));
            ASSERT_EQ(Places(), before);
        }
        Act_On(objects[1]);
        if (GetParam().answer == Answer::Arrow_Before_Done) {
            program.Right_Click(program.In_Window(On_The_Arrow()));
            ASSERT_TRUE(program.Click_Button("Done"));
            ASSERT_EQ(program.Dialog(), 0) << "nothing is asked";
            return;
        }
        ASSERT_TRUE(program.Click_Button("Done"));
        ASSERT_EQ(program.Dialog(), Question_Dialog);
        program.Right_Click(program.In_Window(On_The_Arrow()));
        if (GetParam().answer == Answer::Arrow_And_Ball)
            program.Right_Click(program.In_Window({Left(objects[1]) + 35, Top(objects[1]) + 20}));
        ASSERT_TRUE(program.Click_Button("Learn"));
        // A card put into a deck also changes owner: the question about that is answered the
        // same way, the arrow still highlighted.
        if (GetParam().game == Game::Cards_Into_A_Deck && program.Dialog() == Question_Dialog) {
            ASSERT_TRUE(program.Click_Button("Learn"));
        }
        ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();
    }

    // In mouse mode a click on the object (its index in the game): it is acted on, and
    // nothing else changes.
    void Expect_A_Click_Acts_On(std::size_t clicked)
    {
        std::vector<std::string> expected = Places();
        expected[clicked] = Acted(expected[clicked]);
        steps.Click_On(objects[clicked], {12, 15});
        EXPECT_EQ(Places(), expected) << "a click on object " << clicked;
    }

    // The game saved, a new one begun and the saved one opened; each object found again at
    // its place (one deleted stays so).
    void Save_And_Reopen()
    {
        const std::vector<std::string> places = Places();
        File(Save_As, "clicked.kvo");
        Choose(0, New);
        File(Open, "clicked.kvo");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (places[i] == "gone")
                continue;
            const Ov_Object kind = objects[i].Is_Valid() ? objects[i].Get_Prototype() : Ov_Object();
            objects[i] = Ov_Object();
            Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
            for (parts.Start(); !parts.Past_Last(); parts.Next())
                if (Ov_Object part(parts.Get()); part.Get_Prototype() == kind && Place_Of(part) == places[i])
                    objects[i] = part;
            ASSERT_TRUE(objects[i].Is_Valid()) << "object " << i << " at " << places[i];
        }
        if (discard_deck.Is_Valid())
            for (const Ov_Object& deck : Parts_Of_Kind(Deck_Proto))
                if (Left(deck) == discard_place.x && Top(deck) == discard_place.y)
                    discard_deck = deck;
    }

    // The game drawn, taught and played.
    void Play();

    Behaviour_Steps steps{program};
    std::vector<Ov_Object> objects;  // the game's objects, the first shown first
    Ov_Object discard_deck;
};

// The lines of the output that report an error or a failure to describe.
std::vector<std::string> Error_Lines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("ERROR") != std::string::npos || line.find("Error") != std::string::npos ||
            line.find("Failure") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// The steps played with the standard output captured: no line of it reports an error, and
// after a failure the whole of it is written out, with the failure's details.
void Expect_No_Error_Lines_While(const std::function<void()>& steps)
{
    testing::internal::CaptureStdout();
    steps();
    const std::string output = testing::internal::GetCapturedStdout();
    if (::testing::Test::HasFailure())
        std::cout << output;
    else
        EXPECT_EQ(Error_Lines(output), std::vector<std::string>{});
}

TEST_P(Object_Clicked, EachClickActsOnTheObjectClickedAlsoAfterTheGameIsOpenedAgain)
{
    Expect_No_Error_Lines_While([this] { Play(); });
}

void Object_Clicked::Play()
{
    Draw();
    ASSERT_FALSE(HasFatalFailure());
    Teach();
    ASSERT_FALSE(HasFatalFailure());
    switch (GetParam().game) {
    case Game::Balls_Moved:
        Expect_A_Click_Acts_On(0);
        Expect_A_Click_Acts_On(1);
        Save_And_Reopen();
        Expect_A_Click_Acts_On(1);
        Expect_A_Click_Acts_On(0);
        break;
    case Game::Balls_Deleted:
        Expect_A_Click_Acts_On(2);
        Save_And_Reopen();
        Expect_A_Click_Acts_On(3);
        break;
    case Game::Cards_Discarded:
    case Game::Cards_Into_A_Deck:
        Put(objects[1], {120, 300});
        Expect_A_Click_Acts_On(0);
        Put(objects[0], {120, 100});
        Save_And_Reopen();
        Expect_A_Click_Acts_On(1);
        if (GetParam().game == Game::Cards_Into_A_Deck)
            Expect_A_Click_Acts_On(0);
        break;
    }
}

std::string Case_Name(const ::testing::TestParamInfo<Clicked_Case>& info)
{
    return info.param.name;
}

// [SECTION] A click on empty space: the window clicked

class Window_Clicked : public Object_Clicked {
protected:
    // A point of empty space in the application window, and one on the band just inside its
    // frame, where a click selects the window and a right click highlights it.
    POINT Empty_Space() const { return {Left(editor.view) + 250, Top(editor.view) + 250}; }
    POINT On_The_Band() const { return {Left(editor.view) + 4, Top(editor.view) + 150}; }

    // The balls taught, the click on empty space stopped and answered, the clicks played.
    void Correct();
};

// Taught as above, a click on empty space moves the window by its width (its right side
// where its left side was). The window selected by its band, Stop That! puts it back, and
// the Click arrow lies where the click was; Stop, Done: Kelvo asks about the move no longer
// done, answered with the Click arrow and the window. From then on a click on empty space
// leaves the window where it is, and a click on a ball still moves that ball.
TEST_P(Window_Clicked, AClickOnEmptySpaceStoppedOnTheWindowIsAskedAboutAndLearnt)
{
    Expect_No_Error_Lines_While([this] { Correct(); });
}

void Window_Clicked::Correct()
{
    Draw();
    ASSERT_FALSE(HasFatalFailure());
    Teach();
    ASSERT_FALSE(HasFatalFailure());
    const int window_left = Left(editor.view), window_width = editor.view.Get(Ov_WIDTH);
    const POINT empty = Empty_Space();

    program.Click_Mode(true);
    program.Click(program.In_Window(empty));
    ASSERT_EQ(Left(editor.view), window_left + window_width) << "the window clicked is moved";
    program.Click_Mode(false);
    program.Click(program.In_Window(On_The_Band()));
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    ASSERT_EQ(Left(editor.view), window_left);
    EXPECT_EQ(On_The_Arrow().x, empty.x + 3) << "the Click arrow lies where the click was";
    EXPECT_EQ(On_The_Arrow().y, empty.y + 6);
    ASSERT_TRUE(program.Click_Button("Stop"));
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), Question_Dialog) << "the correction is asked about, not dropped";
    program.Right_Click(program.In_Window(On_The_Arrow()));
    program.Right_Click(program.In_Window(On_The_Band()));
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();

    program.Click_Mode(true);
    program.Click(program.In_Window(empty));
    EXPECT_EQ(Left(editor.view), window_left) << "a click on empty space leaves the window";
    Expect_A_Click_Acts_On(1);
    Expect_A_Click_Acts_On(0);
    EXPECT_EQ(Left(editor.view), window_left);
}

INSTANTIATE_TEST_SUITE_P(Games, Window_Clicked,
                         ::testing::Values(Clicked_Case{"TwoBalls", Game::Balls_Moved, Answer::Arrow}), Case_Name);

INSTANTIATE_TEST_SUITE_P(
    Games, Object_Clicked,
    ::testing::Values(Clicked_Case{"BallMovedAnsweredWithTheArrow", Game::Balls_Moved, Answer::Arrow},
                      Clicked_Case{"BallMovedAnsweredWithTheArrowAndTheBall", Game::Balls_Moved,
                                   Answer::Arrow_And_Ball},
                      Clicked_Case{"BallDeletedWithTheArrowHighlightedBeforeDone", Game::Balls_Deleted,
                                   Answer::Arrow_Before_Done},
                      Clicked_Case{"CardDiscardedAnsweredWithTheArrow", Game::Cards_Discarded, Answer::Arrow},
                      Clicked_Case{"CardPutIntoADiscardDeckAnsweredWithTheArrow", Game::Cards_Into_A_Deck,
                                   Answer::Arrow}),
    Case_Name);

}  // namespace object_clicked_test
