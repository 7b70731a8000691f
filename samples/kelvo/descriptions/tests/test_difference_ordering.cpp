// The priority of differences and the order of the difference tree: deeper Contexts first,
// a selection before the other kinds at equal depth, equal priorities in their order, and
// lists left alone when their order holds.

#include "Description_Test.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Select.h"
#include "descriptions/Behaviour_Printers.h"
#include "descriptions/Difference_Ordering.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

using namespace description_test;

class Ordering_Test : public Description_Test {
protected:

    // A Context two slots deep: an action's slot, then a description's.
    Context Deep()
    {
        Ov_Object action = Made(Move_Grow_Action);
        Context deep = context;
        deep.Add_Action_Node(action, Ov_OBJECT_MODIFIED);
        deep.Add_Object_Node(square, Ov_VALUE);
        return deep;
    }
    Ov_Value Change_In(const Context& where) { return Ov_Value(Change(where, 1, 2, false).To_Wrapper()); }

    Ov_Object square = Named("square");
    Ov_Object circle = Named("circle");
};

TEST_F(Ordering_Test, PrioritiesFollowTheDepthOfTheContext)
{
    Context deep = Deep();
    Context aligned = deep;
    aligned.Add_Object_Node(Made(Align_Command), Ov_VALUE);

    Ov_Value change = Ov_Value(Change(deep, 1, 2, false).To_Wrapper());
    Ov_Value select = Ov_Value(Select(deep, square, List_Of({}), square, circle).To_Wrapper());
    Ov_Value on_alignment = Ov_Value(Change(aligned, 1, 2, false).To_Wrapper());
    EXPECT_EQ(difference_priority(change), 4);
    EXPECT_EQ(difference_priority(select), 9);
    EXPECT_EQ(difference_priority(on_alignment), 4);
    EXPECT_EQ(difference_priority(Ov_Zero_Constant), 0);
    EXPECT_EQ(difference_priority(Ov_Value_Of(List_Of({}))), 0);
    Ov_Value tree = Ov_Value_Of(List_Of({change, Ov_Value_Of(List_Of({select, Ov_No_Value}))}));
    EXPECT_EQ(difference_priority(tree), 9);

    testing::internal::CaptureStdout();
    print_change_tree(tree);
    print_change_tree(Ov_Value_Of(List_Of({})));
    print_change_priorities(tree);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ 4 9 0 ]\n[ ]\n (9 4 (9 9 - ) )\n");
}

TEST_F(Ordering_Test, ListsAreSortedByDescendingPriorityKeepingTheirOrder)
{
    Context deep = Deep();
    Ov_Value shallow_a = Change_In(context), shallow_b = Change_In(context), deep_change = Change_In(deep);
    Ov_Value select = Ov_Value(Select(deep, square, List_Of({}), square, circle).To_Wrapper());

    Ov_Value_List empty = Ov_Value_List::New_Empty_List();
    order_changes(empty);
    EXPECT_EQ(empty.Length(), 0);
    Ov_Value empty_value = Ov_Value_Of(List_Of({}));
    EXPECT_EQ(order_difference_tree(empty_value), 0);

    // Two groups of priority 0 keep their order behind the deeper ones; inside a group the
    // selection comes before the change of the same depth.
    Ov_Value first_group = Ov_Value_Of(List_Of({shallow_a}));
    Ov_Value second_group = Ov_Value_Of(List_Of({shallow_b}));
    Ov_Value mixed_group = Ov_Value_Of(List_Of({deep_change, select}));
    Ov_Value_List tree = List_Of({first_group, second_group, mixed_group});
    Ov_Value_List before = tree;
    order_changes(tree);
    ASSERT_EQ(tree.Length(), 3);
    EXPECT_EQ(tree.Get_Nth(0), Ov_Value_Of(List_Of({select, deep_change})));
    EXPECT_EQ(tree.Get_Nth(1).Get_Payload(), first_group.Get_Payload());
    EXPECT_EQ(tree.Get_Nth(2).Get_Payload(), second_group.Get_Payload());
    // The lists held elsewhere are as they were.
    EXPECT_EQ(before, List_Of({first_group, second_group, mixed_group}));
    EXPECT_EQ(Ov_Value_List(mixed_group), List_Of({deep_change, select}));

    // A tree already in order is left as the same list.
    Ov_Value_List ordered = tree;
    order_changes(ordered);
    EXPECT_EQ(Ov_Value_Of(ordered).Get_Payload(), Ov_Value_Of(tree).Get_Payload());
}

}  // namespace
