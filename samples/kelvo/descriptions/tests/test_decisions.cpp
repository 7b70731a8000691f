// Decisions: the tree grown from the examples and the predicates it tests, computing the
// alternative the tree picks without computing untested predicates, the types the chosen
// alternatives produce, forbidding, matching, and the difference search over the
// alternatives.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Type_Name.h"
#include "descriptions/Description_Evaluation.h"

namespace {

using namespace description_test;

// What the test methods were asked, in order.
std::vector<std::string> decision_asks;

std::string Name(const Ov_Object& object)
{
    // A std::string must not be built from a null pointer, so an object without a name is noted as
    // "?".
    return object.Get_Name() ? object.Get_Name() : "?";
}

// Computes VALUE, noting the description.
Ov_Value noted_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    // Noted before the VALUE is evaluated, so an outer description comes before the ones computed
    // inside it.
    decision_asks.push_back("compute " + Name(description));
    return evaluate_description(environment, description.Get(Ov_VALUE));
}
// At namespace scope because Noted() stores the address of the wrapper in the slots of
// descriptions.
Compute_Method::Wrapper noted_compute_wrapper(noted_compute, "test noted compute");

// Forbidden when its VALUE says so (a bool), noting the description.
bool noted_forbidden(Ov_Object& description, Context&)
{
    decision_asks.push_back("forbidden " + Name(description));
    return description.Get(Ov_VALUE) == true;
}
Forbidden_Test_Method::Wrapper noted_forbidden_wrapper(noted_forbidden, "test noted forbidden");

bool noted_forbid(Context&, Ov_Object& description)
{
    // Worded differently from the "forbidden" note, so the log shows which of the two questions
    // was asked.
    decision_asks.push_back("forbid " + Name(description));
    return description.Get(Ov_VALUE) == true;
}
Forbid_Method::Wrapper noted_forbid_wrapper(noted_forbid, "test noted forbid");

// Notes the branch numbers of the Context it searches in.
void noted_difference(Ov_Value_List&, Context& context, Ov_Object& description, Ov_Value&)
{
    // Adds no record, so a search that reaches only these descriptions ends with an empty list
    // however many it asks.
    decision_asks.push_back("difference " + Name(description) + " (" + std::to_string(context.Branch()) + ", " +
                    std::to_string(context.New_Branch()) + ")");
}
Difference_Method::Wrapper noted_difference_wrapper(noted_difference, "test noted difference");

// Matches the candidate named in its VALUE.
bool decision_named_match(Ov_Object& description, Ov_Object& candidate, Context&)
{
    return description.Get(Ov_VALUE) == Ov_Value_Of(candidate);
}
Matching_Method::Wrapper decision_named_match_wrapper(decision_named_match, "test named match");

class Decision_Test : public Description_Test {
public:
    // The log is a global that outlives each test, so every test starts by emptying it.
    Decision_Test() { decision_asks.clear(); }

    // A description that stands for the value and notes what it is asked.
    Ov_Object Noted(const char* name, const Ov_Value& value)
    {
        // One value serves all the methods: noted_compute gives it back, and the two forbidding
        // methods answer yes when it is true.
        Ov_Object description = Standing_For(value, name);
        description.Set(COMPUTE_METHOD, Ov_Value(&noted_compute_wrapper))
            .Set(TEST_METHOD, Ov_Value(&noted_forbidden_wrapper))
            .Set(FORBID_METHOD, Ov_Value(&noted_forbid_wrapper))
            .Add(DIFFERENCE_METHOD, Ov_Value(&noted_difference_wrapper));
        return description;
    }

