// The geometry of hitting shapes: thresholds, lines, edges, winding and the two fill rules,
// and colour conversions.

#include <gtest/gtest.h>

#include <vector>

#include "graphics/Ov_Color_Conversion.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Shape_Hit_Tests.h"
#include "objects/Ov_Object_System.h"

namespace {

class Shape_Hit_Tests : public ::testing::Test {
protected:
    // The tests use the predefined styles, so these are made first; the tables of cases copy them
    // inside the test bodies, after this call.
    Shape_Hit_Tests() { Ov_Make_Graphics_Styles(); }
};

TEST_F(Shape_Hit_Tests, TheThresholdIsHalfTheThicknessButNeverOne)
{
    struct Case {
        int hit_threshold;
        Ov_Style style;
        int threshold;
    };
    // The larger of HIT_THRESHOLD and half the thickness rounded up wins, and a 1 becomes 2:
    // thickness 5 gives 3, and 7 beats the 2 of thickness 4. With the null style and 0 the result
    // stays 0.
    const Case cases[] = {
        {0, Ov_Null_Style, 0}, {0, Ov_Black, 2},  {0, Ov_Line_1, 2}, {0, Ov_Line_2, 2},
        {0, Ov_Line_4, 2},     {0, Ov_Line_8, 4}, {1, Ov_Null_Style, 2}, {7, Ov_Line_4, 7},
        {0, Ov_Style(0.0, 0.0, 0.0, 5), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ov_Hit_Threshold(c.hit_threshold, c.style), c.threshold) << c.hit_threshold << " " << c.style;
}

TEST_F(Shape_Hit_Tests, ALineIsHitWithinTheThresholdOfItsLength)
{
    // A thin line of thickness 1 and HIT_THRESHOLD 0 has the threshold 2.
    int t = Ov_Hit_Threshold(0, Ov_Line_1);
    EXPECT_TRUE(Ov_Line_Hit(10, 12, 0, 10, 40, 10, t));
    EXPECT_TRUE(Ov_Line_Hit(10, 8, 0, 10, 40, 10, t));
    EXPECT_FALSE(Ov_Line_Hit(10, 13, 0, 10, 40, 10, t));
    EXPECT_TRUE(Ov_Line_Hit(42, 10, 0, 10, 40, 10, t)) << "past the end, within the box";
    EXPECT_FALSE(Ov_Line_Hit(43, 10, 0, 10, 40, 10, t));
    EXPECT_TRUE(Ov_Line_Hit(21, 19, 0, 0, 40, 40, t)) << "1.4 from the diagonal";
    EXPECT_FALSE(Ov_Line_Hit(22, 18, 0, 0, 40, 40, t)) << "2.8 from the diagonal";
    EXPECT_FALSE(Ov_Line_Hit(5, 5, 5, 5, 5, 5, t)) << "coincident ends are never hit";
    // The ends lie 4,000,000,000 apart on both axes, beyond a 32-bit int, and the product of two
    // such differences, 1.6e19, is beyond a signed 64-bit one too.
    EXPECT_FALSE(Ov_Line_Hit(2000000000, 5, -2000000000, -2000000000, 2000000000, 2000000000, t))
        << "far-out points give an answer";
}

TEST_F(Shape_Hit_Tests, EdgesAreNearWithinTheThresholdAndPointEdgesWithinTheirSquare)
{
    EXPECT_TRUE(Ov_Near_Edge(10, 12, 0, 10, 40, 10, 2));
    EXPECT_FALSE(Ov_Near_Edge(10, 13, 0, 10, 40, 10, 2));
    // An edge of no length is hit within 2 on each axis: (7, 7) counts though it is 2.8 away in a
    // straight line. Ov_Line_Hit refuses such an edge.
    EXPECT_TRUE(Ov_Near_Edge(7, 7, 5, 5, 5, 5, 2));
    EXPECT_FALSE(Ov_Near_Edge(8, 5, 5, 5, 5, 5, 2));
}

TEST_F(Shape_Hit_Tests, CrossingsCountTheWindingAndSkipEndsAtThePointsHeight)
{
    // Edges count to the right of the point, signed by direction, so that their sum round a closed
    // outline is its winding number.
    EXPECT_EQ(Ov_Edge_Crossing(5, 5, 10, 0, 10, 10), 1);   // downwards, right of the point
    EXPECT_EQ(Ov_Edge_Crossing(5, 5, 10, 10, 10, 0), -1);  // upwards
    EXPECT_EQ(Ov_Edge_Crossing(5, 5, 0, 0, 0, 10), 0);     // left of the point
    EXPECT_EQ(Ov_Edge_Crossing(5, 5, 10, 5, 10, 10), 0);   // an end at the point's height
    EXPECT_EQ(Ov_Edge_Crossing(5, 5, 0, 5, 20, 5), 0);     // level
}

TEST_F(Shape_Hit_Tests, PolygonsAreHitByTheirRules)
{
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    const std::vector<Ov_Int_Point> star = {{50, 0}, {80, 95}, {0, 35}, {100, 35}, {20, 95}};
    // At height 50 two edges lie to the right of the centre, near x = 66 and at x = 80, both going
    // down. The winding is 2: even for one rule, not zero for the other.
    EXPECT_FALSE(Ov_Polygon_Hit(50, 50, star, 2, {})) << "even-odd leaves the centre out";
    EXPECT_TRUE(Ov_Polygon_Hit(50, 50, star, 2, {.full_interior = true}));
    EXPECT_TRUE(Ov_Polygon_Hit(50, 20, star, 2, {})) << "a point of the star";
    EXPECT_FALSE(Ov_Polygon_Hit(5, 5, star, 2, {.full_interior = true}));

    const std::vector<Ov_Int_Point> open = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    // The list does not repeat its first corner, so the edge from (0, 40) to (0, 0) is implied.
    // With outline_only both it and the inside stop counting, and the same point misses.
    EXPECT_TRUE(Ov_Polygon_Hit(1, 20, open, 2, {})) << "near the closing edge";
    EXPECT_FALSE(Ov_Polygon_Hit(1, 20, open, 2, {.outline_only = true}));
    EXPECT_TRUE(Ov_Polygon_Hit(39, 20, open, 2, {.outline_only = true}));
    EXPECT_FALSE(Ov_Polygon_Hit(20, 20, open, 2, {.outline_only = true})) << "no interior";
    EXPECT_TRUE(Ov_Polygon_Hit(20, 20, open, 2, {}));

    EXPECT_FALSE(Ov_Polygon_Hit(0, 0, {}, 2, {}));
    EXPECT_TRUE(Ov_Polygon_Hit(11, 9, {{10, 10}}, 2, {})) << "one corner is hit around it";
}

TEST_F(Shape_Hit_Tests, ColoursConvertBetweenRedGreenBlueAndHueSaturationValue)
{
    struct Case {
        float red, green, blue, hue, saturation, value;
    };
    // Hue is in degrees, the rest run from 0 to 1. For 0.5, 0.25, 0 the hue is 60 * 0.25 / 0.5 =
    // 30; magenta's -60 becomes 300. Greys and black take hue 0.
    const Case cases[] = {
        {1, 0, 0, 0, 1, 1},         {0, 1, 0, 120, 1, 1},  {0, 0, 1, 240, 1, 1},  {1, 0, 1, 300, 1, 1},
        {1, 1, 0, 60, 1, 1},        {0.5f, 0.5f, 0.5f, 0, 0, 0.5f}, {0, 0, 0, 0, 0, 0},
        {0.5f, 0.25f, 0, 30, 1, 0.5f},
    };
    for (const Case& c : cases) {
        // No expected result is -1, so an output left unwritten fails.
        float hue = -1, saturation = -1, value = -1;
        Ov_RGB_To_HSV(c.red, c.green, c.blue, hue, saturation, value);
        EXPECT_FLOAT_EQ(hue, c.hue) << c.red << " " << c.green << " " << c.blue;
        EXPECT_FLOAT_EQ(saturation, c.saturation);
        EXPECT_FLOAT_EQ(value, c.value);
        float red = -1, green = -1, blue = -1;
        Ov_HSV_To_RGB(c.hue, c.saturation, c.value, red, green, blue);
        EXPECT_FLOAT_EQ(red, c.red) << c.hue;
        EXPECT_FLOAT_EQ(green, c.green);
        EXPECT_FLOAT_EQ(blue, c.blue);
    }
}

TEST_F(Shape_Hit_Tests, HuesWrapAroundAndNegativeHuesLeaveTheColourAlone)
{
    float red = -1, green = -1, blue = -1;
    // 660 - 360 = 300, which is magenta.
    Ov_HSV_To_RGB(660, 1, 1, red, green, blue);
    EXPECT_FLOAT_EQ(red, 1);
    EXPECT_FLOAT_EQ(green, 0);
    EXPECT_FLOAT_EQ(blue, 1);
    red = green = blue = -1;
    Ov_HSV_To_RGB(-30, 1, 1, red, green, blue);
    EXPECT_FLOAT_EQ(red, -1);
    EXPECT_FLOAT_EQ(green, -1);
    EXPECT_FLOAT_EQ(blue, -1);
    // Taking 360 off 1e30f again and again would never change it, as floats that large lie much
    // further apart. The test is that the call returns; its colour is not checked.
    Ov_HSV_To_RGB(1e30f, 1, 1, red, green, blue);  // ends
    Ov_HSV_To_RGB(-30, 0, 0.25f, red, green, blue);
    EXPECT_FLOAT_EQ(green, 0.25f) << "a grey has no hue to go wrong";
}

}  // namespace
