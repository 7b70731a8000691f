// Connection descriptions: the objects connected to a guide, the other guides and point
// pairs that would connect a demonstrated object, forbidding, matching and the question.

#include <string>
#include <vector>

#include "Geometry_Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Connect_Methods.h"
#include "descriptions/Description_Evaluation.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_test;

// Fixture for connection descriptions. A test builds one with Connection, then evaluates it, asks
// it for differences, or takes a method out of one of its slots and calls that directly.
class Connect_Test : public Geometry_Description_Test {
protected:
    // The kind can be replaced, so that a chain can be given the same guide and points as a
    // connection and compared with it. The path length is not set here, so a test that passes
    // Chain_Command sets it itself.
    static Ov_Object Connection(const Ov_Value& guide, std::initializer_list<Point_Name> guide_points,
                                std::initializer_list<Point_Name> object_points, const Ov_Object& kind = Connect_Command)
    {
        Ov_Object description = kind.Create();
        description.Set(GUIDE_OBJECT, guide)
            .Set(GUIDE_POINTS, Ov_Value_Of(Names(guide_points)))
            .Set(OBJECT_POINTS, Ov_Value_Of(Names(object_points)));
        return description;
    }
};

TEST_F(Connect_Test, TheObjectsWhosePointsMeetTheGuidesAreFound)
{
    // The guide's BOTTOM_RIGHT is at (20, 20). One box has its TOP_LEFT exactly there, the next is
    // one unit to the right at (21, 20), and the last is far away, so a near miss is tested as
    // well as a clear one.
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Object on_corner = Rectangle_In(drawing, 20, 20, 10, 10);
    Ov_Object off_corner = Rectangle_In(drawing, 21, 20, 10, 10);
    Ov_Object apart = Rectangle_In(drawing, 100, 100, 10, 10);
    EXPECT_EQ(Found(Connection(Ov_Value_Of(guide), {BOTTOM_RIGHT}, {TOP_LEFT})), Printed(List_Value({Ov_Value_Of(on_corner)})));
    // Regions select every touching object, and the guide itself is not left out.
    EXPECT_EQ(Found(Connection(Ov_Value_Of(guide), {OVERLAPS}, {OVERLAPS})),
              Printed(List_Value({Ov_Value_Of(guide), Ov_Value_Of(on_corner)})));
    // The guide is a candidate like the other parts of the drawing: its own TOP_LEFT meets itself
    // at (0, 0), and no other box starts there.
    EXPECT_EQ(Found(Connection(Ov_Value_Of(guide), {TOP_LEFT}, {TOP_LEFT})), Printed(List_Value({Ov_Value_Of(guide)})));
    // A list of guides: each one's objects in turn, each object where it is first found.
    EXPECT_EQ(Found(Connection(List_Value({Ov_Value_Of(on_corner), Ov_Value_Of(guide)}), {OVERLAPS}, {OVERLAPS})),
              Printed(List_Value({Ov_Value_Of(guide), Ov_Value_Of(on_corner), Ov_Value_Of(off_corner)})));
    (void)apart;
}

// Objects lying on each other are each connected to all of them: three levels of
// connections of connections over a pile of four and a box touching it still give the five
// once each, in the order the drawing holds them.
TEST_F(Connect_Test, ConnectionsOfConnectionsOverAPileGiveEachObjectOnce)
{
    Ov_Value_List drawn = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < 4; ++i)
        drawn.Add(Ov_Value_Of(Rectangle_In(drawing, 40, 40, 20, 20)));
    // The box starts at x = 60, the right edge of the four squares, so it touches each of them and
    // the five are all connected to one another.
    drawn.Add(Ov_Value_Of(Rectangle_In(drawing, 60, 40, 10, 10)));
    // The first level starts from the third square, and the loop wraps it twice, each time using
    // the level before as the guide. If repeats were kept, the five would become 25 and then 125.
    Ov_Object level = Connection(drawn.Get_Nth(2), {OVERLAPS}, {OVERLAPS});
    for (int depth = 2; depth <= 3; ++depth)
        level = Connection(Ov_Value_Of(level), {OVERLAPS}, {OVERLAPS});
    // The result must follow the order in which the parts were added, not begin with the third
    // square, from which the search started.
    EXPECT_EQ(Found(level), Printed(Ov_Value_Of(drawn)));
}

