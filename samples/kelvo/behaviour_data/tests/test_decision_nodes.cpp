// The decision nodes: stores into the place of a decision that replace or add alternatives
// with their examples, predicates and metric; fetches that hand a decision or selection its
// node's predicates and examples; and the Context's operations at the nearest replicate
// node.

#include <string>
#include <utility>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Decision_Branches.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/tests/Description_Test.h"

namespace {

using namespace description_test;

// Matches the candidate named in its VALUE.
bool named_match(Ov_Object& description, Ov_Object& candidate, Context&)
{
    return description.Get(Ov_VALUE) == Ov_Value(candidate.To_Wrapper());
}
Matching_Method::Wrapper named_match_wrapper(named_match, "test decision node match");

class Decision_Node_Test : public Description_Test {
public:
    Decision_Node_Test() { action.Add(Ov_VALUE, 0); }

    // A decision between the alternatives with the metric, examples and branch in question.
    Ov_Object Decision(std::initializer_list<Ov_Value> alternatives, std::initializer_list<Ov_Value> metric,
                       const std::vector<Observation>& observations, int branch)
    {
        Ov_Object decision = Made(Choice_Command, "decision");
        decision.Set(ALL_ACTIONS, List_Value(alternatives))
            .Set(BRANCH_METRIC, List_Value(metric))
            .Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()))
            .Set(BRANCH, branch);
        return decision;
    }
    // A chain from the action's VALUE to a replicate node for the place; the node.
    Ov_Object Replicating(const Ov_Value& place)
    {
        context.Add_Action_Node(action, Ov_VALUE);
        context.Add_Replicate_Node(place);
        return context.Current_Node();
    }
    // A node that passes values with these branch numbers.
    Ov_Object Source(int branch, int new_branch)
    {
        Ov_Object source = Named("source");
        source.Add(BRANCH, branch).Add(NEW_BRANCH, new_branch);
        return source;
    }
    static bool Store(Ov_Object node, Ov_Object source, Ov_Value value, bool flag_a, bool flag_b)
    {
        Assemble_Store_Method store = node.Get(STORE_METHOD);
        return store(node, source, value, flag_a, flag_b);
    }
    static Ov_Value Fetch(Ov_Object node)
    {
        Context_Fetch_Method fetch = node.Get(FETCH_METHOD);
        return fetch(node);
    }
    // The list in the slot printed without its length.
    static std::string Items_Text(const Ov_Object& object, Ov_Slot_Key key)
    {
        std::string text = Slot_Text(object, key);
        return text.substr(text.find('['));
    }
    static std::string Examples_Text(const Ov_Object& object)
    {
        return Printed_Examples(Examples(object.Get(EXAMPLES)));
    }

    Ov_Object action = Named("action");
};

TEST_F(Decision_Node_Test, TheFirstStoreOfANewAlternativeTurnsAPlainObjectIntoADecision)
{
    Ov_Object old = Named("old"), value = Named("new");
    Ov_Object node = Replicating(Ov_Value_Of(old));
    EXPECT_TRUE(Store(node, Ov_Object(), Ov_Value_Of(value), true, false));

    Ov_Object choice(action.Get(Ov_VALUE));
    made.Add(Ov_Value_Of(choice));
    ASSERT_TRUE(Is_Instance_Of_Prototype(choice, Choice_Command));
    EXPECT_EQ(Ov_Value_List(choice.Get(ALL_ACTIONS)), List_Of({Ov_Value_Of(old), Ov_Value_Of(value)}));
    EXPECT_EQ(Slot_Text(choice, BRANCH_METRIC), "LIST(2) [1, -1]");
    EXPECT_EQ(Examples_Text(choice), "(1 )");
    EXPECT_EQ(node.Get(Ov_OPERATES_ON), Ov_Value_Of(choice));
    EXPECT_EQ(Examples_Text(node), "(0 )");
    EXPECT_EQ(node.Get(NUM_BRANCHES), 1);
    EXPECT_TRUE(node.Get(STORE_COPIED).Is_Valid());
}

