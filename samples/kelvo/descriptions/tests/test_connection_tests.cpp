// Connection tests between objects at named points.

#include <string>
#include <vector>

#include "Drawn_Description_Test.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Connect_Test_Methods.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/geometry/Translated_Location.h"

using namespace description_test;

namespace {

// Fixture for tests of whether two values connect at named points. Connection builds the test
// description, Computed evaluates it, and differences are asked for through the context with the
// demonstrated result, true or false.
class Connection_Test : public Drawn_Description_Test {
public:
    // Turns the names into a list value in the same order. The order matters because the object
    // and guide points are paired by position.
    static Ov_Value Names_Of(const std::vector<Point_Name>& names)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Point_Name name : names)
            list.Add(Point_Name_Value(name));
        return Ov_Value(list.To_Wrapper());
    }
    // The object points belong to the first value and the guide points to the second, so a caller
    // that swaps the values must swap the lists too.
    Ov_Object Connection(const Ov_Value& first, const Ov_Value& second, const std::vector<Point_Name>& object_points,
                         const std::vector<Point_Name>& guide_points)
    {
        Ov_Object test = Made(Connect_Test_Comand);
        test.Set(Ov_VALUE_1, first)
            .Set(Ov_VALUE_2, second)
            .Set(OBJECT_POINTS, Names_Of(object_points))
            .Set(GUIDE_POINTS, Names_Of(guide_points));
        return test;
    }
    // Each call evaluates in a new environment made from the event, so one evaluation does not
    // hand its environment on to the next.
    Ov_Value Computed(const Ov_Object& description)
    {
        Evaluation_Environment environment(event);
        return evaluate_description(environment, Ov_Value_Of(description));
    }

    // The square and the guide share the edge x = 10: the square's TOP_RIGHT and the guide's
    // TOP_LEFT are both (10, 0), and the corners below are both (10, 10). The far square meets
    // neither.
    Ov_Object square = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object guide = Rectangle_In(drawing, 10, 0, 10, 10);
    Ov_Object far = Rectangle_In(drawing, 100, 100, 10, 10);
};

TEST_F(Connection_Test, ATestHoldsWhenSomeObjectConnectsAtEveryPair)
{
    using enum Point_Name;
    struct Case {
        Ov_Value first;
        std::vector<Point_Name> object_points, guide_points;
        bool holds;
    };
    // One object of a list is enough, but it must connect at every pair: the centres, (5, 5) and
    // (15, 5), make the fourth case false although both corners meet. Empty point lists give
    // false, not true for want of a failing pair. A location can stand in for the object.
    for (const Case& check : std::vector<Case>{
             {Ov_Value_Of(square), {TOP_RIGHT, BOTTOM_RIGHT}, {TOP_LEFT, BOTTOM_LEFT}, true},
             {Ov_Value_Of(far), {TOP_RIGHT, BOTTOM_RIGHT}, {TOP_LEFT, BOTTOM_LEFT}, false},
             {List_Value({Ov_Value_Of(far), Ov_Value_Of(square)}), {TOP_RIGHT}, {TOP_LEFT}, true},
             {Ov_Value_Of(square), {TOP_RIGHT, BOTTOM_RIGHT, RECT_CENTER}, {TOP_LEFT, BOTTOM_LEFT, RECT_CENTER}, false},
             {Ov_Value_Of(square), {}, {}, false},
             {Ov_Value(Get_Translated_Location(square).To_Wrapper()), {TOP_RIGHT}, {TOP_LEFT}, true},
             {Ov_No_Value, {TOP_RIGHT}, {TOP_LEFT}, false}}) {
        Ov_Object test = Connection(check.first, Ov_Value_Of(guide), check.object_points, check.guide_points);
        EXPECT_EQ(Computed(test), check.holds) << Printed(check.first) << " " << Slot_Text(test, OBJECT_POINTS);
    }
}

TEST_F(Connection_Test, ADestroyedObjectConnectsWithNothing)
{
    using enum Point_Name;
    // It lies exactly where the square does, so it would connect with the guide at (10, 0) if it
    // still existed. The false result therefore comes from its being destroyed.
    Ov_Object doomed = Rectangle_In(drawing, 0, 0, 10, 10);
    Ov_Object test = Connection(List_Value({Ov_Value_Of(doomed)}), Ov_Value_Of(guide), {TOP_RIGHT}, {TOP_LEFT});
    doomed.Destroy();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Computed(test), false);
    testing::internal::GetCapturedStdout();
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value_Of(test), true);
    EXPECT_EQ(records.Length(), 0);
}

