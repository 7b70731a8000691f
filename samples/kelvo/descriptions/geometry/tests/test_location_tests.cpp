// Comparisons of two locations: alignment, connection of names and regions, the segment and
// rectangle test against exact clipping, reversal of lines, stationary names, distances and
// the pair lists.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Geometry_Test.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Shape_Overlap.h"

namespace {

using namespace geometry_test;

// The pairs as "A/B" texts.
std::string Pairs(const Ov_Value_List& names_a, const Ov_Value_List& names_b)
{
    std::string text;
    for (const auto& [a, b] : Name_Pairs_Of(names_a, names_b))
        text += (text.empty() ? "" : " ") + Printed(a) + "/" + Printed(b);
    return text;
}

// Gives both name lists of one comparison as text; the names at the same position belong together.
std::string Alignment(const Ov_Inter_Location& a, const Ov_Inter_Location& b)
{
    Ov_Value_List names_a = Ov_Value_List::New_Empty_List();
    Ov_Value_List names_b = Ov_Value_List::New_Empty_List();
    find_alignment_points(a, b, names_a, names_b);
    return Pairs(names_a, names_b);
}

TEST_F(Geometry_Test, AlignmentPairsPointsThenMeasures)
{
    // The x values of this rectangle are 10, 25, 30 and 40 and its y values 20, 45, 50 and 70. No
    // two agree, so each name lines up only with itself.
    EXPECT_EQ(Alignment(Rect(10, 20, 30, 50), Rect(10, 20, 30, 50)),
              "TOP_LEFT/TOP_LEFT BOTTOM_RIGHT/BOTTOM_RIGHT TOP_RIGHT/TOP_RIGHT BOTTOM_LEFT/BOTTOM_LEFT "
              "RECT_CENTER/RECT_CENTER MID_TOP/MID_TOP MID_LEFT/MID_LEFT MID_RIGHT/MID_RIGHT "
              "MID_BOTTOM/MID_BOTTOM RECT_SIZE/RECT_SIZE WIDTH/WIDTH HEIGHT/HEIGHT LEFT/LEFT TOP/TOP "
              "RIGHT/RIGHT BOTTOM/BOTTOM RECT_CENTER_X/RECT_CENTER_X RECT_CENTER_Y/RECT_CENTER_Y");
    // Y1, Y2 and LINE_CENTER_Y are all 10 here, yet each is listed only with itself.
    EXPECT_EQ(Alignment(Line(0, 10, 20, 10), Line(0, 10, 20, 10)),
              "START_LINE/START_LINE END_LINE/END_LINE LINE_CENTER/LINE_CENTER LINE_SIZE/LINE_SIZE X1/X1 Y1/Y1 "
              "X2/X2 Y2/Y2 LINE_CENTER_X/LINE_CENTER_X LINE_CENTER_Y/LINE_CENTER_Y DELTA_X/DELTA_X "
              "DELTA_Y/DELTA_Y");
    // A size point of the first pairs only with a size point; a pair whose names are both
    // listed already is left out (RIGHT/RIGHT, BOTTOM/BOTTOM).
    EXPECT_EQ(Alignment(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)),
              "TOP_LEFT/TOP_LEFT BOTTOM_RIGHT/BOTTOM_RIGHT BOTTOM_RIGHT/RECT_SIZE TOP_RIGHT/TOP_RIGHT "
              "BOTTOM_LEFT/BOTTOM_LEFT RECT_CENTER/RECT_CENTER MID_TOP/MID_TOP MID_LEFT/MID_LEFT "
              "MID_RIGHT/MID_RIGHT MID_BOTTOM/MID_BOTTOM RECT_SIZE/RECT_SIZE WIDTH/WIDTH WIDTH/RIGHT "
              "HEIGHT/HEIGHT HEIGHT/BOTTOM LEFT/LEFT TOP/TOP RIGHT/WIDTH BOTTOM/HEIGHT "
              "RECT_CENTER_X/RECT_CENTER_X RECT_CENTER_Y/RECT_CENTER_Y");
    // 10,10 is the first one's bottom right and the second one's top left. The first one's centre
    // 5,5 equals the second one's size 5,5, so a place can line up with a measure of the same
    // numbers. The single values follow: 10 for WIDTH, RIGHT and LEFT, 5 for RECT_CENTER_X and
    // WIDTH.
    EXPECT_EQ(Alignment(Rect(0, 0, 10, 10), Rect(10, 10, 5, 5)),
              "BOTTOM_RIGHT/TOP_LEFT RECT_CENTER/RECT_SIZE WIDTH/LEFT HEIGHT/TOP RIGHT/LEFT BOTTOM/TOP "
              "RECT_CENTER_X/WIDTH RECT_CENTER_Y/HEIGHT");
    // A vertical line that lined up says so by the parts of its points.
    EXPECT_EQ(Alignment(Line(0, 0, 0, 10), Rect(0, 0, 10, 10)),
              "START_LINE/TOP_LEFT END_LINE/BOTTOM_LEFT LINE_CENTER/MID_LEFT X1/LEFT Y1/TOP X2/LEFT Y2/BOTTOM "
              "LINE_CENTER_X/LEFT LINE_CENTER_Y/RECT_CENTER_Y");
    EXPECT_EQ(Alignment(Ov_Inter_Location(), Rect(0, 0, 10, 10)), "") << "no location lines up with nothing";
}

