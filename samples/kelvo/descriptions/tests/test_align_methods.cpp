// Alignments: placing an object from its stationary names and its Connects to guides, the
// placing rules and the axis numbers, forbidding and testing the guides, and matching two
// alignments by the pattern of their pairs.

#include <string>
#include <vector>

#include "Geometry_Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Align_Constraints.h"
#include "descriptions/Description_Evaluation.h"

namespace {

using namespace description_test;

// Builds Align descriptions by hand and runs them directly: Placed evaluates one for an object,
// and Matches calls the matching method that the alignment carries in a slot. The rectangles,
// lines and groups come from the base fixture and lie in its drawing.
class Align_Test : public Geometry_Description_Test {
protected:
    // Each connect pairs points of a guide, named first in Connect_To, with points of the object
    // to be placed, named second. The stationary names are what the object keeps of its own, such
    // as its width and height.
    Ov_Object Align(std::initializer_list<Point_Name> stationary, std::initializer_list<Ov_Value> connects,
                    bool as_line = false, bool directional = false)
    {
        Ov_Object align = Align_Command.Create();
        Ov_Value_List actions = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& connect : connects)
            actions.Add(connect);
        align.Set(ACTIONS, Ov_Value_Of(actions)).Set(STATIONARY, Ov_Value_Of(Names(stationary)));
        align.Set(Ov_AS_LINE, as_line).Set(Ov_DIRECTIONAL, directional);
        return align;
    }
    // The alignment computed for the object.
    static Ov_Value Placed(const Ov_Object& align, const Ov_Object& object)
    {
        // Only the middle argument is filled, with the object to be placed; these alignments name
        // their guides outright and need nothing else from the environment.
        Evaluation_Environment environment(Ov_Object(), object, Ov_Object());
        return evaluate_description(environment, Ov_Value_Of(align));
    }
    // The method is read from the first alignment's own slot, so that one decides how the two are
    // compared. The second is taken by value, which lets callers pass an alignment they have just
    // built.
    bool Matches(const Ov_Object& align, Ov_Object other)
    {
        Matching_Method match = align.Get(MATCHING_METHOD);
        Ov_Object self = align;
        return match(self, other, context);
    }
};

TEST_F(Align_Test, AnObjectKeepsItsSizeWithItsTopLeftOnTheGuides)
{
    Ov_Object object = Rectangle_In(drawing, 0, 0, 30, 40);
    Ov_Object guide = Rectangle_In(drawing, 50, 60, 20, 20);
    // The guide's top left is (50,60) and the object is 30 by 40. Each axis thus gets two
    // constraints, a length from the object and a start from the guide, which is just enough to
    // place it.
    Ov_Object align = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(guide), {TOP_LEFT}, {TOP_LEFT})}, false, true);
    Ov_Value placed = Placed(align, object);
    EXPECT_EQ(Described(placed), "rect (50,60,30,40)");
    Ov_Inter_Location location(placed);
    EXPECT_TRUE(location.Get_Growing());
    EXPECT_TRUE(location.Get_Directional());
    EXPECT_EQ(location.Get_Ref_Obj(), drawing);

    // A lighter pair of the same part loses, whichever comes first.
    Ov_Object left_guide = Rectangle_In(drawing, 10, 0, 5, 5);
    // The LEFT pair would put the left edge at 10 and the TOP_LEFT pair puts it at 50. The lighter
    // pair stands first here, so a rule that kept whichever came first would give 10.
    Ov_Object weighed = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(left_guide), {LEFT}, {LEFT}),
                                                Connect_To(Ov_Value_Of(guide), {TOP_LEFT}, {TOP_LEFT})});
    EXPECT_EQ(Described(Placed(weighed, object)), "rect (50,60,30,40)");
}

