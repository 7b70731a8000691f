// What each shape asks of the drawing surface: the calls of its draw and mask methods at
// offsets and at the ends of the int range, the arrow's head, the corner radius drawn, the
// empty arc, a filled polygon with a thick outline on the real surface, and the type checks
// that keep the slots drawn from of their kind.

#include <limits>

#include "Shape_Test.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Rectangle.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Roundtangle.h"
#include "objects/Ov_Coordinate_Range.h"

using namespace shape_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Shape_Drawing = Shape_Test;

TEST_F(Shape_Drawing, EachShapeDrawsItsSlotsMovedByTheOffsets)
{
    Ov_Object polygon = Make_Polygon({10, 10, 30, 10, 20, 25});
    struct Case {
        Ov_Object shape;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Make_Line(10, 20, 50, 5), {"Line 110,220,150,205,0"}},
        {Make_Boxed(Ov_Rectangle, 10, 20, 30, 40), {"Rect 110,220,30,40"}},
        {Make_Boxed(Ov_Arc, 10, 20, 30, 40), {"Arc 110,220,30,40,0,360,0,1"}},
        {Make_Boxed(Ov_Roundtangle, 10, 20, 30, 40), {"Roundtangle 110,220,30,40,6,6,0"}},
        // The box of the polygon is the measured one: a thickness-0 line reaches a pixel further.
        {polygon, {"Push_Clip 110,210,21,16", "Lines 110,210 130,210 120,225 0", "Pop_Clip"}},
    };
    // The mask draws the same in mode 7.
    const Case masks[] = {
        {cases[0].shape, {"Line 110,220,150,205,7"}},
        {cases[1].shape, {"Rect 110,220,30,40 mode 7"}},
        {cases[2].shape, {"Arc 110,220,30,40,0,360,7,1"}},
        {cases[3].shape, {"Roundtangle 110,220,30,40,6,6,7"}},
        {polygon, {"Push_Clip 110,210,21,16", "Lines 110,210 130,210 120,225 7", "Pop_Clip"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(c.shape, 100, 200), c.calls) << c.shape;
    for (const Case& c : masks)
        EXPECT_EQ(Masked(c.shape, 100, 200), c.calls) << c.shape;
}

TEST_F(Shape_Drawing, ShapesAtTheEndsOfTheIntRangeAreDrawnWithinTheDrawableRange)
{
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    const std::string limit = std::to_string(Ov_COORDINATE_LIMIT);
    const std::string minus_limit = std::to_string(-Ov_COORDINATE_LIMIT);
    struct Case {
        Ov_Object shape;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Make_Boxed(Ov_Rectangle, Lowest, Lowest, Lowest, Lowest),
         {"Rect " + minus_limit + "," + minus_limit + "," + minus_limit + "," + minus_limit}},
        {Make_Boxed(Ov_Rectangle, Highest, -5, Highest, 7), {"Rect " + limit + ",95," + limit + ",7"}},
        {Make_Line(Lowest, 0, Highest, 3), {"Line " + minus_limit + ",100," + limit + ",103,0"}},
        {Make_Boxed(Ov_Arc, Highest, Highest, Highest, Highest),
         {"Arc " + limit + "," + limit + "," + limit + "," + limit + ",0,360,0,1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(c.shape, -100, 100), c.calls) << c.shape;
}

TEST_F(Shape_Drawing, AStyleSlotHoldingAnotherKindOfValueDrawsAsNoStyle)
{
    // An object that draws as a rectangle but lacks the rectangle's type checks.
    Ov_Object odd = Ov_Graphical_Object.Create();
    odd.Set(Ov_DRAW_METHOD, rectangle_draw_method);
    odd.Set(Ov_LEFT, 1).Set(Ov_TOP, 2).Set(Ov_WIDTH, 3).Set(Ov_HEIGHT, 4);
    odd.Add(Ov_FILL_STYLE, 7).Add(Ov_LINE_STYLE, Ov_Value("black"));
    EXPECT_THAT(Drawn(odd), ElementsAre("Rect 1,2,3,4"));
}

TEST_F(Shape_Drawing, TheTypeChecksOfGraphicalObjectsPassTheirKindNullAndErrorValues)
{
    struct Case {
        Ov_Type_Check check;
        Ov_Value value;
        bool passes;
    };
    const Case cases[] = {
        {Ov_Style_Type_Check, Ov_Value(Ov_Red.To_Wrapper()), true},
        {Ov_Style_Type_Check, Ov_Value(static_cast<Ov_Wrapper*>(nullptr)), true},
        {Ov_Style_Type_Check, Ov_Missing_Slot_Error_Value, true},
        {Ov_Style_Type_Check, Ov_Value(7), false},
        {Ov_Style_Type_Check, Ov_Value(2.5), false},
        {Ov_Text_Type_Check, Ov_Value("text"), true},
        {Ov_Text_Type_Check, Ov_Value(12), false},
        {Ov_Point_List_Type_Check, Ov_Value(Ov_Point_List().Add(1, 2).To_Wrapper()), true},
        {Ov_Point_List_Type_Check, Ov_Value("points"), false},
        {Ov_Font_Type_Check, Ov_Value(Ov_Red.To_Wrapper()), false},
        {Ov_Image_Type_Check, Ov_Value(Ov_Red.To_Wrapper()), false},
        {Ov_Int_Type_Check, Ov_Value(Ov_Red.To_Wrapper()), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.value) == nullptr, c.passes) << c.value;
}

TEST_F(Shape_Drawing, AnArrowLineDrawsItsHeadAtTheSecondEnd)
{
    // Head 5 back along the line and 3 out to each side.
    EXPECT_THAT(Drawn(Make_Line(0, 0, 20, 0, Ov_Arrow_Line), 10, 10),
                ElementsAre("Line 10,10,30,10,0", "Line 25,7,30,10,0", "Line 25,13,30,10,0"));
    EXPECT_THAT(Drawn(Make_Line(10, 30, 10, 10, Ov_Arrow_Line)),
                ElementsAre("Line 10,30,10,10,0", "Line 7,15,10,10,0", "Line 13,15,10,10,0"));
    // A line of no length points along the positive x axis.
    EXPECT_THAT(Drawn(Make_Line(20, 20, 20, 20, Ov_Arrow_Line)),
                ElementsAre("Line 20,20,20,20,0", "Line 15,17,20,20,0", "Line 15,23,20,20,0"));
    EXPECT_THAT(Masked(Make_Line(20, 20, 20, 20, Ov_Arrow_Line)),
                ElementsAre("Line 20,20,20,20,7", "Line 15,17,20,20,7", "Line 15,23,20,20,7"));
}

TEST_F(Shape_Drawing, TheCornerRadiusDrawnFollowsTheRadiusAskedForAndTheShorterSide)
{
    struct Case {
        int radius;
        int drawn;
    };
    const Case cases[] = {{-1, 8}, {-2, 10}, {-3, 13}, {-7, 0}, {0, 0}, {30, 20}, {12, 12}};
    Ov_Object roundtangle = Make_Boxed(Ov_Roundtangle, 0, 0, 40, 100);
    for (const Case& c : cases) {
        roundtangle.Set(Ov_RADIUS, c.radius);
        std::string radii = std::to_string(c.drawn) + "," + std::to_string(c.drawn);
        EXPECT_THAT(Drawn(roundtangle), ElementsAre("Roundtangle 0,0,40,100," + radii + ",0")) << c.radius;
    }
    roundtangle.Set(Ov_RADIUS, -1).Set(Ov_WIDTH, 200);
    EXPECT_EQ(int(roundtangle.Get(Ov_DRAW_RADIUS)), 20) << "the radius follows the box";
}

TEST_F(Shape_Drawing, AnArcWithAnEmptyBoxDrawsNothing)
{
    EXPECT_THAT(Drawn(Make_Boxed(Ov_Arc, 10, 10, 0, 20)), IsEmpty());
    EXPECT_THAT(Masked(Make_Boxed(Ov_Arc, 10, 10, 20, 0)), IsEmpty());
    EXPECT_THAT(Drawn(Make_Boxed(Ov_Arc, 10, 10, 20, -3)), IsEmpty());
}

TEST_F(Shape_Drawing, AFilledPolygonWithAThickOutlineLeavesItsClosingEdgeUnstroked)
{
    // A triangle above the diagonal from (2, 2) to (20, 20): the fill reaches the diagonal,
    // the thick black outline runs along the top and down the right side only.
    auto* surface = static_cast<Ov_TW_Drawonable*>(Ov_Get_Root_Drawonable(nullptr)->Create(
        100, 100, 40, 30, "Top", "Icon", true, false, Ov_White, false, 0, 0, 0, 0, false, false, false, false,
        nullptr));
    surface->Clear_Area(0, 0, 40, 30);
    Ov_Object triangle = Make_Polygon({2, 2, 20, 2, 20, 20});
    triangle.Set(Ov_LINE_STYLE, Ov_Line_4.To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper());
    Ov_Draw_Object(triangle, surface, 0, 0);
    auto pixel = [&](int x, int y) {
        COLORREF color = 0;
        EXPECT_TRUE(Winapi_Display_Pixel(surface->Window_Handle(), x, y, &color));
        return color;
    };
    EXPECT_EQ(pixel(10, 2), RGB(0, 0, 0)) << "the top edge";
    EXPECT_EQ(pixel(20, 10), RGB(0, 0, 0)) << "the right edge";
    EXPECT_EQ(pixel(14, 8), RGB(255, 0, 0)) << "the fill";
    for (int x = 4; x < 18; ++x)
        EXPECT_EQ(pixel(x, x + 1), RGB(255, 255, 255)) << "below the closing edge at " << x;
    surface->Destroy();
}

}  // namespace
