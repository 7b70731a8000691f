// The geometry of moving and growing, asked directly of a move/grow interactor: the grid,
// the attach point and offsets chosen where the press hit, the four computations with their
// minimum sizes and at the ends of the int range, the in-place store of locations, and the
// attach points that end the program.

#include <climits>

#include "Move_Grow_Test.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"

using namespace move_grow_test;

namespace {

// Each test asks the geometry functions directly, with no mouse events, so the slots set on the
// mover are the whole input besides the arguments. The box spans x 100 to 129 and y 50 to 79,
// which puts its edges at 130 and 80; most of the expected numbers below come from those.
class Move_Grow_Geometry_Test : public Move_Grow_Test {
protected:
    Move_Grow_Geometry_Test()
    {
        window = Window_At("win", 100, 100);
        box = Named_Box(window, "box", 100, 50, 30, 30);
        mover = Mover_On(window);
    }

    void Attach(const Ov_Move_Grow_Where_Attach& attach) { mover.Set(Ov_WHERE_ATTACH, Ov_Value(attach)); }
    // Ov_Move_Grow_Choose_Attach returns nothing that the tests use: its answer is read back from
    // the mover's slots, here and in Offsets.
    Ov_Move_Grow_Where_Attach Where_Hit_Attach() const { return mover.Get(Ov_WHERE_HIT_WHERE_ATTACH); }
    std::pair<int, int> Offsets() const { return {mover.Get(Ov_X_OFFSET), mover.Get(Ov_Y_OFFSET)}; }
    // The line computations take no line as an argument. They read the line as it was at the start
    // from OLD_VALUE, so a test must call this before calc_move_line_end or calc_line_position.
    void Old_Value(bool as_line, int n1, int n2, int n3, int n4)
    {
        mover.Set(Ov_OLD_VALUE, Ov_Inter_Location(as_line, window, n1, n2, n3, n4).To_Wrapper());
    }

    Ov_Object window, box, mover;
};

void Doubled(Ov_Object, Ov_Object, int x, int y, int& out_x, int& out_y)
{
    out_x = 2 * x;
    out_y = 2 * y;
}
// The grid slot is given the address of this wrapper, so it lives at namespace scope and outlasts
// every mover that points to it.
Ov_Custom_Gridding_Method::Wrapper doubled_wrapper(Doubled, "test_doubled");

TEST_F(Move_Grow_Geometry_Test, GridSnapsToTheNearestPointDividingTowardZero)
{
    struct Case {
        int grid_x, grid_y, origin_x, origin_y, x, y, out_x, out_y;
    };
    // The results agree with adding half a grid step to the distance from the origin, dividing as
    // ints and multiplying back. In the fourth case x gives (14 - 3 + 5) / 10 = 1, so 3 + 10 = 13,
    // and y gives (15 - 1 + 2) / 4 = 4, so 1 + 16 = 17. A GRID_Y of 0 takes the step of GRID_X: in
    // the first case 15 goes to 20.
    const Case cases[] = {
        {10, 0, 0, 0, 14, 15, 10, 20},
        {10, 0, 0, 0, -6, 3, 0, 0},  // -1 / 10 is 0: left of the origin snaps the other way
        {10, 0, 0, 0, -16, 3, -10, 0},
        {10, 4, 3, 1, 14, 15, 13, 17},
        {0, 4, 3, 1, 14, 15, 14, 15},  // no grid without GRID_X
    };
    for (const Case& c : cases) {
        mover.Set(Ov_GRID_X, c.grid_x).Set(Ov_GRID_Y, c.grid_y);
        mover.Set(Ov_GRID_ORIGIN_X, c.origin_x).Set(Ov_GRID_ORIGIN_Y, c.origin_y);
        int x = 0, y = 0;
        Ov_Inter_Grid_Point(mover, window, c.x, c.y, x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.out_x, c.out_y)) << c.x << "," << c.y << " on " << c.grid_x;
    }
    // The last case left GRID_X at 0, which alone means no grid, so this also shows that a
    // gridding method is used without any GRID_X.
    mover.Set(Ov_GRID_METHOD, Ov_Value(&doubled_wrapper));
    int x = 0, y = 0;
    Ov_Inter_Grid_Point(mover, window, 14, 15, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(28, 30));
}

