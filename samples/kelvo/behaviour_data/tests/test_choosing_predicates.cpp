// Choosing new predicates: candidates an existing predicate covers are dropped, selections
// are pruned of tests of the slot a candidate fetches, and selections are counted.

#include <sstream>
#include <string>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Leaf.h"
#include "descriptions/Number_Op.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "descriptions/tests/Description_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "Scoped_Value.h"

namespace {

using namespace description_test;

// Accepts the candidate whose VALUE equals its own.
bool same_value_match(Ov_Object& description, Ov_Object& candidate, Context&)
{
    return description.Get(Ov_VALUE) == candidate.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
}
Matching_Method::Wrapper same_value_match_wrapper(same_value_match, "test same value match");

class Choosing_Test : public Description_Test {
public:
    Ov_Object Matching(int value)
    {
        Ov_Object predicate = Standing_For(value);
        predicate.Set(MATCHING_METHOD, Ov_Value(&same_value_match_wrapper));
        return predicate;
    }
    // Whether the object under test's slot (a fetch) or prototype equals the value.
    Ov_Object Own_Test(const Ov_Object& kind, Ov_Slot_Key key, const char* slot_name)
    {
        Ov_Object tested = Made(kind);
        tested.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Select_Object));
        if (kind == Fetch_Command)
            tested.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder(slot_name, key).To_Wrapper()));
        Ov_Object test = Made(Equal_Command);
        test.Set(Ov_VALUE_1, Ov_Value_Of(tested)).Set(Ov_VALUE_2, 1);
        return test;
    }
    Ov_Object Selection(std::initializer_list<Ov_Value> predicates, bool pick_one)
    {
        Ov_Object selection = Made(Select_Command);
        selection.Set(PREDICATES, List_Value(predicates))
            .Set(EXAMPLES, Ov_Value(Examples_Of({{1, {true, false, true}}, {0, {false, true, false}}}).To_Wrapper()))
            .Set(ACTIONS, Ov_Value_Of(Standing_For(List_Value({Ov_Value_Of(one), Ov_Value_Of(two), Ov_Value_Of(three)}))))
            .Set(PICK_ONE, pick_one);
        return selection;
    }

    Ov_Object one = Named("one");
    Ov_Object two = Named("two");
    Ov_Object three = Named("three");
};

TEST_F(Choosing_Test, EachExistingPredicateDropsOneMatchingCandidate)
{
    Ov_Object kept = Matching(1);
    Ov_Value_List candidates = List_Of({Ov_Value_Of(Matching(1)), Ov_Value_Of(Matching(2)), Ov_Value_Of(kept), 7});
    Drop_Matched_Candidates(context, candidates, List_Of({Ov_Value_Of(Matching(1)), Ov_Value_Of(Matching(2)), 5}));
    EXPECT_EQ(Printed(candidates), Printed(List_Of({Ov_Value_Of(kept), 7})));

    Ov_Value_List objects = List_Of({Ov_Value_Of(one), Ov_Value_Of(two), 4});
    context.Forbid_Object(two);
    Drop_Forbidden_Objects(context, objects);
    EXPECT_EQ(Printed(objects), Printed(List_Of({Ov_Value_Of(one), 4})));
}

TEST_F(Choosing_Test, SelectionsArePrunedOfTestsOfTheExplainedSlot)
{
    Ov_Object fill_test = Own_Test(Fetch_Command, Ov_FILL_STYLE, "FILL_STYLE");
    Ov_Object prototype_test = Own_Test(Prototype_Command, PROTOTYPE, "PROTOTYPE");
    Ov_Object other = Matching(3);
    Ov_Object selection = Selection({Ov_Value_Of(fill_test), Ov_Value_Of(other), Ov_Value_Of(prototype_test)}, true);

    EXPECT_EQ(Prune_Selection_Description(context, selection, Ov_LINE_STYLE), selection);
    EXPECT_EQ(Prune_Selection_Description(context, one, Ov_FILL_STYLE), one);

    Ov_Object pruned = Prune_Selection_Description(context, selection, Ov_FILL_STYLE);
    made.Add(Ov_Value_Of(pruned));
    ASSERT_NE(pruned, selection);
    EXPECT_EQ(Printed(pruned.Get(PREDICATES)), Printed(List_Value({Ov_Value_Of(other), Ov_Value_Of(prototype_test)})));
    EXPECT_EQ(Printed_Examples(Examples(pruned.Get(EXAMPLES))),
              Printed_Examples(Examples_Of({{1, {false, true}}, {0, {true, false}}})));
    // The original keeps its predicates and examples.
    EXPECT_EQ(Examples(selection.Get(EXAMPLES)).Get_Examples().Length(), 2);
    EXPECT_EQ(Printed_Examples(Examples(selection.Get(EXAMPLES))),
              Printed_Examples(Examples_Of({{1, {true, false, true}}, {0, {false, true, false}}})));

    context.Set_Explained_Slot(PROTOTYPE);
    context.Forbid_Objects(List_Of({Ov_Value_Of(other)}));  // descriptions are forbidden only by list
    Ov_Value described = Describe_Object_Value(context, Ov_Value_Of(selection));
    Ov_Object only_fill(described);
    made.Add(described);
    EXPECT_EQ(Printed(only_fill.Get(PREDICATES)), Printed(List_Value({Ov_Value_Of(fill_test)})));
    EXPECT_EQ(Describe_Object_Value(context, 12), Ov_Value(12));
}