TEST_F(Align_Test, AnAxisWithoutTwoValidConstraintsPlacesNothing)
{
    Ov_Object object = Rectangle_In(drawing, 0, 0, 30, 40);
    Ov_Object guide = Rectangle_In(drawing, 50, 60, 20, 20);
    Ov_Object line = Line_In(drawing, 0, 0, 10, 10);
    struct Case {
        const char* what;
        Ov_Object align;
        Ov_Object object;
    };
    // Each case leaves an axis short of two usable constraints. The lone LEFT gives one
    // horizontally and none vertically; in the others the sizes may be there, but the pair's names
    // or guide give no position that can be used.
    std::vector<Case> cases = {
        {"a lone LEFT", Align({}, {Connect_To(Ov_Value_Of(guide), {LEFT}, {LEFT})}), object},
        {"line names on a rectangle guide",
         Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(guide), {START_LINE}, {START_LINE})}), object},
        {"a line placed as a rectangle",
         Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(guide), {TOP_LEFT}, {TOP_LEFT})}), line},
        {"a region as the guide's name",
         Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(guide), {INSIDE}, {LEFT})}), object},
        {"a guide that is no object", Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value(7), {TOP_LEFT}, {TOP_LEFT})}),
         object},
    };
    for (const Case& a_case : cases)
        EXPECT_EQ(Placed(a_case.align, a_case.object), Ov_No_Value) << a_case.what;

    // A guide the user deleted after the behaviour learnt it stands for no place, quietly.
    Ov_Object gone = Rectangle_In(drawing, 5, 5, 5, 5);
    // The alignment has to be built while the guide still exists, so that its Connect holds an
    // object that is destroyed afterwards.
    Ov_Object on_gone = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(gone), {TOP_LEFT}, {TOP_LEFT})});
    gone.Destroy();
    // Error reports are printed to standard output, so an empty capture shows that the missing
    // guide was passed over without one. Reading the captured text also ends the capture.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Placed(on_gone, object), Ov_No_Value) << "a guide gone since";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Align_Test, AGuideOfSeveralObjectsPlacesOneLocationPerObject)
{
    Ov_Object object = Rectangle_In(drawing, 0, 0, 30, 40);
    Ov_Value_List guides = Ov_Value_List::New_Empty_List();
    for (int left : {0, 100, 200})
        guides.Add(Ov_Value_Of(Rectangle_In(drawing, left, 10, 5, 5)));
    Ov_Object corner = Rectangle_In(drawing, 300, 300, 20, 20);
    // With nothing stationary, both corners come from guides: the top left from each listed
    // rectangle in turn, the bottom right (320,320) from the single corner guide, which serves
    // every row.
    Ov_Object align = Align({}, {Connect_To(Ov_Value_Of(guides), {TOP_LEFT}, {TOP_LEFT}),
                                 Connect_To(Ov_Value_Of(corner), {BOTTOM_RIGHT}, {BOTTOM_RIGHT})});
    // No object is given, since no size of its own is needed: two positions on each axis already
    // fix the rectangle.
    Ov_Value placed = Placed(align, Ov_Object());
    // These two checks stop the test at once, because the rows below are read on the strength of
    // the type and the length.
    ASSERT_TRUE(Ov_Value_List::Holds_Type(placed));
    Ov_Value_List rows(placed);
    ASSERT_EQ(rows.Length(), 3);
    // The width is the right edge less the left: 320 - 0 = 320, then 320 - 100 = 220 and 320 - 200
    // = 120. The height is 320 - 10 = 310 in all three.
    EXPECT_EQ(Described(rows.Get_Nth(0)), "rect (0,10,320,310)");
    EXPECT_EQ(Described(rows.Get_Nth(1)), "rect (100,10,220,310)");
    EXPECT_EQ(Described(rows.Get_Nth(2)), "rect (200,10,120,310)");
}

TEST_F(Align_Test, TheAxisNumbersFollowTheTwoPartsOfTheAxis)
{
    // Each row: the parts and values of the two places, then the rectangle's start and
    // length and the line's two ends.
    struct Row {
        Point_Name role1;
        int u;
        Point_Name role2;
        int w;
        int start, length, a, b;
    };
    // The horizontal names stand for the four roles a place can have on an axis: length, start,
    // end and centre.
    constexpr Point_Name size = WIDTH, start = LEFT, end = RIGHT, centre = RECT_CENTER_X;
    // These are the twelve ordered pairs of two different roles, so each combination is tried both
    // ways round. For example, size 10 with centre 20 starts at 20 - 10/2 = 15 and ends at 25; end
    // 30 with centre 25 has half a length of 5, so the length is 10 and the start 20.
    const Row rows[] = {
        {size, 10, start, 5, 5, 10, 5, 15},     {size, 10, end, 30, 20, 10, 20, 30},
        {size, 10, centre, 20, 15, 10, 15, 25}, {start, 5, size, 10, 5, 10, 5, 15},
        {start, 5, end, 30, 5, 25, 5, 30},      {start, 5, centre, 10, 5, 10, 5, 15},
        {end, 30, size, 10, 20, 10, 20, 30},    {end, 30, start, 5, 5, 25, 5, 30},
        {end, 30, centre, 25, 20, 10, 20, 30},  {centre, 20, size, 10, 15, 10, 15, 25},
        {centre, 20, start, 15, 15, 10, 15, 25}, {centre, 20, end, 30, 10, 20, 10, 30},
    };
    for (const Row& row : rows) {
        Axis_Constraints axis;
        axis.places[0] = {row.role1, true, row.u, 0};
        axis.places[1] = {row.role2, true, row.w, 0};
        axis.count = 2;
        std::int32_t first = 0, second = 0;
        // The first argument chooses what the two results mean: false gives start and length, true
        // gives the two ends.
        generate_points(false, first, second, axis);
        EXPECT_EQ(first, row.start) << Point_Name_Text(row.role1) << " " << Point_Name_Text(row.role2);
        EXPECT_EQ(second, row.length) << Point_Name_Text(row.role1) << " " << Point_Name_Text(row.role2);
        generate_points(true, first, second, axis);
        EXPECT_EQ(first, row.a);
        EXPECT_EQ(second, row.b);
    }
    // An end before its start is turned round for a rectangle, kept for a line.
    Axis_Constraints backwards;
    // The start is 30 and the end 10, a length of -20 as it stands. Turned round, the rectangle
    // starts at 10 and is 20 long.
    backwards.places[0] = {start, true, 30, 0};
    backwards.places[1] = {end, true, 10, 0};
    backwards.count = 2;
    std::int32_t first = 0, second = 0;
    generate_points(false, first, second, backwards);
    EXPECT_EQ(std::pair(first, second), std::pair(10, 20));

    Axis_Constraints no_rule;
    no_rule.places[0] = {No_Point_Name, true, 30, 0};
    no_rule.places[1] = {end, true, 10, 0};
    no_rule.count = 2;
    // Both results start at a value the call would not give, so the zeros below can only have been
    // written by generate_points on its error path.
    first = second = 99;
    testing::internal::CaptureStdout();
    generate_points(true, first, second, no_rule);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** generate_points bad switch\n");
    EXPECT_EQ(std::pair(first, second), std::pair(0, 0));
}