TEST_F(Move_Grow_Geometry_Test, MovedBoxPutsItsAttachPointAtTheMouse)
{
    struct Case {
        Ov_Move_Grow_Where_Attach attach;
        int left, top;
    };
    // A right or bottom attach point is the last pixel, not the edge after it: SE gives 200 - 29 =
    // 171 for a width of 30, not 170. The centre is half the size away, 200 - 15 = 185. A side
    // point such as N fixes one coordinate by its edge and centres the other.
    const Case cases[] = {
        {Ov_ATTACH_CENTER, 185, 85}, {Ov_ATTACH_SE, 171, 71}, {Ov_ATTACH_NW, 200, 100},
        {Ov_ATTACH_N, 185, 100},     {Ov_ATTACH_E, 171, 85},  {Ov_ATTACH_SW, 200, 71},
    };
    for (const Case& c : cases) {
        Attach(c.attach);
        int left = 0, top = 0;
        calc_position(mover, box, window, 200, 100, left, top);
        EXPECT_EQ(std::make_pair(left, top), std::make_pair(c.left, c.top)) << c.attach;
    }
    Attach(Ov_ATTACH_WHERE_HIT);
    mover.Set(Ov_X_OFFSET, 5).Set(Ov_Y_OFFSET, 7);
    // The offsets come off before the grid is applied, so it is the corner of the box that lands
    // on the grid. The mouse at (200, 100) is already on it, and gridding first would leave the
    // box at (195, 93).
    mover.Set(Ov_GRID_X, 10);
    int left = 0, top = 0;
    calc_position(mover, box, window, 200, 100, left, top);
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(200, 90));  // (195, 93) on the grid
}

TEST_F(Move_Grow_Geometry_Test, GrowPressChoosesTheCompassPointOfTheThirdHit)
{
    // The box is (100, 50, 30, 30): thirds of 10.
    struct Case {
        int x, y;
        Ov_Move_Grow_Where_Attach attach;
        int x_offset, y_offset;
    };
    // When growing, an offset is the dragged edge minus the press, so that adding it to the mouse
    // gives the edge back: the right edge 130 - 125 = 5, the top edge 50 - 52 = -2. A coordinate
    // that the attach point does not drag gets 0, as y does for E.
    const Case cases[] = {
        {115, 65, Ov_ATTACH_NW, -15, -15},  // the middle drags the top-left corner
        {125, 65, Ov_ATTACH_E, 5, 0},       // the right edge, held just past its last pixel
        {128, 78, Ov_ATTACH_SE, 2, 2},      {101, 51, Ov_ATTACH_NW, -1, -1},
        {115, 52, Ov_ATTACH_N, 0, -2},      {102, 75, Ov_ATTACH_SW, -2, 5},
    };
    Ov_Inter_Location location(false, window, 100, 50, 30, 30);
    for (const Case& c : cases) {
        Ov_Move_Grow_Choose_Attach(mover, location, c.x, c.y, true);
        EXPECT_EQ(Where_Hit_Attach(), c.attach) << c.x << "," << c.y;
        EXPECT_EQ(Offsets(), std::make_pair(c.x_offset, c.y_offset)) << c.x << "," << c.y;
    }
    // A move has the opposite sign, the press minus the top-left corner: 115 - 100 = 15 and 65 -
    // 50 = 15. calc_position subtracts this where growing adds its offset, so the two must not be
    // mixed.
    Ov_Move_Grow_Choose_Attach(mover, location, 115, 65, false);
    EXPECT_EQ(Offsets(), std::make_pair(15, 15));  // a move keeps the point hit under the mouse
}

TEST_F(Move_Grow_Geometry_Test, LineGrowPressTakesTheNearerEndAndATieTakesTheSecond)
{
    Ov_Inter_Location line(true, window, 10, 10, 50, 50);
    Ov_Move_Grow_Choose_Attach(mover, line, 20, 20, true);
    EXPECT_EQ(Where_Hit_Attach(), Ov_ATTACH_END_1);
    // (30, 30) is equally far from (10, 10) and (50, 50), so a change of the comparison between
    // strict and not strict would show here.
    Ov_Move_Grow_Choose_Attach(mover, line, 30, 30, true);
    EXPECT_EQ(Where_Hit_Attach(), Ov_ATTACH_END_2);
    // For a line that moves, the offsets are measured from its first end whichever end is nearer:
    // (30 - 10, 35 - 10).
    Ov_Move_Grow_Choose_Attach(mover, line, 30, 35, false);
    EXPECT_EQ(Offsets(), std::make_pair(20, 25));
}

