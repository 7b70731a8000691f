// Selections choosing candidates by their tree, their difference records, matching and
// question; extremes over a walk and squared distances between centres.

#include <cstdint>
#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Recording_Examples.h"
#include "behaviour_data/Select.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Extreme_Methods.h"
#include "descriptions/Selection_Methods.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using namespace description_test;

// The selected items the probes saw, in order.
std::vector<Ov_Object> seen;

// Whether bit VALUE of the selected item's WIDTH is set.
Ov_Value width_bit(Ov_Object& description, Evaluation_Environment& environment)
{
    seen.push_back(environment.selected_item);
    return ((int(environment.selected_item.Get(Ov_WIDTH)) >> int(description.Get(Ov_VALUE))) & 1) != 0;
}
Compute_Method::Wrapper width_bit_wrapper(width_bit, "test width bit");

// The selected item's WIDTH.
Ov_Value width_of(Ov_Object&, Evaluation_Environment& environment)
{
    return environment.selected_item.Get(Ov_WIDTH);
}
Compute_Method::Wrapper width_of_wrapper(width_of, "test width of");

// Matches the candidate named in its VALUE.
bool named_match(Ov_Object& description, Ov_Object& candidate, Context&)
{
    return description.Get(Ov_VALUE) == Ov_Value(candidate.To_Wrapper());
}
Matching_Method::Wrapper named_match_wrapper(named_match, "test named match");

class Selection_Test : public Description_Test_Of<geometry_test::Drawing_Test> {
public:
    Selection_Test() { seen.clear(); }
    ~Selection_Test() override { seen.clear(); }

    // A rectangle of the drawing of that width, which the probes read.
    Ov_Object Candidate(int width) { return Rectangle_In(drawing, 0, 0, width, 10); }

    Ov_Object Probe(Compute_Method::Wrapper* wrapper, int bit = 0)
    {
        Ov_Object probe = Standing_For(bit);
        probe.Set(COMPUTE_METHOD, Ov_Value(wrapper));
        return probe;
    }

    // A selection from what the generator stands for, deciding by the tree over the
    // predicates (all of them active).
    Ov_Object Selection(const Ov_Value& generated, const Ov_Value& tree, std::initializer_list<Ov_Value> predicates,
                        bool pick_one)
    {
        Ov_Object selection = Made(Select_Command);
        Ov_Value_List active = Ov_Value_List::New_Empty_List();
        for (std::size_t i = 0; i < predicates.size(); ++i)
            active.Add(true);
        selection.Set(ACTIONS, Ov_Value_Of(Standing_For(generated)))
            .Set(PREDICATES, List_Value(predicates))
            .Set(DECISION_TREE, tree)
            .Set(ACTIVE_PREDS, Ov_Value(active.To_Wrapper()))
            .Set(PICK_ONE, pick_one);
        return selection;
    }

    // The tree answering 0 for width 0 or 2, 1 for width 1 and 2 for width 3.
    Ov_Object Three_Way(const Ov_Value& generated, bool pick_one)
    {
        Node tree(0, 0, Ov_Value(Node(1, 1, 2).To_Wrapper()));
        return Selection(generated, Ov_Value(tree.To_Wrapper()),
                         {Ov_Value_Of(Probe(&width_bit_wrapper, 0)), Ov_Value_Of(Probe(&width_bit_wrapper, 1))}, pick_one);
    }

    // The three-way choice among what a new decision gives: it takes its second alternative,
    // the three candidates.
    Ov_Object Three_Way_Through(Ov_Object& decision)
    {
        decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value({List_Value({Ov_Value_Of(second)}), three})).Set(DECISION_TREE, 1);
        Ov_Object selection = Three_Way(three, false);
        selection.Set(ACTIONS, Ov_Value_Of(decision));
        return selection;
    }

    Ov_Value Computed(const Ov_Object& description, const Ov_Object& selected = Ov_Object())
    {
        Evaluation_Environment environment(event, Ov_Object(), selected);
        Ov_Value value = evaluate_description(environment, Ov_Value_Of(description));
        EXPECT_EQ(environment.selected_item, selected);
        return value;
    }

    // The records a difference search gives for the demonstrated value.
    Ov_Value_List Differences(const Ov_Object& selection, Ov_Value shown)
    {
        Ov_Value_List records = Ov_Value_List::New_Empty_List();
        Ov_Object self = selection;
        Difference_Method difference = select_difference_method;
        difference(records, context, self, shown);
        return records;
    }

    Ov_Object first = Candidate(1);
    Ov_Object second = Candidate(0);
    Ov_Object third = Candidate(3);
    Ov_Value three = List_Value({Ov_Value_Of(first), Ov_Value_Of(second), Ov_Value_Of(third)});
};