// The learner describes a value by descriptions already in the behaviour, so the value for a
// decision's place may hold that decision (through a decision made at another place from it).
// Taken as an alternative of the node's own copy, it would make the decision hold itself, and
// computing it or searching it for differences would never end: the store is refused. A
// value holding another decision is taken.
TEST_F(Decision_Node_Test, ANewAlternativeThatHoldsTheDecisionItselfIsRefused)
{
    Ov_Object old = Named("old"), first = Named("first"), other = Named("other");
    Ov_Object node = Replicating(Ov_Value_Of(old));
    ASSERT_TRUE(Store(node, Ov_Object(), Ov_Value_Of(first), true, false));
    Ov_Object choice(action.Get(Ov_VALUE));
    made.Add(Ov_Value_Of(choice));
    ASSERT_EQ(node.Get(Ov_OPERATES_ON), Ov_Value_Of(choice));

    Ov_Object holding = Decision({Ov_Value_Of(other), List_Value({Ov_Value_Of(choice)})}, {1, -1}, {}, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Store(node, Ov_Object(), Ov_Value_Of(holding), true, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** decision store refused: the value holds the decision\n");
    EXPECT_EQ(Ov_Value_List(choice.Get(ALL_ACTIONS)), List_Of({Ov_Value_Of(old), Ov_Value_Of(first)}));

    Ov_Object elsewhere = Decision({Ov_Value_Of(other), Ov_Value_Of(old)}, {1, -1}, {}, 0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Store(node, Ov_Object(), Ov_Value_Of(elsewhere), true, false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Ov_Value_List(choice.Get(ALL_ACTIONS)),
              List_Of({Ov_Value_Of(old), Ov_Value_Of(first), Ov_Value_Of(elsewhere)}));
}

// A store writes into what the behaviour being built holds already: the action at the root,
// a copy of a decision that the action holds, or the copy of a selection inside it that an
// earlier store through the chain made. The learner may describe a value by a description
// that holds that very place (through a decision at another place made from this one): every
// such store refuses the value before anything changes, so no description comes to hold
// itself, and computing or searching it ends.
TEST_F(Decision_Node_Test, AStoreRefusesAValueThatWouldHoldItsOwnPlace)
{
    // A move's object is a decision between `old` and a selection from a generator.
    Ov_Object move = Made(Move_Grow_Action, "move");
    Ov_Object generator = Made(Description_Command, "generator"), old = Named("old");
    Ov_Object selection = Made(Select_Command, "selection");
    selection.Set(ACTIONS, Ov_Value_Of(generator));
    Ov_Object decision = Decision({Ov_Value_Of(old), Ov_Value_Of(selection)}, {1, -1}, {{1, {}}}, 1);
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(decision));
    // A decision among action lists, one of them holding the move.
    auto holding_the_move = [&] { return Ov_Value_Of(Decision({List_Value({Ov_Value_Of(move)}), 5}, {1, -1}, {}, 0)); };
    auto stored = [&](Context& at, const Ov_Value& value) {
        testing::internal::CaptureStdout();
        bool answer = at.Store_Into_Current_Node(value);
        std::string output = testing::internal::GetCapturedStdout();
        return std::pair{answer, output};
    };

    {
        SCOPED_TRACE("the copy of the selection that the copy of the decision holds");
        Context at(event, Ov_No_Value, layer);
        at.Add_Action_Node(move, Ov_OBJECT_MODIFIED);
        at.Add_Replicate_Node(Ov_Value_Of(decision));
        at.Add_Assemble_Node();
        at.Add_Object_Node(selection, ACTIONS);
        Ov_Object first = Made(Description_Command, "first");
        ASSERT_TRUE(stored(at, Ov_Value_Of(first)).first);
        Ov_Object copied_decision(move.Get(Ov_OBJECT_MODIFIED));
        made.Add(Ov_Value_Of(copied_decision));
        Ov_Value_List alternatives(copied_decision.Get(ALL_ACTIONS));
        Ov_Object copied_selection(alternatives.Get_Nth(alternatives.Length() - 1));
        made.Add(Ov_Value_Of(copied_selection));
        ASSERT_EQ(copied_selection.Get(ACTIONS), Ov_Value_Of(first));

        Ov_Object holding = Made(Select_Command, "holding");
        holding.Set(ACTIONS, Ov_Value_Of(copied_decision));
        EXPECT_EQ(stored(at, Ov_Value_Of(holding)),
                  std::pair(false, std::string("** Error ** description store refused: the value holds the description\n")));
        EXPECT_EQ(copied_selection.Get(ACTIONS), Ov_Value_Of(first));
        EXPECT_EQ(Ov_Value_List(copied_decision.Get(ALL_ACTIONS)), alternatives);
    }
    {
        SCOPED_TRACE("the action");
        move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(decision));
        Context at(event, Ov_No_Value, layer);
        at.Add_Action_Node(move, Ov_OBJECT_MODIFIED);
        Ov_Value value = holding_the_move();
        made.Add(value);
        EXPECT_EQ(stored(at, value),
                  std::pair(false, std::string("** Error ** action store refused: the value holds the action\n")));
        EXPECT_EQ(move.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(decision));
    }
    {
        // The node's new copy holds the value before it goes to the action, which refuses it.
        SCOPED_TRACE("the copy of the decision, where the action would hold it");
        Context at(event, Ov_No_Value, layer);
        at.Add_Action_Node(move, Ov_OBJECT_MODIFIED);
        at.Add_Replicate_Node(Ov_Value_Of(decision));
        Ov_Value value = holding_the_move();
        made.Add(value);
        EXPECT_EQ(stored(at, value),
                  std::pair(false, std::string("** Error ** action store refused: the value holds the action\n")));
        EXPECT_EQ(move.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(decision));
    }
}

// Each store that refuses a value holding its own place, through each of the Context's
// operations that store: the refusal is the answer (no decision for a branch added), the
// action holds what it held, and the decision there keeps its alternatives, metric, examples
// and predicates; nothing is renumbered or moved after a refused store. A node that refused
// when it would have made its copy is left as if the store had not been tried: a later store
// reaches the behaviour, without the refused value.
TEST_F(Decision_Node_Test, ARefusedStoreLeavesTheBehaviourAsItWas)
{
    struct Place {
        const char* name;
        bool stored_first;      // an earlier store made the node's copy of the decision
        bool into_selection;    // the chain goes on into a selection's generator
        const char* refusal;
    };
    const Place places[] = {
        {"the decision, not yet copied", false, false, "** Error ** action store refused: the value holds the action\n"},
        {"the node's copy of the decision", true, false,
         "** Error ** decision store refused: the value holds the decision\n"},
        {"the copy of the selection inside that copy", true, true,
         "** Error ** description store refused: the value holds the description\n"},
    };
    enum class Operation { Store, Renumber, Add_Branch };
    const std::pair<Operation, const char*> operations[] = {
        {Operation::Store, "store"}, {Operation::Renumber, "store and renumber"}, {Operation::Add_Branch, "add a branch"}};
    auto state = [](const Ov_Object& decision) {
        return Items_Text(decision, ALL_ACTIONS) + " " + Items_Text(decision, BRANCH_METRIC) + " " +
               Examples_Text(decision) + " " + Items_Text(decision, PREDICATES);
    };

    for (const Place& place : places) {
        for (const auto& [operation, operation_name] : operations) {
            SCOPED_TRACE(std::string(place.name) + ", " + operation_name);
            // A move's object is a decision of three alternatives, the second a selection.
            Ov_Object move = Made(Move_Grow_Action, "move");
            Ov_Object generator = Made(Description_Command, "generator");
            Ov_Object selection = Made(Select_Command, "selection");
            selection.Set(ACTIONS, Ov_Value_Of(generator));
            Ov_Object p = Standing_For(true, "p"), q = Standing_For(true, "q");
            p.Set(BRANCH, 2, Ov_SET_MAY_CREATE);
            q.Set(BRANCH, 0, Ov_SET_MAY_CREATE);
            Ov_Object decision = Decision({Ov_Value_Of(Named("old")), Ov_Value_Of(selection), 12}, {1, -1, 2},
                                          {{0, {true, false}}, {2, {false, true}}}, 0);
            decision.Set(PREDICATES, List_Value({Ov_Value_Of(p), Ov_Value_Of(q)}));
            move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(decision));

            Context at(event, Ov_No_Value, layer);
            at.Add_Action_Node(move, Ov_OBJECT_MODIFIED);
            at.Add_Replicate_Node(Ov_Value_Of(decision));
            if (place.into_selection) {
                at.Add_Assemble_Node();
                at.Add_Object_Node(selection, ACTIONS);
            }
            if (place.stored_first) {
                testing::internal::CaptureStdout();
                bool first = at.Store_Into_Current_Node(Ov_Value_Of(Made(Description_Command, "first")));
                testing::internal::GetCapturedStdout();
                ASSERT_TRUE(first);
            }
            Ov_Object held(move.Get(Ov_OBJECT_MODIFIED));
            made.Add(Ov_Value_Of(held));
            std::string held_before = state(held), decision_before = state(decision);

            // Before the first store the place's record is the move; afterwards the copy.
            Ov_Object refused = Decision({Ov_Value_Of(Named("other")),
                                          List_Value({Ov_Value_Of(place.stored_first ? held : move)})},
                                         {1, -1}, {}, 0);
            testing::internal::CaptureStdout();
            bool answer = false;
            Context::Added_Branch added;
            if (operation == Operation::Store)
                answer = at.Store_Into_Current_Node(Ov_Value_Of(refused));
            else if (operation == Operation::Renumber)
                answer = at.Store_And_Renumber(Ov_Value_Of(refused), true);
            else
                added = at.Add_Branch_To_Replicate(Ov_Value_Of(refused));
            EXPECT_EQ(testing::internal::GetCapturedStdout(), place.refusal);
            EXPECT_FALSE(answer);
            EXPECT_FALSE(added.choice.Is_Valid());
            EXPECT_EQ(added.branch, -1);
            EXPECT_EQ(move.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(held));
            EXPECT_EQ(state(held), held_before);
            EXPECT_EQ(state(decision), decision_before);

            // The node refused when it would have made its copy: it is as it was, and makes
            // its copy afresh for a later store.
            if (place.stored_first)
                continue;
            Ov_Object later = Made(Description_Command, "later");
            testing::internal::CaptureStdout();
            bool taken = at.Store_Into_Current_Node(Ov_Value_Of(later));
            testing::internal::GetCapturedStdout();
            EXPECT_TRUE(taken);
            Ov_Value now = move.Get(Ov_OBJECT_MODIFIED);
            made.Add(now);
            EXPECT_TRUE(value_reaches_record(now, later));
            EXPECT_FALSE(value_reaches_record(now, refused));
        }
    }
}

