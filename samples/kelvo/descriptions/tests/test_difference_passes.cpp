// Settling the difference tree: the general automatic pass and its shared threshold, the
// pruning of the first item, and the answers Learn, Replace and Wrong.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "descriptions/Difference_Resolution.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

using namespace description_test;

// What the test nodes were given to store, in order.
std::vector<std::string> stored;

// Notes the value; the store succeeds when the node's VALUE_2 says so.
bool noting_store(Ov_Object& node, Ov_Value& value, bool, bool)
{
    stored.push_back(Printed(value));
    return node.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE) == true;
}
Context_Store_Method::Wrapper noting_store_wrapper(noting_store, "test noting store");

// The VALUE of the object under test; false when it has none.
Ov_Value target_value_compute(Ov_Object&, Evaluation_Environment& environment)
{
    const Ov_Object& target = environment.selected_item;
    Ov_Value value = target.Is_Valid() ? target.Get(Ov_VALUE, Ov_GET_ERROR_VALUE) : Ov_Value(false);
    return value.Has_Value() ? value : Ov_Value(false);
}
Compute_Method::Wrapper target_value_wrapper(target_value_compute, "test target value");

class Passes_Test : public Description_Test {
protected:
    Passes_Test() { stored.clear(); }

    static Ov_Value Tree(std::initializer_list<Ov_Value> items) { return List_Value(items); }

    // A Replace of priority 2 * depth (depth at least 1) whose store notes its name and
    // succeeds or not.
    Ov_Value Replacing(const char* name, int depth, bool succeeds)
    {
        Context where = context;
        for (int i = 0; i < depth; ++i)
            where.Add_Object_Node(Named("place"), Ov_VALUE);
        Ov_Object(where.Current_Node())
            .Set(STORE_METHOD, Ov_Value(&noting_store_wrapper))
            .Set(Ov_VALUE_2, succeeds, Ov_SET_MAY_CREATE);
        return Ov_Value(Replace(where, 0, name).To_Wrapper());
    }
    // A place whose store notes the value and succeeds or not.
    Context Noting_Place(bool succeeds)
    {
        Context where = context;
        where.Add_Object_Node(Named("place"), Ov_VALUE);
        Ov_Object(where.Current_Node())
            .Set(STORE_METHOD, Ov_Value(&noting_store_wrapper))
            .Set(Ov_VALUE_2, succeeds, Ov_SET_MAY_CREATE);
        return where;
    }
    // A Change of priority 2 to the value, whose store notes the value and succeeds or not.
    Ov_Value Changing(const Ov_Value& value, bool direct, bool succeeds = true)
    {
        return Ov_Value(Change(Noting_Place(succeeds), 1, value, direct).To_Wrapper());
    }
    // A Select no pass settles: its Context reaches no selection.
    Ov_Value Selecting(const char* name)
    {
        return Ov_Value(Select(context, Ov_Object(), List_Of({}), Named("old"), Named(name)).To_Wrapper());
    }
    // A decision on one predicate that is always true, which has learnt the observations.
    Ov_Object Decision(const std::vector<Observation>& observations)
    {
        Ov_Object decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value({10, 11}))
            .Set(PREDICATES, List_Value({Ov_Value_Of(Standing_For(true))}))
            .Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()));
        return decision;
    }
    Context At_Branch_Of(const Ov_Object& decision)
    {
        Context where = context;
        where.Add_Branch_Node(decision);
        return where;
    }

    // The tree with records by name: a Replace by its new value, a Select by its new
    // object, a Branch and a Change by their kind, a marker as "-".
    static std::string Shape(const Ov_Value& tree)
    {
        if (Ov_Value_List::Holds_Type(tree)) {
            std::string text = "[";
            Ov_Value_List list(tree);
            for (list.Start(); !list.Past_Last(); list.Next())
                text += (text.size() > 1 ? " " : "") + Shape(list.Get());
            return text + "]";
        }
        if (Replace::Holds_Type(tree))
            return Printed(Replace(tree).Get_New_Value());
        if (Select::Holds_Type(tree))
            return Ov_Object(Select(tree).Get_New_Choice()).Get_Name();
        if (Branch::Holds_Type(tree))
            return "branch";
        if (Change::Holds_Type(tree))
            return "change";
        return "-";
    }
    static std::string Shape(const Ov_Value_List& tree) { return Shape(Ov_Value_Of(tree)); }

    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
};