TEST_F(Align_Test, AlignmentsMatchByTheirNamesAndDirectionNotTheirGuides)
{
    Ov_Object g1 = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object g2 = Rectangle_In(drawing, 50, 50, 10, 10);
    // The alignments a and b differ in their guide and in the order of their stationary names, and
    // neither difference counts. The next two each change one thing that does: the as-line flag,
    // and the guide's point.
    Ov_Object a = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(g1), {BOTTOM_RIGHT}, {TOP_LEFT})});
    Ov_Object b = Align({HEIGHT, WIDTH}, {Connect_To(Ov_Value_Of(g2), {BOTTOM_RIGHT}, {TOP_LEFT})});
    Ov_Object as_line = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(g2), {BOTTOM_RIGHT}, {TOP_LEFT})}, true);
    Ov_Object other_names = Align({WIDTH, HEIGHT}, {Connect_To(Ov_Value_Of(g2), {TOP_RIGHT}, {TOP_LEFT})});
    EXPECT_TRUE(Matches(a, a));
    EXPECT_TRUE(Matches(a, b));
    EXPECT_FALSE(Matches(a, as_line));
    EXPECT_FALSE(Matches(a, other_names));
    // The other object here is a plain rectangle, no alignment at all, and the answer is a quiet
    // no.
    EXPECT_FALSE(Matches(a, g1));

    // A line from one corner of a guide to the other matches the line the other way round
    // unless it is directional.
    Ov_Object start = Rectangle_In(drawing, 0, 100, 10, 10);
    Ov_Object end = Rectangle_In(drawing, 100, 100, 10, 10);
    // Points pair up by position: the guide's TOP_LEFT goes with the first name and its
    // BOTTOM_RIGHT with the second. Swapping START_LINE and END_LINE therefore draws the same line
    // from the other end.
    auto line = [&](Point_Name first, Point_Name second, bool directional) {
        return Align({}, {Connect_To(Ov_Value_Of(start), {TOP_LEFT, BOTTOM_RIGHT}, {first, second})}, true,
                     directional);
    };
    EXPECT_TRUE(Matches(line(START_LINE, END_LINE, false), line(END_LINE, START_LINE, false)));
    EXPECT_FALSE(Matches(line(START_LINE, END_LINE, true), line(END_LINE, START_LINE, true)));
    // The sources must agree: both ends on one guide is another alignment.
    Ov_Object two_guides = Align({}, {Connect_To(Ov_Value_Of(start), {TOP_LEFT}, {START_LINE}),
                                      Connect_To(Ov_Value_Of(end), {BOTTOM_RIGHT}, {END_LINE})},
                                 true, false);
    EXPECT_FALSE(Matches(line(START_LINE, END_LINE, false), two_guides));
}

