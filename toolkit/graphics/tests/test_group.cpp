// Groups on the recording surface: drawing parts in the group's box and coordinates,
// passing changed areas up clipped to the group, instances and copies with their own parts,
// flip books, fade groups and resize-parts groups.

#include <algorithm>

#include "Group_Test.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Text.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The objects of a value list, in order.
std::vector<Ov_Object> Objects_In(const Ov_Value& value)
{
    std::vector<Ov_Object> objects;
    // The list walks with its own cursor (Start, Next, Past_Last), so the walk runs on a local
    // list made from the value.
    Ov_Value_List list = value;
    for (list.Start(); !list.Past_Last(); list.Next())
        objects.push_back(Ov_Object_In(list.Get()));
    return objects;
}

// Fixture for drawing tests: one 300 x 200 window on the screen, already shown once. Tests add
// groups to it, call Update and compare the lines the surfaces logged.
class Group_Drawing_Test : public Group_Test {
protected:
    Group_Drawing_Test()
    {
        window = Ov_Window.Create("win");
        window.Set(Ov_TITLE, "win");
        // Drawn straight into the window, so the log shows the group's clips.
        window.Set(Ov_DOUBLE_BUFFER, 0).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        Ov_Screen.Add_Part(window);
        Update();
        // Drops what showing the window logged, so the exact lists below hold only what a test
        // itself causes.
        surface_log.clear();
    }

    Ov_Object window;
};

TEST_F(Group_Drawing_Test, PartsAreDrawnInTheGroupsCoordinatesInsideItsBox)
{
    Ov_Object group = Group_In(window, 30, 20, 100, 50);
    // Lands at x 30 - 5 = 25 and y 20 + 10 = 30 in the window. The rectangle is logged at its full
    // width of 20, because the pushed clip does the cutting and not the part.
    Box_In(group, -5, 10, 20, 20);
    Box_In(group, 40, 5, 10, 10);
    Update();
    // The part sticking out left of the group is cut at its edge.
    EXPECT_THAT(surface_log, ElementsAre("win Clip 30,20,100,50", "win Clear 30,20,100,50",
                                         "win Push_Clip 30,20,100,50", "win Rect 25,30,20,20",
                                         "win Rect 70,25,10,10", "win Pop_Clip", "win Flush"));
}

TEST_F(Group_Drawing_Test, PartsOutsideTheRedrawnAreaAreSkipped)
{
    Ov_Object group = Group_In(window, 30, 20, 100, 50);
    Ov_Object left = Box_In(group, 0, 0, 10, 10);
    Box_In(group, 80, 0, 10, 10);
    Update();
    surface_log.clear();
    // The changed area spans only this part's columns, 30 to 40 in the window. The other part
    // starts at 30 + 80 = 110, so it must not appear in the log.
    left.Set(Ov_TOP, 2);
    Update();
    EXPECT_THAT(Lines_Starting("win Rect"), ElementsAre("win Rect 30,22,10,10"));
}

