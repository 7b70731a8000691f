// Paths through a behaviour and the new description built from the remaining path and steps.

#include <gtest/gtest.h>

#include "Revision_Test.h"
#include "events/Behaviour_Paths.h"

namespace {

using namespace revision_test;

// Checks how an old description is split by a demonstration and then put together again.
// remaining_paths narrows the paths by the identical and similar lists and returns the decisions
// that switch branch; clean_paths and collect_path_changes go on with the same paths, and
// merge_into_description joins what is left with the new steps. The fixture holds the lists these
// calls read and fill, and each test starts with its own empty ones. Most results are compared as
// text through Shape or Names, so a test sees structure and names rather than object identity.
class Paths_Test : public Revision_Test {
public:
    Ov_Object a = Rectangle_In(drawing, 0, 0, 10, 10).Set_Name("A");
    Object_Map map{53};
    Ov_Value_List identical = Ov_Value_List::New_Empty_List();
    Ov_Value_List similar = Ov_Value_List::New_Empty_List();
    Ov_Value_List on_path = Ov_Value_List::New_Empty_List();
    Ov_Value_List elsewhere = Ov_Value_List::New_Empty_List();

    Ov_Object Action(const char* name) { return Made(Move_Grow_Action, name); }
    // The branch counts from 0. With alternatives {x} and {y} and branch 0, a demonstration that
    // repeats y gives NEW_BRANCH 1.
    Ov_Object Decision(std::initializer_list<Ov_Value> alternatives, int branch, const char* name)
    {
        Ov_Object decision = Made(Choice_Command, name);
        decision.Set(ALL_ACTIONS, List_Value(alternatives)).Set(BRANCH, branch);
        return decision;
    }
    // The description as the names of its actions, a decision as "name[alternatives]".
    static std::string Shape(const Ov_Value& value)
    {
        if (Ov_Value_List::Holds_Type(value)) {
            std::string text = "(";
            Ov_Value_List list(value);
            // The blank goes in only once the text is longer than the opening parenthesis, so an
            // empty list gives "()" and two actions give "(m1 m2)".
            for (list.Start(); !list.Past_Last(); list.Next())
                text += (text.size() > 1 ? " " : "") + Shape(list.Get());
            return text + ")";
        }
        Ov_Object object(value);
        if (!object.Is_Instance_Of(Choice_Command))
            return Name_Of(object);
        // The recursion has no guard against a description that holds itself, so such a
        // description must not be passed here; the test of the loop compares Names instead.
        return "D" + Shape(object.Get(ALL_ACTIONS));
    }
};

TEST_F(Paths_Test, ABehaviourRepeatedExactlyLeavesNothing)
{
    Ov_Object m1 = Action("m1"), m2 = Action("m2");
    identical = List({m1, m2});
    Ov_Value old = Objects({m1, m2});
    // The paths start as the whole old description and are narrowed in place, while old is kept to
    // compare with at the end.
    Ov_Value paths = old;
    Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, identical, similar);
    clean_paths(paths);
    collect_path_changes(event, layer, map, paths, switches);
    EXPECT_EQ(Shape(paths), "()");
    EXPECT_EQ(switches.Length(), 0);
    EXPECT_EQ(Names(on_path), (std::vector<std::string>{"m1", "m2"}));
    // With no path, switch or new step left, the merge has to hand the description back equal to
    // the old one and make no decision.
    Ov_Value description = old;
    Ov_Value_List made = merge_into_description(description, paths, switches, Ov_Value_List::New_Empty_List());
    EXPECT_EQ(made.Length(), 0);
    EXPECT_TRUE(description == old);
}

TEST_F(Paths_Test, ADecisionWhoseOtherBranchWasRepeatedSwitchesToIt)
{
    Ov_Object x = Action("x"), y = Action("y");
    Ov_Object decision = Decision({Objects({x}), Objects({y})}, 0, "decision");
    identical = List({y});
    Ov_Value paths = Ov_Value_Of(decision);
    Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, identical, similar);
    EXPECT_EQ(Names(switches), (std::vector<std::string>{"decision"}));
    EXPECT_EQ(decision.Get(NEW_BRANCH), 1);
    // The only action of the branch switched to is y, and it was repeated, so nothing of that
    // branch remains.
    EXPECT_EQ(Shape(paths), "()");

    Ov_Value description = Objects({decision});
    // The copy takes the decision's place both in the description and in switches, so the two must
    // still name the same object afterwards. A copy made for only one of them would leave later
    // changes of the switch without effect on the description.
    EXPECT_TRUE(copy_decisions_with_changes(description, switches));
    Ov_Object copy = Nth(switches, 0);
    EXPECT_FALSE(copy == decision) << "the switched decision is a copy";
    EXPECT_EQ(Ov_Object(Ov_Value_List(description).Get_First()), copy);
    EXPECT_EQ(copy.Get(NEW_BRANCH), 1);
    EXPECT_EQ(decision.Get(NEW_BRANCH), -1) << "the old description's decision takes no new branch";
}

