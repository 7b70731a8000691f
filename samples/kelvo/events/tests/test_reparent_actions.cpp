// Moving objects to another owner by behaviour: the owners and part orders kept, undo and
// redo, null objects in the lists, a move into the object itself refused, the stop, and the
// page a deck showed before its card left.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// Fixture for the reparent tests. Each test builds its owners under the drawing, fills
// Ov_OBJECT_MODIFIED with what moves and Ov_VALUE with the new owner, and calls the action's
// methods directly.
class Reparent_Test : public Drawn_Description_Test {
public:
    // The drawing is its own WINDOW_GROUP, the same mark the first test puts on g. Parts lying
    // straight in it are then moved themselves, not as part of something larger.
    Reparent_Test() { drawing.Set(WINDOW_GROUP, drawing, Ov_SET_MAY_CREATE); }

    // Turns a slot's value into strings that a test can compare at once. A list gives one string
    // per item and any other value gives a single one; a null object or a value that is no object
    // gives "-", so places in parallel lists stay visible.
    static std::vector<std::string> Names(const Ov_Value& value)
    {
        std::vector<std::string> names;
        auto name_of = [](const Ov_Value& item) {
            // The type is checked before the conversion, and the name is asked of a valid object
            // only.
            Ov_Object object = Ov_Object::Holds_Type(item) ? Ov_Object(item) : Ov_Object();
            return object.Is_Valid() ? std::string(object.Get_Name()) : std::string("-");
        };
        if (!Ov_Value_List::Holds_Type(value))
            return {name_of(value)};
        Ov_Value_List list(value);
        // A list inside the list is shown by its length alone: an order of three parts reads
        // "(3)". That is enough for OLD_ORDER and NEW_ORDER in the list form, which hold one order
        // per object.
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Value_List::Holds_Type(list.Get()) ? "(" + std::to_string(Ov_Value_List(list.Get()).Length()) + ")"
                                                                   : name_of(list.Get()));
        return names;
    }
    Ov_Object Part(const char* name)
    {
        Ov_Object part = Rectangle_In(drawing, 0, 0, 10, 10);
        part.Set_Name(name);
        return part;
    }
    // The group becomes a part of the drawing and so counts in the drawing's part order, as the
    // lengths expected below show.
    Ov_Object Group(const char* name)
    {
        Ov_Object group = Ov_Group.Create(name);
        drawing.Add_Part(group);
        return group;
    }
};

using Names_List = std::vector<std::string>;

TEST_F(Reparent_Test, AMoveKeepsTheOwnersAndOrdersAndUndoAndRedoMoveBack)
{
    Ov_Object p = Part("p"), q = Part("q"), g = Group("g");
    g.Set(WINDOW_GROUP, g, Ov_SET_MAY_CREATE);  // a window: its parts move by themselves
    Ov_Object action = Made(Reparent_Action, "reparent");
    // The null object sits between two real ones and has a new owner of its own in Ov_VALUE. The
    // action must pass over it and still keep an entry for it, or q would be matched with the
    // wrong owner and order.
    action.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(p), Ov_Value_Of(Ov_Object()), Ov_Value_Of(q)}));
    action.Set(Ov_VALUE, List_Value({Ov_Value_Of(g), Ov_Value_Of(g), Ov_Value_Of(g)}));
    reparent_do_method(action);
    EXPECT_EQ(Names(g.Get(Ov_GRAPHICAL_PARTS)), (Names_List{"p", "q"}));
    std::string d = drawing.Get_Name();
    EXPECT_EQ(Names(action.Get(Ov_OLD_VALUE)), (Names_List{d, "-", d}));
    // The drawing holds p, q and g when p leaves, hence 3, and only q and g when q leaves, hence
    // 2. The null object gets an empty order.
    EXPECT_EQ(Names(action.Get(OLD_ORDER)), (Names_List{"(3)", "(0)", "(2)"})) << "read before each move";
    // The group is empty when p comes in and holds p when q comes in, hence 0 and 1.
    EXPECT_EQ(Names(action.Get(NEW_ORDER)), (Names_List{"(0)", "(0)", "(1)"}));

    reparent_undo_method(action);
    EXPECT_TRUE(p.Get_Owner() == drawing && q.Get_Owner() == drawing);
    reparent_redo_method(action);
    EXPECT_TRUE(p.Get_Owner() == g && q.Get_Owner() == g);

    // After the redo both parts lie in g, so this second action takes them from g back to the
    // drawing.
    Ov_Object two = Made(Reparent_Action, "two");
    two.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(p), Ov_Value_Of(q)})).Set(Ov_VALUE, List_Value({Ov_Value_Of(drawing), Ov_Value_Of(drawing)}));
    reparent_do_method(two);
    // Only q is named as stopped. The stop moves nothing itself: it returns an action, and doing
    // that one takes q back to g while p stays where the action put it.
    Ov_Value stopped = List_Value({Ov_Value_Of(q)});
    Ov_Object back = reparent_stop_method(two, stopped);
    ASSERT_TRUE(back.Is_Valid());
    made.Add(Ov_Value_Of(back));
    reparent_do_method(back);
    EXPECT_TRUE(q.Get_Owner() == g && p.Get_Owner() == drawing) << "only the stopped one goes back";
    // With both objects of the action stopped there is no partial action to build, and the stop
    // returns a null object.
    Ov_Value both = List_Value({Ov_Value_Of(p), Ov_Value_Of(q)});
    EXPECT_FALSE(reparent_stop_method(two, both).Is_Valid());
}