TEST_F(Group_Drawing_Test, AMapLaidOutInALineRedrawsThePartsMeetingTheAreaInOrder)
{
    // Areas of the window: across a few parts, inside one, a thin line, all.
    const int areas[][4] = {{0, 40, 300, 25}, {22, 31, 3, 2}, {0, 57, 300, 1}, {60, 0, 10, 200}, {0, 0, 300, 200}};
    Ov_Object item = test_box.Create("Item");
    for (const Line_Setting& setting : line_settings) {
        SCOPED_TRACE(setting.name);
        Ov_Object map = Laid_Out_Map(window, 20, 10, item, setting);
        std::vector<Ov_Object> parts = Objects_In(map.Get(Ov_GRAPHICAL_PARTS));
        for (const auto& area : areas) {
            SCOPED_TRACE(testing::Message() << "area at " << area[1]);
            // The visible parts whose box meets the area, in the list's order.
            std::vector<std::string> expected;
            for (const Ov_Object& part : parts) {
                // Part positions are relative to the map, which lies at (20, 10), while the areas
                // are in window coordinates.
                int l = 20 + int(part.Get(Ov_LEFT)), t = 10 + int(part.Get(Ov_TOP));
                int w = part.Get(Ov_WIDTH), h = part.Get(Ov_HEIGHT);
                // Both comparisons are strict, so a box that only touches the area's edge does not
                // meet it. For the one-row area at 57, a part ending at t + h = 57 is left out and
                // one starting at 57 is in.
                if (part.Get(Ov_VISIBLE).Is_Valid() && l < area[0] + area[2] && area[0] < l + w &&
                    t < area[1] + area[3] && area[1] < t + h)
                    expected.push_back("win Rect " + std::to_string(l) + "," + std::to_string(t) + "," +
                                       std::to_string(w) + "," + std::to_string(h));
            }
            surface_log.clear();
            // Reports the area directly, with no part changed, so what is redrawn depends on the
            // area alone.
            window_invalid(window, Ov_Object(), area[0], area[1], area[2], area[3]);
            Update();
            EXPECT_EQ(Lines_Starting("win Rect"), expected);
        }
        // The next setting lays its map out in the same place, so this one has to go first or its
        // parts would be drawn too and add lines to the log.
        map.Destroy();
        Update();
    }
}

TEST_F(Group_Drawing_Test, EmptyGroupDrawsNothingEvenWithParts)
{
    Ov_Object group = Group_In(window, 30, 20, 0, 50);
    Box_In(group, 0, 0, 10, 10);
    Update();
    surface_log.clear();
    // Called directly instead of through a window update, so the group's own drawing, and the mask
    // method below, must each turn away a box of no width.
    Ov_Draw_Object(group, Surface_Of(window), 0, 0);
    Ov_Draw_Method mask = group.Get(Ov_MASK_METHOD);
    mask(group, Surface_Of(window), 0, 0);
    EXPECT_THAT(surface_log, IsEmpty());
}

TEST_F(Group_Drawing_Test, PartStickingOutReportsOnlyWhatIsInsideTheGroup)
{
    Ov_Object group = Group_In(window, 30, 20, 100, 50);
    Ov_Object part = Box_In(group, -5, 10, 20, 20);
    // Starts at 120 in a group 100 wide, so it lies wholly outside. Moving it to 130 later changes
    // nothing visible and must not cause even a clear.
    Ov_Object outside = Box_In(group, 120, 10, 20, 20);
    Update();
    surface_log.clear();
    part.Set(Ov_TOP, 11);
    Update();
    // From x 30 with width 15; rows 30..51 of the old and new areas.
    EXPECT_THAT(Lines_Starting("win Clip"), ElementsAre("win Clip 30,30,15,21"));
    surface_log.clear();
    outside.Set(Ov_LEFT, 130);
    Update();
    EXPECT_THAT(surface_log, IsEmpty());
}

// A rectangle outside the owner comes back with a negative size instead of one clamped to zero.
// With l = 120 and w = 10, the left edge is 30 + 120 = 150 and the right edge is cut to 30 + 100 =
// 130, giving a width of -20. A size that is not above zero therefore means nothing is left.
TEST(Clip_Rect_To_Owner, CutsTheRectangleToTheOwnersBox)
{
    struct Case {
        int l, t, w, h;
        int x, y, out_w, out_h;
    };
    // An owner box at (30, 20), 100 x 50.
    for (Case c : {Case{-5, 10, 20, 20, 30, 30, 15, 20}, Case{90, 40, 20, 20, 120, 60, 10, 10},
                   Case{120, 0, 10, 10, 150, 20, -20, 10}, Case{-30, -30, 10, 10, 30, 20, -20, -20}}) {
        int x, y, w, h;
        Ov_Clip_Rect_To_Owner(c.l, c.t, c.w, c.h, 30, 20, 100, 50, x, y, w, h);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.out_w, c.out_h}));
    }
}

