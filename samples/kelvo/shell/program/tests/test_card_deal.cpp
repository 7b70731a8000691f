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
//
// What the decks show on the way: a deck shows its own cards only, and the ghost a step
// leaves of a deck holds the ghosts of the cards it had, in their order, the cards that left
// it among them, drawn on the deck's place. So after each deal, after a refill by hand, a
// learnt shuffle, a card moved by hand to another deck (and Undo), and a card taken out
// and put back. A card a press moves onto another deck lies on that deck's page.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Behaviour_Steps.h"
#include "Editor_Controls.h"
#include "Program_Test.h"
#include "Random_Program_User.h"
#include "Window_Picture.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Question_Choice.h"
#include "object_types/base/Object_Kinds.h"
#include "object_types/types/Card_Slot_Keys.h"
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

class Deal_Game : public Program_Test_In_Folder {
protected:
    Deal_Game() : Program_Test_In_Folder("kelvo-card-deal-", 1280, 1024) {}

    static constexpr POINT first_place{410, 310};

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

    // A deck drawn from the corner, with the cards made one by one and each dropped on it at
    // the point; with `faces` set, each card gets a face of its own first.
    Ov_Object Make_Deck(POINT corner, int cards, POINT drop)
    {
        program.Choose("Deck");
        program.Drag(corner, {corner.x + 40, corner.y + 40});
        const Ov_Object made = Newest_Drawn();
        EXPECT_TRUE(made.Is_Instance_Of(Deck_Proto));
        program.Click_Mode(false);
        for (int card = 0; card < cards; ++card) {
            program.Choose("Card");
            program.Drag({700, 120}, {740, 160});
            EXPECT_TRUE(Newest_Drawn().Is_Instance_Of(Card_Proto));
            if (faces)
                Draw_Face(Newest_Drawn());
            program.Click(program.In_Window({710, 190}));
            program.Drag({710, 190}, drop);
        }
        return made;
    }
    // In the card editor, a bar drawn on the card's face, taller on each card made, so that
    // the cards look different. (The editor snaps to its grid of 20.)
    void Draw_Face(const Ov_Object& card)
    {
        program.Double_Click(program.Centre_Of(card));
        const Ov_Object window = Card_Editor_Of(card);
        ASSERT_TRUE(window.Is_Valid());
        Click(ov_editor::Palette_Button({window.Get_Object(PALETTE)}, "Rect"));
        const int height = 20 * (faces_drawn + 1);
        Drag(In_Face(card, {40, 40}), In_Face(card, {60, 40 + height}));
        Winapi_User_Close(Handle(window));
        Settle();
        ++faces_drawn;
        ASSERT_EQ(Face_Height(card), height);
    }
    // The height of the bar on the card's face; 0 for a card without one.
    static int Face_Height(const Ov_Object& card)
    {
        const Ov_Value_List drawn(card.Get_Object(Ov_OPERATES_ON).Get(Ov_GRAPHICAL_PARTS));
        for (int i = 0; i < drawn.Length(); ++i)
            if (Ov_Object part(drawn.Get_Nth(i)); part.Is_Instance_Of(Rectangle_Proto))
                return int(part.Get(Ov_HEIGHT));
        return 0;
    }
    // The deck with cards dropped on it (four unless said otherwise), the spot and the button.
    void Make_Game(int cards = 4)
    {
        deck = Make_Deck({120, 120}, cards, {140, 180});
        ASSERT_EQ(Cards_In_Deck().size(), std::size_t(cards));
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
        ASSERT_NO_FATAL_FAILURE(Flip_To_The_Last_Card_When_Asked());
        Press();
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        const Ov_Object card = Cards_In_Deck()[std::size_t(int(deck.Get(Ov_VALUE)))];
        Deal_By_Hand(place);
        Expect_Ghost_Shows_The_Card_When_Asked(card);
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    // In mouse mode, a click on the deck's left arrow, which shows the next card.
    void Flip()
    {
        const Ov_Object arrows = deck.Get_Object(PAGE_FLIP).Get_Object(PAGE_FLIP);
        const std::int32_t shown = int(deck.Get(Ov_VALUE));
        program.Click_Mode(true);
        program.Click(program.Centre_Of(Ov_Object(Ov_Value_List(arrows.Get(Ov_GRAPHICAL_PARTS)).Get_First())));
        program.Click_Mode(false);
        ASSERT_EQ(int(deck.Get(Ov_VALUE)), shown + 1);
    }
    // With `from_the_last_card` set, before a demonstration: the deck's arrows flipped until it
    // shows its last card, which the demonstration then takes.
    void Flip_To_The_Last_Card_When_Asked()
    {
        while (from_the_last_card && std::size_t(int(deck.Get(Ov_VALUE))) + 1 < Cards_In_Deck().size())
            ASSERT_NO_FATAL_FAILURE(Flip());
    }
    // With `from_the_last_card` set, after the card was taken by hand: the deck's ghost shows
    // that card, though the deck has wrapped round to its first.
    void Expect_Ghost_Shows_The_Card_When_Asked(const Ov_Object& card) const
    {
        if (from_the_last_card) {
            EXPECT_EQ(Card_Ghost_Shows(deck), card) << "the card whose bar is " << Face_Height(card) << " high";
        }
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
    // the card's place with `place_answer`. The questions are noted.
    void Answer_With_The_Deck(const char* place_answer = "Learn")
    {
        for (int round = 0; round < 4 && program.Dialog() == Question_Dialog; ++round) {
            // Its edge, clear of the card it shows.
            const POINT edge{Behaviour_Steps::Left(deck) + 3, Behaviour_Steps::Top(deck) + 3};
            if (!steps.Marked(deck))
                program.Right_Click(program.In_Window(edge));
            ASSERT_TRUE(steps.Marked(deck));
            questions.push_back(Question());
            ASSERT_TRUE(program.Click_Button(About_The_Place(questions.back()) ? place_answer : "Learn"));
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

    // The deal taught as a person teaches it: shown twice, each question answered with the
    // deck; two of the cards are left in the deck.
    void Teach_The_Deal(int cards = 4)
    {
        Make_Game(cards);
        Demonstrate_A_Deal(first_place);
        Press();
        Demonstrate_A_Deal(first_place);
        Answer_With_The_Deck();
    }
    // The pages of a deck's flip book (or of its ghost's), in order.
    static std::vector<Ov_Object> Pages_Of(const Ov_Object& deck)
    {
        std::vector<Ov_Object> pages;
        Ov_Value_List list(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS));
        for (list.Start(); !list.Past_Last(); list.Next())
            pages.push_back(Ov_Object(list.Get()));
        return pages;
    }
    // A deck shows its own cards and nothing else: each page is a part of its flip book and
    // no ghost, and the page drawn is the one its VALUE names, the empty sign when it has no
    // card left.
    static void Expect_Shows_Its_Own_Cards(const Ov_Object& deck)
    {
        const Ov_Object book = deck.Get_Object(FLIP_BOOK);
        const std::vector<Ov_Object> pages = Pages_Of(deck);
        ASSERT_FALSE(pages.empty());
        for (const Ov_Object& page : pages) {
            ASSERT_TRUE(page.Is_Valid());
            EXPECT_EQ(page.Get_Owner(), book) << page << " is no card of the deck";
            EXPECT_FALSE(Is_Ghost(page)) << page << " is a ghost";
        }
        const Ov_Value_List drawn(book.Get(Ov_GRAPHICAL_PARTS));
        ASSERT_EQ(drawn.Length(), 1);
        EXPECT_EQ(Ov_Object(drawn.Get_Nth(0)), pages.at(std::size_t(int(deck.Get(Ov_VALUE)))));
        if (!pages[0].Is_Instance_Of(Card_Proto)) {
            EXPECT_EQ(pages.size(), 1u);
            EXPECT_TRUE(pages[0].Is_Instance_Of(Empty_Sign)) << pages[0];
        }
    }
    // The deck's ghost shows the deck as it was: its pages are its own, the ghosts of the
    // cards `before` names, in that order.
    static void Expect_Ghost_Shows(const Ov_Object& deck, const std::vector<Ov_Object>& before)
    {
        const Ov_Object ghost = Ov_Object_In(deck.Get_Without_Error(GHOST_OBJECT));
        ASSERT_TRUE(ghost.Is_Valid()) << deck << " shows no ghost";
        const Ov_Object book = ghost.Get_Object(FLIP_BOOK);
        std::vector<Ov_Object> ghosted;
        for (const Ov_Object& page : Pages_Of(ghost)) {
            ASSERT_TRUE(page.Is_Valid()) << "a destroyed page in the ghost of " << deck;
            EXPECT_EQ(page.Get_Owner(), book) << page << " is no card of the ghost of " << deck;
            ghosted.push_back(Ov_Object_In(page.Get_Without_Error(ACTUAL_OBJECT)));
        }
        EXPECT_EQ(ghosted, before);
    }
    // The card whose ghost the deck's ghost draws on its page; the null object when the deck
    // has no ghost or its ghost draws no card.
    static Ov_Object Card_Ghost_Shows(const Ov_Object& deck)
    {
        const Ov_Object ghost = Ov_Object_In(deck.Get_Without_Error(GHOST_OBJECT));
        if (!ghost.Is_Valid())
            return Ov_Object();
        const Ov_Value_List drawn(ghost.Get_Object(FLIP_BOOK).Get(Ov_GRAPHICAL_PARTS));
        return drawn.Length() == 1 ? Ov_Object_In(Ov_Object(drawn.Get_Nth(0)).Get_Without_Error(ACTUAL_OBJECT))
                                   : Ov_Object();
    }
    // The pixels the deck's ghost draws (those that change while it is hidden for a moment)
    // lie within its own place, the deck's size 20 pixels right of and below the deck.
    void Expect_Ghost_Drawn_On_Its_Place() const
    {
        Ov_Object group;
        const Ov_Value_List shown(editor.behavior_control.Get(GHOST_GROUPS));
        for (int i = 0; i < shown.Length(); ++i)
            if (Ov_Object item(shown.Get_Nth(i)); item.Is_Instance_Of(Ghost_Group) && item.Get_Object(ACTUAL_OBJECT) == deck)
                group = item;
        ASSERT_TRUE(group.Is_Valid()) << "the deck shows no ghost";
        const auto picture = [this] {
            return ov_test::Window_Picture(program.Handle(), int(program.window.Get(Ov_WIDTH)),
                                           int(program.window.Get(Ov_HEIGHT)));
        };
        const ov_test::Picture with = picture();
        group.Set(Ov_VISIBLE, false);
        Settle();
        const ov_test::Picture without = picture();
        group.Set(Ov_VISIBLE, true);
        Settle();
        int left = 0, top = 0;
        ASSERT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, Behaviour_Steps::Left(deck) + 20,
                                             Behaviour_Steps::Top(deck) + 20, program.window, left, top));
        const int right = left + int(deck.Get(Ov_WIDTH)), bottom = top + int(deck.Get(Ov_HEIGHT));
        int drawn = 0, outside = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if (with.At(x, y) != without.At(x, y)) {
                    ++drawn;
                    outside += x < left || x >= right || y < top || y >= bottom;
                }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(outside, 0) << "of " << drawn << " pixels of the ghost, outside (" << left << ", " << top
                              << ") to (" << right << ", " << bottom << ")";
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
    bool faces = false;
    int faces_drawn = 0;
    bool from_the_last_card = false;
};

class Card_Deal : public Deal_Game, public ::testing::WithParamInterface<Deal_Row> {
protected:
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
        Answer_With_The_Deck(GetParam().place_answer);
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

// After each press the deck shows the card it has left (its empty sign after the last), and
// its ghost the cards it had, the dealt one among them, on the deck's place.
TEST_F(Deal_Game, EachDealLeavesTheDeckShowingItsNextCardAndItsGhostTheCardsItHad)
{
    ASSERT_NO_FATAL_FAILURE(Teach_The_Deal());
    for (std::size_t left = Cards_In_Deck().size(); left > 0; --left) {
        SCOPED_TRACE(testing::Message() << "the press that leaves " << left - 1 << " cards");
        const std::vector<Ov_Object> before = Pages_Of(deck);
        Press();
        EXPECT_EQ(Cards_In_Deck().size(), left - 1);
        Expect_Shows_Its_Own_Cards(deck);
        Expect_Ghost_Shows(deck, before);
        Expect_Ghost_Drawn_On_Its_Place();
    }
}

// A press on the emptied deck deals nothing, and the deck's ghost shows the deck as it was:
// its empty sign, on the deck's place.
TEST_F(Deal_Game, APressOnTheEmptiedDeckLeavesItsGhostShowingTheEmptySign)
{
    ASSERT_NO_FATAL_FAILURE(Teach_The_Deal());
    Press();
    Press();
    ASSERT_TRUE(Cards_In_Deck().empty());
    const std::vector<Ov_Object> before = Pages_Of(deck);
    Press();
    Expect_Shows_Its_Own_Cards(deck);
    EXPECT_EQ(Pages_Of(deck), before);
    const Ov_Object ghost = Ov_Object_In(deck.Get_Without_Error(GHOST_OBJECT));
    ASSERT_TRUE(ghost.Is_Valid()) << "the deck shows no ghost";
    const std::vector<Ov_Object> pages = Pages_Of(ghost);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].Is_Instance_Of(Empty_Sign)) << pages[0];
    EXPECT_EQ(pages[0].Get_Owner(), ghost.Get_Object(FLIP_BOOK));
    EXPECT_EQ(Ov_Value_List(ghost.Get_Object(FLIP_BOOK).Get(Ov_GRAPHICAL_PARTS)).Length(), 1) << "the sign is drawn";
    Expect_Ghost_Drawn_On_Its_Place();
}

// The dealt cards dropped back onto the emptied deck by hand: each press deals one of them.
TEST_F(Deal_Game, ADeckRefilledByHandDealsItsCards)
{
    ASSERT_NO_FATAL_FAILURE(Teach_The_Deal());
    Press();
    Press();
    ASSERT_TRUE(Cards_In_Deck().empty());
    // Each taken from the top of the pile on the spot and dropped on the deck's card near its
    // left side, clear of the deck's ghost.
    for (std::vector<Ov_Object> pile = Parts_Of_Kind(Card_Proto); !pile.empty(); pile = Parts_Of_Kind(Card_Proto)) {
        const POINT middle = program.Centre_In(pile.back(), editor.drawing_area);
        program.Click(program.In_Window(middle));
        program.Drag(middle, {Behaviour_Steps::Left(deck) + 14, 200});
        ASSERT_EQ(pile.back().Get_Owner(), deck.Get_Object(FLIP_BOOK));
    }
    ASSERT_EQ(Cards_In_Deck().size(), 4u);
    for (std::size_t left = 4; left > 0; --left) {
        const std::vector<Ov_Object> in_deck = Cards_In_Deck();
        Press();
        const std::vector<Ov_Object> dealt = Parts_Of_Kind(Card_Proto);
        ASSERT_EQ(dealt.size(), 5 - left);
        const Ov_Object card = dealt.back();
        EXPECT_NE(std::find(in_deck.begin(), in_deck.end(), card), in_deck.end()) << card;
        EXPECT_FALSE(Is_Ghost(card));
        EXPECT_EQ(Behaviour_Steps::Left(card), first_place.x);
        EXPECT_EQ(Behaviour_Steps::Top(card), first_place.y);
        EXPECT_EQ(Cards_In_Deck().size(), left - 1);
        Expect_Shows_Its_Own_Cards(deck);
    }
}

// Demonstrated by hand: the first deck's shown card dragged onto a second deck. Each deck's
// ghost shows its cards as they were, the moved card's ghost at its place in the first;
// Undo puts the card back where it was.
TEST_F(Deal_Game, ACardMovedBetweenTwoDecksIsGhostedInTheFirstAndUndoPutsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Make_Game());
    const Ov_Object other = Make_Deck({600, 300}, 2, {620, 360});
    const std::vector<Ov_Object> first_before = Pages_Of(deck), other_before = Pages_Of(other);
    ASSERT_EQ(other_before.size(), 2u);