TEST_F(Move_Grow_Geometry_Test, GrowingStopsAtTheMinimumSize)
{
    // The width of 50 puts the right edge at 150, while the bottom edge stays at 80. These are the
    // edges that W, N and NW must hold still.
    box.Set(Ov_WIDTH, 50);
    mover.Set(Ov_MINIMUM_WIDTH, 10).Set(Ov_MINIMUM_HEIGHT, 5);
    struct Case {
        Ov_Move_Grow_Where_Attach attach;
        int x, y;
        Box box;
    };
    // The minimum is applied to the size first, and a dragged left or top edge is then worked out
    // back from the fixed edge. For W at 145 the width would be 5, becomes 10, and left is 150 -
    // 10 = 140. For N at 90 the height would be -10, becomes 5, and top is 80 - 5 = 75. Clamping
    // the size alone would push the fixed edge along.
    const Case cases[] = {
        {Ov_ATTACH_W, 145, 60, {140, 50, 10, 30}},  // the right edge stays at 150
        {Ov_ATTACH_W, 120, 60, {120, 50, 30, 30}},
        {Ov_ATTACH_E, 105, 60, {100, 50, 10, 30}},
        {Ov_ATTACH_SE, 170, 52, {100, 50, 70, 5}},
        {Ov_ATTACH_N, 0, 90, {100, 75, 50, 5}},   // the bottom stays at 80
        {Ov_ATTACH_NW, 90, 40, {90, 40, 60, 40}},
    };
    for (const Case& c : cases) {
        Attach(c.attach);
        Box grown{};
        calc_size(mover, box, window, c.x, c.y, grown.left, grown.top, grown.width, grown.height);
        EXPECT_EQ(grown, c.box) << c.attach;
    }
}

