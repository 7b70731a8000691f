/*
 * Checks two shared-handle containers of coordinates: a list of float points with a current item,
 * and an indexed array of integer points. The list keeps fractions and rounds only when integers
 * are asked for, while the array rounds as it is filled from a list. They also differ in sharing:
 * list edits normally separate the edited handle from its sharers, whereas array edits show
 * through every handle on the same data. Misuse cases are kept in tables of callables, each paired
 * with the fatal text it must produce.
 */
#include <functional>
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "objects/Ov_Point_Array.h"
#include "objects/Ov_Point_List.h"

namespace {

using ov_test::Printed;

// Eight numbers make four corners. Each call builds separate data with no current item, and tests
// below rely on both: two squares compare unequal, and Get or Set on a new one is fatal.
Ov_Point_List Square()
{
    const int corners[] = {0, 0, 10, 0, 10, 10, 0, 10};
    return Ov_Point_List(corners, 8);
}

TEST(PointList, IntegerReadingRoundsHalvesUpwards)
{
    Ov_Point_List list;
    // Halves go up, not away from zero: 2.5 becomes 3 but -2.5 becomes -2. Likewise -0.6 becomes
    // -1 and 1.49 becomes 1.
    list.Add(2.5f, -2.5f).Add(-0.6f, 1.49f);
    list.Start();
    int x = 0, y = 0;
    list.Get(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, -2);
    float fx = 0, fy = 0;
    // The float reading returns the stored values, so the integer reading before it did not alter
    // the point.
    list.Get(fx, fy);
    EXPECT_EQ(fx, 2.5f);
    EXPECT_EQ(fy, -2.5f);
    list.Next();
    list.Get(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 1);
    // A coordinate too large for an int is held at the largest int instead of overflowing.
    EXPECT_EQ(Ov_Round_Coordinate(1e20f), 2147483647);
}

TEST(PointList, NumbersBecomePointsPairByPairAndPrintAsAList)
{
    const int numbers[] = {1, 2, 3, 4, 5};
    // Five numbers give two points; the unpaired 5 is dropped.
    Ov_Point_List list(numbers, 5);
    EXPECT_EQ(list.Length(), 2);
    EXPECT_EQ(Printed(list), "LIST(2) [(1,2) (3,4)]");
    const float halves[] = {0.5f, 1.5f};
    EXPECT_EQ(Printed(Ov_Point_List(halves, 2)), "LIST(1) [(0.5,1.5)]");
    EXPECT_EQ(Printed(Ov_Point_List()), "EMPTY LIST");
    EXPECT_TRUE(Ov_Point_List().Empty());
}

TEST(PointList, ListsAreEqualOnlyToThemselvesAndTheirCopies)
{
    Ov_Point_List first = Square();
    Ov_Point_List copy = first;
    EXPECT_TRUE(first == copy);
    // Equality means sharing the same data, not having the same points. Comparing the data objects
    // directly gives the same answer for two separate squares.
    EXPECT_FALSE(first == Square());
    EXPECT_TRUE(Ov_Point_List() == Ov_Point_List());
    EXPECT_FALSE(*first.Get_Data() == *Square().Get_Data());
}

TEST(PointList, BoundingBoxUsesRoundedCoordinatesAndLeavesOutputsAloneWhenEmpty)
{
    Ov_Point_List list;
    // The box is built from rounded values: 0.4 gives a minimum x of 0, and 9.6 gives a maximum x
    // of 10.
    list.Add(0.4f, 10).Add(9.6f, -3);
    int min_x = 99, min_y = 99, max_x = 99, max_y = 99;
    list.Bounding_Box(min_x, min_y, max_x, max_y);
    EXPECT_EQ(min_x, 0);
    EXPECT_EQ(min_y, -3);
    EXPECT_EQ(max_x, 10);
    EXPECT_EQ(max_y, 10);

    int untouched[4] = {7, 7, 7, 7};
    Ov_Point_List().Bounding_Box(untouched[0], untouched[1], untouched[2], untouched[3]);
    // The cast selects the int constructor, and the zero count gives a list without points. Like
    // the empty handle, it has no box, so the caller's values stay.
    Ov_Point_List(static_cast<const int*>(nullptr), 0).Bounding_Box(untouched[0], untouched[1], untouched[2], untouched[3]);
    EXPECT_THAT(untouched, ::testing::Each(7));
}

TEST(PointList, EditsCopySharedPointsAndKeepTheCurrentIndex)
{
    Ov_Point_List first = Square();
    first.Start();
    first.Next();
    Ov_Point_List second = first;
    first.Set(11, 1);
    // Insert places the new point after the current one and leaves the current index at 1, on
    // (11,1).
    first.Insert(5, -5);
    EXPECT_EQ(Printed(first), "LIST(5) [(0,0) (11,1) (5,-5) (10,10) (0,10)]");
    EXPECT_EQ(Printed(second), "LIST(4) [(0,0) (10,0) (10,10) (0,10)]");

    // Delete steps back to the previous point: the first call removes (11,1) and makes (0,0)
    // current, the second removes (0,0) and leaves the position before the first item.
    first.Delete();
    first.Delete();
    EXPECT_TRUE(first.Past_First());
    EXPECT_EQ(Printed(first), "LIST(3) [(5,-5) (10,10) (0,10)]");

    Ov_Point_List sharer = second;
    // Passing false edits the shared points in place, so sharer moves too. The Append that follows
    // separates the handles again: second grows to 8 points while sharer keeps 4.
    second.Translate(1, 2, false);
    EXPECT_EQ(Printed(sharer), "LIST(4) [(1,2) (11,2) (11,12) (1,12)]");
    second.Append(Square());
    EXPECT_EQ(second.Length(), 8);
    EXPECT_EQ(sharer.Length(), 4);
}

TEST(PointList, ScaleIsAboutTheGivenOrigin)
{
    Ov_Point_List list = Square();
    Ov_Point_List original = list;
    // Each coordinate's distance from the origin is scaled: x = 0 becomes 10 + (0 - 10) * 2 = -10,
    // and y = 0 becomes 10 + (0 - 10) * 0.5 = 5. The corner at (10,10) stays put.
    list.Scale(2.0f, 0.5f, 10, 10);
    EXPECT_EQ(Printed(list), "LIST(4) [(-10,5) (10,5) (10,10) (-10,10)]");
    EXPECT_EQ(Printed(original), "LIST(4) [(0,0) (10,0) (10,10) (0,10)]");
    Ov_Point_List none;
    // Scaling or translating an empty handle does nothing and does not create data for it.
    none.Scale(2, 2, 0, 0);
    none.Translate(1, 1);
    EXPECT_FALSE(none.Is_Valid());
}

TEST(PointList, MisuseStopsTheProgramWithItsMessage)
{
    struct Case {
        const char* what;
        // Storing the misuse as a callable delays it until EXPECT_OV_FATAL runs it; called while
        // the table was being built, it would end the test program.
        std::function<void()> misuse;
        std::string text;
    };
    const Case cases[] = {
        {"Get float", [] { float x, y; Square().Get(x, y); },
         ov_test::Fatal_Text("** Ov_Point_List::Get: no item is current\n")},
        {"Get int", [] { int x, y; Square().Get(x, y); },
         ov_test::Fatal_Text("** Ov_Point_List::Get: no item is current\n")},
        {"Set", [] { Square().Set(1, 1); }, ov_test::Fatal_Text("Set called while no item is current\n")},
        {"Delete", [] { Ov_Point_List().Delete(); },
         ov_test::Fatal_Text("** Ov_Point_List::Delete: no item is current\n")},
        {"value of another type", [] { Ov_Point_List list(Ov_Value(3)); },
         ov_test::Fatal_Text("** Tried to set a Ov_Point_List with a non Ov_Point_List wrapper.")},
        {"Narrow", [] { Ov_Point_List::Narrow(Ov_Point_Array(1).To_Wrapper()); },
         ov_test::Fatal_Text("** Tried to set a Ov_Point_List with a non Ov_Point_List wrapper.")},
    };
    for (const Case& c : cases)
        EXPECT_OV_FATAL(c.misuse(), c.text) << c.what;
}

TEST(PointArray, MadeFromAListRoundsEachPointAndMovesItByTheOffset)
{
    Ov_Point_List list;
    list.Add(2.5f, -2.5f).Add(1, 1);
    // With the offset, (2.5,-2.5) rounds to (3,-2) and lands at (13,18).
    Ov_Point_Array array(list, 10, 20);
    ASSERT_EQ(array.Length(), 2);
    int x = 0, y = 0;
    array.Get(0, x, y);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 18);
    array.Get(1, x, y);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 21);
    EXPECT_EQ(Ov_Point_Array(Ov_Point_List()).Length(), 0);
}