// A location as the guide is a fixed place, part of the alignment itself: an alignment to
// another place places the object elsewhere, so it is another alignment, or Replace could
// never put a newly shown place in the place of the old one.
TEST_F(Align_Test, APairOnAFixedPlaceMatchesOnlyAPairThatMeasuresTheSameOnOne)
{
    // The height is the same in every place, so the cases differ only in left, top and width.
    auto place = [&](int left, int top, int width) {
        return Ov_Value(Ov_Inter_Location(false, drawing, left, top, width, 40).To_Wrapper());
    };
    Ov_Object guide = Rectangle_In(drawing, 140, 200, 60, 40);
    // The same left from a guide that varies, the top from the first value.
    auto at = [&](const Ov_Value& top_guide) {
        return Align({WIDTH, HEIGHT},
                     {Connect_To(Ov_Value_Of(guide), {LEFT}, {LEFT}), Connect_To(top_guide, {TOP}, {TOP})});
    };
    // The top left from the value alone, a first Connect.
    auto only_at = [&](const Ov_Value& first_guide) {
        return Align({WIDTH, HEIGHT}, {Connect_To(first_guide, {TOP_LEFT}, {TOP_LEFT})});
    };
    struct Case {
        const char* what;
        Ov_Object mine, other;
        bool matches;
    };
    // Only the measured points are compared. Places (140,200) and (0,200) share the top 200 and
    // match, though left and width differ; tops 200 and 260 do not. The guide object also has its
    // top at 200, yet an object can move and so never equals a fixed place.
    const std::vector<Case> cases = {
        {"the same place", at(place(140, 200, 60)), at(place(140, 200, 60)), true},
        {"a place of another size with the same top", at(place(140, 200, 60)), at(place(0, 200, 10)), true},
        {"another top", at(place(140, 200, 60)), at(place(140, 260, 60)), false},
        {"an object at the place", at(place(140, 200, 60)), at(Ov_Value_Of(guide)), false},
        {"a first place, the same", only_at(place(140, 200, 60)), only_at(place(140, 200, 20)), true},
        {"a first place, another", only_at(place(140, 200, 60)), only_at(place(140, 260, 60)), false},
    };
    // Matching must not depend on which alignment is asked, so each pair is tried in both
    // directions.
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(c.mine, c.other), c.matches) << c.what;
        EXPECT_EQ(Matches(c.other, c.mine), c.matches) << c.what << ", the other way";
    }
}

TEST_F(Align_Test, EveryGuideWithObjectPointsIsAskedToForbid)
{
    asked_to_forbid.clear();
    // The skipped guide would answer yes, but its Connect names no points, so it must not be
    // asked.
    Ov_Object yes = Forbidding_Guide(true), no = Forbidding_Guide(false), skipped = Forbidding_Guide(true);
    Ov_Object align = Align({}, {Connect_To(Ov_Value_Of(yes), {LEFT}, {LEFT}), Connect_To(Ov_Value_Of(skipped), {}, {}),
                                 Connect_To(Ov_Value_Of(no), {TOP}, {TOP})});
    Forbid_Method forbid = align.Get(FORBID_METHOD);
    // One yes is enough for the result, but the walk does not stop there: the guide that answers
    // no comes later in the list and is still asked.
    EXPECT_TRUE(forbid(context, align));
    EXPECT_EQ(asked_to_forbid, (std::vector<Ov_Object>{yes, no}));
    asked_to_forbid.clear();
}

TEST_F(Align_Test, AGuideIsForbiddenWhenItsGhostIs)
{
    Ov_Object window = Group_In(drawing, 0, 0, 100, 100);
    window.Add(WINDOW_GROUP, Ov_Value_Of(drawing));
    Ov_Object ghost = Rectangle_In(window, 0, 0, 5, 5);
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 5, 5);
    guide.Add(GHOST_OBJECT, Ov_Value_Of(ghost));
    Ov_Object forbidden = Rectangle_In(drawing, 0, 0, 5, 5);
    // Only the ghost is forbidden, not the guide it belongs to, so a yes for the guide can only
    // have come through GHOST_OBJECT.
    context.Forbid_Object(ghost);
    context.Forbid_Object(forbidden);
    auto forbidden_test = [&](const Ov_Object& align) {
        Forbidden_Test_Method test = align.Get(TEST_METHOD);
        Ov_Object self = align;
        return test(self, context);
    };
    EXPECT_TRUE(forbidden_test(Align({}, {Connect_To(Ov_Value_Of(guide), {LEFT}, {LEFT})})));
    // The forbidden rectangle takes part with no points and so does not count, and the window is
    // not forbidden itself.
    EXPECT_FALSE(forbidden_test(Align({}, {Connect_To(Ov_Value_Of(forbidden), {}, {}),
                                           Connect_To(Ov_Value_Of(window), {LEFT}, {LEFT})})));
    // The same rectangle now has a point, and one forbidden guide is enough even after another
    // that is allowed.
    EXPECT_TRUE(forbidden_test(Align({}, {Connect_To(Ov_Value_Of(window), {LEFT}, {LEFT}),
                                          Connect_To(Ov_Value_Of(forbidden), {TOP}, {TOP})})));
}

}  // namespace
