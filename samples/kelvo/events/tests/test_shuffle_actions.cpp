// Shuffling decks by behaviour: the random order, the order drawn in advance for a
// description and then given to the deck, undo and redo without drawing, the history and
// the ghost's order.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Event_Test.h"
#include "Scoped_Program_Random.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "events/Shuffle_Order.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Program_Random.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// Fixture for the shuffle tests. It builds decks, reads their card orders as names, and replaces
// the program's flash procedure with one that notes the objects flashed.
class Shuffle_Test : public Drawn_Description_Test {
public:
    // The value must be a list whose items are all objects, since nothing is checked here. A null
    // or missing item is not turned into a placeholder.
    static std::vector<std::string> Names(const Ov_Value& value)
    {
        std::vector<std::string> names;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Object(list.Get()).Get_Name());
        return names;
    }
    static std::vector<std::string> Names(const Ov_Value_List& list) { return Names(Ov_Value(list.To_Wrapper())); }
    // The cards belong to the deck's flip book, so adding them and reading their order both go
    // through it.
    static Ov_Object Book_Of(const Ov_Object& deck) { return deck.Get_Object(FLIP_BOOK); }
    // A deck of the named cards, in that order.
    Ov_Object Deck_Of(const char* name, std::initializer_list<const char*> cards)
    {
        Ov_Object deck = Made(Deck_Proto, name);
        for (const char* card : cards) {
            Ov_Object made_card = Ov_Rectangle.Create(card);
            Book_Of(deck).Add_Part(made_card);
        }
        return deck;
    }
    // A flip book may list its cards in another order than they were added. The tests therefore
    // compare with an earlier reading of this slot, not with the names given to Deck_Of.
    std::vector<std::string> Cards(const Ov_Object& deck) { return Names(Book_Of(deck).Get(Ov_FLIP_BOOK_PARTS)); }
    // The behaviour's own shuffle of the deck, and the copy of it that a run performs.
    std::pair<Ov_Object, Ov_Object> Shuffle_And_Copy(const Ov_Object& deck)
    {
        Ov_Object shuffle = Made(Shuffle_Action, "shuffle");
        shuffle.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(deck));
        // The copy is taken before any order is drawn, so an order drawn later on the first object
        // must still reach the second.
        Ov_Object performed = shuffle.Copy_Without_Constraints();
        made.Add(Ov_Value_Of(performed));
        return {shuffle, performed};
    }

    // The list is static because Note_Flash is called through a plain function pointer and has no
    // fixture object to write to. The guard below empties it for each test.
    static inline std::vector<Ov_Object> flashed;
    static void Note_Flash(const Ov_Object& object) { flashed.push_back(object); }

    // Gives each test the same generator state to start from. The fixed orders and the count of
    // draws below depend on it.
    ov_test::Scoped_Program_Random fresh_generator;
    ov_test::Scoped_Value<std::vector<Ov_Object>> flashed_guard{flashed, {}};
    ov_test::Scoped_Value<Flash_Object_Procedure*> flash_guard{flash_object_procedure, Note_Flash};
};

using Names_List = std::vector<std::string>;

TEST_F(Shuffle_Test, ARandomOrderDrawsFromTheProgramGenerator)
{
    Ov_Value_List letters = Ov_Value_List::New_Empty_List();
    for (const char* name : {"A", "B", "C", "D", "E"})
        letters.Add(Ov_Value_Of(Named(name)));
    // The two orders are fixed because the generator starts from a known state. The second call
    // goes on from where the first stopped, so the same letters come out differently.
    EXPECT_EQ(Names(random_permutation(letters)), (Names_List{"B", "C", "E", "A", "D"}));
    EXPECT_EQ(Names(random_permutation(letters)), (Names_List{"B", "D", "E", "A", "C"}));
    EXPECT_EQ(Names(letters), (Names_List{"A", "B", "C", "D", "E"})) << "the list given stays";
}