TEST_F(Geometry_Test, ConnectionPointsOfTouchingRectanglesAreTheSharedEdge)
{
    Ov_Value_List names_a = Ov_Value_List::New_Empty_List();
    Ov_Value_List names_b = Ov_Value_List::New_Empty_List();
    // The shared edge is x = 10 from y 0 to 10; its two ends and its middle at 10,5 give the three
    // pairs. No region pair is listed for rectangles that merely touch.
    find_connection_points(Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), names_a, names_b);
    EXPECT_EQ(Pairs(names_a, names_b), "TOP_RIGHT/TOP_LEFT MID_RIGHT/MID_LEFT BOTTOM_RIGHT/BOTTOM_LEFT");
    // The lists start empty again, so the text below can hold only pairs of the second comparison.
    names_a = Ov_Value_List::New_Empty_List();
    names_b = Ov_Value_List::New_Empty_List();
    // The point 5,5 is also the centre of the larger rectangle, which is why RECT_CENTER appears
    // beside OVERLAPS.
    find_connection_points(Rect(5, 5, 0, 0), Rect(0, 0, 10, 10), names_a, names_b);
    EXPECT_EQ(Pairs(names_a, names_b), "INSIDE/OVERLAPS INSIDE/RECT_CENTER TOP_LEFT/OVERLAPS TOP_LEFT/RECT_CENTER")
        << "a point in a rectangle: the rectangle shrunk by the slack holds it, the point shrunk holds nothing";
}