    // A decision between the alternatives, on the predicates.
    Ov_Object Decision(std::initializer_list<Ov_Value> alternatives, std::initializer_list<Ov_Value> predicates)
    {
        // Starts with no examples. A test either calls Learn() or sets DECISION_TREE to a branch
        // number itself.
        Ov_Object decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value(alternatives)).Set(PREDICATES, List_Value(predicates));
        return decision;
    }

    static void Learn(Ov_Object& decision, const std::vector<Observation>& observations)
    {
        // Only EXAMPLES is set here; the tree and the active predicates are read from their own
        // slots afterwards and follow from it.
        decision.Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()));
    }

    Ov_Value Computed(const Ov_Object& decision)
    {
        Evaluation_Environment environment(event);
        return evaluate_description(environment, Ov_Value_Of(decision));
    }
};

TEST_F(Decision_Test, ATreeThatIsABranchNumberPicksItWithoutComputingAPredicate)
{
    Ov_Object decision = Decision({Ov_Value_Of(Noted("a0", 10)), Ov_Value_Of(Noted("a1", 11))},
                                  {Ov_Value_Of(Noted("p0", true))});
    // A bare number is a tree with no tests. Branches count from 0, so 1 is a1, whose value is 11.
    decision.Set(DECISION_TREE, 1);
    EXPECT_EQ(Computed(decision), 11);
    // No "compute p0" in the log: with nothing to test, the predicate is left alone.
    EXPECT_EQ(decision_asks, std::vector<std::string>{"compute a1"});
    EXPECT_EQ(decision.Get(BRANCH), 1);
    EXPECT_TRUE(Ov_Value_List(decision.Get(ACTIVE_PREDS)).Empty());
}

TEST_F(Decision_Test, OnlyThePredicatesTheTreeTestsAreComputed)
{
    Ov_Object p2 = Noted("p2", true);
    Ov_Object decision = Decision({Ov_Value_Of(Noted("a0", 10)), Ov_Value_Of(Noted("a1", 11))},
                                  {Ov_Value_Of(Noted("p0", true)), Ov_Value_Of(Noted("p1", true)), Ov_Value_Of(p2)});
    // Each observation is the branch chosen and the truth of every predicate. p0 is true in both
    // and p1 false in both, so only p2 separates them: false leads to 0 on the left, true to 1 on
    // the right.
    Learn(decision, {{0, {true, false, false}}, {1, {true, false, true}}});
    EXPECT_EQ(Printed(decision.Get(DECISION_TREE)), "{ decision: test(2) left=0 right=1 }");
    // One flag for each predicate, 1 where the tree tests it.
    EXPECT_EQ(Slot_Text(decision, ACTIVE_PREDS), "LIST(3) [0, 0, 1]");

    EXPECT_EQ(Computed(decision), 11);
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"compute p2", "compute a1"}));
    EXPECT_EQ(decision.Get(BRANCH), 1);
    decision_asks.clear();
    // The examples stay as they are, so the same tree now takes its left side, to branch 0 and the
    // value 10.
    p2.Set(Ov_VALUE, false);
    EXPECT_EQ(Computed(decision), 10);
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"compute p2", "compute a0"}));
    EXPECT_EQ(decision.Get(BRANCH), 0);

    // New examples make a new tree.
    Learn(decision, {{0, {false, true, false}}, {1, {false, false, false}}});
    // Now p0 and p2 are false in both examples and p1 decides: true was branch 0, so the right
    // side holds 0 and the left side 1.
    EXPECT_EQ(Printed(decision.Get(DECISION_TREE)), "{ decision: test(1) left=1 right=0 }");
    // Two flags for three predicates: the list ends at the last one tested.
    EXPECT_EQ(Slot_Text(decision, ACTIVE_PREDS), "LIST(2) [0, 1]");
}

