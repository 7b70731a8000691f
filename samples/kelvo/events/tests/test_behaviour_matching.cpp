// Matching a demonstration against the old behaviour: identical, similar and changed actions
// and the objects that stand for each other.

#include <gtest/gtest.h>

#include "Revision_Test.h"
#include "behaviour_data/Node.h"
#include "events/Behaviour_Matching.h"

namespace {

using namespace revision_test;

// How often the probes below were computed.
int tests_computed = 0, generators_computed = 0;

// A test that holds for every object and reads nothing of the object tested.
Ov_Value holds_for_all(Ov_Object&, Evaluation_Environment&)
{
    ++tests_computed;
    return true;
}
Compute_Method::Wrapper holds_for_all_wrapper(holds_for_all, "test holds for all");

// What the description's VALUE holds.
Ov_Value counted_value(Ov_Object& description, Evaluation_Environment&)
{
    ++generators_computed;
    return description.Get(Ov_VALUE);
}
Compute_Method::Wrapper counted_value_wrapper(counted_value, "test counted value");

class Matching_Test : public Revision_Test {
public:
    Ov_Object a = Rectangle_In(drawing, 0, 0, 10, 10).Set_Name("A");
    Ov_Object b = Rectangle_In(drawing, 50, 0, 10, 10).Set_Name("B");
    Ov_Object prototype = Rectangle_In(drawing, 0, 0, 5, 5).Set_Name("P");
    Object_Map map{53};
    Ov_Value_List identical = Ov_Value_List::New_Empty_List();
    Ov_Value_List similar = Ov_Value_List::New_Empty_List();
    Ov_Value_List changes = Ov_Value_List::New_Empty_List();
    Ov_Value_List prototypes = Ov_Value_List::New_Empty_List();

    // The old behaviour's action of the kind on the object with that value.
    Ov_Object Old(const Ov_Object& kind, const Ov_Value& objects, const Ov_Value& value, const char* name)
    {
        Ov_Object action = Made(kind, name);
        action.Set(Ov_OBJECT_MODIFIED, objects).Set(Ov_VALUE, value);
        return action;
    }
    Ov_Object Old_Creation(const Ov_Object& made_from, int items, const char* name)
    {
        Ov_Object action = Made(Create_Object_Action, name);
        action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Made(Create_Variable)))
            .Set(Ov_ITEM_PROTOTYPE, Ov_Value_Of(made_from))
            .Set(Ov_ITEMS, items);
        return action;
    }
    // A demonstrated creation step of one new object copied from the prototype.
    Ov_Object New_Creation(const Ov_Object& made_from)
    {
        Ov_Object object = made_from.Copy();
        Ov_Object(drawing).Add_Part(object);
        Ov_Object step = Made(Create_Object_Action);
        step.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_ITEM_PROTOTYPE, Ov_Value_Of(made_from)).Set(Ov_ITEMS, 1);
        return step;
    }

    // Matches and gives the demonstrated steps left.
    Ov_Value_List Matched(std::initializer_list<Ov_Object> old_actions, Ov_Value_List demonstration)
    {
        match_create_actions(event, layer, prototypes, List(old_actions), demonstration, map, identical, similar);
        return demonstration;
    }
    static int Changed_Slot(const Ov_Object& action) { return action.Get(CHANGED_SLOT); }
};

TEST_F(Matching_Test, AMoveRepeatedIsIdenticalAndOnAnotherObjectSimilar)
{
    Ov_Value place = Location(30, 30);
    Ov_Object same = Old(Move_Grow_Action, Ov_Value_Of(a), place, "same");
    Ov_Object moved_other = Old(Move_Grow_Action, Ov_Value_Of(a), Location(70, 70), "other");
    Ov_Value_List left = Matched({same, moved_other}, List({Step(Move_Grow_Action, a, Location(0, 0), place),
                                                            Step(Move_Grow_Action, b, Location(50, 0), Location(70, 70))}));
    EXPECT_EQ(left.Length(), 0);
    EXPECT_EQ(Names(identical), (std::vector<std::string>{"same"}));
    EXPECT_EQ(Names(similar), (std::vector<std::string>{"other"}));
    EXPECT_EQ(Changed_Slot(moved_other), int{Ov_OBJECT_MODIFIED});
}

