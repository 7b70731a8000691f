// Recording examples: a branch step starting the examples and taking the node's pending
// predicates, a step that finds nothing changing nothing, nearest-or-farthest tests, and a
// selector's examples for highlighted objects and look-alikes.

#include <string>

#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "behaviour_data/Recording_Examples.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "descriptions/tests/Description_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "Scoped_Value.h"

namespace {

using namespace description_test;

class Recording_Test : public Description_Test_Of<geometry_test::Drawing_Test> {
public:
    ~Recording_Test() override
    {
        // Every step restores the progress bar it suspended.
        EXPECT_EQ(progress_bar_nesting(), 0);
    }

    Ov_Object Decision()
    {
        Ov_Object decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value({1, 2})).Set(PREDICATES, List_Value({}));
        return decision;
    }
    // Runs the step with its trace lines swallowed.
    template <typename Step>
    auto Quietly(Step step)
    {
        testing::internal::CaptureStdout();
        auto result = step();
        testing::internal::GetCapturedStdout();
        return result;
    }
    // Destroys the predicates the learner made with the test's objects.
    void Keep(const Ov_Value_List& predicates)
    {
        Ov_Value_List walker = predicates;
        for (walker.Start(); !walker.Past_Last(); walker.Next())
            if (Ov_Object::Holds_Type(walker.Get()) && Ov_Object(walker.Get()) != Reversed_Command)
                made.Add(walker.Get());
    }

    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
};

TEST_F(Recording_Test, BranchExampleStartsTheExamplesAndRecords)
{
    Ov_Object left = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object right = Rectangle_In(drawing, 10, 0, 10, 10);
    Ov_Object decision = Decision();
    EXPECT_EQ(Quietly([&] { return Add_Branch_Example(context, decision, 1, List_Of({Ov_Value_Of(left), Ov_Value_Of(right)}), leaves); }),
              0);
    Ov_Value_List predicates(decision.Get(PREDICATES));
    Keep(predicates);
    ASSERT_TRUE(predicates.Is_Valid());
    Examples examples(decision.Get(EXAMPLES));
    ASSERT_EQ(examples.Get_Examples().Length(), 2);
    Example started(examples.Get_Examples().Get_Nth(0));
    Example recorded(examples.Get_Examples().Get_Nth(1));
    EXPECT_EQ(started.Get_Branch(), 0);
    EXPECT_EQ(started.Get_Values().Length(), 0);
    EXPECT_EQ(recorded.Get_Branch(), 1);
    EXPECT_EQ(recorded.Get_Values().Length(), predicates.Length());
    EXPECT_EQ(decision.Get(LAST_BRANCH), Ov_Value(1));
}

