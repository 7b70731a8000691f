// The polygon's web: the box measured around new points, moves and resizes of the box
// carried to the points, a thicker line growing the box, and what happens without a surface.

#include <tuple>

#include "Shape_Test.h"
#include "graphics/Ov_Polygon_Web.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

using namespace shape_test;

namespace {

using Web_Box = std::tuple<int, int, int, int>;  // left, top, width, height

// Reads the box as the slots hold it, while Measured_Box_Of asks the surface to measure the points
// afresh. Where both agree, the web has kept box and points in step.
Web_Box Web_Box_Of(const Ov_Object& polygon)
{
    return {polygon.Get(Ov_LEFT), polygon.Get(Ov_TOP), polygon.Get(Ov_WIDTH), polygon.Get(Ov_HEIGHT)};
}

// The points as x, y, x, y, ... (rounded).
std::vector<int> Points_Of(const Ov_Object& polygon)
{
    Ov_Point_List points = polygon.Get(Ov_POINT_LIST);
    std::vector<int> numbers;
    for (points.Start(); !points.Past_Last(); points.Next()) {
        int x = 0, y = 0;
        points.Get(x, y);
        numbers.push_back(x);
        numbers.push_back(y);
    }
    return numbers;
}

// The box the screen's surface measures around the polygon's points with its line style.
Web_Box Measured_Box_Of(const Ov_Object& polygon)
{
    int left = 0, top = 0, width = 0, height = 0;
    Ov_Get_Root_Drawonable(nullptr)->Get_Polygon_Bounding_Box(Ov_Point_List(polygon.Get(Ov_POINT_LIST)),
                                                              Ov_Style(polygon.Get(Ov_LINE_STYLE)), left, top,
                                                              width, height);
    return {left, top, width, height};
}

using Polygon_Web = Shape_Test;

TEST_F(Polygon_Web, NewPointsGetTheBoxTheyCoverWhenDrawn)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    // Both edge pixels count: x runs from 10 to 50, so the width is 50 - 10 + 1 = 41, and y from
    // 10 to 40 gives 31.
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(10, 10, 41, 31));
    // The 4 counts coordinates, not points: this list holds two points.
    polygon.Set(Ov_POINT_LIST, Ov_Point_List(std::vector<int>{0, 0, 5, 5}.data(), 4).To_Wrapper());
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(0, 0, 6, 6));
    // Mitred corners of a line of 4 reach 8 pixels out.
    Ov_Object thick = Make_Polygon({10, 10, 50, 10, 30, 40});
    thick.Set(Ov_LINE_STYLE, Ov_Line_4.To_Wrapper());
    thick.Set(Ov_POINT_LIST, Ov_Point_List(std::vector<int>{10, 10, 50, 10, 30, 40}.data(), 6).To_Wrapper());
    // 8 pixels more on each side: left and top go from 10 to 2, the width from 41 to 41 + 16 = 57,
    // and the height from 31 to 47.
    EXPECT_EQ(Web_Box_Of(thick), Web_Box(2, 2, 57, 47));
}

TEST_F(Polygon_Web, AThickerLineGrowsTheBoxAroundTheSamePoints)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    polygon.Set(Ov_LINE_STYLE, Ov_Line_4.To_Wrapper());
    // The style alone is enough to have the box measured again; no new points are needed, and the
    // points stay where they were.
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(2, 2, 57, 47));
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{10, 10, 50, 10, 30, 40}));
}

TEST_F(Polygon_Web, MovingTheBoxMovesEveryPointAndNothingElse)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    polygon.Set(Ov_LEFT, 20);
    // The left edge goes from 10 to 20, so 10 is added to each x and no y changes. Setting TOP to
    // 0 below takes 10 from each y in the same way.
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{20, 10, 60, 10, 40, 40}));
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(20, 10, 41, 31));
    polygon.Set(Ov_TOP, 0);
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{20, 0, 60, 0, 40, 30}));
}

