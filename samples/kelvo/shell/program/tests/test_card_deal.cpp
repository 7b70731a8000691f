// A card deal taught on a button, as a person builds it in the whole program (points in the
// drawing area): a deck at (120, 120) holding four cards, a spot (a rectangle from
// (400, 300) to (520, 460)) and a button. A press, Do Something!, the deck's top card
// dragged onto the spot, Done: the behaviour names that one card, so a second press deals
// nothing. A press, Do Something!, the deck's new top card dragged onto the spot (to the
// same place or another), Done, and each question answered with Learn and the deck
// highlighted. A second deal shown to another place brings, after the questions about the
// card, one about its place, answered the same way or with Replace. From then on each press
// takes a card out of the deck and puts it where the second deal put it, also after the
// game is saved and opened again, and a press on the emptied deck deals nothing. No error
// line is written on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Behaviour_Steps.h"
#include "Program_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Question_Choice.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"

using namespace program_test;

namespace {

struct Deal_Row {
    const char* name;
    POINT second_place;        // where the second deal puts the card's top left corner
    const char* place_answer;  // the button that answers the question about the card's place
};
void PrintTo(const Deal_Row& row, std::ostream* out)
{
    *out << row.name;
}

class Card_Deal : public Program_Test_In_Folder, public ::testing::WithParamInterface<Deal_Row> {
protected:
    Card_Deal() : Program_Test_In_Folder("kelvo-card-deal-", 1280, 1024) {}

