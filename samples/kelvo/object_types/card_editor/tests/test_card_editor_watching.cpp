// An editor follows its card: a lone card dropped into a deck turns its card editor into the
// deck's editor, unless the deck has an open editor already, which the card then reaches.

#include "Card_Editor_Test.h"

using namespace card_editor_test;

namespace {

class Card_Editor_Watching : public Card_Editor_Test {
protected:
    Ov_Object New_Deck(const char* name)
    {
        Ov_Object deck = Deck_Proto.Create(name);
        editor.drawing_area.Add_Part(deck);
        return deck;
    }
    // The user drops the card on the deck: it leaves the drawing for the deck's flip book.
    static void Drop_Into(Ov_Object card, const Ov_Object& deck)
    {
        card.Detach_From_Owner();
        deck.Get_Object(FLIP_BOOK).Add_Part(card);
        Settle();
    }
};

TEST_F(Card_Editor_Watching, ACardDroppedIntoADeckTurnsItsEditorIntoTheDecksEditor)
{
    Ov_Object card = New_Card("c");
    Ov_Object deck = New_Deck("d");
    open_card_editor(card);
    Settle();
    Ov_Object window = Only_Open_Editor();
    ASSERT_EQ(Title_Of(window), "Card Editor");

    Drop_Into(card, deck);
    EXPECT_EQ(Only_Open_Editor(), window);
    EXPECT_EQ(window.Get_Object(Ov_OPERATES_ON), deck);
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), card);
    EXPECT_EQ(Title_Of(window), "Deck Editor");
    EXPECT_EQ(find_deck_editor(deck), window);
}

TEST_F(Card_Editor_Watching, ACardDroppedIntoADeckWithAnOpenEditorHidesItsOwnEditor)
{
    Ov_Object deck = New_Deck("d");
    Ov_Object first = New_Card("first");
    Drop_Into(first, deck);
    open_deck_editor(deck);
    Settle();
    Ov_Object deck_window = Only_Open_Editor();
    ASSERT_EQ(deck_window.Get_Object(Ov_SELECTED), first);

    Ov_Object card = New_Card("c");
    open_card_editor(card);
    Settle();
    ASSERT_EQ(open_card_editors().size(), 2u);
    Ov_Object card_window = open_card_editors().back();

    Drop_Into(card, deck);
    EXPECT_EQ(Only_Open_Editor(), deck_window);
    EXPECT_FALSE(card_window.Get_Owner().Is_Valid());
    EXPECT_FALSE(View_Of(card).Get_Owner().Is_Valid()) << "the hidden editor lets go of the card's view";

    open_card_editor(card);
    Settle();
    EXPECT_EQ(Only_Open_Editor(), deck_window) << "the deck's editor takes the card";
    EXPECT_EQ(deck_window.Get_Object(Ov_SELECTED), card);
    EXPECT_EQ(deck_window.Get_Object(Ov_VALUE), View_Of(card));
}

}  // namespace

namespace {

// The card and deck editor as a person meets it, through the program's windows: a deck drawn
// with the Deck tool, three cards drawn with the Card tool and dragged onto it, the deck's
// editor opened by a double click on the deck's edge, a fourth card dropped in, and Edit > Undo
// taking it out again.
class Deck_Journey : public Card_Editor_Test {
protected:
    int Cards_In(const Ov_Object& deck) const { return deck_cards(deck).Length(); }
    // A card drawn with the Card tool at `at` and dragged onto the deck; gives it back.
    Ov_Object Card_Onto(const Ov_Object& deck, POINT at = {400, 60})
    {
        program.Choose("Card");
        program.Drag(at, {at.x + 50, at.y + 70});
        Ov_Object card = Part_Of_Kind(Card_Proto);
        EXPECT_TRUE(card.Is_Valid());
        const POINT from = program.Centre_In(card, editor.drawing_area);
        program.Click(program.In_Window(from));
        program.Drag(from, program.Centre_In(deck, editor.drawing_area));
        return card;
    }
};

TEST_F(Deck_Journey, ThreeCardsDroppedOntoADeckOpenItsEditorAndAFourthIsAddedAndUndone)
{
    program.Choose("Deck");
    program.Drag({40, 40}, {140, 140});
    Ov_Object deck = Part_Of_Kind(Deck_Proto);
    ASSERT_TRUE(deck.Is_Valid());
    for (int card = 0; card < 3; ++card)
        Card_Onto(deck);
    ASSERT_EQ(Cards_In(deck), 3);
    EXPECT_FALSE(Part_Of_Kind(Card_Proto).Is_Valid()) << "every card went into the deck";

    const POINT edge =
        program.In_Window({int(deck.Get(Ov_LEFT)) + 2, int(deck.Get(Ov_TOP)) + int(deck.Get(Ov_HEIGHT)) - 4});
    program.Double_Click(edge);
    Ov_Object window = find_deck_editor(deck);
    ASSERT_TRUE(window.Is_Valid()) << "the double click opens the deck's editor";
    EXPECT_EQ(Title_Of(window), "Deck Editor");

    // Drawn beside the editor, which stays above the main window.
    Ov_Object fourth = Card_Onto(deck, {20, 300});
    EXPECT_EQ(Cards_In(deck), 4);
    EXPECT_EQ(find_deck_editor(deck), window) << "the open editor goes on showing the deck";
    // The card drawn and dragged in the main window left the editor above it.
    const HWND main = ov_test::Window_Handle(editor.main_window);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetWindow(ov_test::Window_Handle(window), GW_OWNER), main);
    EXPECT_TRUE(ov_test::Window_Above(ov_test::Window_Handle(window), main));

    // Edit > Undo takes the fourth card out of the deck again, back where it was drawn.
    Choose(1, 0);
    EXPECT_EQ(Cards_In(deck), 3);
    EXPECT_EQ(Part_Of_Kind(Card_Proto), fourth);
    EXPECT_EQ(find_deck_editor(deck), window);
}

}  // namespace