    Press();
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    const Ov_Object card = first_before.at(std::size_t(int(deck.Get(Ov_VALUE))));
    const POINT middle = program.Centre_In(card, editor.drawing_area);
    program.Click(program.In_Window(middle));
    program.Drag(middle, {630, 380});
    ASSERT_EQ(card.Get_Owner(), other.Get_Object(FLIP_BOOK));
    for (const Ov_Object& one : {deck, other})
        Expect_Shows_Its_Own_Cards(one);
    Expect_Ghost_Shows(deck, first_before);
    Expect_Ghost_Shows(other, other_before);

    ASSERT_TRUE(program.Undo());
    EXPECT_EQ(Pages_Of(deck), first_before);
    EXPECT_EQ(Pages_Of(other), other_before);
    for (const Ov_Object& one : {deck, other})
        Expect_Shows_Its_Own_Cards(one);
}

// A behaviour that reorders the deck's cards: the shuffle button pressed in the
// demonstration. Each press shuffles the deck's own cards, and its ghost shows their order
// before.
TEST_F(Deal_Game, ALearntShuffleReordersTheCardsAndTheGhostShowsTheOrderBefore)
{
    ASSERT_NO_FATAL_FAILURE(Make_Game());
    Press();
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    program.Click_Mode(true);
    program.Click(program.Centre_Of(deck.Get_Object(PAGE_FLIP).Get_Object(SHUFFLE)));
    program.Click_Mode(false);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), 0);
    for (int press = 0; press < 2; ++press) {
        const std::vector<Ov_Object> before = Pages_Of(deck);
        Press();
        const std::vector<Ov_Object> after = Pages_Of(deck);
        EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin(), before.end()));
        Expect_Shows_Its_Own_Cards(deck);
        Expect_Ghost_Shows(deck, before);
    }
}