// An object may reach either end of the 32-bit range (a document gives it so); grown, its
// edges are computed in 64 bits and its new box kept in the range.
TEST_F(Move_Grow_Geometry_Test, GrowingAnObjectAtTheEndsOfTheRangeKeepsItsBoxInTheRange)
{
    struct Case {
        Box before;
        Ov_Move_Grow_Where_Attach attach;
        int x, y;
        Box box;
    };
    // In the first case the right edge is at 100 + INT_MAX, so a left of 90 asks for a width of
    // INT_MAX + 10, which is cut to INT_MAX. The dragged corner still goes to the mouse, and it is
    // the far edge that gives way. In the third, 100 - INT_MIN does not fit an int either and ends
    // the same way.
    const Case cases[] = {
        {{100, 50, INT_MAX, INT_MAX}, Ov_ATTACH_NW, 90, 40, {90, 40, INT_MAX, INT_MAX}},
        {{100, 50, INT_MAX, INT_MAX}, Ov_ATTACH_SE, 200, 60, {100, 50, 100, 10}},
        {{INT_MIN, INT_MIN, 20, 20}, Ov_ATTACH_SE, 100, 60, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{INT_MAX, INT_MAX, 20, 20}, Ov_ATTACH_NW, -100, -60, {-100, -60, INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases) {
        box.Set(Ov_LEFT, c.before.left).Set(Ov_TOP, c.before.top);
        box.Set(Ov_WIDTH, c.before.width).Set(Ov_HEIGHT, c.before.height);
        Attach(c.attach);
        Box grown{};
        calc_size(mover, box, window, c.x, c.y, grown.left, grown.top, grown.width, grown.height);
        EXPECT_EQ(grown, c.box) << c.before << " " << c.attach;
    }
}

TEST_F(Move_Grow_Geometry_Test, GrownLineEndKeepsTheMinimumLengthFromTheFixedEnd)
{
    Old_Value(true, 10, 10, 50, 10);
    // This is a distance along the line, not a limit on width and height as in the box tests.
    mover.Set(Ov_MINIMUM_LENGTH, 20);
    struct Case {
        Ov_Move_Grow_Where_Attach attach;
        int x, y;
        Box ends;
    };
    // On the fixed end there is no direction to push along, so each coordinate moves by 20 /
    // sqrt(2), about 14.14, cut to 14: the end lands on (24, 24). At (15, 10) the end is 5 away
    // and goes to 20 away in the same direction, (30, 10). For END_1 the fixed end is the second
    // one, so 40 becomes 50 - 20 = 30.
    const Case cases[] = {
        {Ov_ATTACH_END_2, 10, 10, {10, 10, 24, 24}},  // on the fixed end: off diagonally
        {Ov_ATTACH_END_2, 15, 10, {10, 10, 30, 10}},  // too near: pushed out along the line
        {Ov_ATTACH_END_2, 70, 30, {10, 10, 70, 30}},
        {Ov_ATTACH_END_1, 40, 10, {30, 10, 50, 10}},
    };
    for (const Case& c : cases) {
        Attach(c.attach);
        Box ends{};
        calc_move_line_end(mover, window, c.x, c.y, ends.left, ends.top, ends.width, ends.height);
        EXPECT_EQ(ends, c.ends) << c.attach << " " << c.x << "," << c.y;
    }
}

TEST_F(Move_Grow_Geometry_Test, MovedLineKeepsItsLengthAndDirection)
{
    Old_Value(true, 10, 10, 50, 30);
    // The offsets count only for WHERE_HIT. The two end cases run with them still set, and expect
    // the named end exactly at the mouse.
    mover.Set(Ov_X_OFFSET, 5).Set(Ov_Y_OFFSET, 5);
    struct Case {
        Ov_Move_Grow_Where_Attach attach;
        Box ends;
    };
    // The second end keeps its distance of (40, 20) from the first: 95 + 40 = 135 and 95 + 20 =
    // 115. END_2 works back from the mouse, 100 - 40 = 60 and 100 - 20 = 80.
    const Case cases[] = {
        {Ov_ATTACH_WHERE_HIT, {95, 95, 135, 115}},
        {Ov_ATTACH_END_1, {100, 100, 140, 120}},
        {Ov_ATTACH_END_2, {60, 80, 100, 100}},
    };
    for (const Case& c : cases) {
        Attach(c.attach);
        Box ends{};
        calc_line_position(mover, window, 100, 100, ends.left, ends.top, ends.width, ends.height);
        EXPECT_EQ(ends, c.ends) << c.attach;
    }
}

// A document may put an object at either end of the int range, and a press far from it then
// moves or grows it across the whole range: what the computations give is kept in the range.
TEST_F(Move_Grow_Geometry_Test, MovingAndGrowingAcrossTheWholeRangeKeepTheCoordinatesInIt)
{
    constexpr int Min = INT_MIN, Max = INT_MAX;
    box.Set(Ov_LEFT, Max).Set(Ov_WIDTH, Max);
    struct Case {
        Ov_Move_Grow_Where_Attach attach;
        int x, y;
        Box box;
    };
    const Case cases[] = {
        {Ov_ATTACH_W, 0, 60, {0, 50, Max, 30}},  // the right edge lies at twice the largest int
        {Ov_ATTACH_E, Min, 60, {Max, 50, 0, 30}},  // a size below the minimum (0) is the minimum
        {Ov_ATTACH_NW, Min, Max, {Min, 80, Max, 0}},  // the bottom edge stays at 80
    };
    for (const Case& c : cases) {
        Attach(c.attach);
        Box grown{};
        calc_size(mover, box, window, c.x, c.y, grown.left, grown.top, grown.width, grown.height);
        EXPECT_EQ(grown, c.box) << c.attach;
    }

    Attach(Ov_ATTACH_SE);
    int left = 0, top = 0;
    // The left edge would be Min - (Max - 1), below the range, so it is held at Min. The top fits:
    // the box is 30 high, so it is Max - 29.
    calc_position(mover, box, window, Min, Max, left, top);
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(Min, Max - 29));

    // The ends are 2^32 - 1 apart, a distance no int can hold. With the first end at 0 the second
    // is cut to Max, so here the line does get shorter.
    Old_Value(true, Min, 0, Max, 0);
    Attach(Ov_ATTACH_END_1);
    Box ends{};
    calc_line_position(mover, window, 0, 0, ends.left, ends.top, ends.width, ends.height);
    EXPECT_EQ(ends, (Box{0, 0, Max, 0}));

    // The distance between press and edge is cut at both ends of the range: Max - Min becomes Max
    // for the grow, and Min - Max becomes Min for the move of a line.
    Ov_Move_Grow_Choose_Attach(mover, Ov_Inter_Location(false, window, Max, 0, Max, 30), Min, 15, true);
    EXPECT_EQ(Offsets(), std::make_pair(Max, 0));
    Ov_Move_Grow_Choose_Attach(mover, Ov_Inter_Location(true, window, Max, 0, 0, 0), Min, 0, false);
    EXPECT_EQ(Offsets(), std::make_pair(Min, 0));
}

TEST_F(Move_Grow_Geometry_Test, StoreChangesTheSlotsOwnLocationInPlaceAndLeavesSharersTheirs)
{
    Ov_Inter_Location first(false, window, 1, 2, 3, 4);
    Ov_Store_Location_In_Slot(mover, Ov_INTERIM_VALUE, first);
    Ov_Inter_Location stored = Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE);
    EXPECT_NE(stored.Get_Data(), first.Get_Data());  // a copy, not the caller's data
    const Ov_Inter_Location_Data* data = stored.Get_Data();
    // The handle must let go before the next store. While it holds the data the slot is not the
    // only owner, and the store would have to leave that data alone, as the second half of the
    // test shows.
    stored = Ov_Inter_Location();
    Ov_Store_Location_In_Slot(mover, Ov_INTERIM_VALUE, Ov_Inter_Location(true, box, 5, 6, 7, 8));
    EXPECT_EQ(Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE).Get_Data(), data);
    EXPECT_EQ(Numbers_Of(Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE)), (Box{5, 6, 7, 8}));

    // Now there are two holders, so a store that wrote in place would change what a command
    // remembers as its old or new place.
    Ov_Inter_Location kept = Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE);  // as a command keeps it
    Ov_Store_Location_In_Slot(mover, Ov_INTERIM_VALUE, first);
    EXPECT_EQ(Numbers_Of(kept), (Box{5, 6, 7, 8}));
    EXPECT_EQ(Numbers_Of(Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE)), (Box{1, 2, 3, 4}));
}

