/*
 * Exercises a clip rectangle that can be pushed, popped, united and intersected, and the GDI
 * region made from it. A push saves the current rectangle before narrowing it, and a pop brings
 * the last saved one back, so the tests follow both the visible rectangle and the number of saved
 * ones. Results are mostly read as left, top, width and height in one comparable value. The final
 * tests cover the lifetime of the GDI handle and sizes whose far edge would overflow an int.
 */
#include <windows.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "platform_windows/Ov_TW_Region.h"

namespace {

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this function by its name and argument type, so it has to stay in the namespace
// of Box. Without it a failed comparison would show raw bytes.
void PrintTo(const Box& box, std::ostream* stream)
{
    *stream << "(" << box.left << ", " << box.top << ", " << box.width << " x " << box.height << ")";
}

Box Box_Of(const Ov_Region& region)
{
    Box box{};
    region.Get_Rect(box.left, box.top, box.width, box.height);
    return box;
}

// An empty clip reads as four zeros even when the rectangles that led to it lay elsewhere, so one
// constant serves for all comparisons.
const Box empty{0, 0, 0, 0};

TEST(Region, FirstPushOnAnEmptyRegionClipsToTheRectangleAndLaterPushesIntersect)
{
    Ov_TW_Region region;
    EXPECT_EQ(Box_Of(region), empty);
    region.Push(10, 20, 100, 50);
    EXPECT_EQ(Box_Of(region), (Box{10, 20, 100, 50}));
    region.Push(50, 0, 100, 40);
    // Columns 10 to 110 and 50 to 150 share 50 to 110, rows 20 to 70 and 0 to 40 share 20 to 40:
    // 60 wide and 20 high.
    EXPECT_EQ(Box_Of(region), (Box{50, 20, 60, 20}));
    // The first push saved the empty start as well, hence two. The second pop below brings that
    // empty rectangle back.
    EXPECT_EQ(region.Saved_Count(), 2);

    region.Pop();
    EXPECT_EQ(Box_Of(region), (Box{10, 20, 100, 50}));
    region.Pop();
    EXPECT_EQ(Box_Of(region), empty);
    region.Pop();  // nothing saved: nothing happens
    EXPECT_EQ(Box_Of(region), empty);
    EXPECT_EQ(region.Saved_Count(), 0);
}

TEST(Region, PushOnASetRegionIntersectsAndPopRestoresIt)
{
    Ov_TW_Region region(0, 0, 40, 40);
    region.Push(30, 30, 40, 40);
    EXPECT_EQ(Box_Of(region), (Box{30, 30, 10, 10}));
    region.Pop();
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 40, 40}));
}

TEST(Region, PushThatMissesLeavesAnEmptyClipThatHoldsNoPointAndStaysEmpty)
{
    Ov_TW_Region region;
    region.Push(0, 0, 10, 10);
    region.Push(20, 20, 10, 10);
    EXPECT_EQ(Box_Of(region), empty);
    // The scan covers both pushed rectangles, the gap between them and a margin of one pixel.
    for (int x = -1; x <= 31; ++x)
        for (int y = -1; y <= 31; ++y)
            ASSERT_FALSE(region.In(x, y)) << x << ", " << y;
    // A third push sees an empty clip with two saved rectangles: it stays empty.
    region.Push(0, 0, 50, 50);
    EXPECT_EQ(Box_Of(region), empty);
    // Three rectangles are saved here: the empty start, the first 10 x 10 one and the empty clip.
    // Two pops undo the third and second push and leave the first.
    region.Pop();
    region.Pop();
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 10, 10}));
}

