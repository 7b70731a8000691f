// The path functions: values along the way and lengths, for numbers, lists, steps, styles,
// lists of values and point lists; and the animators that walk a list and morph points.

#include <cmath>
#include <sstream>

#include "Animation_Test.h"
#include "animation/Ov_Path_Functions.h"
#include "animation/Ov_Point_List_Morph.h"
#include "animation/Ov_Simple_Animators.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Style.h"

namespace animation_test {
namespace {

using Path_Functions = Animation_Test;

// Writes the type beside the value, so that an expected text such as "6 (int)" also fails on a
// float.
std::string Text_Of(const Ov_Value& value)
{
    std::ostringstream text;
    text << value << " (" << (value.Get_Tag() == Ov_INT_TAG ? "int" : value.Get_Tag() == Ov_FLOAT_TAG ? "float"
                               : value.Get_Tag() == Ov_DOUBLE_TAG ? "double" : "other") << ")";
    return text.str();
}

TEST_F(Path_Functions, NumbersListsAndStepsGiveTheirValuesAndLengths)
{
    Ov_Object animator = Keep(Ov_Animator.Create("path"));
    struct Case {
        const Ov_Path_Function* path;
        Ov_Value start, end;
        // From 0 to 1 a place along the way; a negative fraction asks for the length of the path
        // instead.
        float fraction;
        const char* expected;
    };
    // The type follows the two ends: halfway from 3 to 10 is 6.5, cut to 6 when both are whole and
    // kept when one is a float. The length of a list is the straight distance, 50 for 30 and 40.
    // Lists of unequal length give as many items as the shorter one. A step path changes at
    // fraction 1 and not before, and its length is 1 or 0.
    const Case cases[] = {
        {&Ov_Linear_Path, 3, 10, 0.5f, "6 (int)"},
        {&Ov_Linear_Path, 3, 10.0f, 0.5f, "6.5 (float)"},
        {&Ov_Linear_Path, 10, 3, 0.5f, "6 (int)"},
        {&Ov_Linear_Path, long(3), 10, 1.0f, "10 (int)"},
        {&Ov_Linear_Path, 3, 10, -1.0f, "7 (int)"},
        {&Ov_Linear_Path, 3, 10.5, -1.0f, "7.5 (float)"},
        {&Ov_Linear_Path, List({0, 0}), List({30, 40}), -1.0f, "50 (double)"},
        {&Ov_Linear_Path, List({0, 10, 5}), List({30, 40}), 0.5f, "LIST(2) [15, 25] (other)"},
        {&Ov_Step_Path, 1, 2, -1.0f, "1 (int)"},
        {&Ov_Step_Path, 2, 2, -1.0f, "0 (int)"},
        {&Ov_Step_Path, 2, long(2), -1.0f, "1 (int)"},  // strictly: an int and a long differ
        {&Ov_Step_Path, 1, 2, 0.99f, "1 (int)"},
        {&Ov_Step_Path, 1, 2, 1.0f, "2 (int)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of((*c.path)(animator, c.start, c.end, c.fraction)), c.expected)
            << *c.path << " from " << c.start << " to " << c.end << " at " << c.fraction;
}

TEST_F(Path_Functions, StylesMoveThroughRgbOrTheShorterWayAroundTheHues)
{
    Ov_Object animator = Keep(Ov_Style_Animator.Create("colours"));
    const Ov_Value red = Ov_Value(Ov_Style(1.0, 0.0, 0.0, 2).To_Wrapper());
    // Thickness 6 against the 2 of the red style, so that halfway it has to be 4.
    const Ov_Value blue = Ov_Value(Ov_Style(0.0, 0.0, 1.0, 6, 1, 0, 0, Ov_Default_Dash_List, 2, 2).To_Wrapper());
    struct Case {
        bool rgb;
        float red, green, blue;
    };
    // Red and blue lie at hues of 0 and 240 degrees. The shorter way between them is the 120
    // degrees through magenta, at 300, and not the 240 through green, so the middle is (1, 0, 1).
    // In RGB it is the plain average.
    for (const Case& c : {Case{true, 0.5f, 0.0f, 0.5f}, Case{false, 1.0f, 0.0f, 1.0f}}) {
        animator.Set(Ov_RGB_COLOR, c.rgb);
        Ov_Style middle(Ov_Style_Path(animator, red, blue, 0.5f));
        float r, g, b;
        middle.Get_Color_Values(r, g, b);
        EXPECT_NEAR(r, c.red, 1e-5) << (c.rgb ? "RGB" : "HSV");
        EXPECT_NEAR(g, c.green, 1e-5);
        EXPECT_NEAR(b, c.blue, 1e-5);
        EXPECT_EQ(middle.Get_Data()->Thickness(), 4);
        EXPECT_EQ(middle.Get_Fill_Style(), 2);  // the end style's
    }
    // Lengths: colour distance and thickness, hues in degrees.
    animator.Set(Ov_RGB_COLOR, true);
    // Red and blue differ by 1 in two components, which gives the 2, and the thickness by 4, which
    // gives the 16: 100 times the root of 18, about 424.3.
    EXPECT_NEAR(double(Ov_Style_Path(animator, red, blue, -1.0f)), 100 * std::sqrt(2.0 + 16.0), 1e-3);
    animator.Set(Ov_RGB_COLOR, false);
    // The hues are 120 degrees apart, so the length is about 12007. A float of that size has steps
    // of about 0.001, hence the wider tolerance.
    EXPECT_NEAR(double(Ov_Style_Path(animator, red, blue, -1.0f)), 100 * std::sqrt(120.0 * 120.0 + 16.0), 1e-2);
}

TEST_F(Path_Functions, ThroughListPathPicksTheNearestItemAlongTheWay)
{
    Ov_Object animator = Keep(Ov_Through_List_Animator.Create("walker"));
    animator.Set(Ov_LIST_OF_VALUES, List({10, 20, 30, 40}));
    // The path is taken from the animator's slots, which is why the calls below can pass
    // Ov_No_Value for both ends.
    animator.Set(Ov_VALUE_1, 10).Set(Ov_VALUE_2, 40);
    struct Case {
        float fraction;
        int item;
    };
    // The results fit the fraction times the 4 items, rounded and held at the last: 0.125 gives
    // 0.5 and so item 1, 0.624 gives 2.496 and item 2, 0.625 gives 2.5 and item 3. At 1.0 the
    // product is 4, one past the end, and the last item stands.
    for (const Case& c : {Case{0.0f, 10}, Case{0.124f, 10}, Case{0.125f, 20}, Case{0.624f, 30}, Case{0.625f, 40},
                          Case{1.0f, 40}})
        EXPECT_EQ(int(Ov_Through_List_Path(animator, Ov_No_Value, Ov_No_Value, c.fraction)), c.item) << c.fraction;
    // The length counts the items, both ends included, and not the three steps between them.
    EXPECT_EQ(int(Ov_Through_List_Path(animator, Ov_No_Value, Ov_No_Value, -1.0f)), 4);
    // Backwards, and an empty list gives the end value.
    animator.Set(Ov_VALUE_1, 30).Set(Ov_VALUE_2, 10);
    // CURRENT_PATH follows the two ends: it holds the part of the list between them, in the
    // direction of travel, and leaves out the 40.
    EXPECT_EQ(List({30, 20, 10}), animator.Get(Ov_CURRENT_PATH));
    // With no list to walk, the end passed as an argument counts.
    animator.Set(Ov_LIST_OF_VALUES, 0);
    EXPECT_EQ(int(Ov_Through_List_Path(animator, 1, 99, 0.5f)), 99);
    // The first equal item wins, and numbers are equal across types: the float 2.0 at index 1 is
    // found before the int 2 at index 2. An item that is not there gives -1.
    EXPECT_EQ(Ov_List_Index_Of(Ov_Value_List(List({1, 2.0f, 2})), 2), 1);
    EXPECT_EQ(Ov_List_Index_Of(Ov_Value_List(List({1, 2})), 3), -1);
}

TEST_F(Path_Functions, ThroughListAnimatorStartsAtTheFirstItemAndRunsToTheLastForValuesNotInTheList)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT), Ov_Through_List_Animator);
    animator.Set(Ov_LIST_OF_VALUES, List({5, 15, 25, 35, 45}));
    // 99 is not in the list, so the run starts at its first item. The path is then 5, 15, 25,
    // three items and so 300 ms.
    Ov_Begin_Animation(animator, 99, 25);
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 5);
    EXPECT_EQ(Int(box, Ov_LEFT), 5);
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 300u);  // 100 ms per item
    EXPECT_EQ(Milliseconds(animator, Ov_REPEAT_DELAY), 100u);
    At(301);
    EXPECT_EQ(Int(box, Ov_LEFT), 25);
    EXPECT_FALSE(Running(animator));

    // Here the end is missing from the list and becomes the last item. The path 35, 45 takes 200
    // ms from the 301 where the clock stands, so it is over at 502.
    Ov_Begin_Animation(animator, 35, -1);
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 45);
    At(502);
    EXPECT_EQ(Int(box, Ov_LEFT), 45);
    EXPECT_FALSE(Running(animator));
}