// Demonstrated by hand: the deck's shown card dragged out and back onto the deck, Done; then
// a demonstration cancelled. The finished demonstration's ghosts are made again, taken back
// through both moves at once: the deck's ghost shows its cards, the moved one on its page.
TEST_F(Deal_Game, ACardTakenOutAndPutBackIsOnItsPageOfTheGhostShownAgainAfterACancel)
{
    ASSERT_NO_FATAL_FAILURE(Make_Game());
    const std::vector<Ov_Object> before = Pages_Of(deck);
    Press();
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    const Ov_Object card = before.at(std::size_t(int(deck.Get(Ov_VALUE))));
    POINT middle = program.Centre_In(card, editor.drawing_area);
    program.Click(program.In_Window(middle));
    program.Drag(middle, {460, 380});
    middle = program.Centre_In(card, editor.drawing_area);
    program.Drag(middle, {170, 200});
    ASSERT_EQ(card.Get_Owner(), deck.Get_Object(FLIP_BOOK));
    ASSERT_TRUE(program.Click_Button("Done"));
    Expect_Ghost_Shows(deck, before);

    Press();
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    middle = program.Centre_In(button, editor.drawing_area);
    program.Click(program.In_Window(middle));
    program.Drag(middle, {middle.x + 20, middle.y});
    ASSERT_TRUE(program.Click_Button("Cancel"));
    Expect_Shows_Its_Own_Cards(deck);
    Expect_Ghost_Shows(deck, before);
}

