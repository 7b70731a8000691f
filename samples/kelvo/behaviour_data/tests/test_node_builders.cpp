// The Context's node builders: what each kind of node is made with, the predicates and
// examples a decision's nodes carry, the Context a node keeps, and the shared catch node.

#include <string>

#include "Context_Test.h"
#include "behaviour_data/Examples.h"

namespace {

using namespace behaviour_test;

// Each test lets a Context append nodes and then reads the slots of its current node, which is the
// one appended last. Nodes link back to the one before through SINK, and each keeps a Context of
// its own in CONTEXT. For branch and select nodes, Decision makes the description whose predicates
// and examples the node takes over. The catch node differs in being one shared object, so what it
// caught is read through Caught_Object and not from a new node.
class Builder_Test : public Context_Test {
public:
    // A decision with two predicates, one that remembers a copy for another branch and one
    // without that slot, and the examples given.
    Ov_Object Decision(const Ov_Value& examples)
    {
        Ov_Object decision = Description("decision");
        copied = Named("copied");
        remembering = Description("remembering");
        // Only this predicate starts with something in NEW_PREDS, so the tests see both a filled
        // slot and an absent one end as null.
        remembering.Add(NEW_PREDS, copied);
        plain = Description("plain");
        decision.Add(PREDICATES, List_Value({Ov_Value(remembering.To_Wrapper()), Ov_Value(plain.To_Wrapper())}))
            .Add(EXAMPLES, examples);
        return decision;
    }