TEST_F(Group_Drawing_Test, NestedGroupsReportThroughEachOther)
{
    Ov_Object outer = Group_In(window, 10, 10, 200, 100);
    Ov_Object inner = Group_In(outer, 20, 20, 50, 50);
    Ov_Object part = Box_In(inner, 5, 5, 10, 10);
    Update();
    surface_log.clear();
    // In the window the part moves from x 10 + 20 + 5 = 35 to 36. The old and new boxes together
    // span 35 to 46, hence the clip 11 wide, while the part itself is drawn 10 wide at 36.
    part.Set(Ov_LEFT, 6);
    Update();
    EXPECT_THAT(Lines_Starting("win Clip"), ElementsAre("win Clip 35,35,11,10"));
    EXPECT_THAT(Lines_Starting("win Rect"), ElementsAre("win Rect 36,35,10,10"));
}

// Kept outside the test because the formula's lambda captures nothing. A test must set it to 0
// before the stretch it wants to count.
int part_measures = 0;

// The far right edge of the group's parts, counting its evaluations.
Ov_Formula counted_width_of_parts([](Ov_Object& self) {
    ++part_measures;
    // Starting from 0 makes a group without parts 0 wide.
    int extent = 0;
    for (const Ov_Object& part : Objects_In(self.Get(Ov_GRAPHICAL_PARTS)))
        extent = std::max(extent, int(part.Get(Ov_LEFT)) + int(part.Get(Ov_WIDTH)));
    return extent;
}, "counted_width_of_parts");

TEST_F(Group_Drawing_Test, PartsDestroyedWhileDemonsWaitAreRedrawnWithoutMeasuringTheGroupForEach)
{
    Ov_Object group = Group_In(window, 30, 20, 0, 50);
    // The formula replaces the width of 0 given above, so from here on the group's width depends
    // on its parts and goes out of date when one leaves.
    group.Set(Ov_WIDTH, counted_width_of_parts);
    Box_In(group, 0, 5, 10, 10);
    std::vector<Ov_Object> doomed;
    // Part i covers 10 * i to 10 * i + 10, so the last ends at 210, the width checked below. The
    // part at 0 is not in the list and survives.
    for (int i = 1; i <= 20; ++i)
        doomed.push_back(Box_In(group, 10 * i, 5, 10, 10));
    Update();
    ASSERT_EQ(int(group.Get(Ov_WIDTH)), 210);
    surface_log.clear();
    part_measures = 0;
    {
        // As when a map drops its parts while its formula runs: each part reports its area
        // as it goes, while the group's size waits to be recomputed.
        Ov_Prevent_Invoke_Guard demons_wait(Ov_Graphics_Demon_Queue());
        for (Ov_Object& part : doomed)
            part.Destroy();
    }
    // Runs after the guard's scope has closed, because the waiting demons could not be invoked
    // inside it.
    Update();
    // Measuring the group for each report would count about twenty evaluations, one for each
    // destroyed part.
    EXPECT_LE(part_measures, 2);
    // Where the parts were, within the group's old box, is redrawn; the part left is drawn.
    EXPECT_THAT(Lines_Starting("win Clip"), ElementsAre("win Clip 30,20,210,50"));
    EXPECT_THAT(Lines_Starting("win Rect"), ElementsAre("win Rect 30,25,10,10"));
    // Only the part from 0 to 10 is left to measure.
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), 10);
}

TEST_F(Group_Drawing_Test, HitTestsFindThePartsOfGroupsUnlessTheyPretendToBeLeaves)
{
    Ov_Object group = Group_In(window, 30, 20, 100, 50);
    Ov_Object part = Box_In(group, 10, 10, 20, 20);
    // The part covers 40 to 60 by 30 to 50 in the window, so (45, 35) is on it. The point (35, 25)
    // tried below is inside the group's box but on no part, and a group does not count as a leaf
    // by itself.
    EXPECT_EQ(Ov_Point_In_Leaf(window, 45, 35, window, false, false), part);
    EXPECT_EQ(Ov_Point_In_Part(group, 45, 35, window, true, true), part);
    EXPECT_FALSE(Ov_Point_In_Leaf(window, 35, 25, window, false, false).Is_Valid());
    group.Add(Ov_PRETEND_TO_BE_LEAF, true);
    // The same point that found the part before now stops at the group.
    EXPECT_EQ(Ov_Point_In_Leaf(window, 45, 35, window, false, true), group);
}

