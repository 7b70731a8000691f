// Hitting lines and polygons through their point-in methods: in a window's coordinates or
// their own, invisible shapes, thresholds, the polygon's box and its fill rules.

#include "Shape_Test.h"
#include "graphics/Ov_Point_In.h"

using namespace shape_test;

namespace {

class Shape_Point_In : public Shape_Test {
protected:
    Shape_Point_In()
    {
        window = Ov_Window.Create("win");
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 200);
        Ov_Screen.Add_Part(window);
    }

    // Whether the point of the window's system hits the shape.
    bool Hits(const Ov_Object& shape, int x, int y) const { return Ov_Point_In_Obj(shape, x, y, window) == shape; }

    Ov_Object window;
};

TEST_F(Shape_Point_In, ALineIsHitNearItInItsOwnersSystem)
{
    Ov_Object line = Make_Line(10, 20, 50, 20);
    window.Add_Part(line);
    EXPECT_TRUE(Hits(line, 30, 22)) << "a thin line is hit within 2 pixels";
    EXPECT_FALSE(Hits(line, 30, 23));
    EXPECT_FALSE(Hits(line, 53, 20));
    // In its own system the point is relative to LEFT and TOP (10, 20).
    EXPECT_EQ(Ov_Point_In_Obj(line, 20, 2, line), line);
    line.Set(Ov_HIT_THRESHOLD, 5);
    EXPECT_TRUE(Hits(line, 30, 25));
    line.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Hits(line, 30, 20)) << "an invisible line is never hit";
}

TEST_F(Shape_Point_In, ALineWithCoincidentEndsIsNeverHit)
{
    Ov_Object dot = Make_Line(30, 30, 30, 30);
    window.Add_Part(dot);
    EXPECT_FALSE(Hits(dot, 30, 30));
}

TEST_F(Shape_Point_In, AnArrowLineIsHitAlongItsLine)
{
    Ov_Object arrow = Make_Line(10, 20, 50, 20, Ov_Arrow_Line);
    window.Add_Part(arrow);
    EXPECT_TRUE(Hits(arrow, 30, 21));
    EXPECT_FALSE(Hits(arrow, 30, 24));
}

TEST_F(Shape_Point_In, APolygonIsHitByItsEdgesAndItsInside)
{
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    Ov_Object star = Make_Polygon({50, 0, 80, 95, 0, 35, 100, 35, 20, 95});
    window.Add_Part(star);
    EXPECT_TRUE(Hits(star, 50, 20)) << "inside a point of the star";
    EXPECT_TRUE(Hits(star, 81, 96)) << "on a corner";
    EXPECT_FALSE(Hits(star, 50, 50)) << "the doubly covered centre, even-odd";
    star.Set(Ov_SELECT_FULL_INTERIOR, true);
    EXPECT_TRUE(Hits(star, 50, 50));
    star.Set(Ov_SELECT_OUTLINE_ONLY, true);
    EXPECT_FALSE(Hits(star, 50, 20)) << "the outline only";
    EXPECT_TRUE(Hits(star, 65, 48));
    star.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Hits(star, 65, 48));
}

TEST_F(Shape_Point_In, APolygonsClosingEdgeCountsUnlessOnlyItsOutlineIs)
{
    Ov_Object corner = Make_Polygon({10, 10, 50, 10, 50, 50, 10, 50});
    window.Add_Part(corner);
    corner.Set(Ov_SELECT_OUTLINE_ONLY, true);
    EXPECT_FALSE(Hits(corner, 10, 30)) << "near the closing edge only";
    EXPECT_TRUE(Hits(corner, 50, 30));
    corner.Set(Ov_SELECT_OUTLINE_ONLY, false);
    EXPECT_TRUE(Hits(corner, 10, 30));
}

TEST_F(Shape_Point_In, APolygonIsMissedOutsideItsBoxGrownByTheThreshold)
{
    Ov_Object square = Make_Polygon({10, 10, 50, 10, 50, 50, 10, 50});
    window.Add_Part(square);
    EXPECT_FALSE(Hits(square, 7, 30)) << "3 left of the box";
    square.Set(Ov_HIT_THRESHOLD, 3);
    EXPECT_TRUE(Hits(square, 7, 30));
    EXPECT_FALSE(Hits(square, 6, 30));
}

}  // namespace