TEST_F(Connect_Test, AnUnusableGuideOrNothingFoundGivesNoValue)
{
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Object destroyed = Rectangle_In(drawing, 0, 0, 20, 20);
    // The second handle still names the object after it is destroyed through the first, as a guide
    // learnt earlier would.
    Ov_Object kept = destroyed;
    destroyed.Destroy();
    // This rectangle is not added to the drawing, so the test destroys it itself at the end.
    Ov_Object outside = Ov_Rectangle.Create();
    struct Case {
        const char* what;
        Ov_Value guide;
    };
    // The guide in the second case is usable, but nothing has its TOP_LEFT at (20, 20). It must
    // give the same "no value" as the cases in which the guide itself cannot be used.
    const Case cases[] = {
        {"a guide computing nothing", Ov_Value_Of(Standing_For(Ov_No_Value))},
        {"nothing connected", Ov_Value_Of(guide)},
        {"a destroyed guide", Ov_Value_Of(kept)},
        {"a guide in no drawing", Ov_Value_Of(outside)},
        {"a number", Ov_Value(3)},
        {"an empty list", List_Value({})},
    };
    for (const Case& a_case : cases) {
        // GoogleTest allows one capture of the output at a time, so each round must end its own
        // before the next one begins.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Found(Connection(a_case.guide, {BOTTOM_RIGHT}, {TOP_LEFT})), "no value") << a_case.what;
        // A guide the user deleted after the behaviour learnt it stands for no place, quietly.
        const std::string printed = testing::internal::GetCapturedStdout();
        // Silence is required of the destroyed guide alone. The other cases may print something
        // without failing here.
        if (a_case.guide == Ov_Value_Of(kept)) {
            EXPECT_EQ(printed, "") << a_case.what;
        }
    }
    outside.Destroy();
}

TEST_F(Connect_Test, ADemonstratedObjectIsExplainedByAnotherGuideAndOtherPoints)
{
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Object other_guide = Rectangle_In(drawing, 20, 20, 20, 20);
    Ov_Object moved = Rectangle_In(drawing, 40, 40, 10, 10);
    Ov_Object description = Connection(Ov_Value_Of(guide), {BOTTOM_RIGHT}, {TOP_LEFT});
    // The guide's BOTTOM_RIGHT is at (20, 20), away from the moved box at (40, 40). The other
    // guide's BOTTOM_RIGHT is exactly there, so the points can stay as they are and one record, a
    // change of guide, explains the demonstration.
    Ov_Value_List records = Differences(description, Ov_Value_Of(moved));
    ASSERT_EQ(records.Length(), 1);
    ASSERT_TRUE(Change::Holds_Type(records.Get_First()));
    Change change(records.Get_First());
    EXPECT_EQ(change.Get_Old_Value(), Ov_Value_Of(guide));
    EXPECT_EQ(change.Get_New_Value(), Ov_Value_Of(other_guide));
    EXPECT_FALSE(change.Is_Direct());

    // A forbidden candidate is passed over; the pairs at which the overlapping guide now
    // meets the object are offered when the old pair is at least as strong on both sides.
    context.Forbid_Object(other_guide);
    // This box covers (10, 10) to (30, 30). No guide has its BOTTOM_RIGHT at (10, 10), so no
    // change of guide fits, but the present guide overlaps the box and new points can be proposed.
    Ov_Object beside = Rectangle_In(drawing, 10, 10, 20, 20);
    records = Differences(description, Ov_Value_Of(beside));
    ASSERT_EQ(records.Length(), 1);
    ASSERT_TRUE(Ov_Value_List::Holds_Type(records.Get_First()));
    Ov_Value_List replaced(records.Get_First());
    // The two replacements form one record because the point lists are read in pairs by position.
    // Here OVERLAPS goes with TOP_LEFT, as the box's corner (10, 10) lies within the guide, and
    // BOTTOM_RIGHT goes with OVERLAPS, as the guide's corner (20, 20) lies within the box.
    ASSERT_EQ(replaced.Length(), 2);
    EXPECT_EQ(Printed(Replace(replaced.Get_Nth(0)).Get_Old_Value()), Printed(Ov_Value_Of(Names({BOTTOM_RIGHT}))));
    EXPECT_EQ(Text(Ov_Value_List(Replace(replaced.Get_Nth(0)).Get_New_Value())), "OVERLAPS BOTTOM_RIGHT");
    EXPECT_EQ(Text(Ov_Value_List(Replace(replaced.Get_Nth(1)).Get_New_Value())), "TOP_LEFT OVERLAPS");
}