// [SECTION] Instances and copies

TEST_F(Group_Test, InstanceAndCopyOfAGroupListTheirOwnPartsInOrder)
{
    Ov_Object group = Ov_Group.Create("Pair");
    Ov_Object bottom = Box_In(group, 0, 0);
    Ov_Object top = Box_In(group, 5, 5);
    for (Ov_Object made : {group.Create(), group.Copy()}) {
        std::vector<Ov_Object> parts = Objects_In(made.Get(Ov_GRAPHICAL_PARTS));
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_TRUE(parts[0].Is_Part_Of(made) && !(parts[0] == bottom));
        // An instance's part has the original part as its prototype, while a copy's part names it
        // in SOURCE_OF_COPY. Either one is accepted, as the loop checks both kinds.
        EXPECT_TRUE(parts[0].Is_Instance_Of(bottom) || Ov_Object_In(parts[0].Get(SOURCE_OF_COPY)) == bottom);
        EXPECT_TRUE(parts[1].Is_Instance_Of(top) || Ov_Object_In(parts[1].Get(SOURCE_OF_COPY)) == top);
        EXPECT_EQ(int(parts[0].Get(Ov_RANK)), 0);
        EXPECT_EQ(int(parts[1].Get(Ov_RANK)), 1);
    }
    // Making the instance and the copy must leave the original's own list as it was.
    EXPECT_THAT(Objects_In(group.Get(Ov_GRAPHICAL_PARTS)), ElementsAre(bottom, top));
}

// [SECTION] Flip books

class Flip_Book_Test : public Group_Test {
protected:
    Flip_Book_Test()
    {
        book = Ov_Flip_Book_Group.Create("Book");
        book.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
        // With VALUE at the page count, each page goes after the last.
        for (int i = 0; i < 3; ++i) {
            book.Set(Ov_VALUE, i);
            // A page's LEFT is its number, which lets later tests recognize pages in instances and
            // copies and in the logged rectangles.
            pages.push_back(Box_In(book, i, 0));
        }
    }

    // A flip book's GRAPHICAL_PARTS holds just the page on show, while the whole book is in
    // FLIP_BOOK_PARTS.
    std::vector<Ov_Object> Shown() { return Objects_In(book.Get(Ov_GRAPHICAL_PARTS)); }

    Ov_Object book;
    std::vector<Ov_Object> pages;
};

TEST_F(Flip_Book_Test, ShowsThePageValueNamesWrappingAroundAndFirstForNegative)
{
    EXPECT_THAT(Objects_In(book.Get(Ov_FLIP_BOOK_PARTS)), ElementsAre(pages[0], pages[1], pages[2]));
    struct Case {
        int value;
        int page;
    };
    // Values from the page count up wrap around: 4 % 3 = 1 and 3 % 3 = 0. Negative values do not
    // wrap, so -1 gives the first page and not the last.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 1}, Case{-1, 0}, Case{-5, 0}, Case{3, 0}}) {
        book.Set(Ov_VALUE, c.value);
        EXPECT_THAT(Shown(), ElementsAre(pages[c.page])) << "VALUE " << c.value;
        // The page on show is alone in the list, so its rank is 0 whatever its number in the book.
        EXPECT_EQ(int(pages[c.page].Get(Ov_RANK)), 0);
    }
}