// A lone object marked where the behaviour must not run: what tells this situation from the
// one the behaviour was demonstrated in is only where the object lies. The start example
// gets the values of the situation the layer keeps, so a test that held in both (the
// object's listed VALUE) has no gain and the test of its place is the one the tree asks.
TEST_F(Recording_Test, BranchExampleJudgesTheStartExampleInTheFirstSituation)
{
    ov_test::Scoped_Value<Key_Holder> left{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    ov_test::Scoped_Value<Key_Holder> top{TOP_Holder, Key_Holder("TOP", Ov_TOP)};
    Key_Holder number("VALUE", Ov_VALUE);
    struct Case {
        bool kept;       // the layer keeps the first situation
        int first_left;  // where the object was then
        bool values;     // the start example gets values
    };
    for (Case row : {Case{true, 120, true}, Case{false, 120, false}, Case{true, 300, false}}) {
        SCOPED_TRACE(testing::Message() << "kept " << row.kept << ", then at " << row.first_left);
        Ov_Object ball = Rectangle_In(drawing, 300, 120, 40, 40);
        ball.Add(Ov_VALUE, 3).Add(VALUE_SLOTS, List_Value({Ov_Value(number.To_Wrapper())}));
        Context_Slot_Access first;
        first.Set_Slot(ball, Ov_LEFT, row.first_left);
        Context_Slot_Access revision;
        if (row.kept)
            revision.Keep_Start_Situation(first);
        Context revising(event, Ov_No_Value, revision);
        Ov_Object decision = Decision();
        ASSERT_EQ(Quietly([&] { return Add_Branch_Example(revising, decision, 1, List_Of({Ov_Value_Of(ball)}), leaves); }),
                  0);
        Ov_Value_List predicates(decision.Get(PREDICATES));
        Keep(predicates);
        Examples examples(decision.Get(EXAMPLES));
        ASSERT_EQ(examples.Get_Examples().Length(), 2);
        Example started(examples.Get_Examples().Get_First());
        EXPECT_EQ(started.Get_Branch(), 0);
        if (!row.values) {
            EXPECT_EQ(started.Get_Values().Length(), 0);
            continue;
        }
        Ov_Value_List then = started.Get_Values();
        ASSERT_EQ(then.Length(), predicates.Length());
        Node tree(examples.Make_Tree());
        ASSERT_TRUE(tree.Is_Valid());
        // Every test but the one of the left side held then as it does now.
        for (int i = 0; i < predicates.Length(); ++i) {
            Ov_Object fetch(Ov_Object(predicates.Get_Nth(i)).Get(Ov_VALUE_1));
            bool of_left = Is_Instance_Of_Prototype(fetch, Fetch_Command) &&
                           fetch.Get(Ov_SLOT_FOR_VALUE) == Ov_Value(LEFT_Holder.To_Wrapper());
            EXPECT_EQ(then.Get_Nth(i), Ov_Value(!of_left)) << i;
            EXPECT_EQ(tree.Get_Predicate() == i, of_left) << i;
        }
    }
}

// The same object with a listed property that was otherwise then: the test of the property
// tells the situations apart, so its place is not tested, and the behaviour learnt holds
// wherever the object is.
TEST_F(Recording_Test, BranchExampleTestsAPlaceOnlyWhenNothingElseTellsTheSituationsApart)
{
    ov_test::Scoped_Value<Key_Holder> left{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    ov_test::Scoped_Value<Key_Holder> top{TOP_Holder, Key_Holder("TOP", Ov_TOP)};
    Key_Holder number("VALUE", Ov_VALUE);
    Ov_Object ball = Rectangle_In(drawing, 300, 120, 40, 40);
    ball.Add(Ov_VALUE, 3).Add(VALUE_SLOTS, List_Value({Ov_Value(number.To_Wrapper())}));
    Context_Slot_Access first;
    first.Set_Slot(ball, Ov_LEFT, 120);
    first.Set_Slot(ball, Ov_VALUE, 2);
    Context_Slot_Access revision;
    revision.Keep_Start_Situation(first);
    Context revising(event, Ov_No_Value, revision);
    Ov_Object decision = Decision();
    ASSERT_EQ(Quietly([&] { return Add_Branch_Example(revising, decision, 1, List_Of({Ov_Value_Of(ball)}), leaves); }), 0);
    Ov_Value_List predicates(decision.Get(PREDICATES));
    Keep(predicates);
    for (predicates.Start(); !predicates.Past_Last(); predicates.Next()) {
        Ov_Object fetch(Ov_Object(predicates.Get()).Get(Ov_VALUE_1));
        const Ov_Value& holder = fetch.Get(Ov_SLOT_FOR_VALUE, Ov_GET_ERROR_VALUE);
        EXPECT_FALSE(Key_Holder::Holds_Type(holder) && Is_Place_Holder(Key_Holder(holder)));
    }
    Examples examples(decision.Get(EXAMPLES));
    Example started(examples.Get_Examples().Get_First());
    EXPECT_EQ(started.Get_Values().Length(), predicates.Length());
    Node tree(examples.Make_Tree());
    ASSERT_TRUE(tree.Is_Valid());
    Ov_Object tested(Ov_Object(predicates.Get_Nth(tree.Get_Predicate())).Get(Ov_VALUE_1));
    EXPECT_EQ(tested.Get(Ov_SLOT_FOR_VALUE), Ov_Value(number.To_Wrapper()));
}

TEST_F(Recording_Test, BranchExampleWithoutPredicatesChangesNothingUnlessTheNodeHasPending)
{
    Ov_Object decision = Decision();
    Ov_Object lone = Named("lone");
    Ov_Object old_predicate = Standing_For(true);
    decision.Set(PREDICATES, List_Value({Ov_Value_Of(old_predicate)}));
    Ov_Value examples_before = decision.Get(EXAMPLES);
    EXPECT_EQ(Quietly([&] { return Add_Branch_Example(context, decision, 1, List_Of({Ov_Value_Of(lone)}), leaves); }), 10);
    EXPECT_EQ(Printed(decision.Get(PREDICATES)), Printed(List_Value({Ov_Value_Of(old_predicate)})));
    EXPECT_EQ(decision.Get(EXAMPLES), examples_before);

    Ov_Object first = Standing_For(1);
    Ov_Object second = Standing_For(2);
    Context branching = context;
    branching.Add_Branch_Node(decision);
    Ov_Object node = branching.Current_Node();
    node.Set(NEW_PREDS, List_Value({Ov_Value_Of(first), Ov_Value_Of(second)}));
    EXPECT_EQ(Quietly([&] { return Add_Branch_Example(branching, decision, 1, List_Of({Ov_Value_Of(lone)}), leaves); }), 0);
    EXPECT_EQ(Printed(decision.Get(PREDICATES)),
              Printed(List_Value({Ov_Value_Of(old_predicate), Ov_Value_Of(first), Ov_Value_Of(second)})));
    EXPECT_EQ(Printed(node.Get(NEW_PREDS)), Printed(List_Value({Ov_Value_Of(second), Ov_Value_Of(first)})));
}

TEST_F(Recording_Test, DistanceTestsNeedFewCandidatesAndADifferenceOverTwentyFive)
{
    Ov_Object wanted = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object mark = Rectangle_In(drawing, 0, 0, 10, 10);
    struct Case {
        int old_left, old_top, candidates;
        bool added;
    };
    for (Case row : {Case{3, 4, 1, false}, Case{1, 5, 1, true}, Case{1, 5, 5, false}}) {
        Ov_Object picked = Rectangle_In(drawing, row.old_left, row.old_top, 10, 10);
        Ov_Value_List candidates = List_Of({Ov_Value_Of(mark)});
        while (candidates.Length() < row.candidates)
            candidates.Add(Ov_Value_Of(Named("more")));
        Ov_Value_List predicates = Ov_Value_List::New_Empty_List();
        Ov_Value_List made_leaves = Ov_Value_List::New_Empty_List();
        EXPECT_EQ(Add_Distance_Tests(context, predicates, candidates, made_leaves, wanted, picked), row.added);
        Keep(predicates);
        if (!row.added) {
            EXPECT_EQ(predicates.Length(), 0);
            continue;
        }
        ASSERT_EQ(predicates.Length(), 1);
        Ov_Object extreme(predicates.Get_First());
        EXPECT_TRUE(Is_Instance_Of_Prototype(extreme, Min_Max_Command));
        EXPECT_EQ(extreme.Get(FIND_MINIMUM), Ov_Value(true));  // the wanted object is the nearer
        EXPECT_EQ(extreme.Get(WEDGE_VALUE), Ov_Value(true));
        Ov_Object distance(extreme.Get(Ov_VALUE));
        made.Add(extreme.Get(Ov_VALUE));
        EXPECT_EQ(distance.Get(Ov_VALUE_1), Ov_Value_Of(Select_Object));
        EXPECT_EQ(distance.Get(Ov_VALUE_2), Ov_Value_Of(mark));
        EXPECT_EQ(made_leaves.Length(), 1);
    }
}

TEST_F(Recording_Test, SelectorExamplesAddAPredicateForALookAlike)
{
    Ov_Object chosen = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object look_alike = Rectangle_In(drawing, 50, 50, 10, 10);
    Examples examples;
    Ov_Value_List predicates = Ov_Value_List::New_Empty_List();
    testing::internal::CaptureStdout();
    New_Selector_Examples(context, List_Of({Ov_Value_Of(chosen)}), List_Of({Ov_Value_Of(look_alike)}),
                          Ov_Value_List::New_Empty_List(), examples, predicates, leaves);
    std::string out = testing::internal::GetCapturedStdout();
    Keep(predicates);
    ASSERT_EQ(predicates.Length(), 3);
    EXPECT_EQ(predicates.Get_First(), Ov_Value_Of(Reversed_Command));
    Ov_Object itself(predicates.Get_Nth(2));
    EXPECT_TRUE(Is_Instance_Of_Prototype(itself, Equal_Command));
    EXPECT_EQ(itself.Get(Ov_VALUE_1), Ov_Value_Of(Default_Command));
    EXPECT_EQ(itself.Get(Ov_VALUE_2), Ov_Value_Of(look_alike));
    // Not a reverse marker, a rectangle: the picked example was extended by false, and the
    // look-alike's example, true for its own test, took the extended one's place, which
    // comes back unextended after it.
    EXPECT_EQ(out, "new selector examples <example list> : LIST(2) [(b0 LIST(3) [0, 1, 1]), (b1 LIST(2) [0, 1])]\n");
}

TEST_F(Recording_Test, SelectorExamplesRemoveTheTargetOrTheFirstCandidate)
{
    Ov_Object target = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object a = Rectangle_In(drawing, 20, 0, 10, 10);
    Ov_Object b = Rectangle_In(drawing, 40, 0, 10, 10);
    Examples examples;
    Ov_Value_List predicates = Ov_Value_List::New_Empty_List();
    Ov_Value_List candidates = List_Of({Ov_Value_Of(a), Ov_Value_Of(target), Ov_Value_Of(b)});
    Quietly([&] {
        Add_Selector_Examples(context, target, candidates, Ov_Value_List::New_Empty_List(), true, examples, predicates,
                              leaves);
        return 0;
    });
    EXPECT_EQ(Printed(candidates), Printed(List_Of({Ov_Value_Of(a), Ov_Value_Of(b)})));
    EXPECT_EQ(Example(examples.Get_Examples().Get_First()).Get_Branch(), 0);  // started empty of values

    Ov_Object outside = Rectangle_In(drawing, 60, 0, 10, 10);
    Quietly([&] {
        Add_Selector_Examples(context, outside, candidates, Ov_Value_List::New_Empty_List(), true, examples,
                              predicates, leaves);
        return 0;
    });
    EXPECT_EQ(Printed(candidates), Printed(List_Of({Ov_Value_Of(b)})));
    Keep(predicates);
}

}  // namespace