TEST_F(Selection_Test, TreeChoosesTheLastOrEveryChosenCandidateAndRestoresTheSelectedItem)
{
    Ov_Object outside = Named("outside");
    EXPECT_EQ(Computed(Three_Way(three, true), outside), Ov_Value_Of(third));
    EXPECT_EQ(Printed(Computed(Three_Way(three, false), outside)), Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third)})));
    // Every candidate was tested as the selected item.
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), second) != seen.end());

    Ov_Value none = List_Value({Ov_Value_Of(second)});
    EXPECT_EQ(Computed(Three_Way(none, true)), Ov_No_Value);
    EXPECT_EQ(Computed(Three_Way(none, false)), Ov_No_Value);
}

TEST_F(Selection_Test, ListsOfListsAreSelectedListByListAndOtherValuesArePassedOver)
{
    Ov_Value lists = List_Value({List_Value({Ov_Value_Of(first), Ov_Value_Of(second)}), List_Value({Ov_Value_Of(third)})});
    EXPECT_EQ(Printed(Computed(Three_Way(lists, false))),
              Printed(List_Value({List_Value({Ov_Value_Of(first)}), List_Value({Ov_Value_Of(third)})})));

    testing::internal::CaptureStdout();
    EXPECT_EQ(Computed(Three_Way(3, false)), Ov_No_Value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "** Error ** selection candidate is neither an object nor a list: 3\n");
}

// A connection over a list of guides keeps every repeat, so candidate lists hold objects many
// times: an object is tested once and its repeats are chosen as it was, in their places. An
// object whose tests set a decision's branch is tested at every repeat, so the decision ends
// with the branch the last test left.
TEST_F(Selection_Test, ARepeatedCandidateIsTestedOnceUnlessItsTestsSetABranch)
{
    const Ov_Value repeated = List_Value({Ov_Value_Of(first), Ov_Value_Of(second), Ov_Value_Of(third),
                                          Ov_Value_Of(first), Ov_Value_Of(third), Ov_Value_Of(first)});
    const std::string chosen = Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third), Ov_Value_Of(first),
                                                   Ov_Value_Of(third), Ov_Value_Of(first)}));
    EXPECT_EQ(Printed(Computed(Three_Way(repeated, false))), chosen);
    EXPECT_EQ(seen, (std::vector<Ov_Object>{first, first, second, second, third, third}));

    Ov_Object decision = Made(Choice_Command);
    decision.Set(ALL_ACTIONS, List_Value({Ov_Value_Of(Probe(&width_bit_wrapper, 0))})).Set(DECISION_TREE, 0);
    const Ov_Value every = Ov_Value(Node(0, 0, 1).To_Wrapper());
    seen.clear();
    EXPECT_EQ(Printed(Computed(Selection(repeated, every, {Ov_Value_Of(decision)}, false))), chosen);
    EXPECT_EQ(seen, (std::vector<Ov_Object>{first, second, third, first, third, first}));
}

