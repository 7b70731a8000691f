// A deck's prototype tree, its layout with and without guides, the empty sign, the index
// kept in range, and the signs that show while it flashes or a drag hovers.

#include "Deck_Test.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "widgets/Ov_Widget_Look.h"

using namespace deck_test;

namespace {

// Checks how a deck lays itself out and keeps itself in order while cards come and go, guides are
// hidden and its index is set. Expected sizes are built from the edges of the deck's own parts,
// with a margin of 10, so they do not depend on fonts or card sizes. Before looking at pages or
// index, several tests settle, update the windows or read a slot, because that is what brings the
// deck up to date. The empty sign is followed throughout: it is a page while there are no cards
// and a plain value otherwise.
int Right(const Ov_Object& object)
{
    return int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH));
}

int Bottom(const Ov_Object& object)
{
    return int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT));
}

TEST_F(Deck_Test, ANewDeckShowsTheEmptySignWithItsRowBelowTheFlipBook)
{
    Settle();
    Ov_Object book = Book();
    EXPECT_EQ(int(book.Get(Ov_LEFT)), 10);
    EXPECT_EQ(int(book.Get(Ov_TOP)), 10);
    EXPECT_EQ(Pages(), (Names{"Empty_Sign"})) << "the deck's own instance of the sign is its only page";
    EXPECT_TRUE(Ov_Object(Book().Get(EMPTY_PART)).Is_Instance_Of(Empty_Sign));
    EXPECT_FALSE(bool(book.Get(Ov_ACTIVE)));
    EXPECT_FALSE(bool(Flip_Command().Get(Ov_ACTIVE)));
    EXPECT_EQ(int(Row().Get(Ov_LEFT)), 10);
    EXPECT_EQ(int(Row().Get(Ov_TOP)), Bottom(book) + 10);
    // The wider of the two decides: a flip book ending at 110 over a row ending at 130 makes the
    // deck 140 wide.
    EXPECT_EQ(int(deck.Get(Ov_WIDTH)), std::max(Right(book), Right(Row())) + 10);
    EXPECT_EQ(int(deck.Get(Ov_HEIGHT)), Bottom(Row()) + 10);
    EXPECT_TRUE(bool(deck.Get(SUB_VISIBLE)));
    EXPECT_TRUE(bool(Row().Get(Ov_VISIBLE)));
}

TEST_F(Deck_Test, WithGuidesHiddenTheFramesAndTheRowHideAndTheDeckFitsItsFlipBook)
{
    Give_Cards({"A"});
    menubar.Set(GUIDE_OBJECT, false);
    EXPECT_FALSE(bool(deck.Get(SUB_VISIBLE)));
    EXPECT_FALSE(bool(Row().Get(Ov_VISIBLE)));
    Ov_Value_List parts(deck.Get(Ov_GRAPHICAL_PARTS));
    for (int i : {0, 1, 4})
        EXPECT_FALSE(bool(Ov_Object(parts.Get_Nth(i)).Get(Ov_VISIBLE))) << "frame at " << i;
    // The hidden row no longer counts, even if it is the wider one: with the same edges the deck
    // shrinks to 120.
    EXPECT_EQ(int(deck.Get(Ov_WIDTH)), Right(Book()) + 10);
    EXPECT_EQ(int(deck.Get(Ov_HEIGHT)), Bottom(Book()) + 10);
    EXPECT_FALSE(bool(deck.Get(Ov_ACTIVE))) << "a deck whose guides are hidden takes no drops";
}

// The index wraps round instead of stopping at the ends. On three cards 3 becomes 0, -1 becomes 2
// and 7 becomes 1; on one card any number becomes 0. With no cards there is nothing to divide by,
// and 0 is kept.
TEST_F(Deck_Test, TheIndexStaysAmongTheCards)
{
    struct Case {
        std::initializer_list<const char*> cards;
        int value;
        int kept;
    };
    for (const Case& c : {Case{{"A", "B", "C"}, 3, 0}, Case{{"A", "B", "C"}, -1, 2}, Case{{"A", "B", "C"}, 7, 1},
                          Case{{"A"}, 2000000000, 0}, Case{{}, 5, 0}}) {
        Ov_Object fresh = Deck_Proto.Create();
        drawing.Add_Part(fresh);
        // The fixture's helpers work on deck, so the fresh one takes its place for the case. The
        // second swap gives the fixture its own deck back and leaves the fresh one to be
        // destroyed.
        std::swap(fresh, deck);
        Give_Cards(c.cards);
        deck.Set(Ov_VALUE, c.value);
        // Read for its effect: this brings the index into range without waiting for an update.
        deck.Get(VALUE_TAMER);
        EXPECT_EQ(Index(), c.kept) << c.value << " on " << c.cards.size() << " cards";
        std::swap(fresh, deck);
        fresh.Destroy();
    }
}

TEST_F(Deck_Test, TheEmptySignLeavesWithTheFirstCardAndReturnsAfterTheLast)
{
    Ov_Object card = Card_Named("A");
    Book().Add_Part(card);
    Settle();
    EXPECT_EQ(Pages(), (Names{"A"}));
    EXPECT_TRUE(bool(Book().Get(Ov_ACTIVE)));
    EXPECT_TRUE(bool(Flip_Command().Get(Ov_ACTIVE)));
    EXPECT_FALSE(Book().Is_Part_Slot(EMPTY_PART)) << "the sign waits as a plain value";
    EXPECT_TRUE(Ov_Object(Book().Get(EMPTY_PART)).Is_Valid());

    // Out of range for one card, so the index has something to correct once the deck is empty.
    deck.Set(Ov_VALUE, 3);
    card.Detach_From_Owner();
    Settle();
    EXPECT_EQ(Pages(), (Names{"Empty_Sign"}));
    EXPECT_TRUE(Book().Is_Part_Slot(EMPTY_PART));
    EXPECT_EQ(Index(), 0);
    EXPECT_FALSE(bool(Book().Get(Ov_ACTIVE)));
}

