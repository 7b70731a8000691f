// Point names: every table look-up over the named numbers and around them, printing, the
// conversion from values, the measures of a location and its named points and measures.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Geometry_Test.h"
#include "descriptions/geometry/Location_Points.h"

namespace {

using namespace geometry_test;

// Takes numbers without a name as well, such as 0, 49 or 1000, so the tests can probe around the
// table.
Point_Name P(int number)
{
    return Point_Name{number};
}

// The names in number order, as documents number them.
const std::vector<std::string> names_by_number = {
    "TOP_LEFT",      "MID_TOP",           "TOP_RIGHT",         "MID_LEFT",    "RECT_CENTER",   "MID_RIGHT",
    "BOTTOM_LEFT",   "MID_BOTTOM",        "BOTTOM_RIGHT",      "START_LINE",  "END_LINE",      "WIDTH",
    "HEIGHT",        "DELTA_X",           "DELTA_Y",           "LEFT",        "TOP",           "RIGHT",
    "BOTTOM",        "X1",                "Y1",                "X2",          "Y2",            "RECT_CENTER_Y",
    "RECT_CENTER_X", "NOT_WIDTH",         "NOT_HEIGHT",        "NOT_DELTA_X", "NOT_DELTA_Y",   "NOT_LEFT",
    "NOT_TOP",       "NOT_RIGHT",         "NOT_BOTTOM",        "NOT_X1",      "NOT_Y1",        "NOT_X2",
    "NOT_Y2",        "NOT_RECT_CENTER_Y", "NOT_RECT_CENTER_X", "RECT_SIZE",   "LINE_SIZE",     "INSIDE",
    "OVERLAPS",      "LINE_CENTER",       "LINE_CENTER_X",     "LINE_CENTER_Y", "NOT_LINE_CENTER_X",
    "NOT_LINE_CENTER_Y"};

// Both ends are included, and the extra numbers are merged in. Range(26, 39, {47, 48}) gives 14 +
// 2 = 16 numbers.
std::set<int> Range(int first, int last, std::set<int> more = {})
{
    for (int n = first; n <= last; ++n)
        more.insert(n);
    return more;
}

// These sets and maps are written out by hand as the expected answers, keyed by the 1-based
// numbers of names_by_number. Take care with the centres: RECT_CENTER_Y (24) comes before
// RECT_CENTER_X (25), but LINE_CENTER_X (45) comes before LINE_CENTER_Y (46).
const std::set<int> x_names = {12, 14, 16, 18, 20, 22, 25, 26, 28, 30, 32, 34, 36, 39, 45, 47};
// Compound number to its x part and y part: 2, MID_TOP, is 25 and 17, RECT_CENTER_X and TOP.
const std::map<int, std::pair<int, int>> parts = {
    {1, {16, 17}}, {2, {25, 17}},  {3, {18, 17}},  {4, {16, 24}},  {5, {25, 24}},
    {6, {18, 24}}, {7, {16, 19}},  {8, {25, 19}},  {9, {18, 19}},  {10, {20, 21}},
    {11, {22, 23}}, {40, {12, 13}}, {41, {14, 15}}, {44, {45, 46}}};
const std::set<int> negated = Range(26, 39, {47, 48});
const std::set<int> line_names = Range(20, 23, {10, 11, 14, 15, 28, 29, 34, 35, 36, 37, 41, 44, 45, 46, 47, 48});
// These are the line names plus 30, 42 and 43. NOT_LEFT, INSIDE and OVERLAPS are thus the three
// names that fit both shapes; NOT_TOP, unlike NOT_LEFT, fits rectangles alone.
const std::set<int> fit_lines = Range(41, 48, {10, 11, 14, 15, 20, 21, 22, 23, 28, 29, 30, 34, 35, 36, 37});
const std::set<int> fit_rectangles = Range(1, 9, {12, 13, 16, 17, 18, 19, 24, 25, 26, 27, 30, 31, 32, 33, 38, 39, 40, 42, 43});
// Weight 2 goes to the rectangle's corners and centre, the line ends and the two sizes.
// LINE_CENTER gets only weight 1, unlike RECT_CENTER.
const std::set<int> strong = {1, 3, 5, 7, 9, 10, 11, 40, 41};
const std::set<int> middling = {2, 4, 6, 8, 44};
// The role sets do not overlap, and a negated name takes the role of the value it is measured by
// on a line: NOT_LEFT is a size, NOT_RIGHT a start, NOT_X1 an end.
const std::set<int> size_role = {12, 13, 14, 15, 30, 31, 40, 41};
const std::set<int> start_role = {1, 10, 16, 17, 20, 21, 26, 27, 28, 29, 32, 33, 36, 37, 38, 39, 47, 48};
const std::set<int> end_role = {9, 11, 18, 19, 22, 23, 34, 35};
const std::set<int> centre_role = {5, 24, 25, 44, 45, 46};
// The rectangle points whose role depends on the axis: (x role, y role).
const std::map<int, std::pair<Point_Name, Point_Name>> mixed_roles = {
    {2, {RECT_CENTER_X, LEFT}}, {3, {RIGHT, LEFT}},          {4, {LEFT, RECT_CENTER_X}},
    {6, {RIGHT, RECT_CENTER_X}}, {7, {LEFT, RIGHT}},          {8, {RECT_CENTER_X, RIGHT}}};
// Each name with an opposite: (rectangle form, line form).
const std::map<int, std::pair<int, int>> opposites = {
    {12, {26, 28}}, {14, {26, 28}}, {13, {27, 29}}, {15, {27, 29}}, {16, {30, 34}}, {20, {30, 34}},
    {17, {31, 35}}, {21, {31, 35}}, {18, {32, 36}}, {22, {32, 36}}, {19, {33, 37}}, {23, {33, 37}},
    {24, {38, 48}}, {46, {38, 48}}, {25, {39, 47}}, {45, {39, 47}}, {26, {12, 14}}, {28, {12, 14}},
    {27, {13, 15}}, {29, {13, 15}}, {30, {16, 20}}, {34, {16, 20}}, {31, {17, 21}}, {35, {17, 21}},
    {32, {18, 22}}, {36, {18, 22}}, {33, {19, 23}}, {37, {19, 23}}, {38, {24, 46}}, {48, {24, 46}},
    {39, {25, 45}}, {47, {25, 45}}};
// Swapping the ends of a line exchanges start and end names, while differences, size and centre
// map to themselves. The keys are exactly the numbers in line_names, so a new line name needs an
// entry here too.
const std::map<int, int> mirrors = {{10, 11}, {11, 10}, {20, 22}, {22, 20}, {21, 23}, {23, 21}, {34, 36},
                                    {36, 34}, {35, 37}, {37, 35}, {14, 14}, {15, 15}, {28, 28}, {29, 29},
                                    {41, 41}, {44, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 48}};

// Roles are given in x rectangle names for both axes, so LEFT also means the top and WIDTH also
// the height. Only the mixed points look at is_x: 3, TOP_RIGHT, is RIGHT on x but LEFT on y.
// Regions and unnamed numbers fall through to No_Point_Name.
Point_Name Role_Of(int n, bool is_x)
{
    if (auto mixed = mixed_roles.find(n); mixed != mixed_roles.end())
        return is_x ? mixed->second.first : mixed->second.second;
    if (size_role.contains(n))
        return WIDTH;
    if (start_role.contains(n))
        return LEFT;
    if (end_role.contains(n))
        return RIGHT;
    if (centre_role.contains(n))
        return RECT_CENTER_X;
    return No_Point_Name;
}

TEST(PointNameTables, AnswerEveryNumberAsTheNameTablesSay)
{
    // 0 and 49 sit just outside the named range 1 to 48; -1 and 1000 lie well outside it.
    std::vector<int> numbers = {-1, 1000};
    for (int n = 0; n <= 49; ++n)
        numbers.push_back(n);
    for (int n : numbers) {
        SCOPED_TRACE(n);
        bool named = n >= 1 && n <= 48;
        // The range check has to come before the index, since n - 1 would otherwise reach outside
        // the vector.
        EXPECT_STREQ(Point_Name_Text(P(n)), named ? names_by_number[n - 1].c_str() : "ERROR");
        EXPECT_EQ(is_x_name(P(n)), x_names.contains(n));
        auto part = parts.find(n);
        EXPECT_EQ(is_compound(P(n)), part != parts.end());
        EXPECT_EQ(x_part(P(n)), part != parts.end() ? P(part->second.first) : No_Point_Name);
        EXPECT_EQ(y_part(P(n)), part != parts.end() ? P(part->second.second) : No_Point_Name);
        EXPECT_EQ(is_region(P(n)), n == 42 || n == 43);
        EXPECT_EQ(is_negated(P(n)), negated.contains(n));
        EXPECT_EQ(is_line_name(P(n)), line_names.contains(n));
        EXPECT_EQ(fits_shape(true, P(n)), fit_lines.contains(n));
        EXPECT_EQ(fits_shape(false, P(n)), fit_rectangles.contains(n));
        EXPECT_EQ(point_weight(P(n)), strong.contains(n) ? 2 : middling.contains(n) ? 1 : 0);
        EXPECT_EQ(axis_role(P(n), true), Role_Of(n, true));
        EXPECT_EQ(axis_role(P(n), false), Role_Of(n, false));
        auto opposite = opposites.find(n);
        // The flag picks the form of the answer, not of the question: both LEFT and X1 give
        // NOT_LEFT with false and NOT_X1 with true.
        EXPECT_EQ(opposite_point_name(P(n), false), opposite != opposites.end() ? P(opposite->second.first) : No_Point_Name);
        EXPECT_EQ(opposite_point_name(P(n), true), opposite != opposites.end() ? P(opposite->second.second) : No_Point_Name);
        auto mirror = mirrors.find(n);
        EXPECT_EQ(mirror_line_name(P(n)), mirror != mirrors.end() ? P(mirror->second) : No_Point_Name);
        // A name that is not negated has three zero entries for alternatives and does not even
        // imply itself. The negated names are covered by the next test.
        if (!negated.contains(n)) {
            EXPECT_EQ(not_alternatives(P(n), Point_Form::LINE), (std::array<Point_Name, 3>{}));
            EXPECT_FALSE(not_implies(P(n), P(n)));
        }
    }
}

TEST(PointNameTables, NegatedNamesStandForThreeNamesOfTheirAxis)
{
    struct Case {
        std::vector<Point_Name> negated;
        std::array<Point_Name, 3> rectangle_form;
        std::array<Point_Name, 3> line_form;
    };
    // The rectangle and line spellings in a row share both answers, so the form asked for decides,
    // not the form of the name. The arrays are compared element by element, which makes the order
    // of the alternatives part of the expectation.
    const std::vector<Case> cases = {
        {{NOT_WIDTH, NOT_DELTA_X}, {LEFT, RIGHT, RECT_CENTER_X}, {X1, X2, LINE_CENTER_X}},
        {{NOT_HEIGHT, NOT_DELTA_Y}, {TOP, BOTTOM, RECT_CENTER_Y}, {Y1, Y2, LINE_CENTER_Y}},
        {{NOT_LEFT, NOT_X1}, {RIGHT, RECT_CENTER_X, WIDTH}, {X2, LINE_CENTER_X, DELTA_X}},
        {{NOT_TOP, NOT_Y1}, {BOTTOM, RECT_CENTER_Y, HEIGHT}, {Y2, LINE_CENTER_Y, DELTA_Y}},
        {{NOT_RIGHT, NOT_X2}, {LEFT, RECT_CENTER_X, WIDTH}, {X1, LINE_CENTER_X, DELTA_X}},
        {{NOT_BOTTOM, NOT_Y2}, {TOP, RECT_CENTER_Y, HEIGHT}, {Y1, LINE_CENTER_Y, DELTA_Y}},
        {{NOT_RECT_CENTER_X, NOT_LINE_CENTER_X}, {LEFT, RIGHT, WIDTH}, {X1, X2, DELTA_X}},
        {{NOT_RECT_CENTER_Y, NOT_LINE_CENTER_Y}, {TOP, BOTTOM, HEIGHT}, {Y1, Y2, DELTA_Y}},
    };
    for (const Case& c : cases) {
        for (Point_Name name : c.negated) {
            SCOPED_TRACE(Point_Name_Text(name));
            EXPECT_EQ(not_alternatives(name, Point_Form::RECTANGLE), c.rectangle_form);
            EXPECT_EQ(not_alternatives(name, Point_Form::LINE), c.line_form);
            // A name implies only its alternatives in its own form.
            const auto& own = is_line_name(name) ? c.line_form : c.rectangle_form;
            const auto& other = is_line_name(name) ? c.rectangle_form : c.line_form;
            for (Point_Name alternative : own)
                EXPECT_TRUE(not_implies(name, alternative)) << Point_Name_Text(alternative);
            // NOT_LEFT implies WIDTH but not DELTA_X, although not_alternatives lists DELTA_X for
            // it when asked for the line form.
            for (Point_Name alternative : other)
                EXPECT_FALSE(not_implies(name, alternative)) << Point_Name_Text(alternative);
        }
    }
}

TEST_F(Geometry_Test, PointNamesPrintByNameOrAsError)
{
    EXPECT_EQ(Printed(Point_Name_Value(RECT_CENTER)), "RECT_CENTER");
    EXPECT_STREQ(Point_Name_Value(P(5)).As_Text(), "RECT_CENTER");
    // A number without a name prints as ERROR and does not stop the program, whether it is wrapped
    // in a value or bare.
    for (int n : {0, 49, -1, 1000}) {
        EXPECT_EQ(Printed(Point_Name_Value(P(n))), "ERROR") << n;
        EXPECT_EQ(Printed(P(n)), "ERROR") << n;
    }
    EXPECT_EQ(Printed(Names({TOP_LEFT, OVERLAPS})), "LIST(2) [TOP_LEFT, OVERLAPS]");
}

TEST_F(Geometry_Test, PointNamesAreBuiltOnlyFromPointNamesOrZero)
{
    EXPECT_EQ(Point_Name_Of(Point_Name_Value(NOT_X2)), NOT_X2);
    // Wrapping and unwrapping do not check the number, so 1000 comes back unchanged.
    EXPECT_EQ(Point_Name_Of(Point_Name_Value(P(1000))), P(1000));
    EXPECT_EQ(Point_Name_Of(Ov_Zero_Constant), No_Point_Name);
    // The kind of value decides here, not its number: a wrapped 0 is a point name, while the plain
    // integer 5 is not, even though 5 is the number of RECT_CENTER.
    EXPECT_TRUE(Holds_Point_Name(Point_Name_Value(P(0))));
    EXPECT_FALSE(Holds_Point_Name(Ov_Value(5)));
    EXPECT_EQ(Listed_Point_Name(Ov_Value(5)), No_Point_Name) << "a damaged list item reads as no name";
    // Point_Name_Of stops fatally on the same plain integer that Listed_Point_Name reads as no
    // name, so the two cannot be exchanged freely.
    EXPECT_OV_FATAL(Point_Name_Of(Ov_Value(5)),
                    ov_test::Fatal_Text_After(
                        "** Tried to assign a Point_Name enum with a non Point_Name wrapper: 5\n"));
}

TEST_F(Geometry_Test, MeasuresFollowTheShapeOfTheLocation)
{
    struct Case {
        Ov_Inter_Location location;
        Point_Name name;
        std::int32_t expected;
    };
    // Line takes two end points, Rect takes left, top, width and height. On the line NOT_LEFT is
    // 12 - 2 = 10, but NOT_X1 is the end, 12; on the rectangle both give the width, 10.
    // RECT_CENTER_X of Rect(-3, 0, 1, 0) is -3 + 1 / 2 = -3. DELTA_X over the full range is
    // 4294967295, which wraps to -1. The last row shows that the middle must not come from a
    // 32-bit sum, which would wrap to -2 and give -1.
    const std::vector<Case> cases = {
        {Line(2, 3, 12, 8), NOT_LEFT, 10},
        {Line(2, 3, 12, 8), NOT_X1, 12},
        {Line(2, 3, 12, 8), HEIGHT, 5},
        {Line(2, 3, 12, 8), NOT_RECT_CENTER_Y, 3},
        {Line(2, 3, 12, 8), RECT_CENTER_X, 7},
        {Line(-3, 0, 0, 0), LINE_CENTER_X, -1},  // halves truncate toward zero
        {Rect(2, 3, 10, 5), NOT_LEFT, 10},
        {Rect(2, 3, 10, 5), NOT_X1, 10},
        {Rect(2, 3, 10, 5), Y2, 8},
        {Rect(2, 3, 10, 5), NOT_LINE_CENTER_Y, 3},
        {Rect(-3, 0, 1, 0), RECT_CENTER_X, -3},
        {Rect(2147483647, 0, 1, 0), RIGHT, -2147483647 - 1},  // wraps as 32 bits do
        {Line(-2147483647 - 1, 0, 2147483647, 0), DELTA_X, -1},
        {Line(2147483647, 0, 2147483647, 0), LINE_CENTER_X, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(point_measure(c.location, c.name), c.expected) << Printed(c.location) << " " << c.name;
}

TEST_F(Geometry_Test, AMeasureOfANameWithoutASingleValueIsFatal)
{
    // A region has no number, and a compound name has two, so neither can be answered with one
    // measure.
    EXPECT_OV_FATAL(point_measure(Rect(0, 0, 1, 1), INSIDE), ov_test::Fatal_Text("bad switch"));
    EXPECT_OV_FATAL(point_measure(Line(0, 0, 1, 1), TOP_LEFT), ov_test::Fatal_Text("bad switch"));
}

// Writes points as name(x,y), then measures as name=value, reading no further than the two counts.
// A space follows each entry, so the expected strings end in one.
std::string Entries(const Location_Points& points)
{
    std::string text;
    for (int i = 0; i < points.point_count; ++i)
        text += Printed(points.points[i].name) + "(" + std::to_string(points.points[i].x) + "," +
                std::to_string(points.points[i].y) + ") ";
    for (int i = 0; i < points.measure_count; ++i)
        text += Printed(points.measures[i].name) + "=" + std::to_string(points.measures[i].value) + " ";
    return text;
}

// Order matters because callers can index the entries, as the last check does with points[4],
// RECT_CENTER. There left is -3 and right is -2, so the middle is -5 / 2 = -2, whereas
// point_measure gives -3 for the same left and width.
TEST_F(Geometry_Test, LocationsGiveTheirPointsAndMeasuresInOrder)
{
    // LINE_SIZE is listed among the points but carries the signed differences, here 21 - 0 and 4 -
    // 10. The centre is (0 + 21) / 2 = 10 and (10 + 4) / 2 = 7.
    EXPECT_EQ(Entries(location_points(Line(0, 10, 21, 4))),
              "START_LINE(0,10) END_LINE(21,4) LINE_CENTER(10,7) LINE_SIZE(21,-6) DELTA_X=21 DELTA_Y=-6 X1=0 "
              "Y1=10 X2=21 Y2=4 LINE_CENTER_X=10 LINE_CENTER_Y=7 ");
    EXPECT_EQ(Entries(location_points(Rect(10, 20, 31, 50))),
              "TOP_LEFT(10,20) BOTTOM_RIGHT(41,70) TOP_RIGHT(41,20) BOTTOM_LEFT(10,70) RECT_CENTER(25,45) "
              "MID_TOP(25,20) MID_LEFT(10,45) MID_RIGHT(41,45) MID_BOTTOM(25,70) RECT_SIZE(31,50) WIDTH=31 "
              "HEIGHT=50 LEFT=10 TOP=20 RIGHT=41 BOTTOM=70 RECT_CENTER_X=25 RECT_CENTER_Y=45 ");
    // With width and height both 0 the rectangle shrinks to one point and two measures, without
    // size, centre or opposite corners.
    EXPECT_EQ(Entries(location_points(Rect(3, 4, 0, 0))), "TOP_LEFT(3,4) LEFT=3 TOP=4 ");
    Location_Points flat = location_points(Rect(3, 4, 0, 5));
    EXPECT_EQ(flat.point_count, 10) << "a rectangle of width 0 is not a point";
    EXPECT_EQ(flat.measure_count, 8);
    // The middle here is (left + right) / 2, not left + width / 2.
    EXPECT_EQ(location_points(Rect(-3, 0, 1, 7)).points[4].x, -2);
}

// Fitting and having a measure are separate questions. INSIDE fits both shapes but point_measure
// is fatal on it, while Y2 does not fit a rectangle and still measures as its bottom.
TEST_F(Geometry_Test, NamesFitTheShapesTheyHaveValuesOn)
{
    EXPECT_TRUE(fits_location(Line(0, 0, 1, 1), NOT_LEFT));
    EXPECT_TRUE(fits_location(Rect(0, 0, 1, 1), NOT_LEFT));
    EXPECT_TRUE(fits_location(Line(0, 0, 1, 1), INSIDE));
    EXPECT_TRUE(fits_location(Rect(0, 0, 1, 1), OVERLAPS));
    EXPECT_FALSE(fits_location(Rect(0, 0, 1, 1), X1));
    EXPECT_FALSE(fits_location(Ov_Inter_Location(), LEFT)) << "no location fits nothing";
}

}  // namespace