TEST_F(Flip_Book_Test, WithoutPagesShowsNothing)
{
    book.Set(Ov_VALUE, 1);
    EXPECT_THAT(Shown(), ElementsAre(pages[1]));
    for (Ov_Object page : pages)
        page.Destroy();
    // VALUE is still 1 with no pages left, a state in which taking the remainder by the page count
    // would divide by zero.
    EXPECT_THAT(Objects_In(book.Get(Ov_FLIP_BOOK_PARTS)), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Flip_Book_Test, AddedPartGoesBeforeThePageValueNamesOrAtTheEnd)
{
    book.Set(Ov_VALUE, 1);
    Ov_Object inserted = Box_In(book, 9, 9);
    EXPECT_THAT(Objects_In(book.Get(Ov_FLIP_BOOK_PARTS)), ElementsAre(pages[0], inserted, pages[1], pages[2]));
    // The book has four pages by now, so 4 equals the page count and the next part goes to the
    // end. For showing, the same value would wrap to page 0.
    book.Set(Ov_VALUE, 4);
    Ov_Object appended = Box_In(book, 9, 9);
    EXPECT_THAT(Objects_In(book.Get(Ov_FLIP_BOOK_PARTS)),
                ElementsAre(pages[0], inserted, pages[1], pages[2], appended));
    book.Set(Ov_VALUE, -3);
    Ov_Object first = Box_In(book, 9, 9);
    EXPECT_EQ(Ov_Object_In(Ov_Value_List(book.Get(Ov_FLIP_BOOK_PARTS)).Get_First()), first);
}

TEST_F(Flip_Book_Test, RemovedPageLeavesTheBook)
{
    book.Remove_Part(pages[1]);
    EXPECT_THAT(Objects_In(book.Get(Ov_FLIP_BOOK_PARTS)), ElementsAre(pages[0], pages[2]));
    // With two pages left, index 1 names what used to be the third page.
    book.Set(Ov_VALUE, 1);
    EXPECT_THAT(Shown(), ElementsAre(pages[2]));
}

TEST_F(Flip_Book_Test, InstanceAndCopyTurnTheirOwnPages)
{
    for (Ov_Object made : {book.Create(), book.Copy()}) {
        std::vector<Ov_Object> own = Objects_In(made.Get(Ov_FLIP_BOOK_PARTS));
        ASSERT_EQ(own.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(own[i].Is_Part_Of(made));
            // Pages were made with LEFT equal to their index, so this checks that the order
            // survived as well as the number of pages.
            EXPECT_EQ(int(own[i].Get(Ov_LEFT)), i);
        }
        made.Set(Ov_VALUE, 1);
        EXPECT_THAT(Objects_In(made.Get(Ov_GRAPHICAL_PARTS)), ElementsAre(own[1]));
    }
}

TEST_F(Flip_Book_Test, DrawsOnlyThePageShown)
{
    Ov_Object window = Realized_Window("win");
    // Without double buffering the page is drawn straight into the window, so its rectangles are
    // logged under "win".
    window.Set(Ov_DOUBLE_BUFFER, 0);
    book.Set(Ov_VALUE, 2);
    window.Add_Part(book);
    Update();
    EXPECT_THAT(Lines_Starting("win Rect"), ElementsAre("win Rect 2,0,20,20"));
    surface_log.clear();
    book.Set(Ov_VALUE, 1);
    Update();
    EXPECT_THAT(Lines_Starting("win Rect"), ElementsAre("win Rect 1,0,20,20"));
}

// [SECTION] Fade groups

class Fade_Test : public Group_Drawing_Test {
protected:
    // A fade group of 50 x 50 at (10, 10) in the owner, holding one 10 x 10 part. Directly in the
    // window, the part is drawn at (15, 15). VALUE says how far the group is faded: 0 is plain and
    // 100 is hidden.
    Ov_Object Faded(const Ov_Object& owner, int value)
    {
        Ov_Object group = Group_In(owner, 10, 10, 50, 50, Ov_Fade_Group);
        group.Set(Ov_VALUE, value);
        Box_In(group, 5, 5, 10, 10);
        return group;
    }
};

TEST_F(Fade_Test, FadeOfHundredHidesTheGroupAndZeroDrawsItPlainly)
{
    Ov_Object group = Faded(window, 100);
    Update();
    EXPECT_THAT(Lines_Starting("win Rect"), IsEmpty());
    surface_log.clear();
    group.Set(Ov_VALUE, 0);
    Update();
    EXPECT_THAT(Lines_Starting("win"), ElementsAre("win Clip 10,10,50,50", "win Clear 10,10,50,50",
                                                   "win Push_Clip 10,10,50,50", "win Rect 15,15,10,10",
                                                   "win Pop_Clip", "win Flush"));
}

TEST_F(Fade_Test, HalfFadedGroupDrawsThroughBuffersOfItsDepth)
{
    Ov_Object group = Faded(window, 50);
    Update();
    EXPECT_THAT(Lines_Starting("root Create_Offscreen"),
                ElementsAre("root Create_Offscreen 100,100", "root Create_Offscreen 100,100"));
    // The part into the draw buffer and its mask into the mask buffer, the stipple on both,
    // then the copies through the mask.
    EXPECT_THAT(Lines_Starting("offscreen Rect"),
                ElementsAre("offscreen Rect 15,15,10,10", "offscreen Rect 15,15,10,10", "offscreen Rect 10,10,50,50",
                            "offscreen Rect 10,10,50,50"));
    EXPECT_THAT(Lines_Starting("win Bitblt"), ElementsAre("win Bitblt 10,10,50,50 from offscreen 10,10",
                                                          "win Bitblt 10,10,50,50 from offscreen 10,10"));
    // While only depth 0 is in use the slot holds the buffer itself. Once deeper groups are drawn
    // the same slot holds a list with one entry per depth, so a reader must handle both forms.
    EXPECT_TRUE(Ov_Drawonable_Pointer::Holds_Type(Ov_Screen.Get(Ov_DRAW_BUFFER)));
    surface_log.clear();
    // The group now reaches x 200 + 50 = 250, so both buffers grow to that width. It still ends at
    // y 60, within the height of 100 they already have.
    group.Set(Ov_LEFT, 200);
    Update();
    // The buffers are kept, and grown to reach the group.
    EXPECT_THAT(Lines_Starting("root Create_Offscreen"), IsEmpty());
    EXPECT_THAT(Lines_Starting("offscreen Set_Size"), ElementsAre("offscreen Set_Size 250,100",
                                                                  "offscreen Set_Size 250,100"));
}

TEST_F(Fade_Test, NestedFadeGroupsHaveBuffersPerDepth)
{
    Ov_Object outer = Faded(window, 30);
    // Each group is a part of the one before, and FADE_DEPTH counts the fade groups around it. A
    // nested group is drawn while the outer one is still filling its buffers, so the two cannot
    // share them.
    Ov_Object middle = Faded(outer, 40);
    Ov_Object inner = Faded(middle, 50);
    EXPECT_EQ(int(outer.Get(Ov_FADE_DEPTH)), 0);
    EXPECT_EQ(int(middle.Get(Ov_FADE_DEPTH)), 1);
    EXPECT_EQ(int(inner.Get(Ov_FADE_DEPTH)), 2);
    Update();
    for (Ov_Slot_Key key : {Ov_DRAW_BUFFER, Ov_MASK_BUFFER}) {
        std::vector<Ov_Drawonable*> buffers;
        Ov_Value_List list = Ov_Screen.Get(key);
        for (list.Start(); !list.Past_Last(); list.Next())
            buffers.push_back(Ov_Drawonable_Pointer(list.Get()).Get());
        ASSERT_EQ(buffers.size(), 3u);
        EXPECT_NE(buffers[0], buffers[1]);
        EXPECT_NE(buffers[1], buffers[2]);
        EXPECT_NE(buffers[2], nullptr);
    }
    // Three depths with a draw buffer and a mask buffer each.
    EXPECT_THAT(Lines_Starting("root Create_Offscreen"), ::testing::SizeIs(6));
}

TEST_F(Fade_Test, DepthBeyondTheListsGrowsThemWithEmptyEntries)
{
    Ov_Drawonable* draw = nullptr;
    Ov_Drawonable* mask = nullptr;
    ASSERT_TRUE(Ov_Fade_Buffers(Ov_Screen, 0, draw, mask));
    Ov_Drawonable* first = draw;
    // Skips depth 1 on purpose: the single buffer of depth 0 becomes the first entry of a list,
    // the entry for depth 1 stays empty and depth 2 gets a new buffer.
    ASSERT_TRUE(Ov_Fade_Buffers(Ov_Screen, 2, draw, mask));
    Ov_Value_List list = Ov_Screen.Get(Ov_DRAW_BUFFER);
    ASSERT_EQ(list.Length(), 3);
    EXPECT_EQ(Ov_Drawonable_Pointer(list.Get_Nth(0)).Get(), first);
    EXPECT_EQ(Ov_Drawonable_Pointer(list.Get_Nth(1)).Get(), nullptr);
    EXPECT_EQ(Ov_Drawonable_Pointer(list.Get_Nth(2)).Get(), draw);
    // Depth 0 must still find its first buffer now that the slot holds a list.
    ASSERT_TRUE(Ov_Fade_Buffers(Ov_Screen, 0, draw, mask));
    EXPECT_EQ(draw, first);
}

// [SECTION] Resize-parts groups

class Resize_Test : public Group_Test {
protected:
    Resize_Test()
    {
        group = Ov_Resize_Parts_Group.Create("Scaler");
        part = Box_In(group, 10, 10, 20, 20);
    }

    // Sets the group's size and runs its demons; gives what they printed.
    std::string Resized(int width, int height)
    {
        // The group prints a line when it resizes, and the capture must be closed by
        // GetCapturedStdout before another one can start.
        testing::internal::CaptureStdout();
        // Both sides are set before the demons run, so a change of both prints one line and scales
        // the parts once.
        group.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Update();
        return testing::internal::GetCapturedStdout();
    }

    std::vector<int> Box() const
    {
        return {int(part.Get(Ov_LEFT)), int(part.Get(Ov_TOP)), int(part.Get(Ov_WIDTH)), int(part.Get(Ov_HEIGHT))};
    }

    Ov_Object group;
    Ov_Object part;
};

TEST_F(Resize_Test, FirstResizeRecordsTheSizeThenPartsScaleWithTheGroup)
{
    EXPECT_EQ(Resized(100, 50), "resize of <Scaler>\n");
    // There was no earlier size to scale from, so the first resize leaves the part alone. The next
    // one scales by 150 / 100, taking LEFT from 10 to 15 and WIDTH from 20 to 30.
    EXPECT_EQ(Box(), std::vector<int>({10, 10, 20, 20}));
    EXPECT_EQ(Resized(150, 50), "resize of <Scaler>\n");
    EXPECT_EQ(Box(), std::vector<int>({15, 10, 30, 20}));
    EXPECT_EQ(int(group.Get(Ov_OLD_WIDTH)), 150);
    EXPECT_EQ(int(group.Get(Ov_OLD_HEIGHT)), 50);
}

TEST_F(Resize_Test, ResizingBackGivesThePartsExactlyTheBoxesTheyHad)
{
    Resized(100, 50);
    Resized(133, 75);
    // Scaled by 133 / 100 across and 75 / 50 down, with fractions cut off: 10 gives 13.3 and so
    // 13, and 20 gives 26.6 and so 26.
    const std::vector<int> grown = {13, 15, 26, 30};
    EXPECT_EQ(Box(), grown);
    Resized(100, 50);  // scaling back alone would truncate to {9, 10, 19, 20}
    EXPECT_EQ(Box(), std::vector<int>({10, 10, 20, 20}));
    Resized(133, 75);
    EXPECT_EQ(Box(), grown);
    Resized(100, 50);
    EXPECT_EQ(Box(), std::vector<int>({10, 10, 20, 20}));

    // The same a side at a time, as an undo sets the width and then the height.
    for (const std::vector<int>& size : {std::vector<int>{133, 50}, {133, 75}, {100, 75}, {100, 50}})
        Resized(size[0], size[1]);
    // The way back went through 100 x 75, a size not met on the way up, and the last step must
    // still reach the exact box.
    EXPECT_EQ(Box(), std::vector<int>({10, 10, 20, 20}));

    // A part changed in between is scaled back as it stands.
    Resized(133, 75);
    part.Set(Ov_LEFT, 26);
    Resized(100, 50);
    // LEFT is 26 * 100 / 133 = 19.5, cut to 19. WIDTH was not touched, yet it also comes out as 19
    // and not the earlier 20: one changed slot makes the whole part scale from where it stands.
    EXPECT_EQ(Box(), std::vector<int>({19, 10, 19, 20}));
}

// A text is placed with the group and keeps measuring itself: a size written over it would
// stay when its font or text changed later (a document, keeping no size for a text, then
// reads back another size than the drawing showed).
TEST_F(Resize_Test, ATextIsPlacedAndKeepsTheSizeItsTextGivesIt)
{
    Ov_Make_Text_Prototype();
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_TEXT, Ov_String("hello")).Set(Ov_LEFT, 20).Set(Ov_TOP, 10);
    group.Add_Part(text);
    // Read before any resize, to compare with the size the text has after the group has grown.
    const int width = int(text.Get(Ov_WIDTH)), height = int(text.Get(Ov_HEIGHT));
    Resized(100, 50);
    Resized(200, 150);
    // The group doubled in width and tripled in height. The text's position follows by the same
    // factors, from (20, 10) to (40, 30), but its size does not.
    EXPECT_EQ(Box(), std::vector<int>({20, 30, 40, 60})) << "other parts still scale";
    EXPECT_EQ(int(text.Get(Ov_LEFT)), 40);
    EXPECT_EQ(int(text.Get(Ov_TOP)), 30);
    EXPECT_EQ(int(text.Get(Ov_WIDTH)), width);
    EXPECT_EQ(int(text.Get(Ov_HEIGHT)), height);
    text.Set(Ov_TEXT, Ov_String("hello, world"));
    EXPECT_GT(int(text.Get(Ov_WIDTH)), width) << "the width still follows the text";
    Ov_Object prototype = Ov_Text;
    prototype.Destroy();
    // The prototype was made for this test alone. Emptying the global keeps later code from
    // finding a destroyed object in it.
    Ov_Text = Ov_Object();
}

