// Group and Ungroup: the new group's box and its parts' coordinates, its place in the
// stacking order, undo and redo of both, and which selections Ungroup accepts.

#include <climits>

#include "Editing_Test.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Group_Commands.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "objects/Ov_Coordinate_Range.h"

using namespace editing_test;

namespace {

class Group_Commands : public Editing_Test {
protected:
    // The objects selected and grouped with the Group command; the new group, named "made".
    Ov_Object Grouped_As_Made(std::initializer_list<Ov_Object> objects)
    {
        Select(objects);
        Ov_Object group_command = Command_Of(Group_Objects_Command);
        Run(group_command);
        Ov_Object made = group_command.Get_Object(Ov_VALUE);
        made.Set_Name("made");
        return made;
    }
};

std::vector<int> Box_Of(const Ov_Object& object)
{
    return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)), int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT))};
}

TEST_F(Group_Commands, TheGroupBoundsItsPartsWhichTakeItsCoordinates)
{
    p1.Set(Ov_LEFT, 30).Set(Ov_TOP, 40);
    p2.Set(Ov_LEFT, 100).Set(Ov_TOP, 10);
    Select({p2, p1});
    Ov_Object group_command = Command_Of(Group_Objects_Command);
    Run(group_command);
    Ov_Object made = group_command.Get_Object(Ov_VALUE);
    ASSERT_TRUE(made.Is_Valid());
    EXPECT_TRUE(made.Is_Instance_Of(Ov_Resize_Parts_Group));
    EXPECT_EQ(made.Get(Ov_CREATED_GROUP), true);
    EXPECT_EQ(Box_Of(made), (std::vector<int>{30, 10, 90, 50}));
    EXPECT_EQ(Parts_Of(made), (Names{"p1", "p2"}));
    EXPECT_EQ(Box_Of(p1), (std::vector<int>{0, 30, 20, 20}));
    EXPECT_EQ(Box_Of(p2), (std::vector<int>{70, 0, 20, 20}));
    EXPECT_EQ(Ov_Objects_In(widget.Get(Ov_VALUE)), Ov_Objects{made});
}

TEST_F(Group_Commands, ObjectsSelectedInsideASubgroupAreGroupedWhereTheyLie)
{
    // A selection that lies in a part of the widget's group (a deck's cards, say) is sorted
    // in that part; grouping it there used to try to take the objects from the widget's own
    // group, which did not hold them, and ended the program.
    Ov_Object inner = Ov_Group.Create("inner");
    inner.Set(Ov_LEFT, 0).Set(Ov_TOP, 100).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 100);
    group.Add_Part(inner);
    Ov_Object a = Rectangle_In(inner, "a", 10, 10, 20, 20);
    Ov_Object b = Rectangle_In(inner, "b", 50, 30, 20, 20);
    Select({b, a});
    Ov_Object group_command = Command_Of(Group_Objects_Command);
    Run(group_command);
    Ov_Object made = group_command.Get_Object(Ov_VALUE);
    ASSERT_TRUE(made.Is_Valid());
    EXPECT_EQ(made.Get_Owner(), inner);
    EXPECT_EQ(Parts_Of(made), (Names{"a", "b"}));
    EXPECT_EQ(Box_Of(made), (std::vector<int>{10, 10, 60, 40}));
    Undo();
    EXPECT_EQ(Parts_Of(inner), (Names{"a", "b"}));
    EXPECT_EQ(Box_Of(b), (std::vector<int>{50, 30, 20, 20}));
}

TEST_F(Group_Commands, AnAnimatedPlaceTakesItsPlaceInTheGroupAtOnce)
{
    Ov_Object animator = Ov_Animator.Create("anim");
    animator.Set(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT));
    animator.Set(Ov_OPERATES_ON, p2);
    p2.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
    Select({p2, p3});
    Run(Command_Of(Group_Objects_Command));
    EXPECT_EQ(int(p2.Get(Ov_LEFT)), 0);
    EXPECT_EQ(int(p3.Get(Ov_LEFT)), 30);
    Ov_Cancel_Animation(animator);
    animator.Destroy();
}

TEST_F(Group_Commands, TheGroupStandsWhereItsFrontmostPartStoodAndUndoRestoresTheOrder)
{
    Ov_Object made = Grouped_As_Made({p1, p3});
    EXPECT_EQ(Parts(), (Names{"p2", "made", "p4"}));
    Undo();
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(Selected(), (Names{"p1", "p3"}));
    EXPECT_EQ(Box_Of(p3), (std::vector<int>{70, 10, 20, 20}));
    Redo();
    EXPECT_EQ(Parts(), (Names{"p2", "p4", "made"}));
    EXPECT_EQ(Parts_Of(made), (Names{"p1", "p3"}));
    EXPECT_EQ(Selected(), Names{"made"});
}

TEST_F(Group_Commands, UngroupPutsThePartsWhereTheGroupStoodAndSelectsThem)
{
    Ov_Object made = Grouped_As_Made({p2, p3});
    Ov_Object ungroup = Command_Of(Ungroup_Objects_Command);
    EXPECT_EQ(ungroup.Get(Ov_ACTIVE), true);
    Run(ungroup);
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(Box_Of(p2), (std::vector<int>{40, 10, 20, 20}));
    EXPECT_EQ(Box_Of(p3), (std::vector<int>{70, 10, 20, 20}));
    EXPECT_EQ(Selected(), (Names{"p2", "p3"}));
    Undo();
    EXPECT_EQ(Parts(), (Names{"p1", "made", "p4"}));
    EXPECT_EQ(Parts_Of(made), (Names{"p2", "p3"}));
    EXPECT_EQ(Selected(), Names{"made"});
    Redo();
    EXPECT_EQ(Parts(), (Names{"p1", "p4", "p2", "p3"}));
}

