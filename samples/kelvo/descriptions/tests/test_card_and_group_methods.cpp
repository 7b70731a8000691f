// Top cards, group membership and fetches: the card each deck shows, the parts of groups,
// cards and decks, which decks or groups held a demonstrated object before the
// demonstration, and the sibling that has a demonstrated property.

#include <string>
#include <vector>

#include "Geometry_Description_Test.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_test;

// A difference method that appends the demonstrated value to the records.
void Recording_Difference(Ov_Value_List& records, Context&, Ov_Object&, Ov_Value& value)
{
    records.Add(value);
}
Difference_Method::Wrapper recording_difference_wrapper(Recording_Difference, "Recording_Difference");
const Difference_Method recording_difference(&recording_difference_wrapper, Recording_Difference);

class Card_Test : public Geometry_Description_Test {
protected:
    Card_Test() { Make_Card_Prototypes(); }
    ~Card_Test() override
    {
        for (Ov_Object* prototype : {&Card_View, &Card}) {
            prototype->Destroy();
            *prototype = Ov_Object();
        }
    }

    // A deck in the drawing with that many pages (rectangles) showing the page at VALUE.
    Ov_Object Deck_Of(int pages, int value)
    {
        Ov_Object deck = Deck_Proto.Create();
        drawing.Add_Part(deck);
        for (int i = 0; i < pages; ++i)
            Flip_Book_Of(deck).Add_Part(Ov_Rectangle.Create());
        deck.Set(Ov_VALUE, value);
        return deck;
    }
    static Ov_Object Flip_Book_Of(const Ov_Object& deck) { return Ov_Object(deck.Get(FLIP_BOOK)); }
    static Ov_Value Page(const Ov_Object& deck, int n)
    {
        return Ov_Value_List(Flip_Book_Of(deck).Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(n);
    }

    static Ov_Object Of(const Ov_Object& kind, const Ov_Value& modified)
    {
        Ov_Object description = kind.Create();
        description.Set(Ov_OBJECT_MODIFIED, modified);
        return description;
    }
    // A description of the value that records what it is asked to explain.
    static Ov_Object Recording(const Ov_Value& value)
    {
        Ov_Object description = Standing_For(value);
        description.Add(DIFFERENCE_METHOD, Ov_Value(recording_difference));
        return description;
    }
};

TEST_F(Card_Test, EachDeckShowsTheCardAtItsValue)
{
    Ov_Object first = Deck_Of(2, 1), second = Deck_Of(3, 0);
    EXPECT_EQ(Found(Of(Top_Card_Command, List_Value({Ov_Value_Of(first), Ov_Value_Of(drawing), Ov_Value_Of(second)}))),
              Printed(List_Value({Page(first, 1), Page(second, 0)})));

    struct Case {
        int pages;
        int value;
        int card;  // -1: none
    };
    const Case cases[] = {{3, 4, 1}, {3, -1, 0}, {3, 2, 2}, {0, 0, -1}};
    for (const Case& a_case : cases) {
        Ov_Object deck = Deck_Of(a_case.pages, a_case.value);
        std::string expected = Printed(a_case.card < 0 ? List_Value({}) : List_Value({Page(deck, a_case.card)}));
        EXPECT_EQ(Found(Of(Top_Card_Command, Ov_Value_Of(deck))), expected) << a_case.pages << " " << a_case.value;
    }
    Flip_Book_Of(first).Set(Ov_ACTIVE, false);
    EXPECT_EQ(Found(Of(Top_Card_Command, Ov_Value_Of(first))), Printed(List_Value({})));
}

TEST_F(Card_Test, ACardIsExplainedByTheDeckThatShowedItBeforeTheDemonstration)
{
    Ov_Object deck = Deck_Of(3, 0);
    Ov_Object description = Of(Top_Card_Command, Ov_Value_Of(Recording(Ov_Value_Of(deck))));
    EXPECT_EQ(Differences(description, Page(deck, 1)).Length(), 0);
    layer.Set_Slot(deck, Ov_VALUE, 1);
    Ov_Value_List records = Differences(description, Page(deck, 1));
    EXPECT_EQ(Printed(records), Printed(List_Value({Ov_Value_Of(deck)})));
    // A list of cards is explained by the list of their decks, each once.
    records = Differences(description, List_Value({Page(deck, 1), Page(deck, 1)}));
    EXPECT_EQ(Printed(records), Printed(List_Value({List_Value({Ov_Value_Of(deck)})})));
    context.Forbid_Object(deck);
    EXPECT_EQ(Differences(description, Page(deck, 1)).Length(), 0);
}

TEST_F(Card_Test, TheMembersOfGroupsCardsAndDecks)
{
    Ov_Object group = Group_In(drawing, 0, 0, 100, 100, Ov_Resize_Parts_Group);
    Ov_Object member = Rectangle_In(group, 0, 0, 5, 5);
    Ov_Object contents = Group_In(drawing, 0, 0, 100, 100);
    Ov_Object inside = Rectangle_In(contents, 0, 0, 5, 5);
    Ov_Object card = Card.Create();
    card.Set(Ov_OPERATES_ON, Ov_Value_Of(contents));
    Ov_Object deck = Deck_Of(2, 0);
    Ov_Object plain = Rectangle_In(drawing, 0, 0, 5, 5);
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value_Of(group))), Printed(List_Value({Ov_Value_Of(member)})));
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value_Of(card))), Printed(List_Value({Ov_Value_Of(inside)})));
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value_Of(deck))), Printed(List_Value({Page(deck, 0), Page(deck, 1)})));
    EXPECT_EQ(Found(Of(In_Group_Command, List_Value({Ov_Value_Of(card), Ov_Value_Of(plain), Ov_Value_Of(group)}))),
              Printed(List_Value({Ov_Value_Of(inside), Ov_Value_Of(member)})));
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value_Of(plain))), "no value");
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value(5))), "no value");
    // A deck without cards shows its empty sign as its only page, which is no card of it.
    Ov_Object emptied = Deck_Of(1, 0);
    Flip_Book_Of(emptied).Set(Ov_ACTIVE, false);
    EXPECT_EQ(Found(Of(In_Group_Command, Ov_Value_Of(emptied))), Printed(List_Value({})));

    // The group that held each object: a resize-parts group, a deck through its flip book.
    Ov_Object description = Of(In_Group_Command, Ov_Value_Of(Recording(Ov_Value_Of(group))));
    EXPECT_EQ(Printed(Differences(description, Ov_Value_Of(member))), Printed(List_Value({Ov_Value_Of(group)})));
    EXPECT_EQ(Printed(Differences(description, Page(deck, 1))), Printed(List_Value({Ov_Value_Of(deck)})));
    EXPECT_EQ(Differences(description, Ov_Value_Of(plain)).Length(), 0);
    card.Destroy();
}