TEST_F(Choosing_Test, CountTestsCountWhatASelectionOfAllYields)
{
    Ov_Object picks_one = Selection({}, true);
    picks_one.Set(DECISION_TREE, 1);
    Ov_Value_List added = Ov_Value_List::New_Empty_List();
    Add_Count_Tests(context, List_Of({Ov_Value_Of(picks_one), Ov_Value_Of(one), 3}), 2, false, added);
    ASSERT_EQ(added.Length(), 1);
    Ov_Object test(added.Get_First());
    made.Add(added.Get_First());
    EXPECT_TRUE(Is_Instance_Of_Prototype(test, Number_Test_Comand));
    Ov_Object counted(test.Get(Ov_VALUE_1));
    made.Add(test.Get(Ov_VALUE_1));
    EXPECT_NE(counted, picks_one);
    EXPECT_EQ(counted.Get(PICK_ONE), Ov_Value(false));
    EXPECT_EQ(picks_one.Get(PICK_ONE), Ov_Value(true));
    EXPECT_EQ(test.Get(Ov_VALUE_2), Ov_Value(3));
    EXPECT_EQ(Printed(test.Get(Ov_VALUE)), Printed(Ov_Value(NUM_GREATER_OR_EQUAL)));
    EXPECT_EQ(test.Get(BRANCH), Ov_Value(2));
    EXPECT_EQ(test.Get(PRIMARY), Ov_Value(false));
}

}  // namespace

// [SECTION] Choosing from a drawing

namespace {

class Drawing_Choice_Test : public Description_Test_Of<geometry_test::Drawing_Test> {
public:
    // Runs the choice, giving its trace lines' names ("num preds primary", ...) in order.
    std::vector<std::string> Chosen(const Ov_Value_List& objects, const Ov_Value_List& exclusions)
    {
        testing::internal::CaptureStdout();
        Choose_Predicates(context, predicates, 1, objects, leaves, exclusions, &places);
        std::istringstream lines(testing::internal::GetCapturedStdout());
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);)
            names.push_back(line.substr(0, line.find('=')));
        return names;
    }
    std::vector<Ov_Object> Added(const Ov_Object& kind)
    {
        std::vector<Ov_Object> found;
        for (predicates.Start(); !predicates.Past_Last(); predicates.Next()) {
            Ov_Object predicate(predicates.Get());
            made.Add(predicates.Get());
            if (Is_Instance_Of_Prototype(predicate, kind))
                found.push_back(predicate);
        }
        return found;
    }

    Ov_Object left = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object right = Rectangle_In(drawing, 10, 0, 10, 10);
    Ov_Value_List predicates = Ov_Value_List::New_Empty_List();
    Ov_Value_List places = Ov_Value_List::New_Empty_List();
    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
};

TEST_F(Drawing_Choice_Test, BranchStepConnectsTouchingObjectsThroughEveryStage)
{
    EXPECT_EQ(Chosen(List_Of({Ov_Value_Of(left), Ov_Value_Of(right), Ov_Value_Of(left)}), Ov_Value_List::New_Empty_List()),
              (std::vector<std::string>{"num preds original", "num leafs original", "num preds primary",
                                        "num leafs primary", "num preds secondary", "num leafs secondary",
                                        "num preds final", "num leafs final"}));
    std::vector<Ov_Object> connections = Added(Connect_Test_Comand);
    ASSERT_FALSE(connections.empty());
    EXPECT_EQ(connections[0].Get(Ov_VALUE_1), Ov_Value_Of(left));
    EXPECT_EQ(connections[0].Get(Ov_VALUE_2), Ov_Value_Of(right));
    EXPECT_EQ(connections[0].Get(BRANCH), Ov_Value(1));
    // One leaf for each side of each connection.
    EXPECT_EQ(leaves.Length(), 2 * static_cast<int>(connections.size()));
}

TEST_F(Drawing_Choice_Test, ObjectsInsideOneAnotherAreNotConnected)
{
    Ov_Object group = Group_In(drawing, 0, 0, 50, 50);
    Ov_Object inner = Rectangle_In(group, 0, 0, 10, 10);
    Chosen(List_Of({Ov_Value_Of(group), Ov_Value_Of(inner)}), Ov_Value_List::New_Empty_List());
    EXPECT_TRUE(Added(Connect_Test_Comand).empty());
    EXPECT_EQ(leaves.Length(), 0);
}