TEST(PointArray, SetAndTranslateChangeTheSharedPoints)
{
    const int numbers[] = {1, 2, 3, 4, 5};
    Ov_Point_Array array(numbers, 5);
    Ov_Point_Array sharer = array;
    // No copy is made before the edit, unlike in the list. Point 1 becomes (30,40) and then
    // (31,39), and sharer reads the same result.
    array.Set(1, 30, 40);
    array.Translate(1, -1);
    EXPECT_EQ(sharer.Points()[0].x, 2);
    EXPECT_EQ(sharer.Points()[0].y, 1);
    EXPECT_EQ(sharer.Points()[1].x, 31);
    EXPECT_EQ(sharer.Points()[1].y, 39);

    // An array made from a length alone starts with zeroed points.
    Ov_Point_Array blank(3);
    EXPECT_EQ(blank.Length(), 3);
    EXPECT_EQ(blank.Points()[2].x, 0);
    EXPECT_EQ(Printed(Ov_Point_Array()), "(Ov_Point_Array)NULL");
}

TEST(PointArray, AssignReplacesTheSharedPointsByAListsAndMakesDataForAnEmptyHandle)
{
    const int numbers[] = {1, 2, 3, 4, 5, 6};
    Ov_Point_Array array(numbers, 6);
    Ov_Point_Array sharer = array;
    Ov_Point_List list;
    list.Add(2.5f, -2.5f);
    // The shared data itself is refilled, so sharer drops from three points to one as well.
    array.Assign(list, 10, 20);
    ASSERT_EQ(sharer.Length(), 1);
    EXPECT_EQ(sharer.Points()[0].x, 13);
    EXPECT_EQ(sharer.Points()[0].y, 18);

    Ov_Point_Array empty;
    // This handle has no data to refill, so Assign creates some; without offsets 2.5 simply rounds
    // to 3.
    empty.Assign(list);
    ASSERT_EQ(empty.Length(), 1);
    EXPECT_EQ(empty.Points()[0].x, 3);
}