// A press taught to move the first deck's shown card onto a second deck, as a person teaches
// it: shown once, pressed, shown again with the next card and answered with both decks.
// Each card a press moves lies on the second deck's page, which keeps its size, also the
// card the first demonstration names when a press moves it there again; the second
// demonstration asks about the card shown, not about the one a press left where it was.
// From then on each press moves a card of the first deck and none that left the second deck
// since, also after the game is saved and opened again.
class Card_Onto_Another_Deck : public Deal_Game {
protected:
    void Make_Two_Decks()
    {
        ASSERT_NO_FATAL_FAILURE(Make_Game());
        other = Make_Deck({600, 300}, 2, {620, 360});
        size = {int(other.Get(Ov_WIDTH)), int(other.Get(Ov_HEIGHT))};
    }
    // In select mode, the deck's shown card dragged to the point of the drawing.
    Ov_Object Drag_Shown_Card(const Ov_Object& from, POINT to)
    {
        const Ov_Object card = Pages_Of(from).at(std::size_t(int(from.Get(Ov_VALUE))));
        const POINT middle = program.Centre_In(card, editor.drawing_area);
        program.Click_Mode(false);
        program.Click(program.In_Window(middle));
        program.Drag(middle, to);
        return card;
    }
    void Demonstrate_A_Move()
    {
        ASSERT_NO_FATAL_FAILURE(Flip_To_The_Last_Card_When_Asked());
        Press();
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        const Ov_Object card = Drag_Shown_Card(deck, {630, 380});
        ASSERT_EQ(card.Get_Owner(), other.Get_Object(FLIP_BOOK));
        Expect_Ghost_Shows_The_Card_When_Asked(card);
        ASSERT_TRUE(program.Click_Button("Done"));
    }
    // Each card of the second deck on its page, the deck its size.
    void Expect_Each_Card_On_Its_Page() const
    {
        Expect_Shows_Its_Own_Cards(other);
        for (const Ov_Object& card : Pages_Of(other))
            EXPECT_EQ(std::make_pair(Behaviour_Steps::Left(card), Behaviour_Steps::Top(card)), std::make_pair(0, 0))
                << card << " lies off its page";
        EXPECT_EQ(std::make_pair(int(other.Get(Ov_WIDTH)), int(other.Get(Ov_HEIGHT))), size)
            << "the deck is stretched";
    }
    static std::vector<Ov_Object> Cards_Of(const Ov_Object& deck)
    {
        std::vector<Ov_Object> cards = Pages_Of(deck);
        std::erase_if(cards, [](const Ov_Object& page) { return !page.Is_Instance_Of(Card_Proto); });
        return cards;
    }
    // A press: a card of the first deck goes onto the second, nothing on the table moves.
    void Expect_A_Press_Moves_A_Card()
    {
        const std::vector<Ov_Object> first = Cards_Of(deck), second = Cards_Of(other);
        const std::vector<std::pair<int, int>> on_the_table = Dealt();
        Press();
        const std::vector<Ov_Object> left = Cards_Of(deck);
        ASSERT_EQ(left.size() + 1, first.size());
        for (const Ov_Object& card : first)
            if (std::find(left.begin(), left.end(), card) == left.end()) {
                EXPECT_EQ(card.Get_Owner(), other.Get_Object(FLIP_BOOK)) << card;
            }
        EXPECT_EQ(Cards_Of(other).size(), second.size() + 1);
        EXPECT_EQ(Dealt(), on_the_table);
        Expect_Each_Card_On_Its_Page();
    }