TEST(Region, InTellsOverlapAndWhetherTheRectangleLiesTotallyInside)
{
    Ov_TW_Region region(10, 10, 20, 20);
    struct Case {
        Box box;
        bool overlaps;
        bool totally_inside;
    };
    const Case cases[] = {
        {{12, 12, 5, 5}, true, true},     // inside
        {{10, 10, 20, 20}, true, true},   // the clip itself
        {{25, 25, 10, 10}, true, false},  // crosses the corner
        {{0, 0, 100, 100}, true, false},  // holds the clip
        {{30, 10, 5, 5}, false, false},   // touches the right edge from outside
        {{50, 50, 5, 5}, false, false},   // far away
        {{15, 15, 0, 5}, false, false},   // empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.box));
        // Starts as the opposite of the expected answer, so a call that returns without writing it
        // fails, also for rectangles that do not overlap.
        bool totally_inside = !c.totally_inside;
        EXPECT_EQ(region.In(c.box.left, c.box.top, c.box.width, c.box.height, totally_inside), c.overlaps);
        EXPECT_EQ(totally_inside, c.totally_inside);

        // The overload that takes a region must give the same two answers as the one that takes
        // four numbers.
        Ov_TW_Region other(c.box.left, c.box.top, c.box.width, c.box.height);
        totally_inside = !c.totally_inside;
        EXPECT_EQ(region.In(other, totally_inside), c.overlaps);
        EXPECT_EQ(totally_inside, c.totally_inside);
    }
}

TEST(Region, PointsAreInsideOnTheNearEdgesAndOutsideOnTheFarOnes)
{
    // Left plus width is the first column outside: the clip holds x from 10 to 14 and y from 20 to
    // 24.
    Ov_TW_Region region(10, 20, 5, 5);
    EXPECT_TRUE(region.In(10, 20));
    EXPECT_TRUE(region.In(14, 24));
    EXPECT_FALSE(region.In(15, 24));
    EXPECT_FALSE(region.In(14, 25));
    EXPECT_FALSE(region.In(9, 20));
}

TEST(Region, CopyTakesTheRectangleWithoutTheSavedOnes)
{
    Ov_TW_Region region(0, 0, 50, 50);
    region.Push(10, 10, 50, 50);
    Ov_TW_Region copy(region);
    EXPECT_EQ(Box_Of(copy), (Box{10, 10, 40, 40}));
    // With nothing saved in the copy, the pop below has nothing to restore. A copied stack would
    // bring back the 50 x 50 rectangle instead.
    EXPECT_EQ(copy.Saved_Count(), 0);
    copy.Pop();
    EXPECT_EQ(Box_Of(copy), (Box{10, 10, 40, 40}));

    // The reference to the base type selects the constructor that takes any Ov_Region, since a
    // copy constructor cannot bind to it.
    const Ov_Region& as_region = region;
    Ov_TW_Region from_interface(as_region);
    EXPECT_EQ(from_interface.Saved_Count(), 0);
    EXPECT_EQ(Box_Of(from_interface), (Box{10, 10, 40, 40}));
}

TEST(Region, PushOfARegionUsesItsRectangle)
{
    Ov_TW_Region region;
    // The pushed region is a temporary that ends with this statement, so the clip may not depend
    // on it afterwards.
    region.Push(Ov_TW_Region(5, 5, 10, 10));
    EXPECT_EQ(Box_Of(region), (Box{5, 5, 10, 10}));
    region.Push(Ov_TW_Region(0, 0, 8, 8));
    EXPECT_EQ(Box_Of(region), (Box{5, 5, 3, 3}));
}

TEST(Region, UnionAndIntersectCombineRectanglesAndRegions)
{
    Ov_TW_Region region(0, 0, 10, 10);
    region.Union(20, 5, 10, 10);
    // A union is the smallest rectangle around both: right edge 30, bottom edge 15. It also takes
    // in corners that belonged to neither.
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 30, 15}));
    region.Union(100, 100, 0, 0);  // an empty rectangle adds nothing
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 30, 15}));
    region.Intersect(Ov_TW_Region(5, 5, 100, 100));
    EXPECT_EQ(Box_Of(region), (Box{5, 5, 25, 10}));
    region.Union(Ov_TW_Region(0, 0, 1, 1));
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 30, 15}));
    region.Intersect(40, 40, 5, 5);
    EXPECT_EQ(Box_Of(region), empty);

    Ov_TW_Region blank;
    blank.Union(3, 4, 5, 6);
    // An empty region adds no point of its own. Counting its corner at 0, 0 would give 0, 0, 8 x
    // 10.
    EXPECT_EQ(Box_Of(blank), (Box{3, 4, 5, 6}));
}