TEST_F(Passes_Test, AFailedRecordHoldsBackLowerPrioritiesUntilOneSucceeds)
{
    struct Case {
        std::vector<Ov_Value> groups;
        std::vector<std::string> stored;
    };
    std::vector<Case> cases = {
        // "low" waits behind the failed "high": the pass tries "high" alone; pruning then
        // stores the first group's Replace whatever happens, and then "low".
        {{Tree({Replacing("high", 3, false)}), Tree({Replacing("low", 2, true)})}, {"high", "high", "low"}},
        // "equal" succeeds at the same priority and lowers the threshold again.
        {{Tree({Replacing("high", 3, false)}), Tree({Replacing("equal", 3, true)}), Tree({Replacing("low", 2, true)})},
         {"high", "equal", "low", "high"}},
    };
    for (const Case& row : cases) {
        stored.clear();
        Ov_Value_List tree = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& group : row.groups)
            tree.Add(group);
        resolve_automatic_changes(none, tree, leaves);
        EXPECT_EQ(stored, row.stored);
        EXPECT_EQ(Shape(tree), "[]");
    }
}

TEST_F(Passes_Test, AnEmptyTreeStaysEmptyThroughEveryPass)
{
    Ov_Value_List tree = Ov_Value_List::New_Empty_List();
    resolve_automatic_changes(none, tree, leaves);
    EXPECT_EQ(Shape(tree), "[]");
    EXPECT_EQ(resolve_changes_by_learning(List_Of({Ov_Value_Of(Named("highlighted"))}), tree, leaves), Learnt_Dialog);
    EXPECT_EQ(Shape(tree), "[]");
    replace_first_change(none, tree, leaves);
    drop_first_alternative(none, tree, leaves);
    EXPECT_EQ(Shape(tree), "[]");
    EXPECT_TRUE(stored.empty());
}

TEST_F(Passes_Test, PruningLooksAtTheFirstItemOnly)
{
    struct Case {
        Ov_Value tree;
        bool changed;
        const char* pruned;
        std::vector<std::string> stored;
    };
    std::vector<Case> cases = {
        {Tree({Replacing("kept", 1, true), Selecting("s")}), true, "[s]", {"kept"}},
        {Tree({Replacing("refused", 1, false), Selecting("s")}), true, "[]", {"refused"}},
        {Tree({Tree({}), Selecting("s")}), false, "[]", {}},
        {Tree({Tree({Replacing("settles", 1, false), Selecting("t")}), Selecting("s")}), true, "[s]", {"settles"}},
        {Tree({Tree({Ov_Zero_Constant, Tree({}), Selecting("t")}), Selecting("s")}), false, "[[t] s]", {}},
        {Tree({Ov_No_Value, Selecting("s")}), true, "[s]", {}},
        {Tree({Selecting("s"), Replacing("later", 1, true)}), false, "[s later]", {}},
    };
    for (Case& row : cases) {
        stored.clear();
        std::string before = Shape(row.tree);
        EXPECT_EQ(prune_difference_tree(row.tree), row.changed) << before;
        EXPECT_EQ(Shape(row.tree), row.pruned) << before;
        EXPECT_EQ(stored, row.stored) << before;
    }
}

TEST_F(Passes_Test, ABranchTheDecisionAlreadyTookIsPrunedAfterReplacingIt)
{
    for (int last : {0, 1}) {
        Ov_Object decision = Decision({{0, {true}}});
        decision.Set(LAST_BRANCH, last);
        Ov_Value branch = Ov_Value(Branch(At_Branch_Of(decision), 0, List_Of({1})).To_Wrapper());
        Ov_Value tree = Tree({branch, Selecting("s")});
        testing::internal::CaptureStdout();
        EXPECT_EQ(prune_difference_tree(tree), last == 1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Shape(tree), last == 1 ? "[s]" : "[branch s]");
        EXPECT_EQ(Printed_Examples(Examples(decision.Get(EXAMPLES))), last == 1 ? "(1 1)" : "(0 1)");
    }
}