// A card dragged out of its deck is moved and reparented. Shown again on another card to
// another place, the move shares neither object nor effect with the old one; it goes with
// the reparent, whose objects changed, and another object's move stays new. The other place
// goes with it, for the differences to ask about.
TEST_F(Matching_Test, TheMoveOfAReparentedObjectGoesWithItsReparentToAnotherPlace)
{
    Ov_Object other = Rectangle_In(drawing, 80, 0, 10, 10).Set_Name("C");
    Ov_Object move = Old(Move_Grow_Action, Ov_Value_Of(a), Location(30, 30), "move");
    Ov_Object reparent = Old(Reparent_Action, Ov_Value_Of(a), Ov_Value_Of(drawing), "reparent");
    Ov_Value_List left =
        Matched({move, reparent}, List({Step(Move_Grow_Action, b, Location(0, 0), Location(90, 90)),
                                        Step(Reparent_Action, b, Ov_Value_Of(Ov_Object()), Ov_Value_Of(drawing)),
                                        Step(Move_Grow_Action, other, Location(80, 0), Location(0, 90), "elsewhere")}));
    EXPECT_EQ(Names(left), (std::vector<std::string>{"elsewhere"}));
    EXPECT_EQ(Names(similar), (std::vector<std::string>{"reparent", "move"}));
    EXPECT_EQ(Changed_Slot(move), int{Ov_OBJECT_MODIFIED});
    EXPECT_EQ(Ov_Object(move.Get(MATCHING_ACTION)).Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(b));
    EXPECT_EQ(Ov_Object(move.Get(MATCHING_ACTION)).Get(Ov_VALUE), Location(90, 90));
}

TEST_F(Matching_Test, OneOldCreationTakesEveryNewOneOfItsKind)
{
    Ov_Object creation = Old_Creation(prototype, 1, "creation");
    Ov_Value_List left = Matched({creation}, List({New_Creation(prototype), New_Creation(prototype), New_Creation(prototype)}));
    EXPECT_EQ(left.Length(), 0);
    EXPECT_EQ(Ov_Value_List(creation.Get(MATCHING_LIST)).Length(), 3);
    EXPECT_EQ(Ov_Object(creation.Get(MATCHING_ACTION)).Get(Ov_ITEMS), 3);
    EXPECT_EQ(Names(similar), (std::vector<std::string>{"creation"}));
    EXPECT_EQ(Changed_Slot(creation), int{Ov_ITEMS});
}

TEST_F(Matching_Test, AGroupOfAnotherKindOfTheRightSizeStandsForAnOldCreation)
{
    Ov_Object line = Line_In(drawing, 0, 0, 10, 10);
    Ov_Object creation = Old_Creation(prototype, 2, "creation");
    Ov_Value_List left = Matched({creation}, List({New_Creation(line), New_Creation(line), Step(Move_Grow_Action, b, Location(0, 0), Location(1, 1), "leftover")}));
    EXPECT_EQ(Names(left), (std::vector<std::string>{"leftover"}));
    EXPECT_EQ(Names(similar), (std::vector<std::string>{"creation"}));
    EXPECT_EQ(Changed_Slot(creation), int{Ov_ITEM_PROTOTYPE});
}

TEST_F(Matching_Test, ALineWithItsEndsSwappedHasTheSameEffect)
{
    Ov_Object line = Line_Proto.Create();
    Ov_Object(drawing).Add_Part(line);
    Ov_Value ends = Ov_Value(Ov_Inter_Location(true, Ov_Object(), 0, 0, 10, 10, true).To_Wrapper());
    Ov_Value swapped = Ov_Value(Ov_Inter_Location(true, Ov_Object(), 10, 10, 0, 0, true).To_Wrapper());
    Ov_Object move = Old(Move_Grow_Action, Ov_Value_Of(line), ends, "move");
    Matched({move}, List({Step(Move_Grow_Action, line, ends, swapped)}));
    EXPECT_EQ(Names(identical), (std::vector<std::string>{"move"}));
}

