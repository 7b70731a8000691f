// The difference method of alignments: other guides for a Connect whose pairs no longer
// hold, revised point lists, and the demonstrated place itself as the last alternative.

#include <algorithm>
#include <vector>

#include "Geometry_Description_Test.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name_List.h"

namespace {

using namespace description_test;

// Checks what an alignment's difference method records when a demonstrated place does or does not
// agree with its Connects. A test builds the alignment with Align and hands the demonstrated value
// to Differences, which runs the method in the fixture's context. To show a move, the old place
// goes into the layer and the new one is set on the square itself. The records come back as nested
// lists of alternatives, which the tests either descend step by step or flatten.
class Align_Difference_Test : public Geometry_Description_Test {
protected:
    Align_Difference_Test()
    {
        // The base fixture has put the whole drawing here; these tests use the group that holds
        // the guides and the square. The members below are already initialized when this body
        // runs.
        context.Set_Extra_Object(group);
        context.Set_Current_Object(square);
    }
    Ov_Object Align(std::initializer_list<Ov_Value> connects, bool as_line = false)
    {
        Ov_Object align = Align_Command.Create();
        Ov_Value_List actions = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& connect : connects)
            actions.Add(connect);
        align.Set(ACTIONS, Ov_Value_Of(actions)).Set(Ov_AS_LINE, as_line);
        // A rectangle's Connects here settle only where it goes, so its width and height are
        // declared as staying; a line gets its extent from its two end points.
        if (!as_line)
            align.Set(STATIONARY, Ov_Value_Of(Names({WIDTH, HEIGHT})));
        return align;
    }
    // Every record of the nested lists, in order.
    static std::vector<Ov_Value> Flattened(const Ov_Value_List& records)
    {
        // Depth first, so the order of the records is kept: (a, (b, (c))) gives a, b, c, and an
        // empty list adds nothing.
        std::vector<Ov_Value> flat;
        for (std::int32_t i = 0; i < records.Length(); ++i) {
            const Ov_Value& item = records.Get_Nth(i);
            if (Ov_Value_List::Holds_Type(item)) {
                for (const Ov_Value& inner : Flattened(Ov_Value_List(item)))
                    flat.push_back(inner);
            } else {
                flat.push_back(item);
            }
        }
        return flat;
    }

    // At 0,0, so numbers measured in the group and in the drawing are the same.
    Ov_Object group = Group_In(drawing, 0, 0, 200, 200);
    Ov_Object g1 = Rectangle_In(group, 0, 0, 20, 20);
    Ov_Object square = Rectangle_In(group, 20, 20, 20, 20);
};

TEST_F(Align_Difference_Test, AnObjectWhereItsAlignmentPutsItChangesNothing)
{
    // The bottom right of g1 is (0+20, 0+20) = (20,20), which is the square's top left, so the
    // pair holds.
    Ov_Object align = Align({Connect_To(Ov_Value_Of(g1), {BOTTOM_RIGHT}, {TOP_LEFT})});
    EXPECT_EQ(Differences(align, Ov_Value_Of(square)).Length(), 0);
}

TEST_F(Align_Difference_Test, AnotherGuideThatNowHoldsTheObjectIsOfferedFirst)
{
    Ov_Object g2 = Rectangle_In(group, 40, 40, 20, 20);
    // The layer keeps the place at g1's corner, (20,20), while the square itself moves to (60,60),
    // the bottom right corner of g2 at (40+20, 40+20).
    layer.Set_Location(square, Rect(20, 20, 20, 20));
    square.Set(Ov_LEFT, 60).Set(Ov_TOP, 60);
    Ov_Object align = Align({Connect_To(Ov_Value_Of(g1), {BOTTOM_RIGHT}, {TOP_LEFT})});
    Ov_Value_List records = Differences(align, Ov_Value_Of(square));
    ASSERT_GE(records.Length(), 1);
    // The first item: the required changes of the failed connection, of which the first is
    // the alternatives for the Connect, of which the first is the candidate's records: its
    // explanation, a list ending with the Change of guide.
    Ov_Value first = records.Get_First();
    // Two steps down: from the required changes to the alternatives for the Connect, then to the
    // first candidate's records. Each level is checked to be a list before it is opened.
    for (int depth = 0; depth < 2; ++depth) {
        ASSERT_TRUE(Ov_Value_List::Holds_Type(first)) << depth;
        first = Ov_Value_List(first).Get_First();
    }
    ASSERT_TRUE(Ov_Value_List::Holds_Type(first));
    Ov_Value_List alternative(first);
    // The same corner pair that tied the square to g1 holds for g2, so changing the guide is
    // enough.
    EXPECT_EQ(alternative.Length(), 1) << "no Replace of the point lists";
    ASSERT_TRUE(Ov_Value_List::Holds_Type(alternative.Get_First()));
    Ov_Value_List explained(alternative.Get_First());
    ASSERT_TRUE(Change::Holds_Type(explained.Get_First()));
    Change change(explained.Get_First());
    EXPECT_EQ(change.Get_Old_Value(), Ov_Value_Of(g1));
    EXPECT_EQ(change.Get_New_Value(), Ov_Value_Of(g2));
    EXPECT_FALSE(change.Is_Direct());
    // The change carries a context in which its new guide is already forbidden and the corner
    // counts as explained, noted as its two single points RIGHT and BOTTOM.
    EXPECT_TRUE(change.Get_Context().Is_Forbidden(g2));
    EXPECT_TRUE(change.Get_Context().Explained_Points_Equal(Names({RIGHT, BOTTOM})));
}

