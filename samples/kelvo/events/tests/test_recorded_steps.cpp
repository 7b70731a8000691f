// The services over recorded steps: the objects they touch, a ghost restored through them,
// an owner's part order before them, and the history context they record.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// Notes the three names in the order of the arguments, so a test can check both the order of the
// calls and that target and ghost are not exchanged.
void noting_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    noted_calls.push_back(std::string("restore ") + action.Get_Name() + " " + target.Get_Name() + " " + ghost.Get_Name());
}
// The action's slot holds a pointer to this wrapper, so it lives at namespace scope and outlasts
// every action that names it.
Restore_Ghost_Method::Wrapper noting_restore_wrapper(noting_restore, "test_noting_restore");

void noting_history(Ov_Object& action, Context_Slot_Access& history)
{
    noted_calls.push_back(std::string("history ") + action.Get_Name());
    // Besides noting the call, it writes a slot, which lets the test see that the caller's own
    // history was passed on.
    history.Set_Slot(action, Ov_VALUE, 1);
}
History_Method::Wrapper noting_history_wrapper(noting_history, "test_noting_history");

class Steps_Test : public Drawn_Description_Test {
public:
    Ov_Object Deck(const char* name)
    {
        Ov_Object deck = Made(Deck_Proto, name);
        return deck;
    }
    // The cards belong to the flip book inside the deck. Move events name the book as owner, while
    // a behaviour's reparent names the deck, so the tests need both.
    static Ov_Object Book_Of(const Ov_Object& deck) { return deck.Get_Object(FLIP_BOOK); }
    static std::vector<std::string> Names(const Ov_Value_List& objects)
    {
        std::vector<std::string> names;
        // Walking a list moves its current position, which the const argument does not allow, so a
        // second handle is walked.
        Ov_Value_List walk = objects;
        for (walk.Start(); !walk.Past_Last(); walk.Next())
            names.push_back(Ov_Object(walk.Get()).Get_Name());
        return names;
    }

    // Each test starts with no noted calls, and the earlier list comes back when the fixture goes.
    ov_test::Scoped_Value<std::vector<std::string>> calls_guard{noted_calls, {}};
};

TEST_F(Steps_Test, TheTouchedObjectsAreTheDecksAndModifiedObjectsOnceEach)
{
    Ov_Object x = Deck("X"), y = Deck("Y"), card = Named("card"), p = Named("p"), q = Named("q");
    Ov_Object move = Made(Move_Grow_Event, "move");
    // The event names the two flip books, but the result lists their decks X and Y.
    move.Set(OLD_OWNER, Book_Of(x)).Set(NEW_OWNER, Book_Of(y)).Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(card));
    Ov_Object reparent = Made(Reparent_Action, "reparent");
    // The old owner is a single value and the new owners are a list, so both forms are read. Of
    // these only p is new to the result, since X, Y and the card were already found through the
    // move.
    reparent.Set(Ov_OLD_VALUE, Ov_Value_Of(x)).Set(Ov_VALUE, List_Value({Ov_Value_Of(y), Ov_Value_Of(p)}));
    reparent.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(card));
    Ov_Object change = Made(Change_Property_Action, "change");
    change.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(p), Ov_Value_Of(q), Ov_Value_Of(p)}));
    Ov_Object create = Made(Create_Object_Action, "create");
    // Neither the created object nor the one moved in the stacking order below appears in the
    // result.
    create.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Named("made")));
    Ov_Object z_order = Made(Move_Z_Order_Action, "z");
    z_order.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(Named("stacked"))}));

    Ov_Value_List touched = objects_touched_by(
        List_Of({Ov_Value_Of(move), Ov_Value_Of(reparent), Ov_Value_Of(change), Ov_Value_Of(create), Ov_Value_Of(z_order)}));
    EXPECT_EQ(Names(touched), (std::vector<std::string>{"X", "Y", "card", "p", "q"}));
}

TEST_F(Steps_Test, AGhostIsRestoredLastActionFirstUnlessItIsGone)
{
    Ov_Object first = Made(Move_Grow_Action, "first"), second = Made(Delete_Object_Event, "second");
    for (Ov_Object* step : {&first, &second})
        step->Set(ACTION_RESTORE_METHOD, Ov_Value(&noting_restore_wrapper));
    Ov_Object target = Named("target"), ghost = Named("ghost");
    restore_ghost_through_actions(target, List_Of({Ov_Value_Of(first), Ov_Value_Of(second)}), ghost);
    // The steps are undone on the ghost from the last to the first, so that each one finds the
    // ghost as it was just after that step.
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"restore second target ghost", "restore first target ghost"}));

    noted_calls.clear();
    Ov_Object gone = ROOT.Create("gone");
    gone.Destroy();
    testing::internal::CaptureStdout();
    // A destroyed ghost is found before any step is tried: one line is printed and no restore
    // method is called.
    restore_ghost_through_actions(target, List_Of({Ov_Value_Of(first)}), gone);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Restore Original State sent a destroyed ghost.\n");
    EXPECT_TRUE(noted_calls.empty());
}