    // Learn with both decks highlighted, for as long as a question is asked.
    void Answer_With_Both_Decks()
    {
        for (int round = 0; round < 4 && program.Dialog() == Question_Dialog; ++round) {
            for (const Ov_Object& one : {deck, other})
                if (!steps.Marked(one))
                    program.Right_Click(
                        program.In_Window({Behaviour_Steps::Left(one) + 3, Behaviour_Steps::Top(one) + 3}));
            ASSERT_TRUE(program.Click_Button("Learn"));
        }
        ASSERT_EQ(program.Dialog(), 0) << editor.behavior_control.Get(DIALOG_TEXT).As_Text();
    }

    void Play();

    Ov_Object other;
    std::pair<int, int> size;
};

TEST_F(Card_Onto_Another_Deck, EachPressPutsACardOnTheOtherDecksPageAlsoAfterTheGameIsOpenedAgain)
{
    testing::internal::CaptureStdout();
    Play();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Error_Lines(output), std::vector<std::string>{});
}

void Card_Onto_Another_Deck::Play()
{
    ASSERT_NO_FATAL_FAILURE(Make_Two_Decks());
    ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Move());
    ASSERT_EQ(program.Dialog(), 0);
    for (int press = 0; press < 2; ++press) {
        Press();
        EXPECT_EQ(Pages_Of(deck).size(), 3u) << "the first demonstration names its one card";
        Expect_Each_Card_On_Its_Page();
    }

    ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Move());
    ASSERT_EQ(program.Dialog(), Question_Dialog);
    EXPECT_EQ(Question().find("The red marked object has been moved instead of the blue marked object."), 0u)
        << Question();
    ASSERT_NO_FATAL_FAILURE(Answer_With_Both_Decks());
    Expect_Each_Card_On_Its_Page();

    // The card the second demonstration moved, taken to the table, stays there.
    const Ov_Object taken = Drag_Shown_Card(other, {850, 575});
    ASSERT_EQ(taken.Get_Owner(), editor.drawing_area);
    Expect_A_Press_Moves_A_Card();

    Save_And_Reopen();
    other = Parts_Of_Kind(Deck_Proto).back();
    Expect_A_Press_Moves_A_Card();
    EXPECT_EQ(Dealt(), (std::vector<std::pair<int, int>>{{800, 500}}));
}