    // Each call of Decision replaces these, so checks on a decision's predicates must come before
    // the next one is made.
    Ov_Object copied, remembering, plain;
};

TEST_F(Builder_Test, ABranchNodeForNoDecisionKeepsThePrototypesSlots)
{
    context.Add_Branch_Node(Ov_Object());
    Ov_Object node = context.Current_Node();
    EXPECT_TRUE(node.Is_Instance_Of(Branch_Context));
    EXPECT_EQ(node.Get(PREDICATES), Branch_Context.Get(PREDICATES));
    EXPECT_EQ(node.Get(EXAMPLES), Branch_Context.Get(EXAMPLES));
    // The list must sit in the node itself: one inherited from Branch_Context would be shared by
    // the nodes that take it from there.
    EXPECT_EQ(node.Get_Slot_Locale(NEW_PREDS), node);
    EXPECT_EQ(Slot_Text(node, NEW_PREDS), "LIST(0) []");
}

TEST_F(Builder_Test, ABranchNodeCarriesTheDecisionsPredicatesAndPrivateExamples)
{
    // Without examples the node learns branch 0; the decision keeps what it had.
    Ov_Object decision = Decision(List_Value({}));
    context.Add_Branch_Node(decision);
    Ov_Object node = context.Current_Node();
    // The empty list holds no examples, so the node starts with a single one of branch 0 without
    // truth values, printed as "(0 )".
    EXPECT_EQ(Printed_Examples(Examples(node.Get(EXAMPLES))), "(0 )");
    EXPECT_EQ(Slot_Text(decision, EXAMPLES), "LIST(0) []");
    EXPECT_EQ(node.Get(PREDICATES), decision.Get(PREDICATES));
    EXPECT_EQ(Slot_Text(remembering, NEW_PREDS), "(NULL)");
    // An absent slot would print as a Missing_Slot_Error, so null here shows that the slot can now
    // be read on the predicate that lacked it.
    EXPECT_EQ(Slot_Text(plain, NEW_PREDS), "(NULL)");
    EXPECT_EQ(Slot_Text(node, NEW_PREDS), "LIST(0) []");

    // With examples the node gets its own copy of them.
    Examples examples = Examples_Of({{1, {true}}, {0, {false}}});
    Ov_Object learnt = Decision(Ov_Value(examples.To_Wrapper()));
    context.Add_Branch_Node(learnt);
    Examples carried(context.Current_Node().Get(EXAMPLES));
    // Equal text with different data proves a copy: examples recorded in the node leave the
    // decision's own untouched.
    EXPECT_NE(carried.Get_Data(), examples.Get_Data());
    EXPECT_EQ(Printed_Examples(carried), Printed_Examples(examples));
    EXPECT_EQ(Examples(learnt.Get(EXAMPLES)).Get_Data(), examples.Get_Data());
}

TEST_F(Builder_Test, ASelectNodeCarriesTheSameWithoutASubstitute)
{
    Ov_Object selection = Decision(List_Value({}));
    context.Add_Select_Node(selection);
    Ov_Object node = context.Current_Node();
    EXPECT_TRUE(node.Is_Instance_Of(Select_Context));
    EXPECT_EQ(Ov_Object(node.Get(Ov_OPERATES_ON)), selection);
    // Given the same empty list, a branch node would hold the example of branch 0; a select node
    // gets no Examples at all.
    EXPECT_FALSE(Examples::Holds_Type(node.Get(EXAMPLES)));
    EXPECT_EQ(node.Get(PREDICATES), selection.Get(PREDICATES));
    EXPECT_EQ(Slot_Text(plain, NEW_PREDS), "(NULL)");
    EXPECT_EQ(Slot_Text(node, NEW_PREDS), "LIST(0) []");
}

TEST_F(Builder_Test, EachBuilderFillsItsNodesSlots)
{
    Ov_Object action = Named("action");
    Ov_Value_List list = List_Of({1, 2});
    Connect connect(action, List_Of({}), List_Of({}), false);
    // This node must come first, because the last check relies on its having no node before it.
    context.Add_Replicate_Node(5);
    Ov_Object replicate = context.Current_Node();
    context.Add_Action_Node(action, Ov_LEFT);
    context.Add_Connect_Node(connect, 2);
    context.Add_Insert_Node(list, 1);
    context.Add_Add_Node(7, list);
    context.Add_Append_Node(list);
    context.Add_Fork_Node();

    std::string chain;
    // The walk goes from the newest node back to the first, whose SINK is not valid, and puts each
    // node's text in front, so the chain reads in the order of the calls above.
    for (Ov_Object node = context.Current_Node(); node.Is_Valid(); node = Ov_Object(node.Get(SINK)))
        chain = Printed(node.Get_Prototype()) + " " + Slot_Text(node, Ov_OPERATES_ON) + " " +
                Slot_Text(node, Ov_VALUE) + (chain.empty() ? "" : "; ") + chain;
    // Each entry is the prototype, Ov_OPERATES_ON and Ov_VALUE. The add node takes its value first
    // and its list second, yet stores them in the same slots as the insert node: the list, then 7.
    EXPECT_EQ(chain, "<Replicate_Node> 5 (Missing_Slot_Error) 0; <Action_Context> <action> " +
                         std::to_string(Ov_LEFT) + "; <Connect_Context> " + Printed(connect) +
                         " 2; <Insert_Context> LIST(2) [1, 2] 1; <Add_Context> LIST(2) [1, 2] 7; "
                         "<Append_Context> LIST(2) [1, 2] (Missing_Slot_Error) 0; <Fork_Node> (NULL) NONE (No value)");
    // The kept Context is the one from before the node was appended, so for the first node it has
    // no current node.
    EXPECT_EQ(Context(replicate.Get(CONTEXT)).Current_Node(), Ov_Object());
}

TEST_F(Builder_Test, ANodeKeepsTheContextItWasMadeIn)
{
    Ov_Object a = Named("a");
    context.Set_Branches(2, 3);
    context.Add_Object_Node(Description("description"), Ov_VALUE);
    Ov_Object node = context.Current_Node();
    // Forbidding the object after the node was made shows that the node's Context is a snapshot:
    // the change reaches the live Context only.
    context.Forbid_Object(a);
    Context kept(node.Get(CONTEXT));
    EXPECT_FALSE(kept.Is_Forbidden(a));
    EXPECT_TRUE(context.Is_Forbidden(a));
    EXPECT_EQ(Slot_Text(node, BRANCH), "2");
    EXPECT_EQ(Slot_Text(node, NEW_BRANCH), "3");
}

TEST_F(Builder_Test, TheCatchNodeHoldsTheLastObjectCaught)
{
    Ov_Object a = Named("a");
    context.Add_Action_Node(a, Ov_VALUE);
    Ov_Object before = context.Current_Node();
    context.Add_Catch_Node();
    EXPECT_EQ(context.Current_Node(), Catch_Node);
    // The shared node does not point back to the node before it; the link shows only in that
    // node's SOURCES.
    EXPECT_EQ(Slot_Text(Catch_Node, SINK), "(NULL)");
    EXPECT_EQ(Slot_Text(before, SOURCES), "LIST(1) [<Catch_Node>]");

    EXPECT_TRUE(context.Store_Into_Current_Node(Ov_Value(a.To_Wrapper())));
    EXPECT_EQ(Caught_Object(), a);
    EXPECT_TRUE(context.Test_Current_Node(a));
    // A value that is no object is still accepted, but it replaces the object caught before with
    // none, so the test for that object then fails.
    EXPECT_TRUE(context.Store_Into_Current_Node(5));
    EXPECT_EQ(Caught_Object(), Ov_Object());
    EXPECT_FALSE(context.Test_Current_Node(a));

    // Catching again starts empty.
    Context other(event, Ov_No_Value, layer);
    other.Add_Catch_Node();
    EXPECT_EQ(Caught_Object(), Ov_Object());
}

}  // namespace