// Parts may lie at either end of the 32-bit range (a document gives them so): the group's box
// is kept in the coordinate range, and Ungroup, its undo and redo put the parts back where
// they lay.
TEST_F(Group_Commands, PartsAtTheEndsOfTheRangeAreGroupedAndUngroupedWhereTheyLay)
{
    p2.Set(Ov_LEFT, INT_MIN).Set(Ov_TOP, 10);
    p3.Set(Ov_LEFT, 70).Set(Ov_TOP, INT_MAX - 10).Set(Ov_WIDTH, INT_MAX);
    Ov_Object made = Grouped_As_Made({p2, p3});
    EXPECT_EQ(Box_Of(made), (std::vector<int>{-Ov_COORDINATE_LIMIT, 10, Ov_COORDINATE_LIMIT, Ov_COORDINATE_LIMIT}));
    Ov_Object ungroup = Command_Of(Ungroup_Objects_Command);
    Run(ungroup);
    const std::vector<int> p2_box{INT_MIN, 10, 20, 20}, p3_box{70, INT_MAX - 10, INT_MAX, 20};
    EXPECT_EQ(Box_Of(p2), p2_box);
    EXPECT_EQ(Box_Of(p3), p3_box);
    Undo();
    EXPECT_EQ(Parts_Of(made), (Names{"p2", "p3"}));
    Redo();
    EXPECT_EQ(Box_Of(p2), p2_box);
    EXPECT_EQ(Box_Of(p3), p3_box);
}

// Undo and redo move only the parts that lie where the command left them: a part that a later
// change put into another group stays there (it used to end the program).
TEST_F(Group_Commands, UngroupUndoneAndRedoneLeavesAPartMovedIntoAnotherGroupSince)
{
    Ov_Object made = Grouped_As_Made({p2, p3});
    Run(Command_Of(Ungroup_Objects_Command));
    Ov_Object other = Ov_Group.Create("other");
    group.Add_Part(other);
    group.Remove_Part(p3);
    other.Add_Part(p3);
    const std::vector<int> p3_box = Box_Of(p3);
    Undo();
    EXPECT_EQ(Parts(), (Names{"p1", "made", "p4", "other"}));
    EXPECT_EQ(Parts_Of(made), Names{"p2"});
    EXPECT_EQ(p3.Get_Owner(), other);
    EXPECT_EQ(Box_Of(p3), p3_box);
    Redo();
    EXPECT_EQ(Parts(), (Names{"p1", "p4", "other", "p2"}));
    EXPECT_EQ(p3.Get_Owner(), other);
    EXPECT_EQ(Box_Of(p3), p3_box);
}

// Undoing a Group leaves a part that a later change put into another group as it stands
// there: its place in that group's order kept, and not selected with the parts put back.
TEST_F(Group_Commands, GroupUndoneLeavesAPartMovedIntoAnotherGroupSinceWhereItStands)
{
    Ov_Object made = Grouped_As_Made({p1, p3});
    Ov_Object other = Ov_Group.Create("other");
    group.Add_Part(other);
    made.Remove_Part(p3);
    other.Add_Part(p3);
    Rectangle_In(other, "q", 0, 0, 10, 10);
    const std::vector<int> p3_box = Box_Of(p3);
    Undo();
    EXPECT_EQ(Parts_Of(other), (Names{"p3", "q"}));
    EXPECT_EQ(Box_Of(p3), p3_box);
    EXPECT_EQ(Selected(), Names{"p1"});
    EXPECT_EQ(p1.Get_Owner(), group);
    Redo();
    EXPECT_EQ(Parts_Of(other), (Names{"p3", "q"}));
    EXPECT_EQ(Parts_Of(made), Names{"p1"});
}

TEST_F(Group_Commands, UngroupIsInactiveUnlessEverySelectedObjectWasMadeByGroup)
{
    Ov_Object ungroup = Command_Of(Ungroup_Objects_Command);
    EXPECT_EQ(ungroup.Get(Ov_ACTIVE), false);
    Select({p1});
    EXPECT_EQ(ungroup.Get(Ov_ACTIVE), false);
    Ov_Object group_command = Command_Of(Group_Objects_Command);
    Select({p2});
    Run(group_command);
    Ov_Object made = group_command.Get_Object(Ov_VALUE);
    Select({made});
    EXPECT_EQ(ungroup.Get(Ov_ACTIVE), true);
    Select({p1, made});
    EXPECT_EQ(ungroup.Get(Ov_ACTIVE), false);
}

TEST_F(Group_Commands, AnEntryThatIsASelectiveUndoCannotBeUndoneSelectivelyAgain)
{
    Select({p1, p2});
    Run(Command_Of(Group_Objects_Command));
    Ov_Object entry = History()[0];
    Ov_Handler_Selective_Undo_Method selective_undo = history.Get(Ov_SELECTIVE_UNDO_METHOD);
    ASSERT_TRUE(group_selective_undo_allowed(entry));
    Ov_Object undone = selective_undo(history, entry);
    ASSERT_TRUE(undone.Is_Valid());
    EXPECT_EQ(Parts(), (Names{"p3", "p4", "p1", "p2"}));
    EXPECT_FALSE(group_selective_undo_allowed(undone));
}

}  // namespace