TEST_F(Drawing_Choice_Test, BranchStepTestsWhereEachObjectLies)
{
    ov_test::Scoped_Value<Key_Holder> left_holder{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    ov_test::Scoped_Value<Key_Holder> top_holder{TOP_Holder, Key_Holder("TOP", Ov_TOP)};
    ov_test::Scoped_Value<Key_Holder> x1_holder{X1_Holder, Key_Holder("X1", Ov_X1)};
    ov_test::Scoped_Value<Key_Holder> y1_holder{Y1_Holder, Key_Holder("Y1", Ov_Y1)};
    Ov_Object box = Rectangle_In(drawing, 30, 40, 10, 10);
    Ov_Object moved = Rectangle_In(drawing, 60, 40, 10, 10);
    context.Slot_Access().Set_Slot(moved, Ov_LEFT, 5);  // where the demonstration moved it from
    Ov_Object line = Line_In(drawing, 100, 2, 150, 60);
    struct Case {
        Ov_Object object;
        bool selection_step;
        std::string tests;  // holder=value, "itself" when fetched from the object itself
    };
    // A lone object is described by itself; the moved one is seen where it was.
    const std::vector<Case> cases = {
        {box, false, "LEFT=30 itself TOP=40 itself "},
        {moved, false, "LEFT=5 itself TOP=40 itself "},
        {line, false, "X1=100 itself Y1=2 itself "},
        {box, true, ""},
        {Named("lone"), false, ""},
    };
    for (const Case& row : cases) {
        predicates = Ov_Value_List::New_Empty_List();
        places = Ov_Value_List::New_Empty_List();
        leaves = Ov_Value_List::New_Empty_List();
        Ov_Value_List objects = List_Of({Ov_Value_Of(row.object)});
        Chosen(objects, row.selection_step ? objects : Ov_Value_List::New_Empty_List());
        // Kept apart for the caller, which takes them only when nothing else tells apart.
        for (const Ov_Object& test : Added(Equal_Command)) {
            const Ov_Value& holder = Ov_Object(test.Get(Ov_VALUE_1)).Get(Ov_SLOT_FOR_VALUE, Ov_GET_ERROR_VALUE);
            EXPECT_FALSE(Key_Holder::Holds_Type(holder) && Is_Place_Holder(Key_Holder(holder)));
        }
        predicates = places;
        std::string tests;
        for (const Ov_Object& test : Added(Equal_Command)) {
            Ov_Object fetch(test.Get(Ov_VALUE_1));
            const Ov_Value& holder = fetch.Get(Ov_SLOT_FOR_VALUE, Ov_GET_ERROR_VALUE);
            if (!Key_Holder::Holds_Type(holder) || !Is_Place_Holder(Key_Holder(holder)))
                continue;
            EXPECT_EQ(test.Get(BRANCH), Ov_Value(1));
            EXPECT_EQ(test.Get(PRIMARY), Ov_Value(true));
            tests += std::string(Key_Holder(holder).Get_Name()) + "=" + std::to_string(int(test.Get(Ov_VALUE_2))) +
                     (fetch.Get(Ov_OBJECT_MODIFIED) == Ov_Value_Of(row.object) ? " itself " : " ");
            // The place is read from the object as it was: no leaf waits to describe the
            // object by something a behaviour could never give.
            for (const Ov_Value& leaf : Ov_Items_In(leaves))
                EXPECT_FALSE(Object_Leaf::Holds_Type(leaf) && Object_Leaf(leaf).Action_Object() == test)
                    << Printed(leaf);
        }
        EXPECT_EQ(tests, row.tests) << Printed(Ov_Value_Of(row.object));
    }
}

// A damaged document, or an object of the drawing that is not a shape: objects without a
// place are never references of one another, and nothing ends the program.
TEST_F(Drawing_Choice_Test, ObjectsWithoutPlacesAreChosenAmongWithoutEndingTheProgram)
{
    Ov_Object first = Named("first");
    Ov_Object second = Named("second");
    drawing.Add_Part(first);
    drawing.Add_Part(second);
    // Two without places, and one beside a shape, each as a branch step and a selection step.
    for (const Ov_Object& other : {second, left}) {
        const Ov_Value_List both = List_Of({Ov_Value_Of(first), Ov_Value_Of(other)});
        for (const Ov_Value_List& exclusions : {Ov_Value_List::New_Empty_List(), List_Of({Ov_Value_Of(first)})}) {
            predicates = Ov_Value_List::New_Empty_List();
            Chosen(both, exclusions);
            EXPECT_TRUE(Added(Connect_Test_Comand).empty());
        }
    }
}

// A test of a slot the demonstration changed describes its object by what the behaviour
// gives that slot (a leaf); but for the object whose slot the decided action sets, that is
// the value being decided, and the test reads the object as the situation had it.
TEST_F(Drawing_Choice_Test, ATestOfTheDecidedObjectsChangedSlotReadsItAsItWas)
{
    Key_Holder number("VALUE", Ov_VALUE);
    left.Add(Ov_VALUE, 1).Add(VALUE_SLOTS, List_Value({Ov_Value(number.To_Wrapper())}));
    context.Slot_Access().Set_Slot(left, Ov_VALUE, 0);  // what the demonstration changed
    for (bool decided : {false, true}) {
        predicates = Ov_Value_List::New_Empty_List();
        leaves = Ov_Value_List::New_Empty_List();
        context.Set_Current_Object(decided ? left : Ov_Object());
        Chosen(List_Of({Ov_Value_Of(left)}), Ov_Value_List::New_Empty_List());
        Ov_Object value_test;
        for (const Ov_Object& test : Added(Equal_Command)) {
            const Ov_Value& holder = Ov_Object(test.Get(Ov_VALUE_1)).Get(Ov_SLOT_FOR_VALUE, Ov_GET_ERROR_VALUE);
            if (holder == Ov_Value(number.To_Wrapper()))
                value_test = test;
        }
        ASSERT_TRUE(value_test.Is_Valid()) << decided;
        EXPECT_EQ(Ov_Object(value_test.Get(Ov_VALUE_1)).Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(left));
        bool described = false;
        for (leaves.Start(); !leaves.Past_Last(); leaves.Next())
            if (Object_Leaf::Holds_Type(leaves.Get()))
                described = described || (Object_Leaf(leaves.Get()).Action_Object() == value_test &&
                                           Object_Leaf(leaves.Get()).Get_Key() == Ov_VALUE_1);
        EXPECT_EQ(described, !decided);
    }
}

TEST_F(Drawing_Choice_Test, SelectionStepTestsTheChosenObjectItselfAsTheObjectUnderTest)
{
    Key_Holder number("VALUE", Ov_VALUE);
    left.Add(Ov_VALUE, 3).Add(VALUE_SLOTS, List_Value({Ov_Value(number.To_Wrapper())}));
    EXPECT_EQ(Chosen(List_Of({Ov_Value_Of(left), Ov_Value_Of(right)}), List_Of({Ov_Value_Of(left)})),
              (std::vector<std::string>{"num preds original", "num leafs original", "num preds primary",
                                        "num leafs primary", "num preds final", "num leafs final"}));
    // The tests of the object under test itself; `right`, which touches it, is reached
    // through a description of its own and may have tests of its own too.
    std::vector<Ov_Object> equalities;
    for (const Ov_Object& equality : Added(Equal_Command))
        if (Ov_Object(equality.Get(Ov_VALUE_1)).Get(Ov_OBJECT_MODIFIED) == Ov_Value_Of(Select_Object))
            equalities.push_back(equality);
    ASSERT_EQ(equalities.size(), 2u);
    Ov_Object prototype_test(equalities[0].Get(Ov_VALUE_1));
    EXPECT_TRUE(Is_Instance_Of_Prototype(prototype_test, Prototype_Command));
    EXPECT_EQ(prototype_test.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(Select_Object));
    EXPECT_EQ(equalities[0].Get(Ov_VALUE_2), Ov_Value_Of(Ov_Rectangle));
    Ov_Object fetch(equalities[1].Get(Ov_VALUE_1));
    EXPECT_EQ(fetch.Get(Ov_SLOT_FOR_VALUE), Ov_Value(number.To_Wrapper()));
    EXPECT_EQ(equalities[1].Get(Ov_VALUE_2), Ov_Value(3));
    EXPECT_EQ(equalities[1].Get(REVISABLE), Ov_Value(true));

    // The connection is generalised to whatever object is under test, and the leaf of the
    // other side follows the copy into the predicates.
    std::vector<Ov_Object> connections = Added(Connect_Test_Comand);
    ASSERT_FALSE(connections.empty());
    // The examined objects come first, the chosen one after them.
    EXPECT_EQ(connections[0].Get(Ov_VALUE_1), Ov_Value_Of(right));
    EXPECT_EQ(connections[0].Get(Ov_VALUE_2), Ov_Value_Of(Select_Object));
    bool rebound = false;
    for (leaves.Start(); !leaves.Past_Last(); leaves.Next())
        if (Object_Leaf::Holds_Type(leaves.Get()))
            rebound = rebound || Object_Leaf(leaves.Get()).Action_Object() == connections[0];
    EXPECT_TRUE(rebound);
}

}  // namespace
