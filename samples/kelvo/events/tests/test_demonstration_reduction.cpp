// Reducing a demonstration to net effects, and joining steps that do the same thing.

#include <functional>

#include <gtest/gtest.h>

#include "Revision_Test.h"
#include "events/Demonstration_Reduction.h"

namespace {

using namespace revision_test;

// Builds small demonstrations from recorded events and checks the steps that remain once they are
// reduced and joined. Reduction comes first: it cancels or combines the changes to an object and
// turns a creation event into a creation, a reparent and a move. Merging then joins steps of one
// kind that have the same result, so it works on the reduced list. Steps are mostly compared as a
// label with object names, and the slots are read where the label would not show a difference.
class Reduction_Test : public Revision_Test {
public:
    // The moves in the tests start at these left edges, 0 for a and 50 for b, with the same size
    // and owner.
    Ov_Object a = Rectangle_In(drawing, 0, 0, 10, 10).Set_Name("a");
    Ov_Object b = Rectangle_In(drawing, 50, 0, 10, 10).Set_Name("b");
    // Property events name their slots by key; the reduction names them by these holders.
    Key_Holder fill{"FILL_STYLE", Ov_FILL_STYLE}, line{"LINE_STYLE", Ov_LINE_STYLE};

    // Each step as its kind's label and its objects' names.
    static std::vector<std::string> Described(const Ov_Value_List& steps)
    {
        std::vector<std::string> described;
        for (int i = 0; i < steps.Length(); ++i) {
            Ov_Object step = Nth(steps, i);
            std::string text = static_cast<const char*>(Ov_String(step.Get(Ov_LABEL)));
            Ov_Value objects = step.Get(Ov_OBJECT_MODIFIED);
            // A step has one object or a list of them; a lone one is wrapped, so both give their
            // names after the label.
            for (const std::string& name : Names(Ov_Value_List::Holds_Type(objects) ? Ov_Value_List(objects)
                                                                                     : Ov_Value_List(List_Value({objects}))))
                text += " " + name;
            described.push_back(text);
        }
        return described;
    }

    Ov_Value_List Reduced(Ov_Value_List demonstration)
    {
        Ov_Value_List prototypes = Ov_Value_List::New_Empty_List();
        // The reduction changes the list it is given, so that list is returned. The prototypes
        // made on the way are dropped, and a test that needs them calls the reduction itself.
        reduce_demonstration(demonstration, prototypes);
        return demonstration;
    }

    Ov_Object Created(const Ov_Object& object)
    {
        Ov_Object event = Made(Create_Object_Event);
        // Nothing but the object is recorded, so the owner and place of a creation have to come
        // from the object as it stands.
        event.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object));
        return event;
    }
    Ov_Object Deleted(const Ov_Object& object)
    {
        Ov_Object event = Made(Delete_Object_Event);
        event.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Value_Of(drawing));
        return event;
    }
    Ov_Object Set_Property(const Ov_Object& object, Ov_Slot_Key key, int old_value, int new_value)
    {
        Ov_Object event = Step(Change_Property_Event, object, old_value, new_value);
        // The slot's key is stored as a plain integer, which the reduction matches with the key
        // holders above.
        event.Add(Ov_SLOT_FOR_VALUE, int{key});
        return event;
    }
    Ov_Object Moved(const Ov_Object& object, int from, int to)
    {
        // Only the left edge differs between the two locations, so two moves join or cancel by
        // that number alone.
        return Step(Move_Grow_Event, object, Location(from, 0, 10, 10, drawing), Location(to, 0, 10, 10, drawing));
    }
};