// A press taught to shuffle the first deck and then move a card of it onto the second, the
// card put back by hand and the button pressed: Stop That! on the first deck takes back the
// shuffle only, and the card stays on the second deck. The first deck gets back the order its
// cards had before the shuffle, without the card that left it, and keeps it when the stop is
// cancelled; the game saved then opens again as it was. (The random user's seed 731523: the
// deck was given the order recorded before the card left, which named the other deck's card
// among its own, and the saved game could not be opened.)
TEST_F(Card_Onto_Another_Deck, StopThatOnADeckACardLeftKeepsEachCardOnOneDeckAndTheGameOpensAgain)
{
    ASSERT_NO_FATAL_FAILURE(Make_Two_Decks());
    const std::vector<Ov_Object> second = Pages_Of(other);
    Press();
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    program.Click_Mode(true);
    program.Click(program.Centre_Of(deck.Get_Object(PAGE_FLIP).Get_Object(SHUFFLE)));
    const Ov_Object moved = Drag_Shown_Card(deck, {630, 380});
    ASSERT_EQ(moved.Get_Owner(), other.Get_Object(FLIP_BOOK));
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), 0);
    ASSERT_EQ(Drag_Shown_Card(other, {140, 180}), moved);
    ASSERT_EQ(moved.Get_Owner(), deck.Get_Object(FLIP_BOOK));

    std::vector<Ov_Object> before = Pages_Of(deck);
    Press();
    ASSERT_EQ(moved.Get_Owner(), other.Get_Object(FLIP_BOOK));
    const std::vector<Ov_Object> shuffled = Pages_Of(deck);
    program.Click(program.In_Window({Behaviour_Steps::Left(deck) + 3, Behaviour_Steps::Top(deck) + 3}));
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    EXPECT_EQ(moved.Get_Owner(), other.Get_Object(FLIP_BOOK));
    std::erase(before, moved);
    EXPECT_EQ(Pages_Of(deck), before) << "the order before the shuffle, less the card that left";
    for (const Ov_Object& one : {deck, other})
        Expect_Shows_Its_Own_Cards(one);

    ASSERT_TRUE(program.Click_Button("Cancel"));
    ASSERT_EQ(program.Dialog(), 0);
    EXPECT_EQ(Pages_Of(deck), shuffled);
    for (const Ov_Object& one : {deck, other})
        Expect_Shows_Its_Own_Cards(one);
    EXPECT_EQ(Pages_Of(other).size(), second.size() + 1);

    const std::vector<std::string> saved = ov_program_user::Describe_Drawing(editor);
    Alerts_Of_File_Commands alerts;
    Save_And_Reopen();
    EXPECT_EQ(alerts.texts, std::vector<std::string>{});
    EXPECT_EQ(ov_program_user::Describe_Drawing(editor), saved);
}