TEST_F(Selection_Test, ExtremePredicatePicksTheOverallExtremeOnEveryWalk)
{
    Ov_Object widest = Made(Min_Max_Command);
    widest.Set(Ov_VALUE, Ov_Value_Of(Probe(&width_of_wrapper))).Set(FIND_MINIMUM, false);
    Ov_Object selection =
        Selection(three, Ov_Value(Node(0, 0, 1).To_Wrapper()), {Ov_Value_Of(widest)}, true);
    // The second walk starts afresh: with the extreme of the first kept nothing would beat it.
    EXPECT_EQ(Computed(selection), Ov_Value_Of(third));
    EXPECT_EQ(Computed(selection), Ov_Value_Of(third));
    // A repeat is tested again: the first candidate was the widest so far when it came first,
    // and is not when it comes again after the third.
    const Ov_Value repeated =
        List_Value({Ov_Value_Of(first), Ov_Value_Of(second), Ov_Value_Of(third), Ov_Value_Of(first)});
    EXPECT_EQ(Computed(Selection(repeated, Ov_Value(Node(0, 0, 1).To_Wrapper()), {Ov_Value_Of(widest)}, true)),
              Ov_Value_Of(third));

    widest.Set(CACHED_VALUE, 99);
    Clear_Cached_Min_Max(List_Of({Ov_Value_Of(widest), Ov_Value_Of(first), 7}));
    EXPECT_EQ(widest.Get(CACHED_VALUE), Ov_No_Value);
}

TEST_F(Selection_Test, DifferenceRecordsAChoiceAmongTheCandidatesOnly)
{
    Ov_Object outside = Named("outside");
    Ov_Object all = Three_Way(three, false);
    EXPECT_EQ(Differences(all, List_Value({Ov_Value_Of(first), Ov_Value_Of(outside)})).Length(), 0);
    // Showing everything the selection already chooses, or more, is no new choice.
    EXPECT_EQ(Differences(all, three).Length(), 0);

    Ov_Value_List records = Differences(all, Ov_Value_Of(second));
    ASSERT_EQ(records.Length(), 1);
    ASSERT_TRUE(Select::Holds_Type(records.Get_First()));
    Select record(records.Get_First());
    EXPECT_EQ(record.Get_Description(), all);
    EXPECT_EQ(Printed(record.Get_Old_Choice()), Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third)})));
    EXPECT_EQ(Printed(record.Get_New_Choice()), Printed(List_Value({Ov_Value_Of(second)})));

    Ov_Object one = Three_Way(three, true);
    records = Differences(one, Ov_Value_Of(first));
    ASSERT_EQ(records.Length(), 1);
    Select chosen(records.Get_First());
    EXPECT_EQ(chosen.Get_Old_Choice(), Ov_Value_Of(third));
    EXPECT_EQ(chosen.Get_New_Choice(), Ov_Value_Of(first));
    EXPECT_EQ(Printed(chosen.Get_Candidates()), Printed(three));
    EXPECT_EQ(Differences(one, 5).Length(), 0);
}

TEST_F(Selection_Test, MatchingGoesThroughTheGenerators)
{
    Ov_Object generator = Standing_For(Ov_Value_Of(first));
    generator.Set(MATCHING_METHOD, Ov_Value(&named_match_wrapper));
    Ov_Object mine = Made(Select_Command);
    mine.Set(ACTIONS, List_Value({3, Ov_Value_Of(generator)}));
    Ov_Object theirs = Made(Select_Command);
    theirs.Set(ACTIONS, List_Value({Ov_Value_Of(first)}));
    Matching_Method matches = select_match_method;

    testing::internal::CaptureStdout();
    EXPECT_TRUE(matches(mine, theirs, context));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: select_match: list found where object expected\n");
    theirs.Set(PICK_ONE, false);  // another kind of selection: asked of the generators as a whole
    testing::internal::CaptureStdout();
    EXPECT_FALSE(matches(mine, theirs, context));
    EXPECT_TRUE(matches(mine, first, context));
    testing::internal::GetCapturedStdout();
    theirs.Set(ACTIONS, Ov_Value_Of(first));
    theirs.Set(PICK_ONE, true);
    EXPECT_FALSE(matches(mine, theirs, context));  // a list against one generator
}

TEST_F(Selection_Test, QuestionNamesTheChoices)
{
    Sub_Dialog_Method dialog = select_dialog_method;
    Ov_Object selection = Three_Way(three, true);
    Ov_Value list = three;
    Ov_Value object = Ov_Value_Of(first);
    Ov_Value nothing = Ov_No_Value;
    EXPECT_EQ(Printed(dialog(context, selection, 0, object, list)),
              "LIST(5) [You seem to be choosing the red marked,  objects,  instead of the blue marked,  object, "
              ", please highlight what differentiates these from each other]");
    EXPECT_EQ(Printed(dialog(context, selection, 0, nothing, object)),
              "LIST(5) [You seem to be using the red marked,  object, , please highlight things that tell what "
              "properties you are using to distinguish,  this object,  from others]");
}