TEST_F(Connect_Test, WithoutAGroupNothingIsRecorded)
{
    Ov_Object loose = Ov_Rectangle.Create();
    // The demonstrated rectangle is in no group and the guide computes nothing, so there is no
    // place to search for other guides. The message is printed and the records stay empty.
    Ov_Object description = Connection(Ov_Value_Of(Standing_For(Ov_No_Value)), {BOTTOM_RIGHT}, {TOP_LEFT});
    testing::internal::CaptureStdout();
    Ov_Value_List records = Differences(description, Ov_Value_Of(loose));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** no window available for Connect difference\n");
    EXPECT_EQ(records.Length(), 0);
    // Neither a location nor a list is an object to connect.
    EXPECT_EQ(Differences(description, Ov_Value_Of(Rect(0, 0, 1, 1))).Length(), 0);
    EXPECT_EQ(Differences(description, List_Value({Ov_Value_Of(loose)})).Length(), 0);
    loose.Destroy();
}

TEST_F(Connect_Test, AForbiddingGuideForbidsTheObjectsConnectedToIt)
{
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Object on_corner = Rectangle_In(drawing, 20, 20, 10, 10);
    Ov_Object apart = Rectangle_In(drawing, 50, 50, 10, 10);
    // Returns what the forbid method reports. The objects it forbids are recorded in the shared
    // context, so the order of the calls below matters.
    auto forbid = [&](const Ov_Object& description) {
        Forbid_Method method = description.Get(FORBID_METHOD);
        Ov_Object self = description;
        return method(context, self);
    };
    // The first flag decides whether the guide says it forbids its objects. With false, the box on
    // the corner stays allowed; with true, the same connection forbids it. The distant box is not
    // connected and is left alone.
    EXPECT_FALSE(forbid(Connection(Ov_Value_Of(Forbidding_Guide(false, Ov_Value_Of(guide))), {BOTTOM_RIGHT}, {TOP_LEFT})));
    EXPECT_FALSE(context.Is_Forbidden(on_corner));
    EXPECT_TRUE(forbid(Connection(Ov_Value_Of(Forbidding_Guide(true, Ov_Value_Of(guide))), {BOTTOM_RIGHT}, {TOP_LEFT})));
    EXPECT_TRUE(context.Is_Forbidden(on_corner));
    EXPECT_FALSE(context.Is_Forbidden(apart));
    asked_to_forbid.clear();
}