Ov_Point_List Points(std::initializer_list<float> numbers)
{
    // The count passed is that of the numbers and not of the points: six numbers make a triangle.
    return Ov_Point_List(std::data(numbers), std::int32_t(numbers.size()));
}

std::string Text_Of(const Ov_Point_List& list)
{
    std::ostringstream text;
    text << list;
    return text.str();
}

TEST_F(Path_Functions, PointListsAreMatchedBeforeTheyMorph)
{
    const Ov_Point_List triangle = Points({0, 0, 10, 0, 10, 10});
    struct Case {
        const char* what;
        Ov_Point_List old_list, new_list;
        Ov_Point_Change change;
        const char* start;
        const char* end;
    };
    // Both lists come out with the same number of points. An added point starts on the old end of
    // the list, or midway between its neighbours: (5,0) between (0,0) and (10,0). A removed one
    // moves to the middle of its neighbours. An empty list becomes copies of the centre of the
    // other's bounds, (5,5) here. For other changes the shorter list is filled up with its first
    // point.
    const Case cases[] = {
        {"gains a last point", triangle, Points({0, 0, 10, 0, 10, 10, 0, 10}), Ov_POINT_INSERTED,
         "LIST(4) [(0,0) (10,0) (10,10) (10,10)]", "LIST(4) [(0,0) (10,0) (10,10) (0,10)]"},
        {"gains a first point", triangle, Points({5, 5, 0, 0, 10, 0, 10, 10}), Ov_POINT_INSERTED,
         "LIST(4) [(0,0) (0,0) (10,0) (10,10)]", "LIST(4) [(5,5) (0,0) (10,0) (10,10)]"},
        {"gains a middle point", triangle, Points({0, 0, 4, 4, 10, 0, 10, 10}), Ov_POINT_INSERTED,
         "LIST(4) [(0,0) (5,0) (10,0) (10,10)]", "LIST(4) [(0,0) (4,4) (10,0) (10,10)]"},
        {"loses a point", triangle, Points({0, 0, 10, 10}), Ov_POINT_DELETED, "LIST(3) [(0,0) (10,0) (10,10)]",
         "LIST(3) [(0,0) (5,5) (10,10)]"},
        {"is emptied", triangle, Ov_Point_List(), Ov_POINTS_TO_NONE, "LIST(3) [(0,0) (10,0) (10,10)]",
         "LIST(3) [(5,5) (5,5) (5,5)]"},
        {"starts empty", Ov_Point_List(), triangle, Ov_POINTS_FROM_NONE, "LIST(3) [(5,5) (5,5) (5,5)]",
         "LIST(3) [(0,0) (10,0) (10,10)]"},
        {"changes in two places", triangle, Points({1, 1, 10, 0, 3, 3, 10, 10}), Ov_POINTS_OTHER,
         "LIST(4) [(0,0) (0,0) (10,0) (10,10)]", "LIST(4) [(1,1) (10,0) (3,3) (10,10)]"},
        {"is the same", triangle, triangle, Ov_POINTS_EQUAL, "LIST(3) [(0,0) (10,0) (10,10)]",
         "LIST(3) [(0,0) (10,0) (10,10)]"},
    };
    for (const Case& c : cases) {
        // Ov_Classify_Point_Change can set the index, and Ov_Match_Point_Lists takes it together
        // with the kind of change, so the two calls belong together and in this order.
        int index = -1;
        const Ov_Point_Change change = Ov_Classify_Point_Change(c.old_list, c.new_list, index);
        EXPECT_EQ(change, c.change) << c.what;
        Ov_Point_List start, end;
        Ov_Match_Point_Lists(c.old_list, c.new_list, change, index, start, end);
        EXPECT_EQ(Text_Of(start), c.start) << c.what;
        EXPECT_EQ(Text_Of(end), c.end) << c.what;
    }
}