TEST_F(Paths_Test, AnOldActionNotRepeatedAndNewStepsBecomeADecision)
{
    Ov_Object old_move = Action("old");
    // A stands at 0, 0 and the move would put it at 70, 70. Because it would still change
    // something, it can't be dropped as already fulfilled and stays in the paths.
    old_move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(a)).Set(Ov_VALUE, Location(70, 70));
    Ov_Object s1 = Action("s1"), s2 = Action("s2");
    Ov_Value old = Objects({old_move});
    Ov_Value paths = old;
    Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, identical, similar);
    clean_paths(paths);
    collect_path_changes(event, layer, map, paths, switches);
    EXPECT_EQ(Shape(paths), "(old)") << "the old move would still do something";

    Ov_Value description = old;
    // The old action becomes alternative 0 and the two new steps together become alternative 1,
    // which is why NEW_BRANCH is 1 below.
    Ov_Value_List made = merge_into_description(description, paths, switches, List({s1, s2}));
    EXPECT_EQ(Shape(description), "(D((old) (s1 s2)))");
    EXPECT_EQ(Shape(old), "(old)") << "the old description stays as it was";
    ASSERT_EQ(made.Length(), 1);
    Ov_Object decision = Nth(made, 0);
    EXPECT_EQ(Printed(decision.Get(BRANCH_METRIC)), Printed(List_Value({1, 2})));
    EXPECT_EQ(decision.Get(NEW_BRANCH), 1);
}

TEST_F(Paths_Test, AddingABranchExtendsACopy)
{
    Ov_Object decision = Decision({Objects({Action("x")}), Objects({Action("y")}), Objects({Action("z")})}, 0, "d");
    decision.Set(BRANCH_METRIC, List_Value({1, 2, 3}));
    // The metric goes from 1, 2, 3 to 1, 2, 3, 4 although the new alternative holds a single step,
    // so the entry is not a count of steps. The new branch has index 3, the last of four.
    Ov_Object extended = add_branch(decision, List({Action("w")}));
    EXPECT_EQ(Printed(extended.Get(BRANCH_METRIC)), Printed(List_Value({1, 2, 3, 4})));
    EXPECT_EQ(extended.Get(NEW_BRANCH), 3);
    EXPECT_EQ(Shape(Ov_Value_Of(extended)), "D((x) (y) (z) (w))");
    EXPECT_EQ(Shape(Ov_Value_Of(decision)), "D((x) (y) (z))");
}

TEST_F(Paths_Test, StepsABehaviourProducedAreReplacedByThatBehaviour)
{
    Ov_Object bx = Action("bx"), by = Action("by");
    Ov_Object holder = Made(Behavior_Holder);
    holder.Set(ACTIONS, Objects({bx, by}));
    Ov_Object r1 = Step(Move_Grow_Action, a, Location(0, 0), Location(5, 5), "r1");
    Ov_Object r2 = Step(Move_Grow_Action, a, Location(5, 5), Location(9, 9), "r2");
    Ov_Object button = Ran(Input_Event, "button", {r1, r2});
    button.Set(ACTIONS, Ov_Value_Of(holder));
    Ov_Object d1 = Action("d1"), d2 = Action("d2"), d3 = Action("d3");
    // The link from a demonstrated step to the step that the button's behaviour ran is
    // SOURCE_OF_COPY. d3 has no such link and therefore stays in the demonstration, even though it
    // lies between the two that are replaced.
    d1.Set(SOURCE_OF_COPY, Ov_Value_Of(r1));
    d2.Set(SOURCE_OF_COPY, Ov_Value_Of(r2));
    Ov_Value_List demonstration = List({d1, d3, d2});
    Ov_Value_List remaining = Ov_Value_List::New_Empty_List();
    // The demonstration is shortened in place and remaining receives the actions of the button's
    // holder, bx and by, not the steps r1 and r2 that they produced.
    assign_matching_lists(List({button}), elsewhere, demonstration, similar, remaining);
    EXPECT_EQ(Names(demonstration), (std::vector<std::string>{"d3"}));
    EXPECT_EQ(Names(remaining), (std::vector<std::string>{"bx", "by"}));
}

TEST_F(Paths_Test, ADescriptionHoldingItselfIsScoredOnce)
{
    Ov_Object x = Action("x");
    Ov_Value_List alternative = List({x});
    Ov_Object loop = Decision({Ov_Value(alternative.To_Wrapper())}, 0, "loop");
    // The cycle can be closed only after the decision exists. It relies on the decision sharing
    // this list: were the list copied into it, the later addition would not be seen and nothing
    // would refer to itself.
    alternative.Add(Ov_Value_Of(loop), true, false);
    identical = List({x});
    Ov_Value paths = Ov_Value_Of(loop);
    // One capture spans both walks, so the message looked for below may come from either. A walk
    // without a stop at the repeated decision would never return.
    testing::internal::CaptureStdout();
    remaining_paths(paths, on_path, elsewhere, identical, similar);
    Ov_Value_List changes = Ov_Value_List::New_Empty_List();
    drop_changes_on_unmatched_paths(Ov_Value_Of(loop), identical, similar, Ov_Value_List::New_Empty_List(), changes);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Names(on_path), (std::vector<std::string>{"x"}));
    EXPECT_NE(printed.find("** Error ** behaviour refers to itself: "), std::string::npos);
}

}  // namespace