// A fetch whose copy of the decision the action refuses (the decision holds the action, as
// only a damaged behaviour can) leaves the node standing for the decision the action holds:
// the fetch gives that decision, and a later store is tried on it, not on a copy that the
// behaviour does not hold.
TEST_F(Decision_Node_Test, AFetchWhoseCopyIsRefusedLeavesTheNodeOnTheDecision)
{
    Ov_Object move = Made(Move_Grow_Action, "move");
    Ov_Object decision = Decision({Ov_Value_Of(Named("old")), List_Value({Ov_Value_Of(move)})}, {1, -1}, {}, 0);
    move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(decision));
    Context at(event, Ov_No_Value, layer);
    at.Add_Action_Node(move, Ov_OBJECT_MODIFIED);
    at.Add_Replicate_Node(Ov_Value_Of(decision));

    testing::internal::CaptureStdout();
    Ov_Object fetched = at.Fetch_From_Current_Node();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** action store refused: the value holds the action\n");
    EXPECT_EQ(fetched, decision);
    EXPECT_EQ(move.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(decision));
    testing::internal::CaptureStdout();
    fetched = at.Fetch_From_Current_Node();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(fetched, decision) << "the node made no copy the behaviour does not hold";
}

// Stores into a decision of three alternatives (or of two with a branch out of range),
// after a fetch made the node's copy when `copied`.
struct Store_Case {
    const char* name;
    bool copied;
    bool flag_a;
    bool flag_b;
    int source_branch;      // -1: no source node
    int source_new_branch;
    int choice_branch;
    bool two_alternatives;
    bool answer;
    const char* alternatives;  // of the decision the action holds afterwards
    const char* metric;
    const char* examples;
    const char* output;
};

