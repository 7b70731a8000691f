// Leaf expressions: the count of open leaves under each description, and dropping the
// leaves nothing uses.

#include "Description_Test.h"
#include "behaviour_data/Value_Leaf.h"
#include "descriptions/Leaf_Expressions.h"

namespace {

using namespace description_test;

class Leaf_Test : public Description_Test {
public:
    Ov_Value Leaf_For(const Ov_Object& action)
    {
        Ov_Value_List none = Ov_Value_List::New_Empty_List();
        return Ov_Value(Value_Leaf(context, none, none, false, action, Ov_VALUE, 5).To_Wrapper());
    }
};

TEST_F(Leaf_Test, DescriptionsCountTheLeavesBelowThemAndUnusedLeavesGo)
{
    Ov_Object inner = Standing_For(1);
    Ov_Object outer = Standing_For(Value_Of(inner));
    outer.Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    Ov_Object bare = Standing_For(2);
    Ov_Object elsewhere = Named("elsewhere");
    Ov_Value_List leaves = List_Of({Leaf_For(inner), Leaf_For(elsewhere), Leaf_For(outer), Leaf_For(inner)});
    Ov_Value kept_first = leaves.Get_First();

    mark_remaining_leaves(List_Of({Value_Of(outer), Value_Of(bare), 4}), leaves);
    EXPECT_EQ(outer.Get(REMAINING_LEAFS), Ov_Value(3));
    EXPECT_EQ(outer.Get(SEARCHED), Ov_Value(true));
    EXPECT_EQ(bare.Get(REMAINING_LEAFS), Ov_Value(0));
    EXPECT_EQ(bare.Get(SEARCHED), Ov_Value(false));
    ASSERT_EQ(leaves.Length(), 3);
    EXPECT_EQ(leaves.Get_First(), kept_first);
    EXPECT_EQ(Printed(Value_Leaf(kept_first).Get_Used()), Printed(List_Of({Value_Of(outer)})));
}

}  // namespace