TEST_F(Reparent_Test, AMoveIntoTheObjectItselfIsRefused)
{
    Ov_Object g = Group("g");
    Ov_Object inner = Ov_Group.Create("inner");
    g.Add_Part(inner);
    Ov_Object action = Made(Reparent_Action, "reparent");
    // Both slots hold a single object here, not lists. Since inner is a part of g, the move would
    // make g its own indirect owner.
    action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(g)).Set(Ov_VALUE, Ov_Value_Of(inner));
    testing::internal::CaptureStdout();
    reparent_do_method(action);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** cannot put an object inside itself: <g>\n");
    EXPECT_TRUE(g.Get_Owner() == drawing);

    Ov_Object wrong = Made(Reparent_Action, "wrong");
    // The number 7 is no object and cannot be an owner. The action reports the value and leaves g
    // in the drawing.
    wrong.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(g)).Set(Ov_VALUE, 7);
    testing::internal::CaptureStdout();
    reparent_do_method(wrong);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** action value of the wrong type: 7\n");
    EXPECT_TRUE(g.Get_Owner() == drawing);
}

TEST_F(Reparent_Test, ACardMovesBetweenDecksWithBothOrdersKept)
{
    Ov_Object x = Made(Deck_Proto, "X"), y = Made(Deck_Proto, "Y");
    drawing.Add_Part(x);
    drawing.Add_Part(y);
    // Cards are parts of a deck's flip book, not of the deck, so owners and orders are read from
    // the book.
    Ov_Object x_book = x.Get_Object(FLIP_BOOK), y_book = y.Get_Object(FLIP_BOOK);
    Ov_Object card = Ov_Rectangle.Create("card");
    for (Ov_Object one : {Ov_Rectangle.Create("x1"), card, Ov_Rectangle.Create("x2")})
        x_book.Add_Part(one);
    for (const char* name : {"y1", "y2"})
        y_book.Add_Part(Ov_Rectangle.Create(name));
    // Both orders are read before the move, because the action must record them as they were then.
    Names_List x_cards = Names(x_book.Get(Ov_FLIP_BOOK_PARTS)), y_cards = Names(y_book.Get(Ov_FLIP_BOOK_PARTS));

    Ov_Object action = Made(Reparent_Action, "reparent");
    // The new owner is given as the deck y, yet the card must end up in y's flip book.
    action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(card)).Set(Ov_VALUE, Ov_Value_Of(y));
    reparent_do_method(action);
    EXPECT_TRUE(card.Get_Owner() == y_book && x.Get_Owner() == drawing) << "the card moves, not its deck";
    EXPECT_TRUE(action.Get(Ov_OLD_VALUE) == Ov_Value_Of(x)) << "the deck, not its flip book";
    // With a single object the slot holds the order itself, not a list of orders, so the names
    // compare directly.
    EXPECT_EQ(Names(action.Get(OLD_ORDER)), x_cards);
    EXPECT_EQ(Names(action.Get(NEW_ORDER)), y_cards);
    reparent_undo_method(action);
    EXPECT_TRUE(card.Get_Owner() == x_book);
    // Undo restores the owner, not the old place among the parts: the card was added second of
    // three and now comes last.
    EXPECT_EQ(Names(x_book.Get(Ov_GRAPHICAL_PARTS)).back(), "card");

    // In the list form each object keeps its own orders; a ghost of X gets X's order.
    Ov_Object p = Part("p");
    Ov_Object both = Made(Reparent_Action, "both");
    both.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(p), Ov_Value_Of(card)}));
    both.Set(Ov_VALUE, List_Value({Ov_Value_Of(y), Ov_Value_Of(y)}));
    // The order is read again because the undo put the card last among the parts, so the names
    // read at the start may no longer fit.
    x_cards = Names(x_book.Get(Ov_FLIP_BOOK_PARTS));
    reparent_do_method(both);
    // The ghost is copied after the move and so has no card from X. The restore must bring the
    // card in and use the second entry of OLD_ORDER; the first belongs to p and tells of the
    // drawing.
    Ov_Object ghost = x.Copy("X ghost");
    made.Add(Ov_Value_Of(ghost));
    reparent_restore_method(both, x, ghost);
    Names_List sources;
    for (const Ov_Value& part : Ov_Items_In(ghost.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS))) {
        Ov_Object shown(part);
        // Most parts of the ghost are copies and lead to their source by SOURCE_OF_COPY. The moved
        // card may stand there itself without that slot, so it is read without an error and the
        // card counts as its own source.
        Ov_Object source = shown.Get_Without_Error(SOURCE_OF_COPY).Has_Value() ? shown.Get_Object(SOURCE_OF_COPY) : shown;
        sources.push_back(source.Get_Name());
    }
    EXPECT_EQ(sources, x_cards) << "the card's own entry of OLD_ORDER";
}

