// Hit tests: the topmost part or leaf under a point, in windows, groups and on the screen;
// groups that pretend to be leaves; points that must lie inside every owner.

#include "Group_Test.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Point_In.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;

namespace {

// A point-in method that takes its object out of its owner when asked, and misses.
Ov_Object Leave_When_Asked(Ov_Object object, int, int, Ov_Object)
{
    // The owner is fetched first because the object no longer has one after the removal. The null
    // result means the object was not hit.
    Ov_Object owner = object.Get_Owner();
    owner.Remove_Part(object);
    return Ov_Object();
}
Ov_Point_In_Method::Wrapper leave_when_asked_wrapper(Leave_When_Asked, "test_leave_when_asked");

// A window of 200 by 150 that is never updated here, as the hit tests work from the objects' slots
// and need no drawing.
class Hit_Test : public Group_Test {
protected:
    Hit_Test()
    {
        window = Ov_Window.Create("win");
        window.Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 150);
        Ov_Screen.Add_Part(window);
    }

    // The window is both the place searched and the reference, so points are in its own
    // coordinates. The defaults differ between the two helpers: a miss gives the null object from
    // Part_At but the window itself from Leaf_At.
    Ov_Object Part_At(int x, int y, bool want_self = false, bool want_groups = true)
    {
        return Ov_Point_In_Part(window, x, y, window, want_self, want_groups);
    }
    Ov_Object Leaf_At(int x, int y, bool want_self = true, bool want_groups = true)
    {
        return Ov_Point_In_Leaf(window, x, y, window, want_self, want_groups);
    }

    Ov_Object window;
};

TEST_F(Hit_Test, TheLaterOfTwoOverlappingPartsIsHitUntilLowered)
{
    // The boxes cover 10 to 49 and 30 to 69 both ways, so 35,35 lies in both, 15,15 only in the
    // first and 65,65 only in the second.
    Ov_Object first = Box_In(window, 10, 10, 40, 40);
    Ov_Object second = Box_In(window, 30, 30, 40, 40);
    EXPECT_EQ(Part_At(35, 35), second);
    EXPECT_EQ(Leaf_At(35, 35), second);
    EXPECT_EQ(Part_At(15, 15), first);
    Ov_To_Bottom(second);
    EXPECT_EQ(Part_At(35, 35), first);
    EXPECT_EQ(Part_At(65, 65), second);
    // Boxes are half open: the right and bottom edges are outside.
    EXPECT_EQ(Part_At(70, 50), Ov_Object());
    EXPECT_EQ(Part_At(69, 69), second);
}

TEST_F(Hit_Test, InvisibleObjectsAreNeverHit)
{
    // Both boxes have the same place and size, so only the visibility of the upper one can decide
    // the answer.
    Ov_Object under = Box_In(window, 10, 10, 40, 40);
    Ov_Object over = Box_In(window, 10, 10, 40, 40);
    over.Set(Ov_VISIBLE, false);
    EXPECT_EQ(Part_At(20, 20), under);
    EXPECT_EQ(Ov_Point_In_Obj(over, 20, 20, window), Ov_Object());
}

TEST_F(Hit_Test, AWindowAnswersItselfOnlyWhenWanted)
{
    Box_In(window, 10, 10);
    EXPECT_EQ(Part_At(100, 100, false), Ov_Object());
    EXPECT_EQ(Part_At(100, 100, true), window);
    EXPECT_EQ(Leaf_At(100, 100, true), window);
    EXPECT_EQ(Leaf_At(100, 100, false), Ov_Object());
    // Outside the window nothing is hit, itself included.
    EXPECT_EQ(Part_At(250, 10, true), Ov_Object());
}