TEST_F(Steps_Test, TheOriginalPartOrderComesFromTheFirstStepThatKnowsIt)
{
    Ov_Object owner = Named("owner"), other = Named("other");
    Ov_Object unrelated = Made(Move_Z_Order_Action, "unrelated");
    unrelated.Set(Ov_OPERATES_ON, other).Set(Ov_OLD_VALUE, List_Value({1}));
    Ov_Object into = Made(Reparent_Action, "into");
    // The owner is the second of the new owners, so its order is the second list in NEW_ORDER,
    // [3]. The old value names another object and must not be taken for the owner.
    into.Set(Ov_OLD_VALUE, Ov_Value_Of(other)).Set(Ov_VALUE, List_Value({Ov_Value_Of(other), Ov_Value_Of(owner)}));
    into.Set(NEW_ORDER, List_Value({List_Value({2}), List_Value({3})}));
    Ov_Object moved = Made(Move_Grow_Event, "moved");
    moved.Set(OLD_OWNER, owner).Set(OLD_ORDER, List_Value({4}));
    Ov_Object z_order = Made(Move_Z_Order_Event, "z");
    z_order.Add(Ov_OPERATES_ON, owner).Set(Ov_OLD_VALUE, List_Value({5}));

    struct Case {
        std::vector<Ov_Value> steps;
        const char* order;
    };
    // The steps run from first to last and the first one that knows the owner's order wins, since
    // later steps saw an order already changed. In the first case unrelated works on another
    // object and is passed over. With no such step the result is an empty list, not a null one.
    const std::vector<Case> cases = {
        {{Ov_Value_Of(unrelated), Ov_Value_Of(into), Ov_Value_Of(moved)}, "LIST(1) [3]"},
        {{Ov_Value_Of(moved), Ov_Value_Of(into)}, "LIST(1) [4]"},
        {{Ov_Value_Of(z_order), Ov_Value_Of(moved)}, "LIST(1) [5]"},
        {{Ov_Value_Of(unrelated)}, "LIST(0) []"},
    };
    for (const Case& one : cases) {
        Ov_Value_List steps = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& step : one.steps)
            steps.Add(step);
        EXPECT_EQ(Printed(find_original_part_order(owner, steps)), one.order);
    }
}

TEST_F(Steps_Test, TheHistoryRecordsEachActionFirstToLastThenTheDecksParts)
{
    Ov_Object first = Made(Change_Property_Action, "first"), second = Made(Move_Grow_Action, "second");
    for (Ov_Object* action : {&first, &second})
        action->Set(ACTION_HISTORY_METHOD, Ov_Value(&noting_history_wrapper));
    Ov_Object deck = Deck("deck");
    Ov_Object card = Ov_Rectangle.Create();
    Book_Of(deck).Add_Part(card);
    Context_Slot_Access history;
    record_actions_history(history, List_Of({Ov_Value_Of(first), Ov_Value_Of(second)}), List_Of({Ov_Value_Of(deck)}));
    // The history methods run from first to last, the opposite of restoring a ghost.
    EXPECT_EQ(noted_calls, (std::vector<std::string>{"history first", "history second"}));
    EXPECT_TRUE(history.Slot_Known(second, Ov_VALUE));
    // The deck is not touched by either action; its parts are recorded because it was passed in
    // the list of decks.
    EXPECT_TRUE(history.Slot_Known(deck, Ov_GRAPHICAL_PARTS));
}

