// Revising and replacing decisions: undoing a split alternative without computing, recording
// one more example or failing without new predicates, replacing a branch's look-alike
// examples, selections revised or replaced, extremes oriented, and revisable predicates
// revised through the differences that would make them true.

#include <string>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Decision_Revision.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "descriptions/tests/Description_Test.h"

namespace {

using namespace description_test;

// Calls of revision_counted_compute so far. It is shared by the whole file, so the fixture's
// constructor sets it back to zero and a test reads only its own count.
int computations = 0;

// VALUE computed, counting the computation.
Ov_Value revision_counted_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    ++computations;
    // VALUE is evaluated rather than returned as it stands, so it may itself be a description. The
    // count above goes up once for each call, whatever the evaluation gives.
    return evaluate_description(environment, description.Get(Ov_VALUE));
}
Compute_Method::Wrapper revision_counted_compute_wrapper(revision_counted_compute, "test counted compute");

// The VALUE of the object under test; no value when it has none.
Ov_Value target_value_compute(Ov_Object&, Evaluation_Environment& environment)
{
    const Ov_Object& target = environment.selected_item;
    // The object under test comes from the environment, not from the description. Where nothing is
    // selected, the test has no value instead of reading a slot of an invalid object.
    if (!target.Is_Valid())
        return Ov_No_Value;
    // An object without the slot gives an error value here, which the next line turns into
    // Ov_No_Value. The wedge test relies on this path for objects that hold no value.
    Ov_Value value = target.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    return value.Has_Value() ? value : Ov_No_Value;
}
Compute_Method::Wrapper target_value_wrapper(target_value_compute, "test target value");

// The difference that makes the predicate true: replacing it by the object in its VALUE_2,
// stored wherever the Context's node chain leads.
void replacing_difference(Ov_Value_List& records, Context& context, Ov_Object& description, Ov_Value&)
{
    // The replacement is built for the current place of the Context and only recorded here.
    // Nothing is stored until the caller carries the record out.
    records.Add(Ov_Value(Replace(context, Ov_Value_Of(description), description.Get(Ov_VALUE_2))
                             .To_Wrapper()));
}
Difference_Method::Wrapper replacing_difference_wrapper(replacing_difference, "test replacing difference");

class Revision_Test : public Description_Test_Of<geometry_test::Drawing_Test> {
public:
    Revision_Test() { computations = 0; }
    ~Revision_Test() override
    {
        // Every search restores the progress bar it suspended.
        EXPECT_EQ(progress_bar_nesting(), 0);
    }

    // Standing_For supplies the VALUE, and only the compute method is exchanged, so the predicate
    // gives the same answer as before but each evaluation shows in computations.
    Ov_Object Counted(const Ov_Value& value)
    {
        Ov_Object predicate = Standing_For(value);
        predicate.Set(COMPUTE_METHOD, Ov_Value(&revision_counted_compute_wrapper));
        return predicate;
    }
    // A test of the object under test: its VALUE.
    Ov_Object Target_Value()
    {
        Ov_Object predicate = Made(Description_Command);
        predicate.Set(COMPUTE_METHOD, Ov_Value(&target_value_wrapper));
        return predicate;
    }
    // An object whose VALUE the target tests read.
    Ov_Object Holding(const Ov_Value& value)
    {
        Ov_Object object = Named("held");
        object.Add(Ov_VALUE, value);
        return object;
    }