// The card a press deals is the one the deck shows before it, told apart by its face (a bar
// of its own height on each card), and the deck's ghost shows that card on its page: in the
// deal taught as above, with six cards and the deck's arrows flipped once after the teaching,
// with the arrows flipped to the deck's last card, taught to put the card onto a second deck,
// after the game is saved with Save As and opened again, and taught with the deck's last card
// taken by hand, onto the spot or onto the second deck, where the ghost shows the card taken
// too. No error line is written on the way. (The learnt deal took the deck's last card
// whichever it showed; a deck that lost the card it showed last wraps round to its first, and
// its ghost showed that one. Taught with the last card, the demonstration was seen with the
// deck showing its first, so the card taken was not the deck's top card.)
struct Shown_Card_Row {
    const char* name;
    int cards;            // dropped on the deck
    int flips;            // of the deck's arrows, each to the next card, after the teaching
    bool second_deck;     // taught to move the card onto a second deck, not onto the spot
    bool reopened;        // the game saved and opened again after the teaching
    bool from_last_card;  // the deck's arrows flipped to its last card before each demonstration
};
void PrintTo(const Shown_Card_Row& row, std::ostream* out)
{
    *out << row.name;
}

class Shown_Card_Deal : public Card_Onto_Another_Deck, public ::testing::WithParamInterface<Shown_Card_Row> {
protected:
    void Teach()
    {
        const Shown_Card_Row& row = GetParam();
        from_the_last_card = row.from_last_card;
        if (!row.second_deck) {
            ASSERT_NO_FATAL_FAILURE(Teach_The_Deal(row.cards));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Make_Two_Decks());
        ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Move());
        Press();
        ASSERT_NO_FATAL_FAILURE(Demonstrate_A_Move());
        ASSERT_NO_FATAL_FAILURE(Answer_With_Both_Decks());
    }
    void Play_Deals(const Shown_Card_Row& row);
};