TEST_F(Decision_Node_Test, StoresIntoADecisionAddOrReplaceAlternatives)
{
    const std::vector<Store_Case> cases = {
        {"a new alternative split from the source's branch", true, true, false, 2, -1, 0, false, true,
         "[matcher, 11, 12, new]", "[1, -1, 2, -2]", "(0 )(3 )", "replace branch: 2 3\n"},
        {"a new alternative of a branch without examples takes NEW_BRANCH's", true, true, false, 1, 0, 0, false, true,
         "[matcher, 11, 12, new]", "[1, 1, 2, -1]", "(3 )(2 )", "replace branch: 0 3\n"},
        {"a replacement of a branch without examples takes NEW_BRANCH's first", true, false, false, 1, 2, 0, false,
         true, "[matcher, new, 12]", "[1, -1, 2]", "(0 )(1 )", "replace branch: 2 1\n"},
        {"a replacement of a branch with examples", true, false, false, -1, -1, 2, false, true,
         "[matcher, 11, new]", "[1, -1, 2]", "(0 )(2 )", ""},
        {"a value an alternative matches is refused", false, false, true, -1, -1, 0, false, false,
         "", "", "", ""},
        {"a branch that is no alternative is refused", true, true, false, 7, -1, 0, true, false,
         "[matcher, 11]", "[1, -1]", "(0 )(2 )",
         "** Error ** decision store refused: branch 7 is no alternative of the 2\n"},
    };
    for (const Store_Case& row : cases) {
        SCOPED_TRACE(row.name);
        context = Context(event, Ov_No_Value, layer);
        action.Set(Ov_VALUE, 0);
        Ov_Object matcher = Made(Description_Command, "matcher");
        Ov_Object matched = Named("matched");
        matcher.Set(MATCHING_METHOD, Ov_Value(&named_match_wrapper)).Add(Ov_VALUE, Ov_Value_Of(matched));
        Ov_Object decision =
            row.two_alternatives
                ? Decision({Ov_Value_Of(matcher), 11}, {1, -1}, {{0, {}}, {2, {}}}, row.choice_branch)
                : Decision({Ov_Value_Of(matcher), 11, 12}, {1, -1, 2}, {{0, {}}, {2, {}}}, row.choice_branch);
        Ov_Object node = Replicating(Ov_Value_Of(decision));
        if (row.copied)
            made.Add(Fetch(node));
        Ov_Object source = row.source_branch >= 0 ? Source(row.source_branch, row.source_new_branch) : Ov_Object();
        Ov_Object value = row.flag_b ? matched : Named("new");

        testing::internal::CaptureStdout();
        EXPECT_EQ(Store(node, source, Ov_Value_Of(value), row.flag_a, row.flag_b), row.answer);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.output);

        if (!row.copied && !row.answer) {
            EXPECT_EQ(action.Get(Ov_VALUE), 0);
            EXPECT_EQ(node.Get(Ov_OPERATES_ON), Ov_Value_Of(decision));
            continue;
        }
        Ov_Object copy(action.Get(Ov_VALUE));
        made.Add(Ov_Value_Of(copy));
        ASSERT_NE(copy, decision);
        ASSERT_EQ(node.Get(Ov_OPERATES_ON), Ov_Value_Of(copy));
        // The alternatives with the objects by name.
        std::string named;
        Ov_Value_List list(copy.Get(ALL_ACTIONS));
        for (list.Start(); !list.Past_Last(); list.Next()) {
            named += named.empty() ? "[" : ", ";
            Ov_Value item = list.Get();
            named += Ov_Object::Holds_Type(item) ? (Ov_Object(item) == matcher ? "matcher" : "new") : Printed(item);
        }
        EXPECT_EQ(named + "]", row.alternatives);
        EXPECT_EQ(Items_Text(copy, BRANCH_METRIC), row.metric);
        EXPECT_EQ(Examples_Text(copy), row.examples);
        // The decision the behaviour held is as it was.
        EXPECT_EQ(Items_Text(decision, BRANCH_METRIC), row.two_alternatives ? "[1, -1]" : "[1, -1, 2]");
        EXPECT_EQ(Examples_Text(decision), "(0 )(2 )");
    }
}