TEST_F(Move_Grow_Geometry_Test, AttachPointThatDoesNotFitTheOperationEndsTheProgram)
{
    // The box computations take their object as an argument, so a line in OLD_VALUE does not make
    // END_1 fit them.
    Old_Value(true, 10, 10, 50, 10);
    Attach(Ov_ATTACH_END_1);
    int n1, n2, n3, n4;
    EXPECT_OV_FATAL(calc_size(mover, box, window, 0, 0, n1, n2, n3, n4),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad Ov_WHERE_ATTACH Ov_ATTACH_END_1 for grow on inter "
                                              "<mover>\n"));
    EXPECT_OV_FATAL(calc_position(mover, box, window, 0, 0, n1, n2),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad Ov_WHERE_ATTACH Ov_ATTACH_END_1 for move on inter "
                                              "<mover>\n"));
    // CENTER fits a move of a box, as tested above, but neither kind of growing: it names no edge
    // and no line end to drag.
    Attach(Ov_ATTACH_CENTER);
    EXPECT_OV_FATAL(calc_size(mover, box, window, 0, 0, n1, n2, n3, n4),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad Ov_WHERE_ATTACH Ov_ATTACH_CENTER for grow on "
                                              "inter <mover>\n"));
    EXPECT_OV_FATAL(calc_move_line_end(mover, window, 0, 0, n1, n2, n3, n4),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad Ov_WHERE_ATTACH Ov_ATTACH_CENTER for move line "
                                              "end on inter <mover>\n"));
    Attach(Ov_ATTACH_NW);
    EXPECT_OV_FATAL(calc_line_position(mover, window, 0, 0, n1, n2, n3, n4),
                    ov_test::Fatal_Text_After("** Orvane Error: Bad Ov_WHERE_ATTACH Ov_ATTACH_NW for move on inter "
                                              "<mover>\n"));
}

}  // namespace