TEST_F(Resize_Test, GroupShrunkToNothingKeepsASizeToScaleFrom)
{
    Resized(100, 50);
    Resized(0, 50);
    // A recorded width of 0 would be the divisor at the next resize, so 1 is kept instead.
    EXPECT_EQ(int(group.Get(Ov_OLD_WIDTH)), 1);
    EXPECT_EQ(Box(), std::vector<int>({0, 10, 0, 20}));
    // Parts of no width stay so; the positions scale from the recorded 1.
    part.Set(Ov_LEFT, 1);
    // LEFT becomes 1 * 300 / 1 = 300, while a width of 0 stays 0 under any factor.
    Resized(300, 50);
    EXPECT_EQ(Box(), std::vector<int>({300, 10, 0, 20}));
}

TEST_F(Resize_Test, HugeGrowthSaturatesInsteadOfOverflowing)
{
    Resized(1, 1);
    part.Set(Ov_LEFT, 50000);
    // 50000 * 100000 / 1 is 5000000000, beyond the largest 32-bit int, so the result stops at that
    // limit instead of wrapping to a wrong position.
    Resized(100000, 1);
    EXPECT_EQ(int(part.Get(Ov_LEFT)), 2147483647);
}

TEST_F(Resize_Test, SavedDocumentsKeepTheBoxAndTheMark)
{
    Ov_Value_List saved = Ov_Resize_Parts_Group.Get(Ov_SLOTS_TO_SAVE);
    std::vector<int> keys;
    for (saved.Start(); !saved.Past_Last(); saved.Next())
        keys.push_back(saved.Get());
    // Compared as plain numbers and in order, so renumbering a slot or reordering the list fails
    // here.
    EXPECT_EQ(keys, std::vector<int>({100, 101, 102, 103, 491}));
    EXPECT_TRUE(bool(group.Get(Ov_CREATED_GROUP)));
}

}  // namespace