TEST_F(Decision_Node_Test, AStoreWithoutANewAlternativeIntoACopiedPlainValueChangesNothing)
{
    Ov_Object node = Replicating(5);
    EXPECT_TRUE(Store(node, Ov_Object(), 6, false, false));  // takes the value as its own
    EXPECT_EQ(action.Get(Ov_VALUE), 6);
    action.Set(Ov_VALUE, 0);
    EXPECT_TRUE(Store(node, Ov_Object(), 7, false, false));
    EXPECT_EQ(node.Get(Ov_OPERATES_ON), 6);
    EXPECT_EQ(action.Get(Ov_VALUE), 0);
}

TEST_F(Decision_Node_Test, RenumberingMakesTheBranchAGroupOfItsOwn)
{
    struct Row {
        std::initializer_list<Ov_Value> metric;
        int branch;
        const char* renumbered;
    };
    for (const Row& row : {Row{{1, -1, 2}, 0, "[1, -3, 2]"}, Row{{1}, 2, "[1, 0, 3]"}}) {
        context = Context(event, Ov_No_Value, layer);
        Ov_Object decision = Decision({10, 11, 12}, row.metric, {}, row.branch);
        Ov_Object node = Replicating(Ov_Value_Of(decision));
        // The value goes to a node that keeps it, so only the renumbering shows.
        context.Add_Node(Catch_Node.Create());
        EXPECT_TRUE(context.Store_And_Renumber(1, true));
        EXPECT_EQ(node.Get(Ov_OPERATES_ON), Ov_Value_Of(decision));
        EXPECT_EQ(Items_Text(decision, BRANCH_METRIC), row.renumbered);
    }
}