TEST_F(Geometry_Test, NamesConnectByRegionPointAndMeasure)
{
    // Each row names one point or region per location; slack is handed on as the last argument and
    // asks for more than mere contact.
    struct Case {
        const char* what;
        Ov_Inter_Location a;
        Point_Name name_a;
        Ov_Inter_Location b;
        Point_Name name_b;
        bool slack;
        bool expected;
    };
    // Some rows by their numbers. Starting at 4, the second rectangle shares 4 to 10, six units,
    // and passes with slack; starting at 5 it shares five and fails. The segment above the
    // rectangle reaches at most y 5, short of the top at 10, while the one through it is at y 15
    // where x is 0. DELTA_X of -10 meets a WIDTH of 10, but a LEFT of -10 does not. NOT_LEFT meets
    // a RIGHT of 10 through the first rectangle's own right side at 10; a RIGHT of 9 meets none of
    // its values.
    const std::vector<Case> cases = {
        {"rectangles sharing an edge overlap", Rect(0, 0, 10, 10), OVERLAPS, Rect(10, 0, 10, 10), OVERLAPS, false, true},
        {"but not with slack", Rect(0, 0, 10, 10), OVERLAPS, Rect(10, 0, 10, 10), OVERLAPS, true, false},
        {"crossing by 6 overlaps with slack", Rect(0, 0, 10, 10), OVERLAPS, Rect(4, 4, 10, 10), OVERLAPS, true, true},
        {"crossing by 5 does not", Rect(0, 0, 10, 10), OVERLAPS, Rect(5, 5, 10, 10), OVERLAPS, true, false},
        {"collinear lines touching end to end", Line(5, 0, 5, 10), OVERLAPS, Line(5, 10, 5, 20), OVERLAPS, false, false},
        {"collinear lines sharing a piece", Line(5, 0, 5, 10), OVERLAPS, Line(5, 9, 5, 20), OVERLAPS, false, true},
        {"crossing lines", Line(5, 0, 5, 10), OVERLAPS, Line(0, 5, 10, 5), OVERLAPS, false, true},
        {"a long segment above the rectangle", Line(-100, 0, 100, 5), OVERLAPS, Rect(0, 10, 10, 10), OVERLAPS, false, false},
        {"a segment through the rectangle", Rect(0, 10, 10, 10), OVERLAPS, Line(-100, 0, 100, 30), OVERLAPS, true, true},
        {"WIDTH meets the opposite DELTA_X", Rect(0, 0, 10, 10), WIDTH, Line(10, 0, 0, 0), DELTA_X, false, true},
        {"DELTA_Y meets an equal HEIGHT", Line(0, 0, 0, 7), DELTA_Y, Rect(0, 0, 3, 7), HEIGHT, false, true},
        {"WIDTH and LEFT compare only equal", Rect(0, 0, 10, 10), WIDTH, Rect(-10, 0, 5, 5), LEFT, false, false},
        {"corner on corner", Rect(0, 0, 10, 10), BOTTOM_RIGHT, Rect(10, 10, 5, 5), TOP_LEFT, false, true},
        {"line end on a corner", Line(3, 3, 10, 10), END_LINE, Rect(10, 10, 5, 5), TOP_LEFT, false, true},
        {"a point never meets a measure", Rect(0, 0, 10, 10), TOP_LEFT, Rect(0, 0, 5, 5), LEFT, false, false},
        {"nor a measure a point", Rect(0, 0, 10, 10), LEFT, Rect(0, 0, 5, 5), TOP_LEFT, false, false},
        {"a negated name meets by an alternative", Rect(0, 0, 10, 10), NOT_LEFT, Rect(5, 0, 5, 5), RIGHT, false, true},
        {"on either side", Rect(5, 0, 5, 5), RIGHT, Rect(0, 0, 10, 10), NOT_LEFT, false, true},
        {"negated, no alternative", Rect(0, 0, 10, 10), NOT_LEFT, Rect(5, 0, 4, 5), RIGHT, false, false},
        {"a name must fit its shape", Rect(0, 0, 10, 10), X1, Line(0, 0, 5, 5), X1, false, false},
        {"a number without a name meets nothing", Rect(0, 0, 10, 10), Point_Name{1000}, Rect(0, 0, 10, 10),
         Point_Name{1000}, false, false},
        {"a region against a name that does not fit", Rect(0, 0, 10, 10), OVERLAPS, Rect(0, 0, 10, 10), X1, false, false},
        {"the same shape", Line(1, 2, 3, 4), INSIDE, Line(1, 2, 3, 4), INSIDE, false, true},
        {"a flat rectangle and its vertical line", Rect(5, 0, 0, 10), INSIDE, Line(5, 10, 5, 0), INSIDE, false, true},
        {"a flat rectangle and its horizontal line", Line(0, 5, 10, 5), INSIDE, Rect(0, 5, 10, 0), INSIDE, false, true},
        {"a line inside a rectangle", Line(1, 1, 9, 9), INSIDE, Rect(0, 0, 10, 10), OVERLAPS, false, true},
        {"a rectangle not wholly inside", Rect(1, 1, 10, 9), INSIDE, Rect(0, 0, 10, 10), OVERLAPS, false, false},
        {"holding a rectangle", Rect(0, 0, 10, 10), OVERLAPS, Rect(2, 2, 2, 2), INSIDE, false, true},
        {"collapsed onto a point", Rect(10, 10, 0, 0), INSIDE, Rect(0, 0, 10, 10), BOTTOM_RIGHT, false, true},
        {"a line collapsed onto the centre", Line(5, 5, 5, 5), INSIDE, Rect(0, 0, 10, 10), RECT_CENTER, false, true},
        {"a corner on the edge", Rect(0, 0, 10, 10), OVERLAPS, Rect(10, 10, 5, 5), TOP_LEFT, false, true},
        {"not within the slack", Rect(0, 0, 10, 10), OVERLAPS, Rect(10, 10, 5, 5), TOP_LEFT, true, false},
        {"a size point is no place", Rect(0, 0, 10, 10), OVERLAPS, Rect(2, 2, 5, 5), RECT_SIZE, false, false},
        {"a line holds no point", Line(0, 0, 10, 10), OVERLAPS, Rect(5, 5, 1, 1), TOP_LEFT, false, false},
        {"no location", Ov_Inter_Location(), OVERLAPS, Rect(0, 0, 10, 10), OVERLAPS, false, false},
    };
    // The row's text is printed on failure, as the line number is the same for all rows.
    for (const Case& c : cases)
        EXPECT_EQ(points_connected(c.a, c.name_a, c.b, c.name_b, c.slack), c.expected) << c.what;
}