    // The alternatives are fixed at 10, 11 and 12, so valid branch numbers run from 0 to 2. The
    // metric may be shorter than that or empty, which some tests use to see how the missing
    // entries are filled in.
    Ov_Object Choice(std::initializer_list<Ov_Value> predicates, const std::vector<Observation>& observations,
                     std::initializer_list<Ov_Value> metric)
    {
        Ov_Object decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value({10, 11, 12}))
            .Set(PREDICATES, List_Value(predicates))
            .Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()))
            .Set(BRANCH_METRIC, List_Value(metric));
        return decision;
    }
    // A selection of the objects whose VALUE is true, learnt from the observations.
    Ov_Object Selection(const std::vector<Observation>& observations)
    {
        // The one predicate reads the VALUE of the object being tested. In the observations,
        // branch 1 stands for an object that is picked and branch 0 for one that is not, so {1,
        // {true}} means an object with a true VALUE was picked.
        Ov_Object selection = Made(Select_Command);
        selection.Set(PREDICATES, List_Value({Ov_Value_Of(Target_Value())}))
            .Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()));
        return selection;
    }

    // An example prints as its branch followed by one digit for each predicate value: (2 01) is
    // branch 2 with the first predicate false and the second true.
    static std::string Examples_Text(const Ov_Object& decision)
    {
        return Printed_Examples(Examples(decision.Get(EXAMPLES)));
    }
    // Runs the step with its printed output thrown away and hands on its result. The result is
    // kept in a variable, so a step must return something; one with nothing to say returns 0.
    template <typename Step>
    static auto Quietly(Step step)
    {
        testing::internal::CaptureStdout();
        auto result = step();
        testing::internal::GetCapturedStdout();
        return result;
    }

    // Stands for the candidates in calls that are to get none. A test that wants a further
    // predicate then has to supply it through NEW_PREDS of the node.
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
};

TEST_F(Revision_Test, ASplitAlternativeGoesBackToTheNamedOneWithoutComputing)
{
    Ov_Object predicate = Counted(true);
    // BRANCH ties this predicate to alternative 1, so it has to follow when that alternative's
    // examples move. The other predicate has no BRANCH and should stay the same object.
    predicate.Add(BRANCH, 1);
    Ov_Object other = Counted(false);
    Ov_Object decision = Choice({Ov_Value_Of(predicate), Ov_Value_Of(other)}, {{0, {true, true}}, {1, {false, true}}},
                                {1, -2, -2});
    testing::internal::CaptureStdout();
    // Branch 1 is the one taken and the list names the one wanted, 2. Both have the metric -2, and
    // this is what allows the split to be undone by renumbering alone.
    EXPECT_TRUE(Revise_Branch(context, decision, 1, List_Of({2}), none, leaves));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "replace branch: 1 2\n");
    EXPECT_EQ(computations, 0);
    // Only the branch number of the second example changes; its values 01 are kept from the
    // recording, which is why no predicate had to be computed.
    EXPECT_EQ(Examples_Text(decision), "(0 11)(2 01)");
    // The taken alternative is no longer split off; the named one keeps its mark.
    EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(3) [1, 2, -2]");
    Ov_Value_List predicates(decision.Get(PREDICATES));
    Ov_Object moved(predicates.Get_First());
    made.Add(Ov_Value_Of(moved));
    // The predicate is copied, not changed, so whoever else holds the original still sees branch
    // 1. NEW_PREDS of the original leads to the copy.
    EXPECT_NE(moved, predicate);
    EXPECT_EQ(moved.Get(BRANCH), 2);
    EXPECT_EQ(predicate.Get(NEW_PREDS), Ov_Value_Of(moved));
    EXPECT_EQ(predicates.Get_Nth(1), Ov_Value_Of(other));
}