TEST_F(Decision_Node_Test, AnAddedBranchKeepsTheOldExamplesAndGetsAGroupOfItsOwn)
{
    Ov_Object decision = Decision({10, 11}, {1, -1}, {{0, {}}, {1, {}}}, 0);
    Replicating(Ov_Value_Of(decision));
    testing::internal::CaptureStdout();
    Context::Added_Branch added = context.Add_Branch_To_Replicate(12);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "replace branch: 0 2\nreplace branch: 2 0\n");
    made.Add(Ov_Value_Of(added.choice));
    EXPECT_EQ(added.choice, Ov_Object(action.Get(Ov_VALUE)));
    EXPECT_EQ(added.branch, 2);
    EXPECT_EQ(Slot_Text(added.choice, ALL_ACTIONS), "LIST(3) [10, 11, 12]");
    EXPECT_EQ(Slot_Text(added.choice, BRANCH_METRIC), "LIST(3) [1, -1, 3]");
    EXPECT_EQ(Examples_Text(added.choice), "(0 )(1 )");
}

TEST_F(Decision_Node_Test, MovingABranchReplacesItsPredicatesByOneKeptCopy)
{
    Ov_Object p = Standing_For(true, "p"), q = Standing_For(true, "q");
    p.Set(BRANCH, 1, Ov_SET_MAY_CREATE);
    q.Set(BRANCH, 0, Ov_SET_MAY_CREATE);
    Ov_Value_List original = List_Of({Ov_Value_Of(p), Ov_Value_Of(q)});
    Examples examples = Examples_Of({{1, {true}}});

    testing::internal::CaptureStdout();
    Ov_Value_List predicates = original;
    Move_Branch_Examples(examples, predicates, 1, 2);
    Ov_Object copy(predicates.Get_Nth(0));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, p);
    EXPECT_EQ(p.Get(NEW_PREDS), Ov_Value_Of(copy));
    EXPECT_EQ(copy.Get(BRANCH), 2);
    EXPECT_EQ(predicates.Get_Nth(1), Ov_Value_Of(q));
    EXPECT_EQ(original.Get_Nth(0), Ov_Value_Of(p));
    EXPECT_EQ(Printed_Examples(examples), "(2 1)");

    Ov_Value_List again = original;
    Move_Branch_Examples(examples, again, 1, 3);
    EXPECT_EQ(again.Get_Nth(0), Ov_Value_Of(copy));
    EXPECT_EQ(copy.Get(BRANCH), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "replace branch: 1 2\nreplace branch: 1 3\n");
}