TEST_F(Selection_Test, ARememberedSelectionIsComputedAgainOnlyWhenWhatItReadsMayHaveChanged)
{
    Ov_Object selection = Three_Way(three, false);
    Ov_Value first_and_third = List_Value({Ov_Value_Of(first), Ov_Value_Of(third)});
    Ov_Value all = Ov_Value_Of(selection);
    Evaluation_Environment environment(event, Ov_Object(), Ov_Object());
    Remembered_Computations remembered;
    std::uint64_t answered = Remembered_Computations::Answered();
    EXPECT_EQ(Printed(evaluate_description_in_context(layer, environment, all)), Printed(first_and_third));
    std::size_t probes_asked = seen.size();
    {
        Remembered_Computations nested;  // shares the outermost's memory
        EXPECT_EQ(Printed(context.Compute(all)), Printed(first_and_third));
    }
    EXPECT_EQ(seen.size(), probes_asked);
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
    // A list answered from memory is the caller's own.
    Ov_Value_List(context.Compute(all)).Add(Ov_Value_Of(second));
    EXPECT_EQ(Printed(context.Compute(all)), Printed(first_and_third));

    // A value the layer records: its reads may give something else.
    layer.Set_Slot(second, Ov_WIDTH, 1);
    EXPECT_EQ(Printed(context.Compute(all)), Printed(three));
    EXPECT_GT(seen.size(), probes_asked);

    // A change announced of something no computation computed forgets nothing; of a predicate
    // the selection computed, what was computed with it at any depth (the selection, and one
    // choosing among what the selection yields), and nothing else.
    Ov_Value apart = Ov_Value_Of(Three_Way(three, true));
    Ov_Value among = Ov_Value_Of(Three_Way(all, false));
    context.Compute(apart);
    EXPECT_EQ(Printed(context.Compute(among)), Printed(three));
    answered = Remembered_Computations::Answered();
    forget_computations_of(Named("elsewhere"));
    context.Compute(all);
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
    Ov_Object low_bit(Ov_Value_List(selection.Get(PREDICATES)).Get_First());
    forget_computations_of(low_bit);
    low_bit.Set(Ov_VALUE, 1);
    Ov_Value third_only = List_Value({Ov_Value_Of(third)});
    EXPECT_EQ(Printed(context.Compute(among)), Printed(third_only));
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
    EXPECT_EQ(Printed(context.Compute(all)), Printed(third_only));
    context.Compute(apart);
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 3);
}

TEST_F(Selection_Test, ASelectionThatKeepsStateIsNeverRemembered)
{
    Ov_Object widest = Made(Min_Max_Command);
    widest.Set(Ov_VALUE, Ov_Value_Of(Probe(&width_of_wrapper))).Set(FIND_MINIMUM, false);
    Ov_Object selection = Selection(three, Ov_Value(Node(0, 0, 1).To_Wrapper()), {Ov_Value_Of(widest)}, true);
    Ov_Object plain = Three_Way(three, true);
    std::uint64_t answered = Remembered_Computations::Answered();
    Computed(plain);
    Computed(plain);
    {
        Remembered_Computations remembered;
        Computed(selection);
        Computed(selection);
    }
    EXPECT_EQ(Remembered_Computations::Answered(), answered);
    // The memory goes with the outermost scope.
    {
        Remembered_Computations remembered;
        Computed(plain);
    }
    Remembered_Computations again;
    Computed(plain);
    EXPECT_EQ(Remembered_Computations::Answered(), answered);
}