// Whether the closed segments (a, b) and (c, d) share a point, exactly.
bool Segments_Meet(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                   std::int64_t cy, std::int64_t dx, std::int64_t dy)
{
    // Tells on which side of the line through o and p the point q lies: 1, -1, or 0 when it is on
    // the line. Returning the sign alone keeps the products below small.
    auto cross = [](std::int64_t ox, std::int64_t oy, std::int64_t px, std::int64_t py, std::int64_t qx,
                    std::int64_t qy) {
        std::int64_t value = (px - ox) * (qy - oy) - (py - oy) * (qx - ox);
        return (value > 0) - (value < 0);
    };
    // Compares q with the box around the segment, which answers the question only for a q already
    // known to lie on the segment's line. The callers test for a cross of 0 first.
    auto on_segment = [](std::int64_t ox, std::int64_t oy, std::int64_t px, std::int64_t py, std::int64_t qx,
                         std::int64_t qy) {
        return std::min(ox, px) <= qx && qx <= std::max(ox, px) && std::min(oy, py) <= qy && qy <= std::max(oy, py);
    };
    // d1 and d2 place the ends of the first segment against the second one's line; d3 and d4 do
    // the reverse.
    int d1 = cross(cx, cy, dx, dy, ax, ay);
    int d2 = cross(cx, cy, dx, dy, bx, by);
    int d3 = cross(ax, ay, bx, by, cx, cy);
    int d4 = cross(ax, ay, bx, by, dx, dy);
    // A true crossing: each segment has its ends on opposite sides of the other's line. A zero
    // makes the product zero, so contact at an end is left to the next step.
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // Covers touching ends, overlap on one line and segments that are a single point. For
    // (0,0)-(10,0) and (5,0)-(5,5), d3 is 0 and 5,0 lies between the first one's ends, so they
    // meet.
    return (d1 == 0 && on_segment(cx, cy, dx, dy, ax, ay)) || (d2 == 0 && on_segment(cx, cy, dx, dy, bx, by)) ||
           (d3 == 0 && on_segment(ax, ay, bx, by, cx, cy)) || (d4 == 0 && on_segment(ax, ay, bx, by, dx, dy));
}

// Whether the segment meets the closed rectangle, exactly.
bool Exactly_Meets(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom)
{
    auto inside = [&](int x, int y) { return left <= x && x <= right && top <= y && y <= bottom; };
    // A segment with neither end inside can meet the rectangle only by meeting one of its four
    // sides. A flat rectangle works too, since its sides shrink to points or fall together.
    return inside(x1, y1) || inside(x2, y2) || Segments_Meet(x1, y1, x2, y2, left, top, right, top) ||
           Segments_Meet(x1, y1, x2, y2, right, top, right, bottom) ||
           Segments_Meet(x1, y1, x2, y2, left, bottom, right, bottom) ||
           Segments_Meet(x1, y1, x2, y2, left, top, left, bottom);
}