TEST_F(Align_Difference_Test, APlaceGivenUpForANeighbourTakesThePointsWhereTheNeighbourHoldsTheObject)
{
    // The square was put at a place of its own; now it sits right of g2, where it stood
    // before. g2 holds it as fully as the place did, but at other points: the pairs must be
    // replaced too, or the square would go on top of g2.
    Ov_Object g2 = Rectangle_In(group, 20, 20, 20, 20);
    // The old place is exactly where g2 stands; the new one, left 40, begins at g2's right edge,
    // 20+20 = 40, with the same top and height.
    layer.Set_Location(square, Rect(20, 20, 20, 20));
    square.Set(Ov_LEFT, 40).Set(Ov_TOP, 20);
    const std::initializer_list<Point_Name> whole = {NOT_LEFT, NOT_WIDTH, NOT_TOP, NOT_HEIGHT};
    // The guide is a bare location, not an object. Its left is 100 and the square's is now 40, so
    // the Connect fails although top and size still agree.
    Ov_Object align = Align({Connect_To(Ov_Value_Of(Ov_Inter_Location(false, drawing, 100, 20, 20, 20)), whole, whole)});
    Ov_Value_List records = Differences(align, Ov_Value_Of(square));
    std::vector<Ov_Value> flat = Flattened(records);
    // Looks for g2 by value, because its rank among the alternatives is not what this test is
    // about.
    auto change = std::find_if(flat.begin(), flat.end(), [&](const Ov_Value& record) {
        return Change::Holds_Type(record) && Change(record).Get_New_Value() == Ov_Value_Of(g2);
    });
    ASSERT_NE(change, flat.end());
    ASSERT_TRUE(std::next(change, 2) < flat.end());
    ASSERT_TRUE(Replace::Holds_Type(*std::next(change, 1)));
    ASSERT_TRUE(Replace::Holds_Type(*std::next(change, 2)));
    // The change of guide is followed by the guide's points and then the object's points, in that
    // order.
    Ov_Value_List guide_points(Replace(*std::next(change, 1)).Get_New_Value());
    Ov_Value_List object_points(Replace(*std::next(change, 2)).Get_New_Value());
    // Only membership is checked, so the revised lists may hold further points. RIGHT of g2
    // against LEFT of the square is the pair that keeps them side by side, both at 40.
    EXPECT_TRUE(Has_Name(guide_points, RIGHT)) << Ov_Value_Of(guide_points).As_Text();
    EXPECT_TRUE(Has_Name(object_points, LEFT)) << Ov_Value_Of(object_points).As_Text();
}

TEST_F(Align_Difference_Test, AConnectToADeletedGuideWithoutCandidatesOffersNoGuide)
{
    // Keeps a handle to the guide for building the Connect and for the comparison after g1 is
    // destroyed.
    Ov_Object gone = g1;
    layer.Set_Location(square, Rect(20, 20, 20, 20));
    // Away from everything else in the group, so that no other object can serve as a guide.
    square.Set(Ov_LEFT, 100).Set(Ov_TOP, 100);
    Ov_Object align = Align({Connect_To(Ov_Value_Of(gone), {BOTTOM_RIGHT}, {TOP_LEFT})});
    // Destroyed only after the alignment is built, so the Connect is left holding a guide that is
    // gone.
    g1.Destroy();
    testing::internal::CaptureStdout();
    Ov_Value_List records = Differences(align, Ov_Value_Of(square));
    // Ends the capture and drops the text: what is printed about the destroyed guide is not part
    // of this test.
    testing::internal::GetCapturedStdout();
    // One record is still allowed, as long as it does not contain a change away from the deleted
    // guide.
    EXPECT_LE(records.Length(), 1);
    for (const Ov_Value& record : Flattened(records)) {
        if (Change::Holds_Type(record)) {
            EXPECT_NE(Change(record).Get_Old_Value(), Ov_Value_Of(gone));
        }
    }
}

TEST_F(Align_Difference_Test, AValueWithoutAPlaceHasNothingToAlign)
{
    Ov_Object align = Align({Connect_To(Ov_Value_Of(g1), {BOTTOM_RIGHT}, {TOP_LEFT})});
    Ov_Object gone = Rectangle_In(group, 50, 50, 10, 10);
    const Ov_Value gone_value = Ov_Value_Of(gone);
    gone.Destroy();
    // One value is no location at all, the other is an object that no longer exists; both must
    // give an empty list.
    for (const Ov_Value& value : {Ov_Value(7), gone_value})
        EXPECT_EQ(Differences(align, value).Length(), 0);
}

TEST_F(Align_Difference_Test, ALineWithoutDirectionIsComparedBothWays)
{
    // The demonstrated value is a bare line, so the square must not stand as the current object.
    context.Set_Current_Object(Ov_Object());
    Ov_Object g3 = Rectangle_In(group, 100, 0, 20, 20);
    // The centres are (10,10) and (110,10), so the alignment asks for a line from the first to the
    // second.
    Ov_Object align = Align({Connect_To(Ov_Value_Of(g1), {RECT_CENTER}, {START_LINE}),
                             Connect_To(Ov_Value_Of(g3), {RECT_CENTER}, {END_LINE})},
                            true);
    auto differences = [&](int x1, int y1, int x2, int y2, bool directional) {
        Ov_Inter_Location line(true, group, x1, y1, x2, y2, true, directional);
        return Differences(align, Ov_Value_Of(line)).Length();
    };
    // Forwards the start agrees with g1's centre and only the end, (30,60), is off; backwards
    // neither end agrees.
    std::int32_t forwards = differences(10, 10, 30, 60, true);
    std::int32_t backwards = differences(30, 60, 10, 10, true);
    EXPECT_GT(forwards, 0);
    // Without a direction the line's records are those of both readings together, so the counts
    // add up.
    EXPECT_EQ(differences(10, 10, 30, 60, false), forwards + backwards);
}

}  // namespace
