/*
 * Checks region arithmetic at two levels: through the GDI calls on HRGN handles and directly on
 * gdi::Region, which stores an area as bands of rows with spans in them. Results are compared by
 * complexity, bounding box and single points, since none of these alone settles the shape. Later
 * tests select regions into a canvas context and read its clip back, and the last one covers the
 * plain RECT helpers. Throughout, right and bottom sides are exclusive, so areas that only touch
 * do not overlap.
 */
#include "Gdi_Test_Canvas.h"

#include "gdi/Region_internal.h"

#include <gmock/gmock.h>

namespace {

struct Probe {
    int x, y;
    bool inside;
};

}  // namespace

TEST(GdiRegions, CombineRgnKeepsWhatEachModeKeeps)
{
    // Two overlapping squares: a = [0, 4) x [0, 4), b = [2, 6) x [2, 6).
    struct Case {
        int mode;
        // The complexity CombineRgn returns. The union of the two squares and either difference
        // need more than one rectangle, hence COMPLEXREGION; the overlap [2, 4) x [2, 4) is a
        // single one.
        int type;
        RECT box;
        // Needed beside the box: RGN_OR and RGN_XOR give the same type and the same box here, and
        // only the point (3, 3) in the overlap tells them apart.
        std::vector<Probe> probes;
    } cases[] = {
        {RGN_AND, SIMPLEREGION, {2, 2, 4, 4}, {{2, 2, true}, {3, 3, true}, {1, 1, false}, {4, 4, false}}},
        {RGN_OR, COMPLEXREGION, {0, 0, 6, 6}, {{0, 0, true}, {5, 5, true}, {5, 0, false}, {0, 5, false}}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 6, 6}, {{0, 0, true}, {3, 3, false}, {5, 5, true}, {5, 1, false}}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 4, 4}, {{0, 0, true}, {3, 1, true}, {3, 3, false}, {5, 5, false}}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 4, 4}, {{3, 3, true}, {4, 4, false}}},
    };
    for (const Case& c : cases) {
        HRGN a = CreateRectRgn(0, 0, 4, 4);
        RECT b_rect{2, 2, 6, 6};
        HRGN b = CreateRectRgnIndirect(&b_rect);
        // CombineRgn writes into a region that must already exist, so an empty one is made first.
        HRGN out = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << "mode " << c.mode;
        RECT box{};
        GetRgnBox(out, &box);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << "mode " << c.mode;
        for (const Probe& p : c.probes)
            EXPECT_EQ(bool(PtInRegion(out, p.x, p.y)), p.inside)
                << "mode " << c.mode << " at " << p.x << "," << p.y;
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(out);
    }
}

TEST(GdiRegions, BandsThatMeetWithTheSameSpansMerge)
{
    gdi::Region top(RECT{0, 0, 5, 2});
    gdi::Region bottom(RECT{0, 2, 5, 7});
    // The first ends at row 2 where the second begins, and both span [0, 5). Joined into one band
    // they are a simple region, equal to one built from the whole rectangle.
    gdi::Region both = gdi::Region::Combined(top, bottom, RGN_OR);
    EXPECT_EQ(both.Complexity(), SIMPLEREGION);
    EXPECT_TRUE(both == gdi::Region(RECT{0, 0, 5, 7}));
    EXPECT_TRUE(gdi::Region::Combined(both, both, RGN_XOR).Is_Empty());
    // Sides out of order are put in order; a rectangle without area is empty.
    EXPECT_TRUE(gdi::Region(RECT{5, 7, 0, 0}) == both);
    EXPECT_TRUE(gdi::Region(RECT{3, 3, 3, 9}).Is_Empty());
}

TEST(GdiRegions, SpanPiecesFollowTheBandsOfARow)
{
    gdi::Region ring = gdi::Region::Combined(gdi::Region(RECT{0, 0, 10, 10}),
                                             gdi::Region(RECT{3, 3, 7, 7}), RGN_DIFF);
    std::vector<std::pair<int, int>> pieces;
    // Row 5 crosses the hole [3, 7), so the requested range [-4, 20) is cut to the ring and split
    // in two.
    ring.For_Each_Span_Piece(5, -4, 20, [&](int l, int r) { pieces.emplace_back(l, r); });
    EXPECT_THAT(pieces, testing::ElementsAre(std::pair{0, 3}, std::pair{7, 10}));
    pieces.clear();
    // Row 1 lies above the hole; here the requested range is the limit, not the region.
    ring.For_Each_Span_Piece(1, 2, 8, [&](int l, int r) { pieces.emplace_back(l, r); });
    EXPECT_THAT(pieces, testing::ElementsAre(std::pair{2, 8}));
    pieces.clear();
    // Row 10 is the exclusive bottom, so the callback must not run.
    ring.For_Each_Span_Piece(10, 0, 10, [&](int l, int r) { pieces.emplace_back(l, r); });
    EXPECT_TRUE(pieces.empty());
}

TEST(GdiRegions, ClipBoxIsWhatTheContextMayDrawOn)
{
    gdi_test::Canvas canvas(20, 10);
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), SIMPLEREGION);
    RECT whole{0, 0, 20, 10};
    EXPECT_TRUE(EqualRect(&box, &whole));
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 5, -5, 50, 4), SIMPLEREGION);
    // Takes column 8 out of rows 0 to 3, leaving [5, 8) and [9, 20). The clip box read next still
    // spans the gap.
    EXPECT_EQ(ExcludeClipRect(canvas.Dc(), 8, 0, 9, 4), COMPLEXREGION);
    GetClipBox(canvas.Dc(), &box);
    RECT clipped{5, 0, 20, 4};
    EXPECT_TRUE(EqualRect(&box, &clipped));
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // Returns 1 when a clip region is set and copies it into the given region; 0, as at the end of
    // this test, means that none is set.
    EXPECT_EQ(GetClipRgn(canvas.Dc(), copy), 1);
    EXPECT_FALSE(PtInRegion(copy, 8, 1));
    EXPECT_TRUE(PtInRegion(copy, 9, 1));
    HRGN outside = CreateRectRgn(30, 30, 40, 40);
    // The region lies wholly off the canvas, so nothing is left to draw on. Selecting null
    // afterwards brings back the whole canvas.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), outside), NULLREGION);
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), nullptr), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(canvas.Dc(), copy), 0);
    DeleteObject(copy);
    DeleteObject(outside);
}

TEST(GdiRegions, RectangleHelpersUseExclusiveRightAndBottom)
{
    RECT a{0, 0, 4, 4}, b{4, 0, 8, 4}, out{1, 1, 1, 1};
    EXPECT_FALSE(IntersectRect(&out, &a, &b));  // touching is not overlapping
    EXPECT_TRUE(IsRectEmpty(&out));
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    RECT both{0, 0, 8, 4};
    EXPECT_TRUE(EqualRect(&out, &both));
    RECT empty{5, 5, 5, 9};
    // If it did count, the result would be {0, 0, 5, 9}.
    EXPECT_TRUE(UnionRect(&out, &empty, &a));  // an empty rectangle counts for nothing
    EXPECT_TRUE(EqualRect(&out, &a));
    EXPECT_TRUE(PtInRect(&a, POINT{3, 3}));
    EXPECT_FALSE(PtInRect(&a, POINT{4, 3}));
    EXPECT_FALSE(PtInRect(&a, POINT{0, 4}));
}