TEST_F(Hit_Test, LeavesAreFoundInsideGroupsInTheGroupsCoordinates)
{
    // In window coordinates the group covers 50 to 149 across and 50 to 129 down.
    Ov_Object group = Group_In(window, 50, 50, 100, 80);
    Ov_Object inner = Box_In(group, 10, 10, 20, 20);
    // Sticking out of the group: outside the group's box it is not looked for.
    Ov_Object sticking_out = Box_In(group, 90, 0, 40, 20);
    // The point 65,65 is 15,15 inside the group, where the inner box covers 10 to 29.
    EXPECT_EQ(Leaf_At(65, 65), inner);
    EXPECT_EQ(Part_At(65, 65), group);
    // The box sticking out covers 140 to 179 across in the window. At 145 the point is still in
    // the group, but 170 is beyond the group's edge at 150, so the box is missed although it
    // reaches there.
    EXPECT_EQ(Leaf_At(145, 55), sticking_out);
    EXPECT_EQ(Leaf_At(170, 55, false), Ov_Object());
    // Inside the group but on none of its parts: the group itself when wanted.
    EXPECT_EQ(Leaf_At(120, 120, true), group);
    EXPECT_EQ(Leaf_At(120, 120, false), Ov_Object());
}

TEST_F(Hit_Test, GroupsCountAsHitsOnlyWhenWantedUnlessTheyPretendToBeLeaves)
{
    // This box lies exactly beneath the group, so a search that passes over the group has
    // something to find.
    Ov_Object under = Box_In(window, 50, 50, 100, 80);
    Ov_Object group = Group_In(window, 50, 50, 100, 80);
    Ov_Object inner = Box_In(group, 10, 10, 20, 20);
    EXPECT_TRUE(Ov_Is_Group_With_Parts(group));
    EXPECT_EQ(Part_At(65, 65, false, true), group);
    EXPECT_EQ(Part_At(65, 65, false, false), under);
    // Refusing groups as answers does not stop the search from going into them. At 120,120 the
    // group has no part, so the search goes on to the box beneath.
    EXPECT_EQ(Leaf_At(65, 65, true, false), inner);
    EXPECT_EQ(Leaf_At(120, 120, true, false), under);

    // From here on the group answers for its whole area: the inner box at 65,65 is no longer
    // found, and the group is returned even when groups are not wanted.
    group.Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE);
    EXPECT_FALSE(Ov_Is_Group_With_Parts(group));
    EXPECT_EQ(Leaf_At(65, 65), group);
    EXPECT_EQ(Part_At(65, 65, false, false), group);
}

TEST_F(Hit_Test, TheScreenFindsTheNewestWindowAndTheLeafInIt)
{
    window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100);
    Ov_Object box = Box_In(window, 10, 10, 20, 20);
    Ov_Object newer = Ov_Window.Create("newer");
    newer.Set(Ov_LEFT, 150).Set(Ov_TOP, 150);
    Ov_Screen.Add_Part(newer);
    EXPECT_EQ(Ov_Point_In_Part(Ov_Screen, 115, 115, Ov_Screen, false, true), window);
    // The point 160,160 lies in both windows, and the one added later wins.
    EXPECT_EQ(Ov_Point_In_Part(Ov_Screen, 160, 160, Ov_Screen, false, true), newer);
    // Windows count as groups here, so with groups refused neither is returned.
    EXPECT_EQ(Ov_Point_In_Part(Ov_Screen, 160, 160, Ov_Screen, false, false), Ov_Object());
    EXPECT_EQ(Ov_Point_In_Part(Ov_Screen, 1000, 700, Ov_Screen, true, true), Ov_Screen);
    EXPECT_EQ(Ov_Point_In_Leaf(Ov_Screen, 115, 115, Ov_Screen, true, true), box);
    EXPECT_EQ(Ov_Point_In_Leaf(Ov_Screen, 1000, 700, Ov_Screen, true, true), Ov_Screen);
    // The screen is refused like a group, even though it is asked for as the object itself.
    EXPECT_EQ(Ov_Point_In_Leaf(Ov_Screen, 1000, 700, Ov_Screen, true, false), Ov_Object());
}