// Whether the line through the segment crosses an edge's line strictly within one unit
// outside that edge: where an integer crossing that truncates may still count.
bool Crossing_Just_Outside_An_Edge(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom)
{
    // The crossing at a = at is b1 + num / den; is it strictly within (lo - 1, lo) or (hi, hi + 1)?
    auto just_outside = [](std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t at,
                           std::int64_t lo, std::int64_t hi) {
        std::int64_t den = a2 - a1;
        // The segment runs parallel to the edge's line, so there is no single crossing to measure.
        if (den == 0)
            return false;
        std::int64_t num = (b2 - b1) * (at - a1);
        // The denominator is made positive because the comparisons below multiply by it, and a
        // negative factor would turn them round.
        if (den < 0) {
            den = -den;
            num = -num;
        }
        // Asks whether low < b1 + num / den < high without dividing, so nothing is rounded. For
        // the segment (0,0)-(3,10) at x = 1, num is 10 and den is 3, a crossing at y 3.33. With an
        // edge ending at 3, 9 < 10 < 12 holds, so it lies just outside, where integer division
        // would give 3.
        auto between = [&](std::int64_t low, std::int64_t high) {
            return (low - b1) * den < num && num < (high - b1) * den;
        };
        return between(lo - 1, lo) || between(hi, hi + 1);
    };
    // The vertical sides take x as the fixed coordinate. For the horizontal sides x and y change
    // places, and the limits become left and right.
    return just_outside(x1, y1, x2, y2, left, top, bottom) || just_outside(x1, y1, x2, y2, right, top, bottom) ||
           just_outside(y1, x1, y2, x2, top, left, right) || just_outside(y1, x1, y2, x2, bottom, left, right);
}

// The exact answer is the reference. A difference is accepted in one direction only and only where
// rounding a crossing to an integer can explain it.
TEST_F(Geometry_Test, SegmentTestAgreesWithExactClippingUpToTruncation)
{
    // A fixed seed repeats the same 40,000 cases on each run.
    std::mt19937 random(36);
    // A rectangle lies within 0 to 24, as corner and size are each at most 12. Ends from -8 to 28
    // can therefore fall beyond it on each side.
    std::uniform_int_distribution<int> coordinate(-8, 28);
    std::uniform_int_distribution<int> corner(0, 12);
    // Zero is included, so flat rectangles and single points are tried as well.
    std::uniform_int_distribution<int> size(0, 12);
    for (int round = 0; round < 40000; ++round) {
        int x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random), y2 = coordinate(random);
        int left = corner(random), top = corner(random), width = size(random), height = size(random);
        bool table = segment_meets_rectangle(Location_Shape{true, {x1, y1, x2, y2}},
                                             Location_Shape{false, {left, top, width, height}});
        // The rectangle shape holds width and height, while the exact test wants the right and
        // bottom sides, hence the sums.
        bool exact = Exactly_Meets(x1, y1, x2, y2, left, top, left + width, top + height);
        if (table == exact)
            continue;
        SCOPED_TRACE(testing::Message() << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") against "
                                        << left << "," << top << "," << width << "," << height);
        // A meeting that the exact test sees and the table misses fails here.
        EXPECT_TRUE(table) << "only a truncated crossing may make the table meet where the segment does not";
        EXPECT_TRUE(Crossing_Just_Outside_An_Edge(x1, y1, x2, y2, left, top, left + width, top + height));
    }
}

TEST_F(Geometry_Test, ListsConnectPairByPairFollowingTheFirst)
{
    // The two rectangles share just the corner 10,10. That is enough for BOTTOM_RIGHT on TOP_LEFT
    // and for an overlap without slack, but not for one with slack.
    Ov_Inter_Location a = Rect(0, 0, 10, 10);
    Ov_Inter_Location b = Rect(10, 10, 10, 10);
    EXPECT_TRUE(all_points_connected(a, Names({BOTTOM_RIGHT, OVERLAPS}), b, Names({TOP_LEFT, OVERLAPS}), false));
    EXPECT_FALSE(all_points_connected(a, Names({BOTTOM_RIGHT, OVERLAPS}), b, Names({TOP_LEFT, OVERLAPS}), true));
    // The first list sets the number of pairs: the second list's additional BOTTOM_RIGHT has no
    // partner and is ignored.
    EXPECT_TRUE(all_points_connected(a, Names({BOTTOM_RIGHT}), b, Names({TOP_LEFT, BOTTOM_RIGHT}), false));
    EXPECT_FALSE(all_points_connected(a, Names({}), b, Names({}), false)) << "no pair connects nothing";
    EXPECT_FALSE(all_points_connected(a, Names({BOTTOM_RIGHT, OVERLAPS}), b, Names({TOP_LEFT}), false))
        << "a name without a partner";
}