TEST_F(Revision_Test, ABranchRevisionRecordsOneMoreExampleOrFailsWithoutNewPredicates)
{
    struct Case {
        bool predicate_value;
        bool revised;
        const char* examples;
    };
    // The demonstration goes to the last branch, unknown to the examples, which becomes a
    // group of its own; an observation already recorded under another branch needs a new
    // predicate, and there is none.
    for (Case row : {Case{false, true, "(0 1)(1 0)"}, Case{true, false, "(0 1)"}}) {
        // The recorded example is (0 1). A false predicate gives the observation 0, which is new
        // and can be recorded for branch 1. A true one gives 1 again, which already belongs to
        // branch 0, so the two cannot be told apart.
        Ov_Object decision = Choice({Ov_Value_Of(Counted(row.predicate_value))}, {{0, {true}}}, {});
        EXPECT_EQ(Quietly([&] { return Revise_Branch(context, decision, 0, List_Of({1}), none, leaves); }),
                  row.revised);
        EXPECT_EQ(Examples_Text(decision), row.examples);
        // The empty metric list is extended as far as branch 1: entry 0 is filled with 0 and entry
        // 1 gets 1 + 1 = 2. This also happens in the row whose revision fails, so a false answer
        // does not mean an untouched decision.
        EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(2) [0, 2]");
        EXPECT_EQ(Ov_Value_List(decision.Get(PREDICATES)).Length(), 1);
    }

    // Pending predicates of the decision's node are taken in, and the example covers them.
    Ov_Object pending = Counted(false);
    Ov_Object decision = Choice({Ov_Value_Of(Counted(true))}, {{0, {true}}}, {});
    // The node is added to a copy of the context, so the fixture's own chain stays without it.
    Context branching = context;
    branching.Add_Branch_Node(decision);
    Ov_Object node = branching.Current_Node();
    node.Set(NEW_PREDS, List_Value({Ov_Value_Of(pending)}));
    EXPECT_TRUE(Quietly([&] { return Revise_Branch(branching, decision, 0, List_Of({1}), none, leaves); }));
    EXPECT_EQ(Ov_Value_List(decision.Get(PREDICATES)).Length(), 2);
    // On the first predicate alone the observation would be 1 and clash with (0 1), as in the
    // failing row above. The pending predicate adds a 0 and makes it 10. The older example keeps
    // its single value; it is not filled up for the new predicate.
    EXPECT_EQ(Examples_Text(decision), "(0 1)(1 10)");
    EXPECT_EQ(Printed(node.Get(NEW_PREDS)), Printed(List_Value({Ov_Value_Of(pending)})));
}

TEST_F(Revision_Test, ABranchRevisionNeedsExamples)
{
    Ov_Object decision = Choice({}, {}, {});
    // Choice with no observations still stores a valid, empty Examples. Overwriting the slot with
    // a plain number is what makes the examples invalid.
    decision.Set(EXAMPLES, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Revise_Branch(context, decision, 0, List_Of({1}), none, leaves));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** invalid examples passed to Revise_Branch\n");
}

TEST_F(Revision_Test, ReplacingABranchRenumbersTheLookAlikesAndRetiresAnEmptiedGroup)
{
    // The look-alikes of branch 0 go to branch 1, which becomes the last branch; branch 0
    // keeps an example, so its group stays.
    Ov_Object decision = Choice({Ov_Value_Of(Counted(true))}, {{0, {true}}, {0, {false}}, {1, {true}}}, {1, 2});
    testing::internal::CaptureStdout();
    // The predicate is computed as true, so the look-alikes are the examples of branch 0 with the
    // value 1. (0 1) becomes (1 1), while (0 0) differs in its value and stays.
    Replace_Branch(context, decision, 0, List_Of({1}), none, leaves);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Examples_Text(decision), "(1 1)(0 0)(1 1)");
    EXPECT_EQ(decision.Get(LAST_BRANCH), 1);
    EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(2) [1, 2]");

    // Emptied, branch 2 loses its group; the metric list has no entry for it.
    decision = Choice({Ov_Value_Of(Counted(true))}, {{2, {true}}, {0, {false}}}, {});
    testing::internal::CaptureStdout();
    // The only example of branch 2 has the value 1 and moves, here to branch 1 of the two named,
    // which leaves branch 2 with none.
    Replace_Branch(context, decision, 2, List_Of({0, 1}), none, leaves);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** Replace_Branch: metric list too small\n");
    EXPECT_EQ(Examples_Text(decision), "(1 1)(0 0)");
    EXPECT_EQ(decision.Get(LAST_BRANCH), 1);
    // The empty list has grown to cover only the named branches 0 and 1, both now in group 2.
    // Branch 2 lies past its end, hence the message when its group is to be retired.
    EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(2) [2, 2]");

    // With candidates, an example of the target is learnt from them.
    Ov_Object left = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object right = Rectangle_In(drawing, 10, 0, 10, 10);
    // With no predicates and an example without values there is nothing to tell observations
    // apart, so predicates have to come from the two rectangles.
    decision = Choice({}, {{0, {}}}, {1, 2});
    Quietly([&] {
        Replace_Branch(context, decision, 0, List_Of({1}), List_Of({Ov_Value_Of(left), Ov_Value_Of(right)}), leaves);
        return 0;
    });
    Ov_Value_List predicates(decision.Get(PREDICATES));
    for (predicates.Start(); !predicates.Past_Last(); predicates.Next())
        made.Add(predicates.Get());
    ASSERT_TRUE(predicates.Is_Valid());
    Ov_Value_List recorded = Examples(decision.Get(EXAMPLES)).Get_Examples();
    // New examples are added at the end, so the last one is the one just learnt. It must have one
    // value for each predicate the decision has now.
    Example learnt(recorded.Get_Nth(recorded.Length() - 1));
    EXPECT_EQ(learnt.Get_Branch(), 1);
    EXPECT_EQ(learnt.Get_Values().Length(), predicates.Length());
}