TEST_F(Passes_Test, LearnWithEveryHighlightedObjectForbiddenGivesNoUsableObjects)
{
    Ov_Object highlighted = Named("highlighted");
    Context forbidding = context;
    forbidding.Forbid_Object(highlighted);

    // A decision that has recorded the demonstrated observation already.
    Ov_Object decision = Decision({{1, {true}}});
    Context at_decision = At_Branch_Of(decision);
    at_decision.Forbid_Object(highlighted);
    // A selection that cannot tell the wanted object from the unwanted one.
    Ov_Object predicate = Made(Description_Command);
    predicate.Set(COMPUTE_METHOD, Ov_Value(&target_value_wrapper));
    Ov_Object selection = Made(Select_Command);
    selection.Set(PREDICATES, List_Value({Ov_Value_Of(predicate)}))
        .Set(EXAMPLES, Ov_Value(Examples_Of({{0, {false}}, {1, {true}}}).To_Wrapper()));
    Context at_selection = context;
    at_selection.Add_Select_Node(selection);
    at_selection.Forbid_Object(highlighted);

    struct Case {
        const char* kind;
        Ov_Value record;
        std::int32_t dialog;
        const char* left;
    };
    std::vector<Case> cases = {
        {"branch", Ov_Value(Branch(at_decision, 0, List_Of({1})).To_Wrapper()), No_Usable_Objects_Dialog, "[[branch]]"},
        {"select", Ov_Value(Select(at_selection, selection, List_Of({}), Named("old"), Named("new")).To_Wrapper()),
         No_Usable_Objects_Dialog, "[[new]]"},
        {"change", Ov_Value(Change(forbidding, 1, 7, false).To_Wrapper()), No_Usable_Objects_Dialog, "[[change]]"},
        // A Replace is not learnt; pruning then stores it, whatever the store answers.
        {"replace", Replacing("replacement", 1, false), Unlearnable_Dialog, "[]"},
    };
    for (const Case& row : cases) {
        Ov_Value_List tree = List_Of({Tree({row.record})});
        testing::internal::CaptureStdout();
        std::int32_t dialog = resolve_changes_by_learning(List_Of({Ov_Value_Of(highlighted)}), tree, leaves);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dialog, row.dialog) << row.kind;
        EXPECT_EQ(Shape(tree), row.left) << row.kind;
    }
}

TEST_F(Passes_Test, ALearnThatSettlesIsFollowedByPruning)
{
    // The first group settles at its own priority; the empty alternatives list that is then
    // first empties the tree.
    Ov_Value_List tree = List_Of({Tree({Replacing("settled", 2, true)}), Tree({}), Selecting("s")});
    EXPECT_EQ(resolve_changes_by_learning(List_Of({Ov_Value_Of(Named("highlighted"))}), tree, leaves), Learnt_Dialog);
    EXPECT_EQ(stored, std::vector<std::string>{"settled"});
    EXPECT_EQ(Shape(tree), "[]");

    // A first group without alternatives gives no record to take a bar from: the first-group
    // steps do nothing, the general pass settles the later group, and pruning empties the
    // tree.
    stored.clear();
    tree = List_Of({Tree({}), Tree({Replacing("later", 1, true)})});
    EXPECT_EQ(resolve_changes_by_learning(List_Of({Ov_Value_Of(Named("highlighted"))}), tree, leaves), Learnt_Dialog);
    EXPECT_EQ(stored, std::vector<std::string>{"later"});
    EXPECT_EQ(Shape(tree), "[]");
}

TEST_F(Passes_Test, AnUndescribedChangeIsStoredAsItsValueWhenDirectOrReplaced)
{
    // No highlighted object has the text: it stands for itself.
    Ov_Value_List tree = List_Of({Tree({Changing("seven", true)}), Selecting("s")});
    testing::internal::CaptureStdout();
    EXPECT_EQ(resolve_changes_by_learning(List_Of({Ov_Value_Of(Named("highlighted"))}), tree, leaves), Learnt_Dialog);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(stored, std::vector<std::string>{"seven"});
    EXPECT_EQ(Shape(tree), "[s]");

    stored.clear();
    tree = List_Of({Tree({Changing("eight", false)}), Selecting("s")});
    testing::internal::CaptureStdout();
    replace_first_change(none, tree, leaves);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(stored, std::vector<std::string>{"eight"});
    EXPECT_EQ(Shape(tree), "[s]");
}