TEST(Region, ClearEmptiesTheRectangleAndKeepsTheSavedOnesClearStackDropsThem)
{
    Ov_TW_Region region(0, 0, 10, 10);
    region.Push(2, 2, 10, 10);
    region.Clear();
    EXPECT_EQ(Box_Of(region), empty);
    EXPECT_EQ(region.Saved_Count(), 1);
    region.Pop();
    EXPECT_EQ(Box_Of(region), (Box{0, 0, 10, 10}));

    region.Push(2, 2, 10, 10);
    region.Clear_Stack();
    // Clear_Stack empties the current rectangle too, not just the saved ones.
    EXPECT_EQ(Box_Of(region), empty);
    EXPECT_EQ(region.Saved_Count(), 0);
}

TEST(Region, GdiRegionIsMadeAgainAfterEveryChange)
{
    Ov_TW_Region region(0, 0, 10, 10);
    // The changes run in this order on one region, each starting from what the last one left. Set
    // gives 5, 5, 20 x 20, Push cuts it to 10, 10, 15 x 15, the pushed region to 12, 12, 5 x 5,
    // and Pop returns to 15 x 15.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"Set", [&] { region.Set(5, 5, 20, 20); }},
        {"Push", [&] { region.Push(10, 10, 30, 30); }},
        {"Push region", [&] { region.Push(Ov_TW_Region(12, 12, 5, 5)); }},
        {"Pop", [&] { region.Pop(); }},
        {"Union", [&] { region.Union(0, 0, 2, 2); }},
        {"Union region", [&] { region.Union(Ov_TW_Region(40, 0, 2, 2)); }},
        {"Intersect", [&] { region.Intersect(1, 1, 100, 100); }},
        {"Intersect region", [&] { region.Intersect(Ov_TW_Region(0, 0, 30, 30)); }},
        {"Clear", [&] { region.Clear(); }},
        {"Clear_Stack", [&] { region.Clear_Stack(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Asking for the handle first makes sure that a GDI region exists which the change could
        // leave out of date.
        HRGN before = region.Get_GDI_Region();
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(region.Get_GDI_Region(), before) << "kept until the next change";
        change();
        RECT box{};
        GetRgnBox(region.Get_GDI_Region(), &box);
        // GetRgnBox reports an empty region as four zeros and EqualRect compares all coordinates,
        // so an empty rectangle is set to zeros before the two are compared.
        RECT expected = region.Rect();
        if (IsRectEmpty(&expected))
            SetRectEmpty(&expected);
        EXPECT_TRUE(EqualRect(&box, &expected))
            << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
}

TEST(Region, LastRegionObjectIsDeletedWithTheRegion)
{
    Ov_Region* region = new Ov_TW_Region(0, 0, 5, 5);
    HRGN gdi_region = static_cast<Ov_TW_Region*>(region)->Get_GDI_Region();
    ASSERT_EQ(GetObjectType(gdi_region), DWORD(OBJ_REGION));
    region->Destroy();
    // GetObjectType gives 0 for a value that names no GDI object. Windows may hand out old handle
    // values again, so no GDI object should be made between Destroy and this check.
    EXPECT_EQ(GetObjectType(gdi_region), 0u);
}

TEST(Region, HugeSizesClipAtTheEndOfTheCoordinateSpace)
{
    Ov_TW_Region region(-10, -10, INT_MAX, INT_MAX);
    // Here -10 + INT_MAX still fits in an int, so the edge is exact.
    EXPECT_EQ(region.Rect().right, INT_MAX - 10);
    Ov_TW_Region far(100, 100, INT_MAX, INT_MAX);
    // 100 + INT_MAX does not fit, so the edge stops at INT_MAX. The width then reads back as
    // INT_MAX - 100, smaller than the one given.
    EXPECT_EQ(far.Rect().right, INT_MAX);
    EXPECT_TRUE(far.In(INT_MAX - 1, INT_MAX - 1));
    Box box = Box_Of(far);
    EXPECT_EQ(box.width, INT_MAX - 100);
}

}  // namespace