TEST_F(Decision_Test, ACopyKeepsTheLearntTreeUntilItsOwnExamplesChange)
{
    Ov_Object decision = Decision({Ov_Value_Of(Noted("a0", 10)), Ov_Value_Of(Noted("a1", 11))},
                                  {Ov_Value_Of(Noted("p0", true)), Ov_Value_Of(Noted("p1", true))});
    // p0 is true in both examples, so the learnt tree tests p1 alone.
    Learn(decision, {{0, {true, false}}, {1, {true, true}}});
    Ov_Value learnt = decision.Get(DECISION_TREE);
    ASSERT_TRUE(Node::Holds_Type(learnt));

    Ov_Object copy = decision.Copy();
    Ov_Value copied = copy.Get(DECISION_TREE);
    ASSERT_TRUE(Node::Holds_Type(copied));
    // Compares the node data and not the printed form, since a tree grown again from equal
    // examples would print the same.
    EXPECT_EQ(Node(copied).Get_Data(), Node(learnt).Get_Data()) << "the copy grew its tree again";
    EXPECT_EQ(Slot_Text(copy, ACTIVE_PREDS), "LIST(2) [0, 1]");

    // An example recorded in the copy, as a learning step records it, grows the copy's tree
    // again and leaves the original's.
    copy.Unshared_Copy(EXAMPLES);
    Examples own(copy.Get(EXAMPLES));
    // Update() answers whether it took the example; when it did not, the example is added as a new
    // one.
    if (!own.Update(1, Truths({false, false})))
        own.Add(1, Truths({false, false}));
    // The examples were changed in place and not by setting the slot, so the change has to be
    // announced before what was computed from them is computed again.
    copy.Note_Changed(EXAMPLES);
    // p1 no longer decides alone: false was branch 0 when p0 was true, and is now branch 1 when p0
    // is false. The copy's tree must test p0 as well.
    EXPECT_NE(Printed(copy.Get(DECISION_TREE)), Printed(learnt));
    EXPECT_EQ(Printed(decision.Get(DECISION_TREE)), Printed(learnt));
    // This copy was not put in made, so the test destroys it itself.
    copy.Destroy();
}

TEST_F(Decision_Test, ABranchThatIsNoAlternativeGivesNoValue)
{
    Ov_Object decision = Decision({10, 11}, {});
    // With two alternatives the valid branches are 0 and 1; these are the nearest numbers on
    // either side.
    for (int branch : {2, -1}) {
        decision.Set(DECISION_TREE, branch);
        testing::internal::CaptureStdout();
        Ov_Value result = Computed(decision);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "** Error ** decision has no alternative " + std::to_string(branch) + "\n");
        EXPECT_EQ(result.Get_Tag(), Ov_NO_VALUE_TAG);
        // The branch is recorded even when it picks no alternative.
        EXPECT_EQ(decision.Get(BRANCH), branch);
    }
    // An alternative that is no description comes back as it is.
    decision.Set(DECISION_TREE, 1);
    EXPECT_EQ(Computed(decision), 11);
}

TEST_F(Decision_Test, ComputedInAContextTheDecisionItselfKeepsItsBranch)
{
    Ov_Object decision = Decision({10, 11}, {});
    decision.Set(DECISION_TREE, 1);
    // Computing through the Context must still leave the branch where a later difference search
    // reads it, in the decision.
    EXPECT_EQ(context.Compute(Ov_Value_Of(decision)), 11);
    EXPECT_EQ(decision.Get(BRANCH), 1);
    // Had BRANCH been written to the layer, the check above could pass while the decision itself
    // kept its old branch.
    EXPECT_FALSE(layer.Slot_Known(decision, BRANCH));
}