    static constexpr POINT first_place{410, 310};

    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    // The deck's cards, its page for no card and the ghosts a demonstration shows in it left out.
    std::vector<Ov_Object> Cards_In_Deck() const
    {
        std::vector<Ov_Object> cards;
        Ov_Value_List pages(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS));
        for (pages.Start(); !pages.Past_Last(); pages.Next())
            if (Ov_Object page(pages.Get()); page.Is_Instance_Of(Card_Proto) && !Is_Ghost(page))
                cards.push_back(page);
        return cards;
    }
    static bool Is_Ghost(const Ov_Object& object)
    {
        return Ov_Type_Class(object.Get(ACTUAL_OBJECT, Ov_GET_ERROR_VALUE).Get_Tag()) != Ov_ERROR_CLASS;
    }
    // The top left corners of the cards dealt onto the drawing, in order.
    std::vector<std::pair<int, int>> Dealt() const
    {
        std::vector<std::pair<int, int>> places;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object part(parts.Get()); part.Is_Instance_Of(Card_Proto))
                places.emplace_back(Behaviour_Steps::Left(part), Behaviour_Steps::Top(part));
        std::sort(places.begin(), places.end());
        return places;
    }
    // What the drawing holds, the ghosts of the last behaviour run left out.
    std::vector<Ov_Object> Drawn() const
    {
        std::vector<Ov_Object> drawn;
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object part(parts.Get()); !part.Is_Instance_Of(Ghost_Group))
                drawn.push_back(part);
        return drawn;
    }
    static std::vector<std::pair<int, int>> With(std::vector<std::pair<int, int>> places, POINT place)
    {
        places.emplace_back(place.x, place.y);
        std::sort(places.begin(), places.end());
        return places;
    }

    // The deck with four cards dropped on it, the spot and the button.
    void Make_Game()
    {
        program.Choose("Deck");
        program.Drag({120, 120}, {160, 160});
        deck = Newest_Drawn();
        ASSERT_TRUE(deck.Is_Instance_Of(Deck_Proto));
        program.Click_Mode(false);
        for (int card = 0; card < 4; ++card) {
            program.Choose("Card");
            program.Drag({700, 120}, {740, 160});
            ASSERT_TRUE(Newest_Drawn().Is_Instance_Of(Card_Proto));
            program.Click(program.In_Window({710, 190}));
            program.Drag({710, 190}, {140, 180});
        }
        ASSERT_EQ(Cards_In_Deck().size(), 4u);
        program.Choose("Rect");
        program.Drag({400, 300}, {520, 460});
        program.Choose("Button");
        program.Click(program.In_Window({300, 380}));
        button = Part_Of_Kind(Button_Proto);
        ASSERT_TRUE(button.Is_Valid());
    }
    // In mouse mode, a press on the button.
    void Press()
    {
        program.Click_Mode(true);
        program.Click(program.Centre_Of(button));
        program.Click_Mode(false);
    }
    // In select mode, the deck's top card taken by its middle and put with its top left
    // corner at the place.
    void Deal_By_Hand(POINT place)
    {
        const Ov_Object card = Cards_In_Deck()[std::size_t(int(deck.Get(Ov_VALUE)))];
        const POINT middle = program.Centre_In(card, editor.drawing_area);
        program.Click(program.In_Window(middle));
        program.Drag(middle, {place.x + 50, place.y + 75});
        ASSERT_EQ(card.Get_Owner(), editor.drawing_area);
        ASSERT_EQ(Behaviour_Steps::Left(card), place.x);
        ASSERT_EQ(Behaviour_Steps::Top(card), place.y);
    }
    void Demonstrate_A_Deal(POINT place)
    {
        Press();
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        Deal_By_Hand(place);
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    // The question the dialog shows, its pieces joined.
    std::string Question() const
    {
        std::string text;
        for (const Ov_Value& piece : Ov_Items_In(editor.behavior_control.Get(DIALOG_TEXT)))
            text += piece.As_Text();
        return text;
    }
    static bool About_The_Place(const std::string& question)
    {
        return question.find("The red marked position is being used to determine the location of the purple marked "
                             "object.") == 0;
    }
    // Learn with the deck highlighted, for as long as a question is asked; the question about
    // the card's place with the row's button. The questions are noted.
    void Answer_With_The_Deck()
    {
        for (int round = 0; round < 4 && program.Dialog() == Question_Dialog; ++round) {
            // Its edge, clear of the card it shows.
            const POINT edge{Behaviour_Steps::Left(deck) + 3, Behaviour_Steps::Top(deck) + 3};
            if (!steps.Marked(deck))
                program.Right_Click(program.In_Window(edge));
            ASSERT_TRUE(steps.Marked(deck));
            questions.push_back(Question());
            ASSERT_TRUE(program.Click_Button(About_The_Place(questions.back()) ? GetParam().place_answer : "Learn"));
        }
        ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();
    }
    void Save_And_Reopen()
    {
        File(Save_As, "deal.kvo");
        Choose(0, New);
        File(Open, "deal.kvo");
        deck = Part_Of_Kind(Deck_Proto);
        button = Part_Of_Kind(Button_Proto);
        ASSERT_TRUE(deck.Is_Valid());
        ASSERT_TRUE(button.Is_Valid());
    }

    // The journey of the file's header.
    void Play()
    {
        Make_Game();
        Demonstrate_A_Deal(first_place);
        ASSERT_EQ(program.Dialog(), 0);
        Press();
        EXPECT_EQ(Cards_In_Deck().size(), 3u) << "the first deal names its one card";
        EXPECT_EQ(Dealt(), With({}, first_place));

        const POINT second_place = GetParam().second_place;
        Demonstrate_A_Deal(second_place);
        ASSERT_EQ(program.Dialog(), Question_Dialog);
        Answer_With_The_Deck();
        const bool elsewhere = second_place.x != first_place.x || second_place.y != first_place.y;
        EXPECT_EQ(std::count_if(questions.begin(), questions.end(), About_The_Place), elsewhere ? 1 : 0)
            << "a place shown again is not asked about, another place once";
        std::vector<std::pair<int, int>> dealt = With(Dealt(), second_place);
        Press();
        EXPECT_EQ(Cards_In_Deck().size(), 1u);
        EXPECT_EQ(Dealt(), dealt);

        Save_And_Reopen();
        dealt = With(dealt, second_place);
        Press();
        EXPECT_EQ(Cards_In_Deck().size(), 0u);
        EXPECT_EQ(Dealt(), dealt);
        const std::vector<Ov_Object> drawn = Drawn();
        for (int press = 0; press < 2; ++press) {
            Press();
            EXPECT_EQ(Drawn(), drawn) << "an empty deck deals nothing, not even the sign it shows";
        }
    }
    // The lines of the output that report an error.
    static std::vector<std::string> Error_Lines(const std::string& output)
    {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.find("ERROR") != std::string::npos || line.find("Error") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    Behaviour_Steps steps{program};
    Ov_Object deck, button;
    std::vector<std::string> questions;
};

TEST_P(Card_Deal, EachPressDealsACardWhereTheSecondDealPutIt)
{
    testing::internal::CaptureStdout();
    Play();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Error_Lines(output), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SecondDeal, Card_Deal,
                         ::testing::Values(Deal_Row{"ToTheSamePlace", {410, 310}, "Learn"},
                                           Deal_Row{"ToAnotherPlace", {510, 310}, "Learn"},
                                           Deal_Row{"ToAnotherPlaceReplaced", {510, 310}, "Replace"},
                                           Deal_Row{"ToAPlaceNearby", {430, 330}, "Learn"},
                                           Deal_Row{"ToAPlaceNearbyReplaced", {430, 330}, "Replace"}),
                         [](const ::testing::TestParamInfo<Deal_Row>& info) { return std::string(info.param.name); });

}  // namespace