TEST(PointArray, IndexOutsideThePointsStopsTheProgram)
{
    struct Case {
        const char* what;
        std::function<void()> misuse;
        std::string text;
    };
    // Valid indexes run from 0 to len - 1, so index 2 of 2 points already fails. An empty handle
    // counts as length 0, which makes even index 0 too large.
    const Case cases[] = {
        {"Get past the end", [] { int x, y; Ov_Point_Array(2).Get(2, x, y); },
         ov_test::Fatal_Text_After("** Orvane_Error: Point array is too short, len = 2 but requested 2\n")},
        {"Set negative", [] { Ov_Point_Array(2).Set(-1, 0, 0); },
         ov_test::Fatal_Text_After("** Orvane_Error: Point array index is negative, len = 2 but requested -1\n")},
        {"Get on an empty handle", [] { int x, y; Ov_Point_Array().Get(0, x, y); },
         ov_test::Fatal_Text_After("** Orvane_Error: Point array is too short, len = 0 but requested 0\n")},
        {"value of another type", [] { Ov_Point_Array array(Ov_Value(3)); },
         ov_test::Fatal_Text_After("** Tried to set a Ov_Point_Array with a non Ov_Point_Array wrapper: 3\n")},
    };
    for (const Case& c : cases)
        EXPECT_OV_FATAL(c.misuse(), c.text) << c.what;
}

}  // namespace
