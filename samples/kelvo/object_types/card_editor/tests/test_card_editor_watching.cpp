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