TEST_F(Reduction_Test, TheDemonstrationIsReducedToNetEffects)
{
    Ov_Object deck = Named("deck");
    Ov_Value order = Objects({a, b});
    // Demonstrations are functions, so each is built just before it is reduced and not while
    // earlier cases still have to run. Moves 0 to 5 and 5 to 9 leave one step, and 0 to 5 and 5 to
    // 0 leave none. Equal old and new orders remove a shuffle action but not a shuffle event.
    struct Case {
        const char* what;
        std::function<Ov_Value_List()> demonstration;
        std::vector<std::string> expected;
    } cases[] = {
        {"moved twice", [&] { return List({Moved(a, 0, 5), Moved(a, 5, 9)}); }, {"Move/Grow a"}},
        {"moved and back", [&] { return List({Moved(a, 0, 5), Moved(a, 5, 0)}); }, {}},
        {"a property set and set back",
         [&] { return List({Set_Property(a, Ov_FILL_STYLE, 1, 5), Set_Property(a, Ov_FILL_STYLE, 5, 1)}); },
         {}},
        {"two slots",
         [&] { return List({Set_Property(a, Ov_FILL_STYLE, 1, 5), Set_Property(a, Ov_LINE_STYLE, 1, 5)}); },
         {"Change Property a", "Change Property a"}},
        {"created, moved and deleted", [&] { return List({Created(a), Moved(a, 0, 5), Deleted(a)}); }, {}},
        {"an older object deleted", [&] { return List({Moved(b, 50, 5), Moved(a, 0, 5), Deleted(b)}); },
         {"Move/Grow a", "Delete b"}},
        {"an unchanged shuffle event", [&] { return List({Step(Shuffle_Event, deck, order, order)}); }, {"Shuffle deck"}},
        {"an unchanged shuffle action", [&] { return List({Step(Shuffle_Action, deck, order, order)}); }, {}},
        {"a z-order step and an input event", [&] { return List({Made(Move_Z_Order_Event), Made(Input_Event)}); }, {}},
    };
    for (Case& c : cases)
        EXPECT_EQ(Described(Reduced(c.demonstration())), c.expected) << c.what;
}

TEST_F(Reduction_Test, AMoveKeepsTheFirstStartAndTheLastEnd)
{
    Ov_Value_List reduced = Reduced(List({Moved(a, 0, 5), Moved(a, 5, 9)}));
    ASSERT_EQ(reduced.Length(), 1);
    // The moves 0 to 5 and 5 to 9 must become 0 to 9. The locations are compared as printed text,
    // that is by content.
    EXPECT_EQ(Printed(Nth(reduced, 0).Get(Ov_OLD_VALUE)), Printed(Location(0, 0, 10, 10, drawing)));
    EXPECT_EQ(Printed(Nth(reduced, 0).Get(Ov_VALUE)), Printed(Location(9, 0, 10, 10, drawing)));
}

TEST_F(Reduction_Test, TheEventsInTheHistoryKeepTheirLocationsAndFlags)
{
    Ov_Object move = Moved(a, 0, 5);
    // This handle refers to the location inside the event, so the two flags set below change the
    // recorded event itself, before its text is taken.
    Ov_Inter_Location old_location(move.Get(Ov_OLD_VALUE));
    old_location.Set_Growing(false);
    old_location.Set_Directional(false);
    std::string before = Printed(move.Get(Ov_OLD_VALUE));
    Reduced(List({move}));
    EXPECT_EQ(Printed(move.Get(Ov_OLD_VALUE)), before);
    EXPECT_FALSE(Ov_Inter_Location(move.Get(Ov_OLD_VALUE)).Get_Growing());
    // The object slot must still hold a itself and not have been turned into a list.
    EXPECT_EQ(Ov_Object(move.Get(Ov_OBJECT_MODIFIED)), a);
}

TEST_F(Reduction_Test, ACreationEventBecomesACreationAReparentAndAMove)
{
    Ov_Value_List prototypes = Ov_Value_List::New_Empty_List();
    Ov_Value_List demonstration = List({Created(a)});
    reduce_demonstration(demonstration, prototypes);
    EXPECT_EQ(Described(demonstration), (std::vector<std::string>{"Create a", "Reparent a", "Move/Grow a"}));
    Ov_Object creation = Nth(demonstration, 0), reparent = Nth(demonstration, 1), move = Nth(demonstration, 2);
    Ov_Object prototype(creation.Get(Ov_ITEM_PROTOTYPE));
    // The copy was made from a, yet the link runs from a to the copy, so that a counts as made
    // from the prototype.
    EXPECT_EQ(Ov_Object(a.Get(SOURCE_OF_COPY)), prototype) << "the prototype is a copy of the new object";
    EXPECT_EQ(Names(prototypes).size(), 1u);
    EXPECT_EQ(Ov_Object(prototypes.Get_First()), prototype);
    // Ranks count from 0, so a lone creation has rank 0.
    EXPECT_EQ(a.Get(CREATE_RANK), 0);
    EXPECT_FALSE(reparent.Get(Ov_OLD_VALUE).Has_Value()) << "finish_creation clears the reparent's start";
    EXPECT_EQ(Ov_Object(reparent.Get(Ov_VALUE)), drawing);
    // A created object had no place before, so its move starts from an empty location.
    EXPECT_EQ(Printed(move.Get(Ov_OLD_VALUE)), Printed(Ov_Value(Ov_Inter_Location().To_Wrapper())));
}