TEST_F(Deck_Test, TheShuffleSignAndTheDropIndicatorShowWhenTheyShould)
{
    Ov_Value_List parts(deck.Get(Ov_GRAPHICAL_PARTS));
    Ov_Object indicator(parts.Get_Nth(2));
    Ov_Object sign(parts.Get_Nth(6));
    // The parts are picked by number, so these two checks guard against a changed order in the
    // prototype tree.
    ASSERT_STREQ(indicator.Get_Prototype().Get_Name(), "drop_indicator");
    ASSERT_TRUE(sign.Is_Instance_Of(Shuffle_Sign));
    struct Case {
        bool guides, flash, hovering, sign_shows, indicator_shows;
    };
    // The sign needs guides and flash together. The indicator needs guides and either flash or a
    // hovering drag. Without guides neither shows, whatever else is set.
    for (const Case& c : {Case{true, false, false, false, false}, Case{true, true, false, true, true},
                          Case{false, true, false, false, false}, Case{true, false, true, false, true},
                          Case{false, false, true, false, false}}) {
        menubar.Set(GUIDE_OBJECT, c.guides);
        deck.Set(FLASH, c.flash);
        Drop_Target().Set(Ov_INTERIM_SELECTED, c.hovering);
        EXPECT_EQ(bool(sign.Get(Ov_VISIBLE)), c.sign_shows) << c.guides << c.flash << c.hovering;
        EXPECT_EQ(bool(indicator.Get(Ov_VISIBLE)), c.indicator_shows) << c.guides << c.flash << c.hovering;
    }
}

TEST_F(Deck_Test, TheShuffleButtonGrowsInTheWindowsLook)
{
    Ov_Object button = Row().Get_Object(SHUFFLE);
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
    EXPECT_EQ(int(button.Get(Ov_ITEM_OFFSET)), 2);
    // Setting the other look afterwards shows that the offset is worked out anew and does not keep
    // its first result.
    button.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    EXPECT_EQ(int(button.Get(Ov_ITEM_OFFSET)), 1);
}

}  // namespace

namespace {

// Uses the window update alone, with no settling and no read beforehand, so the upkeep must be
// part of the update itself. The index 4 on a single card comes back as 0.
TEST_F(Deck_Test, EveryUpdateKeepsTheEmptySignAndTheIndex)
{
    Ov_Update_Windows();
    EXPECT_EQ(Pages(), (Names{"Empty_Sign"}));
    Book().Add_Part(Card_Named("A"));
    Ov_Update_Windows();
    EXPECT_EQ(Pages(), (Names{"A"})) << "no one read the flip book but the update";
    deck.Set(Ov_VALUE, 4);
    Ov_Update_Windows();
    EXPECT_EQ(Index(), 0);
}

}  // namespace

namespace {

// A deck with cards keeps its empty sign aside, as a plain value. A copy of it, and a deck made
// from it, each take an empty sign of their own: one that went with both would become the
// other's page when that runs out of cards, and go with it, leaving the first deck with no
// sign, taken for a deck without cards (it saved none and flipped none).
TEST_F(Deck_Test, ACopyOfADeckAndADeckMadeFromItHaveEmptySignsOfTheirOwn)
{
    Give_Cards({"A", "B"});
    // Kept to compare identity: the other deck must have a different sign, and this one must still
    // be in its slot afterwards.
    const Ov_Object sign(Book().Get(EMPTY_PART));
    // Both rounds use the same deck, so the end of each has to leave it with two cards again.
    for (const bool copied : {true, false}) {
        SCOPED_TRACE(copied ? "a copy" : "a deck made from it");
        Ov_Object other = copied ? deck.Copy() : deck.Create();
        drawing.Add_Part(other);
        Ov_Object other_book = other.Get_Object(FLIP_BOOK);
        // The result is not used; the read lets the other flip book bring itself up to date before
        // its sign is fetched.
        other_book.Get(Ov_ACTIVE);
        Ov_Object other_sign(other_book.Get(EMPTY_PART));
        ASSERT_TRUE(other_sign.Is_Instance_Of(Empty_Sign));
        EXPECT_FALSE(other_sign == sign);
        // Goes through a copy of the list, because detaching a card changes the flip book's own.
        for (Ov_Value_List cards = Ov_Value_List(other_book.Get(Ov_FLIP_BOOK_PARTS)).Copy(); !cards.Empty();)
            Ov_Object(cards.Pop()).Detach_From_Owner();
        // Read again now that the cards are gone, so that the sign becomes the only page.
        other_book.Get(Ov_ACTIVE);
        EXPECT_EQ(Names_In(other_book.Get(Ov_FLIP_BOOK_PARTS)), (Names{"Empty_Sign"}));
        // The other deck goes with its sign as a page. A shared sign would be lost here, and the
        // check below would fail.
        other.Destroy();
        EXPECT_TRUE(Ov_Object(Book().Get(EMPTY_PART)) == sign);
        // Changes the first deck's pages, so it has to decide again whether it still holds cards.
        Book().Remove_Part(Ov_Object(Ov_Value_List(Book().Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(1)));
        Settle();
        EXPECT_TRUE(bool(Book().Get(Ov_ACTIVE))) << "the deck still has a card";
        EXPECT_EQ(Pages().size(), 1u);
        // Puts the second card back for the next round.
        Book().Add_Part(Card_Named("B"));
        Settle();
    }
}

}  // namespace
