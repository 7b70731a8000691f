// Dropping objects onto a deck: the pages and the places before and after, one history
// entry, undo and redo, an owner lost before the undo, and the drops a deck refuses.

#include "Deck_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "interactors/Ov_Inter_Location.h"

using namespace deck_test;

namespace {

// Drops cards out of a group onto a deck that holds X and Y, and checks where they land, what the
// command remembers, and what Undo and Redo bring back. Accepts asks the drop target's test method
// whether it would take a value. Drop does not ask: it runs the do method, records the command and
// settles, in that order, so a test that cares about refusal calls Accepts itself. The drop target
// is also the command, and its slots are read for old and new places.
class Deck_Drop_Test : public Deck_Test {
protected:
    Deck_Drop_Test()
    {
        // The two cards stand at different places inside g, so an undo that mixed them up or left
        // them at 0,0 would be seen.
        Give_Cards({"X", "Y"});
        g = Ov_Group.Create("g");
        drawing.Add_Part(g);
        a = Card_Named("a");
        a.Set(Ov_LEFT, 30).Set(Ov_TOP, 40);
        b = Card_Named("b");
        b.Set(Ov_LEFT, 60).Set(Ov_TOP, 10);
        g.Add_Part(a).Add_Part(b);
    }
    bool Accepts(const Ov_Value& dragged)
    {
        Ov_Object target = Drop_Target();
        return Ov_Drop_Target_Interim_Do_Method(target.Get(Ov_DROP_TARGET_TEST))(target, dragged);
    }
    void Drop(const Ov_Value& dropped)
    {
        Ov_Object target = Drop_Target();
        Ov_Drop_Target_Do_Method(target.Get(Ov_DO_METHOD))(target, dropped);
        Record(target);
        Settle();
    }
    // Joins left and top into one text, such as "30,40", so a failure shows both numbers.
    static std::string Place(const Ov_Object& object)
    {
        return std::to_string(int(object.Get(Ov_LEFT))) + "," + std::to_string(int(object.Get(Ov_TOP)));
    }