TEST_F(Connect_Test, AConnectionIsForbiddenByItsGuideOrByRestatingTheExplainedPoints)
{
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 20, 20);
    auto forbidden = [&](const Ov_Object& description) {
        Forbidden_Test_Method test = description.Get(TEST_METHOD);
        Ov_Object self = description;
        return test(self, context);
    };
    Ov_Object by_object = Connection(Ov_Value_Of(guide), {BOTTOM_RIGHT}, {TOP_LEFT});
    EXPECT_FALSE(forbidden(by_object));
    // A location in place of an object as guide is enough to forbid the connection.
    EXPECT_TRUE(forbidden(Connection(Ov_Value_Of(Rect(0, 0, 5, 5)), {BOTTOM_RIGHT}, {TOP_LEFT})));
    // The explained points are RIGHT and BOTTOM. The connection names neither of them, but
    // BOTTOM_RIGHT still counts as restating them.
    context.Set_Explained_Points(Names({RIGHT, BOTTOM}));
    EXPECT_TRUE(forbidden(by_object));
    // With the explained points emptied, the last case depends on the guide alone. One forbidden
    // member of a guide list is enough, although the drawing beside it is not forbidden.
    context.Set_Explained_Points(Names({}));
    context.Forbid_Object(guide);
    EXPECT_TRUE(forbidden(Connection(List_Value({Ov_Value_Of(drawing), Ov_Value_Of(guide)}), {LEFT}, {LEFT})));
}

TEST_F(Connect_Test, ConnectionsMatchByTheirPointsNotTheirGuides)
{
    Ov_Object a = Connection(Ov_Value_Of(Rectangle_In(drawing, 0, 0, 5, 5)), {BOTTOM_RIGHT}, {TOP_LEFT});
    // The guides lie at different places but the points are the same, and that is enough for a
    // match.
    Ov_Object b = Connection(Ov_Value_Of(Rectangle_In(drawing, 9, 9, 5, 5)), {BOTTOM_RIGHT}, {TOP_LEFT});
    Ov_Object other_points = Connection(Ov_Value_Of(drawing), {BOTTOM_RIGHT}, {TOP_RIGHT});
    Ov_Object chain = Connection(Ov_Value_Of(drawing), {BOTTOM_RIGHT}, {TOP_LEFT}, Chain_Command);
    auto matches = [&](Ov_Object other) {
        Matching_Method match = a.Get(MATCHING_METHOD);
        return match(a, other, context);
    };
    EXPECT_TRUE(matches(b));
    EXPECT_FALSE(matches(other_points));
    // The flag is set on one of the two only, so connections that matched a moment ago now differ.
    b.Set(IGNORE_DIRECTIONAL, true);
    EXPECT_FALSE(matches(b));
    // A chain matches a connection when its length is 1. A description standing for 1 does not
    // pass, so the slot must hold the number itself.
    chain.Set(Ov_PATH_LENGTH, 2);
    EXPECT_FALSE(matches(chain));
    chain.Set(Ov_PATH_LENGTH, 1);
    EXPECT_TRUE(matches(chain));
    chain.Set(Ov_PATH_LENGTH, Ov_Value_Of(Standing_For(1)));
    EXPECT_FALSE(matches(chain));
}

TEST_F(Connect_Test, TheQuestionNamesWhatTheValuesAre)
{
    // The slots are left empty because the wording comes from the old and new values passed in,
    // and the key is 0 in every call.
    Ov_Object description = Connection(Ov_No_Value, {}, {});
    auto asked = [&](Ov_Value old_value, Ov_Value new_value) {
        Sub_Dialog_Method dialog = description.Get(DIALOG_METHOD);
        std::string text;
        Ov_Value_List pieces = dialog(context, description, 0, old_value, new_value);
        for (pieces.Start(); !pieces.Past_Last(); pieces.Next())
            text += std::string(pieces.Get().As_Text()) + "|";
        return text;
    };
    Ov_Value one = Ov_Value_Of(drawing);
    // The first noun follows the new value and not the old one: one object replaced by a list of
    // two gives "The connecting objects".
    EXPECT_EQ(asked(one, List_Value({one, one})),
              "The connecting| objects| has changed from the| object| marked in blue to the| objects| marked in red|");
    // An empty list has no member to take a noun from, so it is called "values", and a location is
    // called a "position".
    EXPECT_EQ(asked(List_Value({}), Ov_Value_Of(Rect(0, 0, 1, 1))),
              "The connecting| position| has changed from the| values| marked in blue to the| position| marked in "
              "red|");
}

}  // namespace