TEST_F(Shuffle_Test, TheOrderDrawnInAdvanceIsTheOrderTheDeckGets)
{
    Ov_Object deck = Deck_Of("deck", {"c1", "c2", "c3", "c4", "c5"});
    // This deck is not in the shuffle's Ov_OBJECT_MODIFIED; it serves the error case at the end.
    Ov_Object other = Deck_Of("other", {"o1"});
    Names_List before = Cards(deck);
    auto [shuffle, performed] = Shuffle_And_Copy(deck);

    Evaluation_Environment environment(Named("event"));
    Ov_Value asked = Ov_Value_Of(deck);
    // Asking for the deck's order draws it now and keeps it in the shuffle's Ov_VALUE, so that a
    // description can tell the order before the deck has it.
    Ov_Value told = shuffle_evaluate_method(shuffle, environment, asked);
    // Repeats the generator's step once for each of the five cards, starting from 1. The first
    // step gives 214013 + 2531011 = 2745024; later products exceed 32 bits and wrap, as unsigned
    // arithmetic does.
    std::uint32_t five_draws = 1;
    for (int draw = 0; draw < 5; ++draw)
        five_draws = five_draws * 214013u + 2531011u;
    EXPECT_EQ(program_random_state(), five_draws);
    Names_List drawn = Names(told);
    EXPECT_EQ(drawn.size(), 5u);

    std::uint32_t state_after_drawing = program_random_state();
    shuffle_do_method(performed);
    // Payloads are compared, not names: the deck must hold the same list that was told, where an
    // equal copy would not do.
    EXPECT_TRUE(Book_Of(deck).Get(Ov_FLIP_BOOK_PARTS).Get_Payload() == told.Get_Payload()) << "the very list";
    EXPECT_EQ(program_random_state(), state_after_drawing) << "five draws in all";
    EXPECT_TRUE(shuffle.Get(Ov_VALUE).Get_Payload() == told.Get_Payload());

    EXPECT_TRUE(flashed.empty()) << "FLASH_ACTIVE is false by default";

    // Undo and redo work from the orders kept on the performed copy. A draw in either would change
    // the generator's state and could give the deck an order other than the one told.
    shuffle_undo_method(performed);
    EXPECT_EQ(Cards(deck), before);
    shuffle_redo_method(performed);
    EXPECT_EQ(Cards(deck), drawn);
    EXPECT_EQ(program_random_state(), state_after_drawing);

    // The shuffle does not act on this deck, so it has no order to tell: it prints an error and
    // returns no value.
    Ov_Value asked_other = Ov_Value_Of(other);
    testing::internal::CaptureStdout();
    Ov_Value nothing = shuffle_evaluate_method(shuffle, environment, asked_other);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** shuffle_evaluate, object not in list\n");
    EXPECT_EQ(nothing.Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Shuffle_Test, ADeckThatFlashesFlashesOncePerShuffle)
{
    Ov_Object deck = Deck_Of("deck", {"c1", "c2"});
    deck.Set(FLASH_ACTIVE, true);
    Ov_Object shuffle = Made(Shuffle_Action, "shuffle");
    shuffle.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(deck));
    // No order was asked for beforehand, so here the do method has to find one itself. The flash
    // belongs to the do alone.
    shuffle_do_method(shuffle);
    ASSERT_EQ(flashed.size(), 1u);
    EXPECT_TRUE(flashed[0] == deck);
    shuffle_undo_method(shuffle);
    shuffle_redo_method(shuffle);
    EXPECT_EQ(flashed.size(), 1u) << "undo and redo do not flash";
}