TEST_F(Hit_Test, APointMustLieInsideEveryOwnerUpToTheReference)
{
    Ov_Object group = Group_In(window, 50, 50, 100, 80);
    Ov_Object sticking_out = Box_In(group, 90, 0, 40, 20);
    EXPECT_TRUE(Ov_Point_In_All_Owners(sticking_out, 145, 55, window));
    EXPECT_FALSE(Ov_Point_In_All_Owners(sticking_out, 170, 55, window));
    // Neither the object's own box nor the reference is tested, only the owners between them. With
    // the group as reference there are none, so a point outside both still passes.
    EXPECT_TRUE(Ov_Point_In_All_Owners(sticking_out, 170, 55, group));
    EXPECT_TRUE(Ov_Point_In_All_Owners(window, 5000, 5000, window));
    EXPECT_TRUE(Ov_Point_In_All_Owners(Ov_Screen, 5000, 5000, window));
    Ov_Object other = Ov_Window.Create();
    // The point passes with the real window, but this one is not among the owners, so the answer
    // is false.
    EXPECT_FALSE(Ov_Point_In_All_Owners(sticking_out, 145, 55, other));
    other.Destroy();
}

TEST_F(Hit_Test, APointInMethodThatRemovesItsPartDoesNotDisturbTheSearch)
{
    // Three equal boxes: the search from the top skips the invisible one, asks the middle one,
    // which removes itself from the list being walked, and must still reach the bottom one.
    Ov_Object bottom = Box_In(window, 10, 10, 40, 40);
    Ov_Object leaving = Box_In(window, 10, 10, 40, 40);
    Ov_Object top = Box_In(window, 10, 10, 40, 40);
    leaving.Set(Ov_POINT_IN_OBJ_METHOD, Ov_Point_In_Method(&leave_when_asked_wrapper, Leave_When_Asked));
    top.Set(Ov_VISIBLE, false);
    EXPECT_EQ(Part_At(20, 20), bottom);
    EXPECT_FALSE(leaving.Get_Owner().Is_Valid());
    Ov_Value_List parts = window.Get(Ov_GRAPHICAL_PARTS);
    // Only the middle box has gone; the invisible one is still a part.
    EXPECT_EQ(parts.Length(), 2);
}

// The search from the topmost part down, as every group makes it: what a map whose items
// are found by their place along its line must answer as well.
Ov_Object Topmost_Part_Hit(const Ov_Object& group, int x, int y)
{
    Ov_Value_List parts = group.Get(Ov_GRAPHICAL_PARTS);
    for (parts.End(); !parts.Past_First(); parts.Prev())
        if (Ov_Object part = Ov_Object_In(parts.Get()); Ov_Point_In_Obj(part, x, y, group).Is_Valid())
            return part;
    return Ov_Object();
}

TEST_F(Hit_Test, AnItemOfAMapLaidOutInALineIsTheOneTheSearchFromTheTopFinds)
{
    Ov_Object item = test_box.Create("Item");
    for (const Line_Setting& setting : line_settings) {
        SCOPED_TRACE(setting.name);
        Ov_Object map = Laid_Out_Map(window, 5, 5, item, setting);
        int width = map.Get(Ov_WIDTH), height = map.Get(Ov_HEIGHT);
        int found = 0;
        // The scan starts two pixels outside the map and ends beyond its far edges, taking every
        // row and every second column, so misses around the map are compared as well as hits.
        for (int y = -2; y < height + 2; ++y)
            for (int x = -2; x < width + 2; x += 2) {
                Ov_Object expected = Topmost_Part_Hit(map, x, y);
                found += expected.Is_Valid();
                ASSERT_EQ(Ov_Point_In_Part(map, x, y, map, false, true), expected) << "at " << x << ", " << y;
                bool in_map = x >= 0 && x < width && y >= 0 && y < height;
                // When the map itself is wanted it answers for gaps between items, but not for
                // points outside its half-open box.
                ASSERT_EQ(Ov_Point_In_Part(map, x, y, map, true, true),
                          expected.Is_Valid() ? expected : in_map ? map : Ov_Object());
            }
        // Without this, a map on which both searches found nothing would pass.
        EXPECT_GT(found, 0);
        map.Destroy();
    }
}

}  // namespace