TEST_F(Decision_Node_Test, ASelectionIsCopiedOnceAndThenGivenTheNodesPredicatesAndExamples)
{
    Ov_Object select = Made(Select_Command, "select");
    select.Set(PREDICATES, List_Value({Ov_Value_Of(Standing_For(true, "p"))}))
        .Set(EXAMPLES, Ov_Value(Examples_Of({{1, {true}}}).To_Wrapper()));
    context.Add_Action_Node(action, Ov_VALUE);
    context.Add_Select_Node(select);
    Ov_Object node = context.Current_Node();

    Ov_Object copy(Fetch(node));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, select);
    EXPECT_EQ(Ov_Object(Fetch(node)), copy);
    EXPECT_EQ(copy.Get(PREDICATES), node.Get(PREDICATES));
    EXPECT_EQ(Examples_Text(copy), "(1 1)");
    EXPECT_NE(copy.Get(EXAMPLES).Get_Payload(), node.Get(EXAMPLES).Get_Payload());
    EXPECT_EQ(Examples_Text(select), "(1 1)");
}

TEST_F(Decision_Node_Test, ABranchNodeGivesItsDecisionThePredicatesAndAPrivateCopyOfTheExamples)
{
    Ov_Object p = Standing_For(true, "p");
    Ov_Object decision = Decision({10, 11}, {1, -1}, {{1, {true}}}, 0);
    decision.Set(PREDICATES, List_Value({Ov_Value_Of(p)}));
    context.Add_Branch_Node(decision);
    Ov_Object node = context.Current_Node();
    p.Set(NEW_PREDS, Ov_Value_Of(Named("stale copy")), Ov_SET_MAY_CREATE);
    EXPECT_EQ(Fetch(node), Ov_Value_Of(decision));
    EXPECT_FALSE(Ov_Object(p.Get(NEW_PREDS)).Is_Valid());
    EXPECT_EQ(decision.Get(PREDICATES), node.Get(PREDICATES));
    EXPECT_NE(decision.Get(EXAMPLES).Get_Payload(), node.Get(EXAMPLES).Get_Payload());
    EXPECT_EQ(Examples_Text(decision), "(1 1)");
}

TEST_F(Decision_Node_Test, TheReplicatedDescriptionMatchesItselfAndWhatItsMethodAccepts)
{
    Ov_Object matched = Named("matched");
    Ov_Object matcher = Made(Description_Command, "matcher");
    matcher.Set(MATCHING_METHOD, Ov_Value(&named_match_wrapper)).Add(Ov_VALUE, Ov_Value_Of(matched));
    EXPECT_FALSE(context.Replicate_Matches(matched));  // no replicate node
    Replicating(Ov_Value_Of(matcher));
    context.Add_Node(Context_Object.Create());
    EXPECT_TRUE(context.Replicate_Matches(matcher));
    EXPECT_TRUE(context.Replicate_Matches(matched));
    EXPECT_FALSE(context.Replicate_Matches(Named("other")));
}

}  // namespace