TEST_F(Decision_Test, ADecisionProducesWhatTheAlternativesSomeExampleChoseProduce)
{
    std::vector<Ov_Value> alternatives;
    for (Type_Name type : {VALUE, LOCATION, OBJECT}) {
        Ov_Object alternative = Standing_For(0);
        // Each alternative produces one type of its own, so the resulting list shows which
        // alternatives were counted.
        alternative.Set(AVAILABLE_TYPES, List_Value({Ov_Value(type)}));
        alternatives.push_back(Ov_Value_Of(alternative));
    }
    // The fourth alternative is an empty list, which has no types to give.
    Ov_Object decision = Decision({alternatives[0], alternatives[1], alternatives[2], List_Value({})}, {});
    // Branches 0, 2 and 3 were chosen. They give VALUE, OBJECT and nothing; LOCATION is left out
    // because no example chose branch 1.
    Learn(decision, {{0, {}}, {2, {}}, {3, {}}});
    EXPECT_EQ(Slot_Text(decision, AVAILABLE_TYPES), "LIST(2) [VALUE, OBJECT]");
    // The new examples replace the old ones, so only branch 1 counts now.
    Learn(decision, {{1, {}}});
    EXPECT_EQ(Slot_Text(decision, AVAILABLE_TYPES), "LIST(1) [LOCATION]");
}

TEST_F(Decision_Test, ForbiddenStopsAtTheFirstForbiddenPredicateAndForbidAsksEveryOne)
{
    Ov_Object decision = Decision({Ov_Value_Of(Noted("a0", true)), Ov_Value_Of(Noted("a1", false))},
                                  {Ov_Value_Of(Noted("p0", false)), Ov_Value_Of(Noted("p1", true)),
                                   Ov_Value_Of(Noted("p2", false))});
    // Predicates are asked first. p0 says no and p1 says yes, which settles it: p2 and the
    // alternatives are not asked, not even a0, which would say yes too.
    EXPECT_TRUE(context.Is_Description_Forbidden(Ov_Value_Of(decision)));
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"forbidden p0", "forbidden p1"}));

    decision_asks.clear();
    // Here the alternatives come first and a yes from a0 does not end the round, since each
    // description has to get its chance to forbid.
    EXPECT_TRUE(context.Forbid_By_Description(Ov_Value_Of(decision)));
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"forbid a0", "forbid a1", "forbid p0", "forbid p1", "forbid p2"}));

    // With everything answering no, both rounds run to their end and show their orders: forbidden
    // goes from predicates to alternatives, forbid from alternatives to predicates.
    Ov_Object harmless = Decision({Ov_Value_Of(Noted("b0", false))}, {Ov_Value_Of(Noted("q0", false))});
    decision_asks.clear();
    EXPECT_FALSE(context.Is_Description_Forbidden(Ov_Value_Of(harmless)));
    EXPECT_FALSE(context.Forbid_By_Description(Ov_Value_Of(harmless)));
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"forbidden q0", "forbidden b0", "forbid b0", "forbid q0"}));
}

TEST_F(Decision_Test, ADecisionMatchesItselfItsAlternativesAndWhatTheyMatch)
{
    Ov_Object plain = Named("plain");
    Ov_Object wanted = Named("wanted");
    // The method of this alternative accepts wanted only, so matcher itself can match the decision
    // only by being one of its alternatives.
    Ov_Object matcher = Standing_For(Ov_Value_Of(wanted));
    matcher.Set(MATCHING_METHOD, Ov_Value(&decision_named_match_wrapper));
    Ov_Object decision = Decision({Ov_Value_Of(plain), Ov_Value_Of(matcher)}, {});
    Matching_Method matches = decision.Get(MATCHING_METHOD);
    Ov_Object other = Named("other");
    for (const auto& [candidate, expected] :
         {std::pair{decision, true}, {plain, true}, {matcher, true}, {wanted, true}, {other, false}}) {
        // The method takes a modifiable reference, while the loop variable is const.
        Ov_Object tried = candidate;
        EXPECT_EQ(matches(decision, tried, context), expected) << Printed(candidate);
    }
}