// A record whose store the behaviour refuses (the value would hold its own place) settles
// nothing, whatever the answer: it stays to be asked about, and Learn does not say it learnt.
TEST_F(Passes_Test, ARecordWhoseStoreIsRefusedStaysUnsettled)
{
    // A selection that already picks the new object and not the old one, so that revising it
    // needs no new example, stored into a place that refuses it.
    Ov_Object old_choice = Named("old"), new_choice = Named("new");
    old_choice.Add(Ov_VALUE, false);
    new_choice.Add(Ov_VALUE, true);
    Ov_Object predicate = Made(Description_Command);
    predicate.Set(COMPUTE_METHOD, Ov_Value(&target_value_wrapper));
    Ov_Object selection = Made(Select_Command);
    selection.Set(PREDICATES, List_Value({Ov_Value_Of(predicate)}))
        .Set(EXAMPLES, Ov_Value(Examples_Of({{0, {false}}, {1, {true}}}).To_Wrapper()));
    Context at_selection = Noting_Place(false);
    at_selection.Add_Select_Node(selection);
    Ov_Value select = Ov_Value(
        Select(at_selection, selection, List_Of({Ov_Value_Of(old_choice), Ov_Value_Of(new_choice)}), old_choice,
               new_choice)
            .To_Wrapper());
    Ov_Value change = Changing("seven", true, false);

    Ov_Value_List highlighted = List_Of({Ov_Value_Of(Named("highlighted"))});
    for (const Ov_Value& record : {select, change}) {
        for (const char* answer : {"automatic", "learn", "replace"}) {
            Ov_Value_List tree = List_Of({Tree({record}), Selecting("s")});
            std::string before = Shape(tree);
            SCOPED_TRACE(before + " " + answer);
            stored.clear();
            std::int32_t dialog = -1;
            testing::internal::CaptureStdout();
            if (answer == std::string("automatic"))
                resolve_automatic_changes(highlighted, tree, leaves);
            else if (answer == std::string("learn"))
                dialog = resolve_changes_by_learning(highlighted, tree, leaves);
            else
                replace_first_change(highlighted, tree, leaves);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(Shape(tree), before);
            EXPECT_NE(dialog, Learnt_Dialog);
        }
    }
}

TEST_F(Passes_Test, WrongDropsTheFirstAlternative)
{
    struct Case {
        Ov_Value tree;
        const char* left;
    };
    std::vector<Case> cases = {
        {Tree({Selecting("a"), Tree({Selecting("b")})}), "[]"},
        {Tree({Tree({Selecting("a"), Selecting("b")}), Selecting("c")}), "[[b] c]"},
        {Tree({Tree({Selecting("a")}), Selecting("c")}), "[]"},
        {Tree({Tree({Tree({Selecting("a"), Selecting("b")}), Selecting("d")}), Selecting("c")}), "[[d] c]"},
    };
    for (const Case& row : cases) {
        Ov_Value_List tree(row.tree);
        std::string before = Shape(tree);
        drop_first_alternative(none, tree, leaves);
        EXPECT_EQ(Shape(tree), row.left) << before;
    }
}

TEST_F(Passes_Test, ReplaceRenumbersTheFirstBranchAndDropsItsGroup)
{
    Ov_Object decision = Decision({{0, {true}}});
    Ov_Value branch = Ov_Value(Branch(At_Branch_Of(decision), 0, List_Of({1})).To_Wrapper());
    Ov_Value_List tree = List_Of({Tree({branch, Selecting("t")}), Selecting("s")});
    testing::internal::CaptureStdout();
    replace_first_change(none, tree, leaves);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Shape(tree), "[s]");
    EXPECT_EQ(decision.Get(LAST_BRANCH), 1);
    EXPECT_EQ(Printed_Examples(Examples(decision.Get(EXAMPLES))), "(1 1)");
}

}  // namespace