TEST_F(Geometry_Test, ALineIsTakenBackwardsOnlyWhenItMayBe)
{
    struct Case {
        const char* what;
        Ov_Inter_Location b;
        bool allow_reverse;
        bool expected;
        bool reversed;
    };
    // The rectangle's BOTTOM_RIGHT is the line's END_LINE: its START_LINE only backwards.
    const std::vector<Case> cases = {
        {"directional, reversal not allowed", Line(20, 20, 10, 10, true), false, false, false},
        {"directional, reversal allowed", Line(20, 20, 10, 10, true), true, true, true},
        {"not directional", Line(20, 20, 10, 10, false), false, true, true},
        {"meets as it is", Line(10, 10, 20, 20, true), false, true, false},
        {"a rectangle is never reversed", Rect(10, 10, -5, -5), true, false, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the output
        // unwritten fails the check below.
        bool reversed = !c.reversed;
        EXPECT_EQ(points_connected_either_way(Rect(0, 0, 10, 10), Names({BOTTOM_RIGHT}), c.b, Names({START_LINE}),
                                              false, c.allow_reverse, reversed),
                  c.expected)
            << c.what;
        EXPECT_EQ(reversed, c.reversed) << c.what;
    }
    // The plain form takes no permission to reverse and so does not turn a directional line.
    EXPECT_FALSE(connected_plain(Rect(0, 0, 10, 10), Line(20, 20, 10, 10, true), Names({BOTTOM_RIGHT}),
                                 Names({START_LINE})));
}

TEST_F(Geometry_Test, SamePointsCompareEveryNamedValue)
{
    Ov_Inter_Location a = Rect(0, 0, 10, 10);
    // Same corner and width as a, but height 20 against 10, so names that depend on the bottom
    // differ.
    Ov_Inter_Location b = Rect(0, 0, 10, 20);
    // TOP_RIGHT is 10,0 in both. NOT_HEIGHT passes although the heights differ.
    EXPECT_TRUE(same_points(a, b, Names({LEFT, TOP, WIDTH, TOP_LEFT, TOP_RIGHT, NOT_HEIGHT})));
    // LEFT agrees, but BOTTOM_LEFT is 0,10 against 0,20, and one difference decides the whole
    // list.
    EXPECT_FALSE(same_points(a, b, Names({LEFT, BOTTOM_LEFT})));
    // An empty list asks for nothing and holds, unlike in all_points_connected, where no pair
    // means no connection.
    EXPECT_TRUE(same_points(a, b, Names({})));
    EXPECT_FALSE(same_points(a, b, Names({OVERLAPS}))) << "a region has no value";
    EXPECT_FALSE(same_points(a, b, Names({Point_Name{1000}}))) << "nor a number without a name";
    // A missing location fails even when no name is asked for.
    EXPECT_FALSE(same_points(Ov_Inter_Location(), b, Names({})));
}

// What a move kept; with the sizes alone compared, what it kept going to another owner,
// whose numbers are measured from elsewhere.
TEST_F(Geometry_Test, StationaryNamesSayWhatAMoveKept)
{
    struct Case {
        Ov_Inter_Location before;
        Ov_Inter_Location after;
        const char* expected;
        const char* sizes;
    };
    // Each axis is judged alone. When both its values stayed, the two negated names are given;
    // when one stayed, that name. In the third row LEFT stays 0 while the width goes from 10 to
    // 15, and the height stays 20 while the top moves to 7, hence LEFT HEIGHT. In the fifth both x
    // values move by 5, so DELTA_X is what was kept. A line that became a rectangle, or a missing
    // location, gives nothing.
    const std::vector<Case> cases = {
        {Rect(0, 0, 10, 20), Rect(5, 5, 10, 20), "WIDTH HEIGHT", "WIDTH HEIGHT"},
        {Rect(0, 0, 10, 20), Rect(0, 0, 10, 20), "NOT_LEFT NOT_WIDTH NOT_TOP NOT_HEIGHT", "WIDTH HEIGHT"},
        {Rect(0, 0, 10, 20), Rect(0, 7, 15, 20), "LEFT HEIGHT", "HEIGHT"},
        {Rect(0, 0, 0, 0), Rect(0, 0, 0, 0), "NOT_LEFT NOT_WIDTH NOT_TOP NOT_HEIGHT", "WIDTH HEIGHT"},
        {Line(0, 0, 10, 10), Line(5, 0, 15, 10), "DELTA_X NOT_Y1 NOT_Y2", "DELTA_X DELTA_Y"},
        {Line(0, 0, 10, 10), Line(0, 0, 10, 5), "NOT_X1 NOT_X2 Y1", "DELTA_X"},
        {Line(0, 0, 10, 10), Rect(0, 0, 10, 10), "", ""},
        {Ov_Inter_Location(), Rect(0, 0, 10, 10), "", ""},
    };
    for (const Case& c : cases) {
        // Both functions get their own empty list, since each row states two separate answers.
        Ov_Value_List result = Ov_Value_List::New_Empty_List(), sizes = Ov_Value_List::New_Empty_List();
        find_stationary_points(c.before, c.after, result);
        find_kept_sizes(c.before, c.after, sizes);
        EXPECT_EQ(Text(result), c.expected) << Printed(c.before) << " to " << Printed(c.after);
        EXPECT_EQ(Text(sizes), c.sizes) << Printed(c.before) << " to " << Printed(c.after);
    }
}

TEST_F(Geometry_Test, CentreDistanceSaturates)
{
    Ov_Inter_Location line = Line(10, 10, 20, 30);
    // The centres are 5,5 and 15,20, so the distances are 10 and 15.
    EXPECT_EQ(center_distance_squared(Rect(0, 0, 10, 10), line), 100 + 225);
    Ov_Inter_Location far = Rect(2147483647, 2147483647, 0, 0);
    // The distance along x is 4,294,967,295, beyond an int even before squaring, and the result
    // stops at the largest int. The smallest int is written as a subtraction because 2147483648
    // itself does not fit an int.
    EXPECT_EQ(center_distance_squared(Rect(-2147483647 - 1, 0, 0, 0), far), 2147483647)
        << "a wrapped square would make the farthest the nearest";
    // 46340 is the largest number whose square fits an int: 2,147,395,600 against a limit of
    // 2,147,483,647. The exact square must come back, so saturation may not begin too early.
    Ov_Inter_Location near = Rect(46340, 0, 0, 0);
    EXPECT_EQ(center_distance_squared(Rect(0, 0, 0, 0), near), 46340 * 46340);
    // Without a location the distance is the largest one, so in a search for the nearest it does
    // not win over a real place.
    EXPECT_EQ(center_distance_squared(Ov_Inter_Location(), near), 2147483647);
}

TEST_F(Geometry_Test, StrongestPairsAndCommonPairs)
{
    Ov_Value_List a = Names({TOP_LEFT, TOP_LEFT, INSIDE, MID_TOP, TOP_LEFT});
    Ov_Value_List b = Names({OVERLAPS, BOTTOM_RIGHT, OVERLAPS, MID_TOP, BOTTOM_RIGHT});
    // TOP_LEFT/OVERLAPS goes because TOP_LEFT also has a pair with a point, and the second
    // TOP_LEFT/BOTTOM_RIGHT goes as a repeat. INSIDE/OVERLAPS stays, as INSIDE has no other pair.
    keep_strongest_pairs(a, b);
    EXPECT_EQ(Pairs(a, b), "TOP_LEFT/BOTTOM_RIGHT INSIDE/OVERLAPS MID_TOP/MID_TOP");

    Ov_Value_List second_a = Names({TOP_LEFT, LEFT});
    Ov_Value_List second_b = Names({BOTTOM_RIGHT, TOP});
    Ov_Value_List out_a = Ov_Value_List::New_Empty_List();
    Ov_Value_List out_b = Ov_Value_List::New_Empty_List();
    // The first lists hold TOP_LEFT/BOTTOM_RIGHT twice but the second lists hold it once, so it
    // comes out once. RIGHT/TOP has no equal there: both names of a pair must agree, and TOP alone
    // is not enough.
    common_point_pairs(Names({TOP_LEFT, TOP_LEFT, LEFT, RIGHT}), Names({BOTTOM_RIGHT, BOTTOM_RIGHT, TOP, TOP}),
                       second_a, second_b, out_a, out_b);
    EXPECT_EQ(Pairs(out_a, out_b), "TOP_LEFT/BOTTOM_RIGHT LEFT/TOP") << "each pair of the second lists matches once";
    EXPECT_EQ(Text(second_a), "TOP_LEFT LEFT") << "the caller's lists stay";
}

}  // namespace
