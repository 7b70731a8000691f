// What the editing commands share: finding the command's selection widget, ordering and
// copying the selected objects, putting removed objects back and the clipboard.

#include "Editing_Test.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "objects/Ov_Formula.h"

#include <algorithm>

using namespace editing_test;

namespace {

using Editing_Helpers = Editing_Test;

// Kept outside the formula because its function captures nothing. A test sets it to zero just
// before the step it wants to measure.
int part_measures = 0;

// The far right edge of the group's parts, counting its evaluations.
Ov_Formula counted_width_of_parts([](Ov_Object& self) {
    ++part_measures;
    // A group without parts has the extent 0, and parts that end left of 0 do not lower it.
    int extent = 0;
    Ov_Value_List parts(self.Get(Ov_GRAPHICAL_PARTS));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part(parts.Get());
        extent = std::max(extent, int(part.Get(Ov_LEFT)) + int(part.Get(Ov_WIDTH)));
    }
    return extent;
}, "counted_width_of_parts");

TEST_F(Editing_Helpers, ACommandFindsItsWidgetItselfOrThroughWhatRanIt)
{
    Ov_Object command = Command_Of(Ov_Command);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), widget);

    // With neither a widget of its own nor a runner to ask, the command yields an invalid object
    // rather than an error.
    Ov_Object plain = Ov_Command.Create();
    EXPECT_FALSE(Ov_Get_Selection_Widget_For_Command(plain).Is_Valid());
    Ov_Object runner_with_widget = Ov_Interactor.Create();
    runner_with_widget.Set(Ov_SELECTION_WIDGET, widget, Ov_SET_MAY_CREATE);
    // SAVED_OLD_OWNER stands for what ran the command. The command still has no widget, so the one
    // found next can only come from the runner.
    plain.Set(Ov_SAVED_OLD_OWNER, runner_with_widget, Ov_SET_MAY_CREATE);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(plain), widget);
    plain.Destroy();
    runner_with_widget.Destroy();
    command.Destroy();
}

TEST_F(Editing_Helpers, OfAListOfWidgetsTheCurrentUsersServes)
{
    Ov_Object second = Ov_Selection_Widget.Create("W2");
    widget.Set(Ov_USER_ID, 1, Ov_SET_MAY_CREATE);
    second.Set(Ov_USER_ID, 2, Ov_SET_MAY_CREATE);
    Ov_Object command = Command_Of(Ov_Command);
    // The slot may hold a list of widgets instead of a single one. The choice is then made by
    // comparing each widget's USER_ID with the screen's LAST_USER_ID.
    command.Set(Ov_SELECTION_WIDGET, Ov_Value(List_Of({widget, second}).To_Wrapper()));

    Ov_Screen.Set(Ov_LAST_USER_ID, 2);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), second);
    Ov_Screen.Set(Ov_LAST_USER_ID, 1);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), widget);
    // No widget belongs to user 3, and the search must not fall back to the first of the list.
    Ov_Screen.Set(Ov_LAST_USER_ID, 3);
    EXPECT_FALSE(Ov_Get_Selection_Widget_For_Command(command).Is_Valid());
    command.Destroy();
    second.Destroy();
}


TEST_F(Editing_Helpers, ASelectionSortsBackToFrontOrByTheSubgroupItLiesIn)
{
    EXPECT_EQ(Names_In(Ov_Value(Ov_Sort_Parts_By_Group_Order(List_Of({p3, p1}), group).To_Wrapper())),
              (Names{"p1", "p3"}));

    Ov_Object sub = Ov_Group.Create("sub");
    group.Add_Part(sub);
    Ov_Object a = Rectangle_In(sub, "a", 0, 0, 5, 5);
    Ov_Object b = Rectangle_In(sub, "b", 5, 5, 5, 5);
    Ov_Value_List objects;
    Ov_Object found_group;
    // Both objects lie in sub, not directly in the widget's group, and b is selected before a.
    // They come out in the order of sub.
    Select({b, a});
    Ov_Get_Selected_Objects_In_Order(widget, objects, found_group);
    EXPECT_EQ(Names_In(Ov_Value(objects.To_Wrapper())), (Names{"a", "b"}));
    // The group reported is still the widget's own, although the objects lie one level deeper. A
    // caller that wants to remove them has to go by their owner.
    EXPECT_EQ(found_group, group);
}

TEST_F(Editing_Helpers, ObjectsOutsideTheGroupAreDroppedWithAWarning)
{
    Ov_Object stranger = Ov_Rectangle.Create("stranger");
    // The warning goes to standard error, so it is captured there; the sort itself goes on and
    // returns the objects that do belong to the group.
    testing::internal::CaptureStderr();
    Ov_Value_List sorted = Ov_Sort_Parts_By_Group_Order(List_Of({p2, stranger}), group);
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Names_In(Ov_Value(sorted.To_Wrapper())), Names{"p2"});
    EXPECT_THAT(warning, testing::HasSubstr("Selected parts"));
    EXPECT_THAT(warning, testing::HasSubstr("not in group"));

    // A menu command on a selection holding only such objects has nothing to work on.
    Select({stranger});
    // The same warning is expected again here. Capturing it and dropping the text keeps it out of
    // the test's output.
    testing::internal::CaptureStderr();
    Run(Command_Of(Delete_Objects_Command));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(History().empty());
    // The stranger was never added to a group, so nothing else takes care of it.
    stranger.Destroy();
}