TEST_F(Path_Functions, PointListAnimatorMorphsThePolygon)
{
    Ov_Object polygon = Keep(Ov_Polygon.Create());
    Ov_Object animator = Animator_On(polygon, int(Ov_POINT_LIST), Ov_Point_List_Animator);
    const Ov_Value old_points = Ov_Value(Points({0, 0, 10, 0, 10, 10}).To_Wrapper());
    // The fourth point has no partner in the old list. It starts on the last old point, (10, 10),
    // and is the one that moves.
    const Ov_Value new_points = Ov_Value(Points({0, 0, 10, 0, 10, 10, 0, 30}).To_Wrapper());
    Ov_Begin_Animation(animator, old_points, new_points);
    // The farthest point travels from (10, 10) to (0, 30): a length of about 22.4.
    EXPECT_NEAR(Float(animator, Ov_PATH_LENGTH), std::sqrt(500.0f), 1e-4);
    At(56);  // half of the 111 ms
    Ov_Point_List halfway(polygon.Get(Ov_POINT_LIST));
    ASSERT_EQ(halfway.Length(), 4);
    float x = 0, y = 0;
    // Goes to the last point, the moving one; the other three rest.
    halfway.End();
    halfway.Get(x, y);
    EXPECT_NEAR(x, 5.0f, 0.1f);
    // 56 ms is not exactly half the time, and y has 20 to go where x has 10, so it gets twice the
    // tolerance.
    EXPECT_NEAR(y, 20.0f, 0.2f);
    At(200);
    EXPECT_EQ(Text_Of(Ov_Point_List(polygon.Get(Ov_POINT_LIST))), "LIST(4) [(0,0) (10,0) (10,10) (0,30)]");
    EXPECT_FALSE(Running(animator));
    // A value that is no point list ends the program.
    EXPECT_OV_FATAL(Ov_Begin_Animation(animator, 7, new_points),
                    ov_test::Fatal_Text_After("** Orvane_Error: Old value not a list, = 7\n"));
}

}  // namespace
}  // namespace animation_test