TEST_F(Revision_Test, ASelectionThatAlreadyPicksTheNewObjectRecordsNothing)
{
    Ov_Object selection = Selection({{0, {false}}, {1, {true}}});
    Ov_Object wanted = Holding(true);
    Ov_Object unwanted = Holding(false);
    // The examples already send true to branch 1 and false to branch 0, so the wanted object is
    // picked and the unwanted one is not. The revision succeeds with nothing to add.
    EXPECT_TRUE(Revise_Select(context, selection, unwanted, wanted, none, leaves));
    EXPECT_EQ(Examples_Text(selection), "(0 0)(1 1)");

    // Picking the unwanted object too: one more example of it is enough.
    selection = Selection({{1, {true}}});
    EXPECT_TRUE(Revise_Select(context, selection, unwanted, wanted, none, leaves));
    EXPECT_EQ(Examples_Text(selection), "(1 1)(0 0)");
}

TEST_F(Revision_Test, ASelectionListRevisionFailsWhileTheTreeStillPicksALostObject)
{
    // Every object looks alike, so the lost one cannot be told from the gained one.
    Ov_Object kept = Holding(true);
    Ov_Object lost = Holding(true);
    Ov_Object gained = Holding(true);
    Ov_Object selection = Selection({{0, {false}}, {1, {true}}});
    Context selecting = context;
    selecting.Add_Select_Node(selection);
    // The pending predicate is true for all objects, so taking it in does not separate the lost
    // object from the gained one either.
    Ov_Object(selecting.Current_Node()).Set(NEW_PREDS, List_Value({Ov_Value_Of(Standing_For(true))}));
    EXPECT_FALSE(Quietly([&] {
        return Revise_Select_List(selecting, selection, List_Of({Ov_Value_Of(kept), Ov_Value_Of(lost)}),
                                  List_Of({Ov_Value_Of(kept), Ov_Value_Of(gained)}), none, leaves);
    }));
    Ov_Value_List predicates(selection.Get(PREDICATES));
    for (predicates.Start(); !predicates.Past_Last(); predicates.Next())
        made.Add(predicates.Get());
    // The pending predicate stays in the selection beside the original one although the revision
    // failed; a failure does not take back the predicates gained on the way.
    EXPECT_GE(predicates.Length(), 2);
}

TEST_F(Revision_Test, ReplacingASelectionRenumbersOnlyTheLookAlikes)
{
    struct Case {
        bool old_valid;
        const char* examples;
    };
    for (Case row : {Case{false, "(1 1)(0 0)(1 0)"}, Case{true, "(1 1)(0 0)(0 0)"}}) {
        Ov_Object selection = Selection({{0, {true}}, {0, {false}}, {1, {false}}});
        Ov_Object old_choice = row.old_valid ? Holding(false) : Ov_Object();
        // The new object gives the value 1, so (0 1) becomes (1 1). A valid old choice gives 0, so
        // (1 0) becomes (0 0); without one that example keeps its branch. The example (0 0)
        // already agrees and is left alone in both rows.
        Replace_Select(context, selection, none, old_choice, Holding(true));
        EXPECT_EQ(Examples_Text(selection), row.examples);
    }
    Ov_Object selection = Selection({{0, {true}}, {1, {false}}});
    Replace_Select_List(context, selection, none, List_Of({Ov_Value_Of(Holding(false))}),
                        List_Of({Ov_Value_Of(Holding(true))}));
    EXPECT_EQ(Examples_Text(selection), "(1 1)(0 0)");
}