// A decision sets the branch it takes, which the learner reads afterwards: a selection whose
// candidates come through one is remembered only while a Decisions_Remembered lives, and an
// answer from memory sets the branch again as the computation did.
TEST_F(Selection_Test, ASelectionThroughADecisionIsRememberedWithTheBranchItTookOnlyForAStretch)
{
    Ov_Object decision;
    Ov_Object selection = Three_Way_Through(decision);
    const std::string first_and_third = Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third)}));
    Remembered_Computations remembered;
    std::uint64_t answered = Remembered_Computations::Answered();
    Computed(selection);
    EXPECT_EQ(Printed(Computed(selection)), first_and_third);
    EXPECT_EQ(Remembered_Computations::Answered(), answered);
    {
        Decisions_Remembered decisions;
        Computed(selection);
        std::size_t probes_asked = seen.size();
        decision.Set(BRANCH, 0);  // as another computation of the decision would
        EXPECT_EQ(Printed(Computed(selection)), first_and_third);
        EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
        EXPECT_EQ(seen.size(), probes_asked);
        EXPECT_EQ(decision.Get(BRANCH), 1);
    }
    // What was remembered with a branch goes with the stretch.
    EXPECT_EQ(Printed(Computed(selection)), first_and_third);
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
}

// Computing the values of predicates changes no description: a selection through a decision
// that several of them compute is computed once while the values are computed, the decision
// ends with the branch it took, and what was remembered with that branch goes afterwards.
TEST_F(Selection_Test, PredicateValuesComputeASelectionThroughADecisionOnce)
{
    Ov_Object decision;
    Ov_Object selection = Three_Way_Through(decision);
    const std::string chosen = Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third)}));
    Computed(selection);
    const std::size_t probes_of_one = seen.size();
    seen.clear();
    decision.Set(BRANCH, 0);
    Remembered_Computations remembered;
    std::uint64_t answered = Remembered_Computations::Answered();
    Ov_Value_List values = Compute_Predicate_Values(context, List_Of({Ov_Value_Of(selection), Ov_Value_Of(selection)}));
    ASSERT_EQ(values.Length(), 2);
    EXPECT_EQ(Printed(values.Get_First()), chosen);
    EXPECT_EQ(Printed(values.Get_Nth(1)), chosen);
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
    EXPECT_EQ(seen.size(), probes_of_one);
    EXPECT_EQ(decision.Get(BRANCH), 1);
    context.Compute(Ov_Value_Of(selection));
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 1);
}

// A selection that reads nowhere the candidate an enclosing selection tests (its own tests
// read its own candidates) gives the same for every candidate: it is computed once and
// remembered for any selected item. One that reads the candidate is computed for each.
TEST_F(Selection_Test, ASelectionThatReadsNoSelectedItemIsComputedOnceForAllCandidates)
{
    const Ov_Value every = Ov_Value(Node(0, 0, 1).To_Wrapper());
    Ov_Object apart = Three_Way(three, false);
    Ov_Object outer = Selection(three, every, {Ov_Value_Of(apart)}, false);
    Remembered_Computations remembered;
    std::uint64_t answered = Remembered_Computations::Answered();
    EXPECT_EQ(Printed(Computed(outer)), Printed(three));
    EXPECT_EQ(seen.size(), 6u);  // two probes for each of the three candidates, once
    EXPECT_EQ(Remembered_Computations::Answered(), answered + 2);

    Ov_Object reading = Three_Way(three, false);
    reading.Set(ACTIONS, Ov_Value_Of(Select_Object));
    Ov_Object outer_reading = Selection(three, every, {Ov_Value_Of(reading)}, false);
    seen.clear();
    answered = Remembered_Computations::Answered();
    EXPECT_EQ(Printed(Computed(outer_reading)), Printed(List_Value({Ov_Value_Of(first), Ov_Value_Of(third)})));
    EXPECT_EQ(seen, (std::vector<Ov_Object>{first, first, second, second, third, third}));
    EXPECT_EQ(Remembered_Computations::Answered(), answered);
}

// [SECTION] Extremes and distances

class Extreme_Test : public Selection_Test {
public:
    // The answers of an extreme over the values in turn, from an emptied cache.
    std::vector<bool> Walk(bool minimum, const std::vector<Ov_Value>& values)
    {
        Ov_Object quantity = Standing_For(0);
        Ov_Object extreme = Made(Min_Max_Command);
        extreme.Set(Ov_VALUE, Ov_Value_Of(quantity)).Set(FIND_MINIMUM, minimum);
        last = extreme;
        std::vector<bool> answers;
        for (const Ov_Value& value : values) {
            quantity.Set(Ov_VALUE, value);
            answers.push_back(Computed(extreme) == true);
        }
        return answers;
    }
    Ov_Object Distance(const Ov_Value& from, const Ov_Value& to)
    {
        Ov_Object distance = Made(Distance_Squared_Command);
        distance.Set(Ov_VALUE_1, Ov_Value_Of(Standing_For(from))).Set(Ov_VALUE_2, Ov_Value_Of(Standing_For(to)));
        return distance;
    }
    Ov_Object last;
};