TEST_F(Card_Test, AFetchIsExplainedByASiblingWithTheDemonstratedValue)
{
    Ov_Object group = Group_In(drawing, 0, 0, 100, 100);
    Ov_Object fetched = Rectangle_In(group, 0, 0, 5, 5);
    Ov_Object sibling = Rectangle_In(group, 0, 0, 5, 5);
    Ov_Object uncle = Rectangle_In(drawing, 0, 0, 5, 5);
    fetched.Add(Ov_VALUE, 1);
    sibling.Add(Ov_VALUE, 2);
    uncle.Add(Ov_VALUE, 3);
    Ov_Object fetch = Of(Fetch_Command, Ov_Value_Of(fetched));
    fetch.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder("VALUE", Ov_VALUE).To_Wrapper()));

    Ov_Value_List records = Differences(fetch, Ov_Value(2));
    ASSERT_EQ(records.Length(), 1);
    Change change(records.Get_First());
    EXPECT_EQ(change.Get_Old_Value(), Ov_Value_Of(fetched));
    EXPECT_EQ(change.Get_New_Value(), Ov_Value_Of(sibling));
    EXPECT_FALSE(change.Is_Direct());
    EXPECT_TRUE(change.Get_Context().Is_Forbidden(sibling));
    EXPECT_FALSE(context.Is_Forbidden(sibling));

    // No sibling has it: the owner's siblings are searched, unless the owner shows the
    // application (its WINDOW_GROUP is set).
    records = Differences(fetch, Ov_Value(3));
    ASSERT_EQ(records.Length(), 1);
    EXPECT_EQ(Change(records.Get_First()).Get_New_Value(), Ov_Value_Of(uncle));
    group.Add(WINDOW_GROUP, Ov_Value_Of(drawing));
    EXPECT_EQ(Differences(fetch, Ov_Value(3)).Length(), 0);
}

}  // namespace