TEST_F(Connection_Test, ADifferenceNarrowsThePointListsToThePairsThatStillConnect)
{
    using enum Point_Name;
    Ov_Object test = Connection(Ov_Value_Of(square), Ov_Value_Of(guide), {TOP_RIGHT, BOTTOM_RIGHT, RECT_CENTER},
                                {TOP_LEFT, BOTTOM_LEFT, RECT_CENTER});
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    // The centres do not meet, so the test is already false and a demonstrated false leaves
    // nothing to explain.
    context.Call_Difference_Method(records, Ov_Value_Of(test), false);
    EXPECT_EQ(records.Length(), 0);

    // To become true the test must lose its centre pair, and the two corner pairs remain. The same
    // records list is used again, which works because the call before added nothing.
    context.Call_Difference_Method(records, Ov_Value_Of(test), true);
    ASSERT_EQ(records.Length(), 1);
    Ov_Value_List group(records.Get_Nth(0));
    // Both lists are replaced in one record, object points first. Shortening one without the other
    // would break the pairing by position.
    ASSERT_EQ(group.Length(), 2);
    Replace objects(group.Get_Nth(0));
    Replace guides(group.Get_Nth(1));
    EXPECT_EQ(Printed(objects.Get_New_Value()), "LIST(2) [TOP_RIGHT, BOTTOM_RIGHT]");
    EXPECT_EQ(Printed(objects.Get_Old_Value()), Slot_Text(test, OBJECT_POINTS));
    EXPECT_EQ(Printed(guides.Get_New_Value()), "LIST(2) [TOP_LEFT, BOTTOM_LEFT]");
    EXPECT_EQ(Printed(guides.Get_Old_Value()), Slot_Text(test, GUIDE_POINTS));

    // Nothing connects the far square at those points: nothing to propose.
    Ov_Object apart = Connection(Ov_Value_Of(far), Ov_Value_Of(guide), {TOP_RIGHT}, {TOP_LEFT});
    // A new list is needed here, since the old one still holds the record from above.
    records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value_Of(apart), true);
    EXPECT_EQ(records.Length(), 0);
}

TEST_F(Connection_Test, ATestMatchesTheSameTestSeenFromTheOtherObject)
{
    using enum Point_Name;
    Ov_Object test = Connection(Ov_Value_Of(square), Ov_Value_Of(guide), {TOP_RIGHT, BOTTOM_RIGHT}, {TOP_LEFT, BOTTOM_LEFT});
    Ov_Object same = Connection(Ov_Value_Of(square), Ov_Value_Of(guide), {TOP_RIGHT, BOTTOM_RIGHT}, {TOP_LEFT, BOTTOM_LEFT});
    // Exchanging both the values and their lists describes the same meeting, as the square's
    // TOP_RIGHT is still paired with the guide's TOP_LEFT. In the next one only the values are
    // exchanged, which pairs the guide's TOP_RIGHT (20, 0) with the square's TOP_LEFT (0, 0).
    Ov_Object turned = Connection(Ov_Value_Of(guide), Ov_Value_Of(square), {TOP_LEFT, BOTTOM_LEFT}, {TOP_RIGHT, BOTTOM_RIGHT});
    Ov_Object turned_unexchanged =
        Connection(Ov_Value_Of(guide), Ov_Value_Of(square), {TOP_RIGHT, BOTTOM_RIGHT}, {TOP_LEFT, BOTTOM_LEFT});
    Ov_Object other_points = Connection(Ov_Value_Of(square), Ov_Value_Of(guide), {TOP_RIGHT}, {TOP_LEFT});
    Matching_Method matches = compute_connect_match_method;
    EXPECT_TRUE(matches(test, same, context));
    EXPECT_TRUE(matches(test, turned, context));
    EXPECT_FALSE(matches(test, turned_unexchanged, context));
    // Having one of the two pairs in common is not enough for a match.
    EXPECT_FALSE(matches(test, other_points, context));
}

}  // namespace