// The deck showed its last card, which leaves: the deck then wraps round to its first card.
// Its ghost, and the history of the moment before, show the page it showed; an object from
// another owner has no page.
TEST_F(Reparent_Test, TheOldDecksGhostAndHistoryShowThePageTheDeckShowedBeforeTheMove)
{
    Ov_Object x = Made(Deck_Proto, "X");
    drawing.Add_Part(x);
    Ov_Object x_book = x.Get_Object(FLIP_BOOK);
    Ov_Object card = Ov_Rectangle.Create("card");
    for (Ov_Object one : {card, Ov_Rectangle.Create("x1"), Ov_Rectangle.Create("x2")})
        x_book.Add_Part(one);
    ASSERT_EQ(Names(x_book.Get(Ov_FLIP_BOOK_PARTS)), (Names_List{"x2", "x1", "card"}));
    // Pages count from 0 and the flip book lists the card added first last, so page 2 of x2, x1,
    // card is the card.
    x.Set(Ov_VALUE, 2);
    Ov_Object p = Part("p");

    Ov_Object action = Made(Reparent_Action, "reparent");
    // The plain part comes first, so the deck's page must be found at index 1 and not simply as
    // the first entry.
    action.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(p), Ov_Value_Of(card)}));
    action.Set(Ov_VALUE, List_Value({Ov_Value_Of(drawing), Ov_Value_Of(drawing)}));
    reparent_do_method(action);
    ASSERT_TRUE(card.Get_Owner() == drawing);
    const std::vector<Ov_Value> pages = Ov_Items_In(action.Get_Without_Error(OLD_PAGE));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages[0].Has_Value()) << "p's old owner is no deck";
    EXPECT_EQ(pages[1], Ov_Value(2));

    // The deck is turned to page 0 before it is copied, so the 2 expected in the ghost can come
    // only from the page the action recorded.
    x.Set(Ov_VALUE, 0);
    Ov_Object ghost = x.Copy("X ghost");
    made.Add(Ov_Value_Of(ghost));
    reparent_restore_method(action, x, ghost);
    EXPECT_EQ(ghost.Get(Ov_VALUE), Ov_Value(2));
    // The card stands on its page itself until the ghost made of it takes its place.
    EXPECT_TRUE(Ov_Object(Ov_Value_List(ghost.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(2)) == card);

    // The deck was set to 0 above, so a 2 read through the history is the recorded page and not
    // the deck's present one.
    Context_Slot_Access history;
    reparent_history_method(action, history);
    EXPECT_EQ(history.Get(x, Ov_VALUE, 0), Ov_Value(2));
}

}  // namespace