// A deck a card left, or entered, is recorded as it was before the first step that moved one:
// its flip book's pages, whether they held a card (not only the book's empty sign), and the
// page it showed when that step kept it (a behaviour's reparent out of the deck, a card taken
// off it by hand) and the deck shows another now. A deck no step moved a card of is not
// recorded.
TEST_F(Steps_Test, TheHistoryRecordsTheDecksWhoseCardsMovedAsTheyWereBefore)
{
    Ov_Object left = Deck("left"), entered = Deck("entered"), untouched = Deck("untouched"), dealer = Deck("dealer");
    Ov_Object wrapped_by_hand = Deck("wrapped by hand"), still_on_its_page = Deck("still on its page");
    Ov_Object sign = Named("sign"), card = Named("card"), other = Named("other");
    // The sign is the part this book shows when it is empty, so an order that holds only the sign
    // counts as a deck without cards.
    Book_Of(entered).Set(EMPTY_PART, sign, Ov_SET_MAY_CREATE);
    Ov_Object dragged = Made(Move_Grow_Event, "dragged");
    dragged.Set(OLD_OWNER, Book_Of(left)).Set(OLD_ORDER, List_Value({Ov_Value_Of(other), Ov_Value_Of(card)}));
    Ov_Object later = Made(Move_Grow_Event, "later");
    // This step also knows an order for the same deck, but a later one. The deck's pages must
    // still come out as other and card, from dragged.
    later.Set(OLD_OWNER, Book_Of(left)).Set(OLD_ORDER, List_Value({Ov_Value_Of(other)}));
    // A behaviour's reparent names the deck, not its flip book.
    Ov_Object dealt = Made(Reparent_Action, "dealt");
    dealt.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(card)).Set(Ov_VALUE, Ov_Value_Of(entered));
    // With a single new owner the order is a plain list of parts. The wrapped action below has
    // lists of owners, and there each owner has a list of its own.
    dealt.Set(NEW_ORDER, List_Value({Ov_Value_Of(sign)}));

    Ov_Object wrapped = Made(Reparent_Action, "wrapped");
    wrapped.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(other), Ov_Value_Of(card)}));
    // The owners, orders and pages match the objects by index: other left the deck left from page
    // 0, and card left dealer from page 1.
    wrapped.Set(Ov_OLD_VALUE, List_Value({Ov_Value_Of(left), Ov_Value_Of(dealer)}));
    wrapped.Set(OLD_ORDER, List_Value({List_Value({Ov_Value_Of(other)}),
                                       List_Value({Ov_Value_Of(Named("top")), Ov_Value_Of(card)})}));
    wrapped.Set(OLD_PAGE, List_Value({0, 1}), Ov_SET_MAY_CREATE);

    // Each deck shows its first page now.
    Ov_Object taken = Made(Move_Grow_Event, "taken"), kept = Made(Move_Grow_Event, "kept");
    taken.Set(OLD_OWNER, Book_Of(wrapped_by_hand)).Set(OLD_ORDER, List_Value({Ov_Value_Of(other), Ov_Value_Of(card)}));
    taken.Set(OLD_PAGE, 1, Ov_SET_MAY_CREATE);
    kept.Set(OLD_OWNER, Book_Of(still_on_its_page)).Set(OLD_ORDER, List_Value({Ov_Value_Of(card)}));
    // Page 0 is the one the deck still shows, so this case differs from taken, which kept page 1,
    // only in whether the page has changed.
    kept.Set(OLD_PAGE, 0, Ov_SET_MAY_CREATE);

    Context_Slot_Access history;
    record_deck_pages_before(history, List_Of({Ov_Value_Of(dragged), Ov_Value_Of(later), Ov_Value_Of(dealt),
                                               Ov_Value_Of(wrapped), Ov_Value_Of(taken), Ov_Value_Of(kept)}));
    EXPECT_EQ(history.Get(dealer, Ov_VALUE, 0), Ov_Value(1));
    EXPECT_EQ(history.Get(wrapped_by_hand, Ov_VALUE, 0), Ov_Value(1));
    EXPECT_FALSE(history.Slot_Known(still_on_its_page, Ov_VALUE)) << "a page the deck still shows is no change";
    // The wrapped action did keep a page for this deck, but dragged came first, and a page from a
    // later step is not used to fill the gap.
    EXPECT_FALSE(history.Slot_Known(left, Ov_VALUE)) << "the first step that moved its card kept no page";
    EXPECT_EQ(Names(Ov_Value_List(history.Get(Book_Of(left), Ov_FLIP_BOOK_PARTS, 0))),
              (std::vector<std::string>{"other", "card"}));
    // Ov_ACTIVE of the book tells whether it held a card: true here for other and card, false
    // below for the deck that held only its sign.
    EXPECT_EQ(history.Get(Book_Of(left), Ov_ACTIVE, 0), Ov_Value(true));
    EXPECT_EQ(Names(Ov_Value_List(history.Get(Book_Of(entered), Ov_FLIP_BOOK_PARTS, 0))),
              (std::vector<std::string>{"sign"}));
    EXPECT_EQ(history.Get(Book_Of(entered), Ov_ACTIVE, 0), Ov_Value(false));
    EXPECT_FALSE(history.Slot_Known(Book_Of(untouched), Ov_FLIP_BOOK_PARTS));
}

}  // namespace