TEST_F(Extreme_Test, WalksFindStrictlyNewExtremes)
{
    EXPECT_EQ(Walk(false, {3, 5, 5, 2}), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Walk(true, {3, 5, 5, 2}), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Walk(false, {3, 4.5}), (std::vector<bool>{true, true}));
    EXPECT_EQ(last.Get(CACHED_VALUE).Get_Tag(), Ov_DOUBLE_TAG);
    EXPECT_EQ(double(last.Get(CACHED_VALUE)), 4.5);
    EXPECT_EQ(Walk(false, {Ov_No_Value, 2}), (std::vector<bool>{false, true}));

    testing::internal::CaptureStdout();
    EXPECT_EQ(Walk(false, {"tall"}), std::vector<bool>{false});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** min max value is not a number: tall\n");
}

TEST_F(Extreme_Test, DistanceSquaredBetweenCentres)
{
    Ov_Object a = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object same = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object apart = Rectangle_In(drawing, 3, 4, 10, 10);
    EXPECT_EQ(Computed(Distance(Ov_Value_Of(a), Ov_Value_Of(same))), Ov_Value(0));
    EXPECT_EQ(Computed(Distance(Ov_Value_Of(a), Ov_Value_Of(apart))), Ov_Value(25));
    Ov_Inter_Location place(false, drawing, 6, 8, 10, 10);
    EXPECT_EQ(Computed(Distance(Ov_Value_Of(a), Ov_Value(place.To_Wrapper()))), Ov_Value(100));
    EXPECT_EQ(Computed(Distance(Ov_Value_Of(a), "there")), Ov_No_Value);

    Ov_Object gone = Rectangle_In(drawing, 1, 1, 2, 2);
    Ov_Object from_gone = Distance(Ov_Value_Of(gone), Ov_Value_Of(a));
    Ov_Object to_gone = Distance(Ov_Value_Of(a), Ov_Value_Of(gone));
    gone.Destroy();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Computed(from_gone), Ov_No_Value);
    EXPECT_EQ(Computed(to_gone), Ov_No_Value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** distance squared of a destroyed object\n"
                                                      "** Error ** distance squared of a destroyed object\n");
}

TEST_F(Extreme_Test, MatchingComparesDirectionAndQuantity)
{
    Ov_Object quantity = Standing_For(Ov_Value_Of(first));
    quantity.Set(MATCHING_METHOD, Ov_Value(&named_match_wrapper));
    Ov_Object mine = Made(Min_Max_Command);
    mine.Set(Ov_VALUE, Ov_Value_Of(quantity)).Set(FIND_MINIMUM, true);
    Ov_Object theirs = Made(Min_Max_Command);
    theirs.Set(Ov_VALUE, Ov_Value_Of(first)).Set(FIND_MINIMUM, true);
    Matching_Method extreme_match = min_max_match_method;
    EXPECT_TRUE(extreme_match(mine, theirs, context));
    theirs.Set(FIND_MINIMUM, false);
    EXPECT_FALSE(extreme_match(mine, theirs, context));

    Ov_Object here = Standing_For(Ov_Value_Of(second));
    Ov_Object distance = Made(Distance_Squared_Command);
    distance.Set(Ov_VALUE_1, Ov_Value_Of(quantity)).Set(Ov_VALUE_2, Ov_Value_Of(here));
    Ov_Object other = Made(Distance_Squared_Command);
    other.Set(Ov_VALUE_1, Ov_Value_Of(first)).Set(Ov_VALUE_2, Ov_Value_Of(second));
    Matching_Method distance_match = dist_squared_match_method;
    EXPECT_TRUE(distance_match(distance, other, context));
    other.Set(Ov_VALUE_2, Ov_Value_Of(third));
    EXPECT_FALSE(distance_match(distance, other, context));
}

}  // namespace
