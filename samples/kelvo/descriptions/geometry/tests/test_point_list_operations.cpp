// Operations on lists of point names: splitting, intersecting, negating, expanding and
// normalising what is fixed, restricting pair lists and Connects, and the small helpers.

#include <vector>

#include "Geometry_Test.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_List_Operations.h"

namespace {

using namespace geometry_test;

// One row for the tests that turn a single list into another. The expected string is what Text
// prints for the result, with the names separated by spaces, and an empty string stands for an
// empty list.
struct Case {
    Ov_Value_List input;
    const char* expected;
};

TEST_F(Geometry_Test, NamesSplitByAxis)
{
    Ov_Value_List x = Ov_Value_List::New_Empty_List();
    Ov_Value_List y = Ov_Value_List::New_Empty_List();
    // A compound name lands in both lists by its parts, so TOP_RIGHT gives RIGHT and TOP. A name
    // that is not an x name falls to y, which is why INSIDE and the unnamed number 1000 turn up
    // there.
    split_by_axis(Names({TOP_RIGHT, WIDTH, HEIGHT, INSIDE, LINE_SIZE, Point_Name{1000}}), x, y);
    EXPECT_EQ(Text(x), "RIGHT WIDTH DELTA_X");
    EXPECT_EQ(Text(y), "TOP HEIGHT INSIDE DELTA_Y ERROR");
}

TEST_F(Geometry_Test, IntersectionKeepsWhatBothAllow)
{
    struct Intersection {
        Ov_Value_List a;
        Ov_Value_List b;
        const char* expected;
    };
    // The axes are settled separately. In the first row LEFT is one of the alternatives of
    // NOT_WIDTH, so x keeps NOT_WIDTH, while TOP and HEIGHT differ and become NOT_TOP NOT_HEIGHT.
    // An empty list on either side takes nothing away. Mixing X1 with LEFT gives the line form,
    // whichever side holds the line name.
    const std::vector<Intersection> cases = {
        {Names({LEFT, TOP}), Names({NOT_WIDTH, HEIGHT}), "NOT_WIDTH NOT_TOP NOT_HEIGHT"},
        {Names({TOP, LEFT}), Names({}), "LEFT TOP"},
        {Names({}), Names({TOP_LEFT}), "LEFT TOP"},
        {Names({NOT_LEFT, NOT_WIDTH}), Names({RIGHT}), "NOT_LEFT NOT_WIDTH"},
        {Names({RIGHT}), Names({LEFT, LEFT, RIGHT, WIDTH}), "RIGHT WIDTH"},
        {Names({NOT_LEFT}), Names({RIGHT}), "NOT_LEFT"},
        {Names({X1}), Names({LEFT}), "NOT_X1 NOT_X2"},
        {Names({LEFT}), Names({X1}), "NOT_X1 NOT_X2"},
        {Names({Y2}), Names({Y2}), "Y2"},
    };
    for (const Intersection& c : cases) {
        Ov_Value_List a = c.a;
        // The answer is written into the first argument, so a separate list is passed and the row
        // can still be printed on failure.
        intersect_point_names(a, c.b);
        EXPECT_EQ(Text(a), c.expected) << Text(c.a) << " with " << Text(c.b);
    }
}

TEST_F(Geometry_Test, NegationFixesWhatWasFreeAndFreesWhatWasFixed)
{
    struct Negation {
        bool as_line;
        Ov_Value_List names;
        const char* expected;
    };
    // An axis without names comes back as its two negated names, so LEFT alone gives NOT_LEFT for
    // x and NOT_TOP NOT_HEIGHT for y. An axis that already holds both negated names gives nothing.
    // OVERLAPS counts on the y side, so only the untouched x axis shows up in the last row.
    const std::vector<Negation> cases = {
        {false, Names({}), "NOT_LEFT NOT_WIDTH NOT_TOP NOT_HEIGHT"},
        {true, Names({}), "NOT_X1 NOT_X2 NOT_Y1 NOT_Y2"},
        {false, Names({LEFT}), "NOT_LEFT NOT_TOP NOT_HEIGHT"},
        {true, Names({LEFT}), "NOT_X1 NOT_Y1 NOT_Y2"},
        {false, Names({NOT_LEFT, NOT_WIDTH, BOTTOM}), "NOT_BOTTOM"},
        {false, Names({OVERLAPS}), "NOT_LEFT NOT_WIDTH"},  // a region has no opposite
    };
    for (const Negation& c : cases) {
        // Starting with MID_TOP proves that the old contents of the result are replaced, not added
        // to.
        Ov_Value_List result = Names({MID_TOP});
        negate_point_names(result, c.as_line, c.names);
        EXPECT_EQ(Text(result), c.expected) << Text(c.names);
    }
}

TEST_F(Geometry_Test, ExpansionAndNormalisation)
{
    // Compound names are split first and the parts then normalised. One region name empties the
    // whole answer, even beside TOP_LEFT. MID_TOP gives RECT_CENTER_X and TOP, and RECT_CENTER_X
    // disappears into NOT_RIGHT because it is one of its alternatives.
    const std::vector<Case> expansions = {
        {Names({TOP_LEFT}), "LEFT TOP"},
        {Names({TOP_LEFT, OVERLAPS}), ""},
        {Names({TOP_LEFT, BOTTOM_RIGHT}), "NOT_LEFT NOT_WIDTH NOT_TOP NOT_HEIGHT"},
        {Names({START_LINE, Y1}), "X1 Y1"},
        {Names({MID_TOP, NOT_RIGHT}), "NOT_RIGHT TOP"},
    };
    for (const Case& c : expansions) {
        Ov_Value_List result;
        expand_point_names(result, c.input);
        EXPECT_EQ(Text(result), c.expected) << Text(c.input);
    }
    // Two different plain names on one axis become the two negated names, in line form when a line
    // name such as X2 takes part. Duplicates collapse and x names come before y names, whatever
    // the input order.
    const std::vector<Case> normalisations = {
        {Names({LEFT, RIGHT}), "NOT_LEFT NOT_WIDTH"},
        {Names({LEFT, NOT_WIDTH, RIGHT}), "NOT_WIDTH"},  // NOT_WIDTH stands for LEFT, then RIGHT
        {Names({NOT_WIDTH, LEFT}), "NOT_WIDTH"},
        {Names({LEFT, X2}), "NOT_X1 NOT_X2"},
        {Names({TOP, LEFT, TOP}), "LEFT TOP"},
        {Names({}), ""},
    };
    for (const Case& c : normalisations) {
        Ov_Value_List names = c.input;
        normalize_point_names(names);
        EXPECT_EQ(Text(names), c.expected) << Text(c.input);
    }
}

TEST_F(Geometry_Test, PairListsAreRestrictedToWhatIsFixed)
{
    Ov_Value_List guide = Names({LEFT, NOT_WIDTH, TOP_LEFT, RIGHT});
    Ov_Value_List object = Names({RIGHT, NOT_HEIGHT, BOTTOM_RIGHT, LEFT});
    // The two lists are parallel, entry i of one belonging to entry i of the other, and the guide
    // side is tested. Where a negated guide name is opened, both sides receive the same
    // alternative, so NOT_HEIGHT is replaced by LEFT, RECT_CENTER_X and LEFT.
    restrict_point_pairs(Names({NOT_RIGHT, LEFT}), guide, object);
    // LEFT is fixed by both fixed names; of NOT_WIDTH's alternatives NOT_RIGHT fixes LEFT and
    // RECT_CENTER_X, and LEFT fixes LEFT; nothing fixes TOP_LEFT or RIGHT as such.
    EXPECT_EQ(Text(guide), "LEFT LEFT LEFT RECT_CENTER_X LEFT");
    EXPECT_EQ(Text(object), "RIGHT RIGHT LEFT RECT_CENTER_X LEFT");

    guide = Names({LEFT, TOP_LEFT, BOTTOM_RIGHT, HEIGHT});
    object = Names({RIGHT, BOTTOM_RIGHT, TOP_LEFT, WIDTH});
    // The reverse test keeps pairs whose guide name is still free. NOT_RIGHT fixes LEFT, so LEFT
    // and TOP_LEFT go together with their partners.
    filter_free_point_pairs(Names({NOT_RIGHT}), guide, object);
    EXPECT_EQ(Text(guide), "BOTTOM_RIGHT HEIGHT") << "a compound name is tested by its parts";
    EXPECT_EQ(Text(object), "TOP_LEFT WIDTH");
}

TEST_F(Geometry_Test, ConnectsFollowTheObjectsNewPoints)
{
    Connect one(Ov_Value(3), Names({TOP_LEFT}), Names({TOP_LEFT}), true);
    Ov_Value_List connects = Ov_Value_List::New_Empty_List();
    connects.Add(one.To_Value());
    // Old and new points match by position: TOP_LEFT is first in the old list, so it becomes
    // MID_TOP, first in the new one. The last argument is the target that the guide points have to
    // cover, and TOP_LEFT covers LEFT and TOP.
    restrict_connects(connects, Names({MID_TOP}), Names({TOP_LEFT}), Names({LEFT, TOP}));
    ASSERT_EQ(connects.Length(), 1);
    Connect restricted(connects.Get_Nth(0));
    EXPECT_FALSE(restricted == one) << "a new Connect";
    EXPECT_EQ(Printed(restricted), "{ guide: 3 guide_pts: LIST(1) [TOP_LEFT] object_pts: LIST(1) [MID_TOP] }");
    EXPECT_FALSE(restricted.Get_Ignore_Directional());
    EXPECT_TRUE(one.Get_Ignore_Directional()) << "the old one is left alone";

    connects = Ov_Value_List::New_Empty_List();
    connects.Add(one.To_Value());
    restrict_connects(connects, Names({MID_TOP}), Names({TOP_LEFT}), Names({LEFT, TOP, WIDTH, HEIGHT}));
    EXPECT_EQ(connects.Length(), 0) << "the guides fix fewer names than the target";

    // Of two Connects one keeps a pair; items that are no Connects go.
    Connect other(Ov_Value(4), Names({LEFT, BOTTOM_RIGHT}), Names({RIGHT, BOTTOM_RIGHT}), false);
    connects = Ov_Value_List::New_Empty_List();
    connects.Add(one.To_Value()).Add(Ov_Value(7)).Add(other.To_Value());
    // RIGHT is not among the old points, so its pair is dropped, while BOTTOM_RIGHT is second
    // there and becomes TOP_RIGHT. The empty target asks nothing of the guides.
    restrict_connects(connects, Names({MID_TOP, TOP_RIGHT}), Names({TOP_LEFT, BOTTOM_RIGHT}), Names({}));
    ASSERT_EQ(connects.Length(), 2);
    EXPECT_EQ(Printed(Connect(connects.Get_Nth(1))),
              "{ guide: 4 guide_pts: LIST(1) [BOTTOM_RIGHT] object_pts: LIST(1) [TOP_RIGHT] }");

    // An old point without a new one at its place does not remain.
    connects = Ov_Value_List::New_Empty_List();
    connects.Add(one.To_Value());
    restrict_connects(connects, Names({}), Names({TOP_LEFT}), Names({}));
    // A Connect left without pairs is removed from the list as well.
    EXPECT_EQ(connects.Length(), 0);
}

TEST_F(Geometry_Test, LinePointsCompoundNamesAndStrongPoints)
{
    // A compound comes out only when the list is exactly its two parts, in either order. X1 with
    // Y2 mixes the two ends, and a third name spoils the match.
    const std::vector<Case> line_points = {
        {Names({X1, Y1}), "START_LINE"},
        {Names({Y2, X2}), "END_LINE"},
        {Names({LINE_CENTER_X, LINE_CENTER_Y}), "LINE_CENTER"},
        {Names({X1, Y2}), ""},
        {Names({X1, Y1, Y2}), ""},
    };
    for (const Case& c : line_points) {
        // The TOP put in beforehand has to vanish even when no compound is found.
        Ov_Value_List result = Names({TOP});
        line_point_from_parts(result, c.input);
        EXPECT_EQ(Text(result), c.expected) << Text(c.input);
    }
    Ov_Value_List names = Names({LEFT, TOP_LEFT, INSIDE, LINE_SIZE, MID_TOP, NOT_X1});
    // TOP_LEFT and LINE_SIZE are the two that count; MID_TOP is compound too but not strong.
    EXPECT_EQ(count_strong_points(names), 2);
    compound_names_only(names);
    EXPECT_EQ(Text(names), "TOP_LEFT LINE_SIZE MID_TOP");
}

}  // namespace