// A group made around a page of a deck, where the page lies (in the deck's flip book): its
// reparent steps name the deck, which the reparent action puts things into the flip book of.
TEST_F(Reduction_Test, AGroupMadeInADeckIsReparentedIntoTheDeckNotItsFlipBook)
{
    Ov_Object deck = Made(Deck_Proto, "deck");
    drawing.Add_Part(deck);
    Ov_Object book = deck.Get_Object(FLIP_BOOK);
    Ov_Object group = Made(Ov_Group, "group");
    // The group really lies in the flip book, not directly in the deck, so the deck in the steps
    // below cannot simply be the group's owner.
    book.Add_Part(group);
    Ov_Object page = Rectangle_In(group, 0, 0, 10, 10).Set_Name("page");
    Ov_Object made = Created(group);
    // The page was moved into the group as it was made, which adds a second reparent to the one
    // for the group itself.
    made.Set(MOVED_PARTS, Objects({page}), Ov_SET_MAY_CREATE);
    Ov_Value_List reduced = Reduced(List({made}));
    // Pairs of old and new owner, in the order of the steps: first the group's, then the page's.
    std::vector<std::pair<Ov_Value, Ov_Value>> reparents;
    for (int i = 0; i < reduced.Length(); ++i)
        if (Nth(reduced, i).Is_Instance_Of(Reparent_Action))
            reparents.push_back({Nth(reduced, i).Get(Ov_OLD_VALUE), Nth(reduced, i).Get(Ov_VALUE)});
    ASSERT_EQ(reparents.size(), 2u) << testing::PrintToString(Described(reduced));
    EXPECT_TRUE(reparents[0].second == Ov_Value_Of(deck)) << "the group goes into the deck";
    EXPECT_TRUE(reparents[1].first == Ov_Value_Of(deck)) << "the page comes from the deck";
    EXPECT_TRUE(reparents[1].second == Ov_Value_Of(group));
}

TEST_F(Reduction_Test, CreationsOfOneKindMergeIntoOneStepFirst)
{
    Ov_Object prototype = Rectangle_In(drawing, 0, 0, 10, 10);
    std::vector<Ov_Object> made;
    Ov_Value_List demonstration = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < 3; ++i) {
        // All three are copies of one prototype, which lets their creations become a single step.
        Ov_Object object = prototype.Copy();
        // The left edges are 0, 20 and 40, so no two moves end at the same place.
        object.Set(Ov_LEFT, 20 * i);
        Ov_Object(drawing).Add_Part(object);
        made.push_back(object);
        demonstration.Add(Ov_Value_Of(Created(object)));
    }
    Ov_Value_List prototypes = Ov_Value_List::New_Empty_List();
    reduce_demonstration(demonstration, prototypes);
    // Three creation events reduce to nine steps. The creations join into one and so do the
    // reparents, while the three moves stay, which makes five.
    merge_similar_actions(demonstration);

    ASSERT_EQ(demonstration.Length(), 5);
    Ov_Object creation = Nth(demonstration, 0);
    EXPECT_TRUE(creation.Is_Instance_Of(Create_Object_Action));
    EXPECT_EQ(creation.Get(Ov_ITEMS), 3);
    // The ranks 0, 1 and 2 follow the order of creation, so the copies can still be told apart
    // after joining.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(made[static_cast<std::size_t>(i)].Get(CREATE_RANK), i);
    EXPECT_EQ(Ov_Value_List(creation.Get(Ov_OBJECT_MODIFIED)).Length(), 3);
    EXPECT_EQ(Ov_Value_List(Nth(demonstration, 1).Get(Ov_OBJECT_MODIFIED)).Length(), 3) << "reparents to one owner join";
    EXPECT_TRUE(Nth(demonstration, 4).Is_Instance_Of(Move_Grow_Action)) << "moves to different places stay apart";
}

TEST_F(Reduction_Test, MovesToEqualLocationsMerge)
{
    // The first two steps start at 0 and 50 but both end at (5, 5), and the end decides, so they
    // join. The third ends at (6, 5) and stays apart, although it moves b as well.
    Ov_Value_List steps = List({Step(Move_Grow_Action, a, Location(0, 0), Location(5, 5)),
                                Step(Move_Grow_Action, b, Location(50, 0), Location(5, 5)),
                                Step(Move_Grow_Action, b, Location(50, 0), Location(6, 5))});
    merge_similar_actions(steps);
    EXPECT_EQ(Described(steps), (std::vector<std::string>{"Move/Grow a b", "Move/Grow b"}));
}

}  // namespace