TEST_F(Editing_Helpers, CopiesMoveByTheOffsetAndTakeTheNewOwnersCoordinates)
{
    Ov_Object line = Line("line", 10, 10, 30, 40);
    // An invalid owner means that the copies stay outside any group. The offset of 10 is added to
    // both ends of the line, and to the left and top of p2, which go from (40,10) to (50,20).
    Ov_Objects copies = Ov_Objects_In(Ov_Value(Ov_Copy_Objects_With_Offset(List_Of({line, p2}), Ov_Object(), 10).To_Wrapper()));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ((std::vector<int>{int(copies[0].Get(Ov_X1)), int(copies[0].Get(Ov_Y1)), int(copies[0].Get(Ov_X2)),
                                int(copies[0].Get(Ov_Y2))}),
              (std::vector<int>{20, 20, 40, 50}));
    EXPECT_EQ((std::vector<int>{int(copies[1].Get(Ov_LEFT)), int(copies[1].Get(Ov_TOP))}), (std::vector<int>{50, 20}));
    EXPECT_FALSE(copies[1].Get_Owner().Is_Valid());
    // A copy of an object at an end of the int range stays at that end.
    Ov_Object far = Line("far", 2147483646, -2147483647 - 1, 0, 0);
    Ov_Objects far_copies = Ov_Objects_In(Ov_Value(Ov_Copy_Objects_With_Offset(List_Of({far}), Ov_Object(), 10).To_Wrapper()));
    ASSERT_EQ(far_copies.size(), 1u);
    // 2147483646 plus 10 would pass the largest int, so X1 stops at 2147483647. Y1 starts at the
    // smallest int and has room to move, so it gets the full offset of 10.
    EXPECT_EQ((std::vector<int>{int(far_copies[0].Get(Ov_X1)), int(far_copies[0].Get(Ov_Y1))}),
              (std::vector<int>{2147483647, -2147483647 + 9}));
    // Added to the list so that the loop at the end destroys this copy with the others.
    copies.push_back(far_copies[0]);

    Ov_Object sub = Ov_Group.Create("sub");
    sub.Set(Ov_LEFT, 50).Set(Ov_TOP, 50).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    group.Add_Part(sub);
    Ov_Object inner = Rectangle_In(sub, "inner", 10, 10, 20, 20);
    Ov_Objects moved = Ov_Objects_In(Ov_Value(Ov_Copy_Objects_With_Offset(List_Of({inner}), group, 0).To_Wrapper()));
    ASSERT_EQ(moved.size(), 1u);
    // The offset is 0 here, so the shift comes from the change of owner alone: 10 inside sub,
    // which stands at 50, is 60 in the coordinates of group.
    EXPECT_EQ((std::vector<int>{int(moved[0].Get(Ov_LEFT)), int(moved[0].Get(Ov_TOP))}), (std::vector<int>{60, 60}));
    for (Ov_Object& copy : copies)
        copy.Destroy();
    moved[0].Destroy();
}

TEST_F(Editing_Helpers, PutBackRestoresNeighboursWhoseFollowersWereRemovedToo)
{
    Ov_Value_List removed = List_Of({p2, p3});
    // Each place is the part that stood just in front of the removed one: p3 for p2 and p4 for p3.
    // As p3 is itself out of the group, it has to go back before p2 can find its place.
    Ov_Value_List places = List_Of({p3, p4});
    group.Remove_Part(p2).Remove_Part(p3);
    put_back(group, removed, places, true);
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));

    // The two lists run in parallel, one place for each removed object. One place for two objects
    // ends the program instead of putting back only some of them.
    EXPECT_OV_FATAL(put_back(group, removed, List_Of({p4}), true),
                    ov_test::Fatal_Text_After("** Lists not the same length in put_back\n"));
}

TEST_F(Editing_Helpers, RemovingPartsComputesWhatDependsOnThemOnceAfterTheLast)
{
    // Undoing a paste of n selected objects took n^2 steps when the selection's handles
    // were made again after each removal.
    Ov_Object inner = Ov_Group.Create("inner");
    group.Add_Part(inner);
    // The width now depends on all the parts, so the counter shows how often removals make it
    // compute again.
    inner.Set(Ov_WIDTH, counted_width_of_parts);
    Ov_Value_List leaving = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < 20; ++i)
        leaving.Add(Ov_Value(Rectangle_In(inner, "part", 10 * i, 0, 10, 10).To_Wrapper()));
    Rectangle_In(inner, "kept", 0, 20, 5, 5);
    Settle();
    // The last of the twenty parts starts at 190 and is 10 wide, hence 200. This read also makes
    // the formula compute before the counter is reset, so that first evaluation is not counted.
    ASSERT_EQ(int(inner.Get(Ov_WIDTH)), 200);
    part_measures = 0;
    Ov_Remove_Parts_From_Group(inner, leaving);
    Settle();
    // The bound does not grow with the number of parts. Computing after each removal would give
    // about twenty evaluations.
    EXPECT_LE(part_measures, 2);
    EXPECT_EQ(Parts_Of(inner), (Names{"kept"}));
    // Only the kept part is left, from 0 to 5, which shows that the one late evaluation saw the
    // final list.
    EXPECT_EQ(int(inner.Get(Ov_WIDTH)), 5);
    // The removed parts have no owner any more, so the test destroys them itself.
    for (leaving.Start(); !leaving.Past_Last(); leaving.Next())
        Ov_Object(leaving.Get()).Destroy();
}

}  // namespace