TEST_F(Decision_Test, TheAlternativesThatGiveTheDemonstratedValueMakeOneBranchRecord)
{
    // Branches 1 and 2 both give 2, the value demonstrated below, while the current branch 0 gives
    // 1.
    Ov_Object decision = Decision({Ov_Value_Of(Standing_For(1)), Ov_Value_Of(Standing_For(2)), Ov_Value_Of(Standing_For(2))},
                                  {});
    decision.Set(BRANCH, 0);
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value_Of(decision), Ov_Value(2));
    ASSERT_EQ(records.Length(), 1);
    Branch record(records.Get_First());
    EXPECT_EQ(record.Get_Old_Branch(), 0);
    // Both alternatives end up in a single record, listed from the last to the first.
    EXPECT_EQ(Printed(record.Get_New_Branches()), "LIST(2) [2, 1]");
    const Context& made_in = record.Get_Context();
    // Both numbers are -1 in the Context kept in the record, unlike a search inside one
    // alternative, which carries real ones such as (1, 0) in the next test.
    EXPECT_EQ(made_in.Branch(), -1);
    EXPECT_EQ(made_in.New_Branch(), -1);
    EXPECT_TRUE(made_in.Current_Node().Is_Instance_Of(Branch_Context));
    EXPECT_EQ(made_in.Current_Node().Get_Object(Ov_OPERATES_ON), Ov_Object());
    // The caller's Context is left at the node it had, without the Branch_Context node seen in the
    // record.
    EXPECT_EQ(context.Current_Node(), Ov_Object());

    // No alternative gives 3 and none adds a record of its own.
    records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value_Of(decision), Ov_Value(3));
    EXPECT_TRUE(records.Empty());
}

TEST_F(Decision_Test, AlternativesOfTheSameMetricSizeAreSearchedFromTheLast)
{
    Ov_Object decision = Decision({Ov_Value_Of(Noted("a0", 10)), Ov_Value_Of(Noted("a1", 11)), Ov_Value_Of(Noted("a2", 12))},
                                  {});
    // The sign is ignored: the current branch 0 has size 1, as has branch 1 with -1, while branch
    // 2 has size 2 and is left out.
    decision.Set(BRANCH_METRIC, List_Value({1, -1, 2})).Set(BRANCH, 0);
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    decision_asks.clear();
    context.Call_Difference_Method(records, Ov_Value_Of(decision), Ov_Value(5));
    // First every alternative is computed, from the last, in case one gives 5. As none does, those
    // of matching size are searched. The numbers are the alternative searched and the decision's
    // current branch.
    EXPECT_EQ(decision_asks, (std::vector<std::string>{"compute a2", "compute a1", "compute a0", "difference a1 (1, 0)",
                                               "difference a0 (0, 0)"}));
    EXPECT_TRUE(records.Empty());

    // A branch outside the metric or the alternatives, or a longer metric: nothing read past either.
    for (auto [metric, branch] : {std::pair{List_Value({1, 1}), 2}, {List_Value({1, 1, 1}), 5},
                                  {List_Value({1, 1, 1, 1, 1}), 1}, {List_Value({1, 1, 1}), -1}}) {
        // Branch 2 is an alternative but lies past a metric of two; 5 and -1 are outside both.
        // Branch 1 is valid, but its metric has five entries for three alternatives.
        decision.Set(BRANCH_METRIC, metric).Set(BRANCH, branch);
        decision_asks.clear();
        context.Call_Difference_Method(records, Ov_Value_Of(decision), Ov_Value(5));
        // The computing entries are dropped, because only the searches depend on the metric.
        std::vector<std::string> differences;
        for (const std::string& entry : decision_asks)
            if (entry.rfind("difference", 0) == 0)
                differences.push_back(entry);
        // All sizes are equal, so every alternative is searched, starting at a2: the two extra
        // metric entries stand for nothing.
        if (branch == 1) {
            EXPECT_EQ(differences, (std::vector<std::string>{"difference a2 (2, 1)", "difference a1 (1, 1)",
                                                             "difference a0 (0, 1)"}));
        } else {
            // Without a metric entry for the current branch there is no size to compare with, so
            // nothing is searched.
            EXPECT_TRUE(differences.empty()) << branch;
        }
    }
}

}  // namespace