TEST_F(Shuffle_Test, HistoriesAndGhostsGetTheOrderBefore)
{
    Ov_Object deck = Deck_Of("deck", {"c1", "c2", "c3"});
    Ov_Object shuffle = Made(Shuffle_Action, "shuffle");
    // The deck is given in a list of one, so this test covers the list form of the slot where the
    // others give the deck itself.
    shuffle.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(deck)}));
    Names_List before = Cards(deck);
    shuffle_do_method(shuffle);

    Context_Slot_Access history;
    // The deck already has its new order. The history must give the earlier one under both keys,
    // the deck's graphical parts and the flip book's pages, or readers of the two would disagree.
    shuffle_history_method(shuffle, history);
    EXPECT_EQ(Names(history.Table().Get({deck, Ov_GRAPHICAL_PARTS})), before);
    EXPECT_EQ(Names(history.Table().Get({Book_Of(deck), Ov_FLIP_BOOK_PARTS})), before);

    // The ghost deck holds copies of the cards in the drawn order; it gets them back in the
    // order before, each copy standing for its card.
    Ov_Object ghost = deck.Copy("ghost");
    made.Add(Ov_Value_Of(ghost));
    shuffle_restore_method(shuffle, deck, ghost);
    Ov_Value_List ghost_cards(Book_Of(ghost).Get(Ov_FLIP_BOOK_PARTS));
    Names_List sources;
    // Every item must be a copy that names its source. The original cards in the ghost would fail
    // here, even in the right order.
    for (ghost_cards.Start(); !ghost_cards.Past_Last(); ghost_cards.Next())
        sources.push_back(Ov_Object(Ov_Object(ghost_cards.Get()).Get(SOURCE_OF_COPY)).Get_Name());
    EXPECT_EQ(sources, before);
    EXPECT_FALSE(Book_Of(ghost).Get(Ov_FLIP_BOOK_PARTS) == Book_Of(deck).Get(Ov_FLIP_BOOK_PARTS));
}

// A card may leave the deck, or another come in, between the drawing or recording of an order
// and its use: by an action the same run takes first, or one that Stop That! keeps while it
// takes back the shuffle. The deck gets the order of the cards it holds: what left is left
// out, what came in follows.
TEST_F(Shuffle_Test, ADeckGetsTheOrderOfTheCardsItHoldsWhenOneLeftOrCameIn)
{
    Ov_Object deck = Deck_Of("deck", {"c1", "c2", "c3", "c4"});
    Ov_Object other = Deck_Of("other", {"o1"});
    // Holds the cards of both decks by name, so that a card can still be reached after it has
    // changed decks.
    std::map<std::string, Ov_Object> cards;
    for (const Ov_Object& one : {deck, other})
        for (const Ov_Object& card : Ov_Objects_In(Book_Of(one).Get(Ov_FLIP_BOOK_PARTS)))
            cards[card.Get_Name()] = card;
    // The card is detached from its present owner before it is added to the other book, whichever
    // deck it lies in.
    auto move = [&](const std::string& card, const Ov_Object& to) {
        cards.at(card).Detach_From_Owner();
        Book_Of(to).Add_Part(cards.at(card));
    };
    // Takes the names by value, so the caller's list keeps all its entries.
    auto without = [](Names_List names, const std::string& name) {
        std::erase(names, name);
        return names;
    };
    auto [shuffle, performed] = Shuffle_And_Copy(deck);
    Evaluation_Environment environment(Named("event"));
    Ov_Value asked = Ov_Value_Of(deck);
    const Names_List drawn = Names(shuffle_evaluate_method(shuffle, environment, asked));
    ASSERT_EQ(drawn.size(), 4u);

    // This card leaves after the order was drawn and before the deck gets it. If c3, c1, c2, c4
    // was drawn, c1 goes and the deck should get c3, c2, c4.
    move(drawn[1], other);
    // Read after the card has left, because this is the order that the do method finds and that
    // undo must return to.
    const Names_List before = Cards(deck);
    shuffle_do_method(performed);
    const Names_List given = without(drawn, drawn[1]);
    EXPECT_EQ(Cards(deck), given) << "the order drawn, less the card that left first";

    // Now the deck changes between do and undo. If it held c4, c3, c2 before the shuffle, then
    // with c3 gone and o1 come in, undo gives c4, c2, o1 and redo gives c2, c4, o1.
    move(given[0], other);
    move("o1", deck);
    Names_List back = without(before, given[0]);
    back.push_back("o1");
    shuffle_undo_method(performed);
    EXPECT_EQ(Cards(deck), back);
    Names_List again = without(given, given[0]);
    again.push_back("o1");
    shuffle_redo_method(performed);
    EXPECT_EQ(Cards(deck), again);
    // Neither undo nor redo may pull a card back from the other deck. The card that came later is
    // listed first.
    EXPECT_EQ(Cards(other), (Names_List{given[0], drawn[1]}));
}

}  // namespace