    Ov_Object g, a, b;
};

TEST_F(Deck_Drop_Test, DroppedObjectsGoBeforeTheCurrentCardInTheirOrderAndComeBackOnUndo)
{
    ASSERT_TRUE(Accepts(List_Of({a, b})));
    Drop(List_Of({a, b}));
    EXPECT_EQ(Pages(), (Names{"a", "b", "X", "Y"}));
    // In the flip book every dropped card sits at its corner; the places inside g survive only in
    // the command's old values.
    EXPECT_EQ(Place(a), "0,0");
    EXPECT_EQ(Place(b), "0,0");
    Ov_Object command = Drop_Target();
    EXPECT_EQ(Names_In(command.Get(Ov_OBJECT_MODIFIED)), (Names{"a", "b"}));
    Ov_Value_List before(command.Get(Ov_OLD_VALUE)), after(command.Get(Ov_VALUE));
    // Ends the test before entries that are not there are read.
    ASSERT_EQ(before.Length(), 2);
    // A location holds the owner, then left, top, width and height. The cards are 20 by 30, and
    // the size is the same before and after.
    EXPECT_EQ(Ov_Inter_Location(before.Get_Nth(0)), Ov_Inter_Location(false, g, 30, 40, 20, 30));
    EXPECT_EQ(Ov_Inter_Location(before.Get_Nth(1)), Ov_Inter_Location(false, g, 60, 10, 20, 30));
    EXPECT_EQ(Ov_Inter_Location(after.Get_Nth(0)), Ov_Inter_Location(false, Book(), 0, 0, 20, 30));
    EXPECT_EQ(command.Get_Object(OLD_OWNER), g);
    EXPECT_EQ(command.Get_Object(NEW_OWNER), Book());
    // Both lists show how the owners stood before the drop: X and Y in the flip book, a and b in
    // g.
    EXPECT_EQ(Names_In(command.Get(NEW_ORDER)), (Names{"X", "Y"}));
    EXPECT_EQ(Names_In(command.Get(OLD_ORDER)), (Names{"a", "b"}));
    EXPECT_EQ(History_Length(), 1) << "the drop is recorded once, through its Move_Grow_Event";

    Undo();
    Settle();
    EXPECT_EQ(a.Get_Owner(), g);
    EXPECT_EQ(b.Get_Owner(), g);
    EXPECT_EQ(Place(a), "30,40");
    EXPECT_EQ(Place(b), "60,10");
    EXPECT_EQ(Pages(), (Names{"X", "Y"}));
    Redo();
    Settle();
    // Each card goes in front of the current one: a gives a, X, Y and then b gives b, a, X, Y. The
    // first drop had kept a before b.
    EXPECT_EQ(Pages(), (Names{"b", "a", "X", "Y"})) << "redo adds in list order";
}

TEST_F(Deck_Drop_Test, AnObjectWhoseFormerOwnerIsGoneStaysInTheDeckOnUndo)
{
    Drop(List_Of({a, b}));
    // By now a and b belong to the flip book, so they outlive the group. Undo finds no owner to
    // return them to and leaves them.
    g.Destroy();
    Undo();
    EXPECT_EQ(a.Get_Owner(), Book());
    EXPECT_EQ(b.Get_Owner(), Book());
}

TEST_F(Deck_Drop_Test, AValueThatIsNoListMovesNothing)
{
    EXPECT_FALSE(Accepts(Ov_Value(5)));
    Ov_Object target = Drop_Target();
    // Calls the method without Drop, so nothing is recorded; even unasked, it must leave empty
    // lists and move no card.
    Ov_Drop_Target_Do_Method(target.Get(Ov_DO_METHOD))(target, Ov_Value(5));
    EXPECT_EQ(Names_In(target.Get(Ov_OBJECT_MODIFIED)), Names{});
    EXPECT_EQ(Names_In(target.Get(Ov_VALUE)), Names{});
    EXPECT_EQ(a.Get_Owner(), g);
}

TEST_F(Deck_Drop_Test, ADeckRefusesItselfWhatHoldsItAndDropsWhileClosedHiddenOrAGhost)
{
    Ov_Object card = Card_Named("card");
    Ov_Object view = Card_View.Create("view");
    view.Set(VIEWER, card).Add(Ov_SELECTION_WIDGET, selection).Set(WINDOW_GROUP, true, Ov_SET_MAY_CREATE);
    made.push_back(view);
    Ov_Object holder = Ov_Group.Create("holder");
    drawing.Add_Part(holder);
    Ov_Object ghost = Ghost_Group.Create("ghost");
    drawing.Add_Part(ghost);
    Ov_Object X(Ov_Value_List(Book().Get(Ov_FLIP_BOOK_PARTS)).Get_First());

    struct Case {
        const char* what;
        Ov_Object new_owner;  // where the deck goes first (null: it stays)
        std::function<void()> prepare;
        // A function, so the list is built only after the deck has been moved and prepared.
        std::function<Ov_Value()> dragged;
    };
    // In the second case a alone would be welcome, but X beside it makes the deck refuse the whole
    // list. In the next two the deck would end up inside itself.
    std::vector<Case> cases = {
        {"the deck itself", {}, [] {}, [&] { return List_Of({deck}); }},
        {"a card already in it", {}, [] {}, [&] { return List_Of({a, X}); }},
        {"a group holding the deck", holder, [] {}, [&] { return List_Of({holder}); }},
        {"a card whose view holds the deck", view, [] {}, [&] { return List_Of({card}); }},
        {"a closed lid", {}, [&] { deck.Set(Ov_ACTIVE_2, false); }, [&] { return List_Of({a}); }},
        {"guides hidden", {}, [&] { menubar.Set(GUIDE_OBJECT, false); }, [&] { return List_Of({a}); }},
        {"a deck in a ghost", ghost, [] {}, [&] { return List_Of({a}); }},
    };
    for (const Case& c : cases) {
        // A drop that must succeed comes first, which shows that the case before was fully put
        // back and that the refusal below comes from this one.
        EXPECT_TRUE(Accepts(List_Of({b}))) << "before: " << c.what;
        if (c.new_owner.Is_Valid()) {
            deck.Detach_From_Owner();
            Ov_Object(c.new_owner).Add_Part(deck);
        }
        c.prepare();
        EXPECT_FALSE(Accepts(c.dragged())) << c.what;
        // Everything is put back for every case alike, whether or not it was changed.
        deck.Set(Ov_ACTIVE_2, true);
        menubar.Set(GUIDE_OBJECT, true);
        deck.Detach_From_Owner();
        drawing.Add_Part(deck);
    }
}

}  // namespace