TEST_F(Revision_Test, WedgeValuesSayWhetherTheNewObjectIsTheExtreme)
{
    struct Case {
        Ov_Value new_value, old_value;
        bool minimum, wedge;
    };
    // Equal values give false for a minimum and a maximum alike, as the new object must be
    // strictly better. 3 against 4.5 checks that an integer and a fraction compare as numbers. A
    // value missing on either side gives false.
    for (Case row : {Case{3, 3, true, false}, Case{3, 3, false, false}, Case{3, 5, true, true},
                     Case{3, 5, false, false}, Case{5, 3, false, true}, Case{3, 4.5, true, true},
                     Case{3, 4.5, false, false}, Case{Ov_No_Value, 3, true, false},
                     Case{3, Ov_No_Value, false, false}}) {
        Ov_Object extreme = Made(Min_Max_Command);
        // WEDGE_VALUE starts as true, so the rows that expect false show that the slot was really
        // written. The list also holds a predicate that is no extreme, to be passed over.
        extreme.Set(Ov_VALUE, Ov_Value_Of(Target_Value())).Set(FIND_MINIMUM, row.minimum).Set(WEDGE_VALUE, true);
        Ov_Object plain = Standing_For(true);
        Set_Wedge_Values(context, List_Of({Ov_Value_Of(plain), Ov_Value_Of(extreme)}), Holding(row.new_value),
                         Holding(row.old_value));
        EXPECT_EQ(extreme.Get(WEDGE_VALUE), row.wedge)
            << Printed(row.new_value) << " against " << Printed(row.old_value) << (row.minimum ? " min" : " max");
    }
    Ov_Object extreme = Made(Min_Max_Command);
    // With one of the two objects missing, the answer depends on which: true when there is only a
    // new object, false when there is only an old one.
    Set_Wedge_Values(context, List_Of({Ov_Value_Of(extreme)}), Holding(1), Ov_Object());
    EXPECT_EQ(extreme.Get(WEDGE_VALUE), true);
    Set_Wedge_Values(context, List_Of({Ov_Value_Of(extreme)}), Ov_Object(), Holding(1));
    EXPECT_EQ(extreme.Get(WEDGE_VALUE), false);
}

TEST_F(Revision_Test, RevisablePredicatesAreRevisedThroughTheDifferencesThatMakeThemTrue)
{
    Ov_Object revised = Standing_For(true, "revised");
    Ov_Object revisable = Counted(false);
    // All three slots are needed for a revision: REVISABLE lets the predicate be considered,
    // DIFFERENCE_METHOD proposes the change and VALUE_2 is what that method puts in its place.
    revisable.Set(REVISABLE, true, Ov_SET_MAY_CREATE)
        .Set(DIFFERENCE_METHOD, Ov_Value(&replacing_difference_wrapper), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE_2, Ov_Value_Of(revised), Ov_SET_MAY_CREATE);
    Ov_Object fixed = Counted(false);
    Ov_Object already_true = Counted(true);
    already_true.Set(REVISABLE, true, Ov_SET_MAY_CREATE);
    // One predicate for each outcome: the first is not revisable and is skipped, the second is
    // computed as false and revised, the third is computed as true and needs no revision. That
    // makes two computations.
    Ov_Value_List predicates = List_Of({Ov_Value_Of(fixed), Ov_Value_Of(revisable), Ov_Value_Of(already_true)});

    testing::internal::CaptureStdout();
    EXPECT_TRUE(Revise_Predicates(context, predicates, none, leaves));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind("Predicate Revisions\nLIST(1) [{ replace ", 0), 0u) << printed;
    EXPECT_EQ(printed.find("Predicate Revisions", 1), std::string::npos) << printed;
    // Only the revisable predicates were computed.
    EXPECT_EQ(computations, 2);
    // The revised predicate is appended and the one it came from stays where it was, so the
    // positions of the existing predicates, which the values of recorded examples follow, do not
    // shift.
    EXPECT_EQ(Printed(predicates),
              Printed(List_Value({Ov_Value_Of(fixed), Ov_Value_Of(revisable), Ov_Value_Of(already_true), Ov_Value_Of(revised)})));

    // Nothing to revise: nothing appended.
    Ov_Value_List untouched = List_Of({Ov_Value_Of(fixed)});
    EXPECT_FALSE(Revise_Predicates(context, untouched, none, leaves));
    EXPECT_EQ(untouched.Length(), 1);
}

}  // namespace