TEST_F(Polygon_Web, ResizingTheBoxScalesThePointsUntilTheyFillIt)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    polygon.Set(Ov_WIDTH, 82);
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(10, 10, 82, 31));
    EXPECT_EQ(Measured_Box_Of(polygon), Web_Box(10, 10, 82, 31));
    // The factor is 81 / 40 = 2.025, taken about the left edge: 50 lies 40 from it and lands on 10
    // + 81 = 91, while 30 lies 20 from it and lands on 50.5, rounded to 51. A plain 82 / 41 would
    // end at 90, one pixel short.
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{10, 10, 91, 10, 51, 40}));
    // With a thick line the plain ratio misses; the search finds the factor that fits.
    polygon.Set(Ov_LINE_STYLE, Ov_Line_8.To_Wrapper());
    polygon.Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, 60);
    // Comparing the slots with a fresh measurement shows that the points really fill the box; the
    // two checks after it show that the box has the sizes asked for.
    EXPECT_EQ(Measured_Box_Of(polygon), Web_Box_Of(polygon));
    EXPECT_EQ(std::get<2>(Web_Box_Of(polygon)), 150);
    EXPECT_EQ(std::get<3>(Web_Box_Of(polygon)), 60);
}

TEST_F(Polygon_Web, NewPointsAndThenAMoveBeforeAReadEndAtTheNewPlace)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    polygon.Set(Ov_POINT_LIST, Ov_Point_List(std::vector<int>{0, 0, 10, 0, 10, 10}.data(), 6).To_Wrapper());
    polygon.Set(Ov_LEFT, 100);
    // The new points give a box at 0, 0 of 11 by 11, and the move then shifts it and the points by
    // 100. Applied the other way round, the new points would have put the box back at 0.
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(100, 0, 11, 11));
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{100, 0, 110, 0, 110, 10}));
}

TEST_F(Polygon_Web, ScaleRatiosCountSmallSizesAsAQuarter)
{
    struct Case {
        int new_size, old_size;
        float ratio;
    };
    // The ratio is taken between sizes less one, with a quarter standing in where that gives zero
    // or less. So 5 from 1 is 4 / 0.25 = 16, 1 from 5 is 0.25 / 4 = 0.0625, and 0 from 0 is 0.25 /
    // 0.25 = 1.
    const Case cases[] = {{5, 1, 16.0f}, {82, 41, 2.025f}, {1, 5, 0.0625f}, {0, 0, 1.0f}, {11, 11, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Ov_Polygon_Scale_Ratio(c.new_size, c.old_size), c.ratio) << c.new_size << " " << c.old_size;
}

TEST_F(Polygon_Web, WithoutASurfaceThePointsMoveButTheBoxIsNotMeasured)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    // Reading the box here has it measured while the surface is still there; its width of 41 is
    // what the later resize scales from.
    ASSERT_EQ(Web_Box_Of(polygon), Web_Box(10, 10, 41, 31));
    // Kept because the next line overwrites the slot, and the end of the test has to put the
    // surface back.
    Ov_Drawonable* root = Ov_Get_Root_Drawonable(nullptr);
    Ov_Screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    polygon.Set(Ov_LEFT, 0);
    polygon.Set(Ov_POINT_LIST, Ov_Point_List(std::vector<int>{0, 0, 90, 90}.data(), 4).To_Wrapper());
    polygon.Set(Ov_WIDTH, 81);
    // The new points did not change the box: top 10 and height 31 are still those of the first
    // points. Only the move to 0 and the width of 81 show.
    EXPECT_EQ(Web_Box_Of(polygon), Web_Box(0, 10, 81, 31));
    EXPECT_EQ(Points_Of(polygon), (std::vector<int>{0, 0, 180, 90})) << "scaled by 80 / 40 about the left edge";
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached and
    // later tests find the screen's surface again.
    Ov_Screen.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(root));
}

TEST_F(Polygon_Web, AChangeOfASlotTheWebNeverAskedForEndsTheProgram)
{
    Ov_Object polygon = Make_Polygon({10, 10, 50, 10, 30, 40});
    Ov_Constraint_Iterator constraints(polygon.Get_Slot(Ov_LEFT));
    constraints.Start();
    Ov_Constraint* web = constraints.Get();
    // The web is tied by hand to a slot it does not handle. The change of HIT_THRESHOLD is then
    // reported to it, and the read of LEFT makes it validate and end the program with the slot's
    // name.
    EXPECT_OV_FATAL(polygon.Get_Slot(Ov_HIT_THRESHOLD).Add_Dependency(web); polygon.Set(Ov_HIT_THRESHOLD, 4);
                    polygon.Get(Ov_LEFT), ov_test::Fatal_Text_After(
                                              "** Orvane_Error: ** Bug: unexpected slot in polygon_web_validate: "
                                              "HIT_THRESHOLD\n"));
}

}  // namespace