TEST_F(Matching_Test, AnOldMoveNotRepeatedIsIdenticalWhenItsObjectsStoodWhereItPutsThem)
{
    Ov_Object in_place = Old(Move_Grow_Action, Ov_Value_Of(a), Ov_Value(Ov_Inter_Location(a).To_Wrapper()), "in_place");
    Ov_Object elsewhere = Old(Move_Grow_Action, Ov_Value_Of(b), Location(90, 90), "elsewhere");
    match_other_actions(event, layer, map, List({in_place, elsewhere}), identical, changes);
    EXPECT_EQ(Names(identical), (std::vector<std::string>{"in_place"}));
    EXPECT_EQ(changes.Length(), 0);
}

TEST_F(Matching_Test, APropertySetToAnotherAlternativesValueIsAChange)
{
    Key_Holder value{"VALUE", Ov_VALUE};
    a.Set(Ov_VALUE, 7, Ov_SET_MAY_CREATE);
    Ov_Object decision = Made(Choice_Command, "decision");
    decision.Set(ALL_ACTIONS, List_Value({3, 7})).Set(BRANCH, 0);
    Ov_Object change = Old(Change_Property_Action, Ov_Value_Of(a), Ov_Value_Of(decision), "change");
    change.Set(Ov_SLOT_FOR_VALUE, Ov_Value(value.To_Wrapper()));
    match_other_actions(event, layer, map, List({change}), identical, changes);
    EXPECT_EQ(Names(changes), (std::vector<std::string>{"change"}));
    EXPECT_EQ(change.Get(CHANGED_VALUE), 7);
    EXPECT_EQ(Changed_Slot(change), int{Ov_VALUE});
}

// An old move acting on what a selection picks, by a test of what another selection picks:
// the inner selection reads nothing of the object the outer one tests, so each computation
// of the move's objects computes it once, not once for every object the outer one tests (a
// large behaviour nests such selections, and the revision took minutes at every Done).
TEST_F(Matching_Test, AnInnerSelectionIsComputedOnceForEveryComputationOfTheOldObjects)
{
    Ov_Object c = Rectangle_In(drawing, 100, 0, 10, 10), d = Rectangle_In(drawing, 150, 0, 10, 10);
    const Ov_Value row = Objects({a, b, c, d});
    const Ov_Value split(Node(0, 0, 1).To_Wrapper());
    auto selection = [&](const Ov_Object& test, Compute_Method::Wrapper* generator) {
        Ov_Object generated = Standing_For(row);
        if (generator)
            generated.Set(COMPUTE_METHOD, Ov_Value(generator));
        Ov_Object selected = Made(Select_Command);
        selected.Set(ACTIONS, Ov_Value_Of(generated))
            .Set(PREDICATES, List_Value({Ov_Value_Of(test)}))
            .Set(DECISION_TREE, split)
            .Set(ACTIVE_PREDS, List_Value({true}))
            .Set(PICK_ONE, false);
        return selected;
    };
    Ov_Object everything = Standing_For(true);
    everything.Set(COMPUTE_METHOD, Ov_Value(&holds_for_all_wrapper));
    Ov_Object inner = selection(everything, nullptr);
    Ov_Object among_inner = Made(Equal_Command);
    among_inner.Set(Ov_VALUE_1, Ov_Value_Of(inner)).Set(Ov_VALUE_2, Ov_Value_Of(Select_Object));
    Ov_Object outer = selection(among_inner, &counted_value_wrapper);
    tests_computed = generators_computed = 0;

    Matched({Old(Move_Grow_Action, Ov_Value_Of(outer), Location(30, 30), "move")},
            List({Step(Move_Grow_Action, a, Location(0, 0), Location(30, 30))}));
    ASSERT_GT(generators_computed, 0);
    EXPECT_EQ(tests_computed, 4 * generators_computed);
}

TEST_F(Matching_Test, ACopyLoopOfSourcesEndsTheWalk)
{
    Ov_Object x = Named("x"), y = Named("y"), z = Named("z");
    x.Add(SOURCE_OF_COPY, Ov_Value_Of(y));
    y.Add(SOURCE_OF_COPY, Ov_Value_Of(x));
    EXPECT_TRUE(is_same_or_copy(x, y));
    EXPECT_FALSE(is_same_or_copy(x, z));
}

}  // namespace