TEST_P(Shown_Card_Deal, EachPressDealsTheCardTheDeckShows)
{
    const Shown_Card_Row& row = GetParam();
    faces = true;
    testing::internal::CaptureStdout();
    Play_Deals(row);
    const std::string output = testing::internal::GetCapturedStdout();
    // The failures' own lines went into the capture.
    if (HasFailure())
        std::cout << output;
    EXPECT_EQ(Error_Lines(output), std::vector<std::string>{});
}

void Shown_Card_Deal::Play_Deals(const Shown_Card_Row& row)
{
    ASSERT_NO_FATAL_FAILURE(Teach());
    if (row.reopened) {
        ASSERT_NO_FATAL_FAILURE(Save_And_Reopen());
        other = Parts_Of_Kind(Deck_Proto).back();
    }
    for (int flip = 0; flip < row.flips; ++flip)
        ASSERT_NO_FATAL_FAILURE(Flip());
    const Ov_Object put_into = row.second_deck ? other.Get_Object(FLIP_BOOK) : editor.drawing_area;
    std::size_t left = Cards_Of(deck).size();
    ASSERT_GE(left, 2u);
    for (; left > 0; --left) {
        const Ov_Object shown = Pages_Of(deck).at(std::size_t(int(deck.Get(Ov_VALUE))));
        Press();
        EXPECT_EQ(shown.Get_Owner(), put_into) << "the card whose bar is " << Face_Height(shown) << " high, shown with "
                                               << left << " cards in the deck";
        EXPECT_EQ(Card_Ghost_Shows(deck), shown) << "the card whose bar is " << Face_Height(shown)
                                                 << " high, shown with " << left << " cards in the deck";
        ASSERT_EQ(Cards_Of(deck).size(), left - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, Shown_Card_Deal,
    ::testing::Values(Shown_Card_Row{"TaughtAsAPersonTeachesIt", 4, 0, false, false, false},
                      Shown_Card_Row{"AfterAFlipOfTheArrows", 6, 1, false, false, false},
                      Shown_Card_Row{"AfterFlipsToTheLastCard", 6, 3, false, false, false},
                      Shown_Card_Row{"OntoASecondDeck", 4, 0, true, false, false},
                      Shown_Card_Row{"AfterSaveAsAndOpen", 4, 0, false, true, false},
                      Shown_Card_Row{"TaughtWithTheLastCard", 4, 0, false, false, true},
                      Shown_Card_Row{"OntoASecondDeckTaughtWithTheLastCard", 4, 0, true, false, true}),
    [](const ::testing::TestParamInfo<Shown_Card_Row>& info) { return std::string(info.param.name); });

}  // namespace
