// Chain descriptions: the objects reached from a guide along connections, the lengths and
// guides that would reach a demonstrated object, forbidding, matching and the question.

#include <string>

#include "Geometry_Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_test;

// Three squares in a row, P, Q and S, each one's MID_LEFT on the MID_RIGHT of the one before.
class Chain_Test : public Geometry_Description_Test {
protected:
    // Builds a chain in which the first step from the guide (GUIDE_POINTS) and the later steps
    // (NEXT_POINTS) leave from the same named point, and OBJECT_POINTS names where the reached
    // object must be met. The defaults fit the row: P's MID_RIGHT is at (20, 10), which is Q's
    // MID_LEFT, and Q's MID_RIGHT at (40, 10) is S's MID_LEFT.
    Ov_Object Chain_Of(const Ov_Value& guide, const Ov_Value& length, Point_Name points = MID_RIGHT,
                       Point_Name object_points = MID_LEFT)
    {
        Ov_Object chain = Chain_Command.Create();
        chain.Set(GUIDE_OBJECT, guide)
            .Set(GUIDE_POINTS, Ov_Value_Of(Names({points})))
            .Set(NEXT_POINTS, Ov_Value_Of(Names({points})))
            .Set(OBJECT_POINTS, Ov_Value_Of(Names({object_points})))
            .Set(Ov_PATH_LENGTH, length);
        return chain;
    }
    // Calls the description's own dialog method and puts "|" after each piece it returns, so the
    // expected texts also fix where one piece ends and the next begins.
    std::string Asked(const Ov_Object& description, Ov_Slot_Key key, Ov_Value old_value, Ov_Value new_value)
    {
        Sub_Dialog_Method dialog = description.Get(DIALOG_METHOD);
        Ov_Object self = description;
        std::string text;
        Ov_Value_List pieces = dialog(context, self, static_cast<std::uint16_t>(int{key}), old_value, new_value);
        for (pieces.Start(); !pieces.Past_Last(); pieces.Next())
            text += std::string(pieces.Get().As_Text()) + "|";
        return text;
    }

    Ov_Object p = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Object q = Rectangle_In(drawing, 20, 0, 20, 20);
    Ov_Object s = Rectangle_In(drawing, 40, 0, 20, 20);
};

TEST_F(Chain_Test, TheObjectsAtTheEndOfTheChainAreFound)
{
    // One step from P ends at Q and two end at S. Q is passed on the way to S but is left out of
    // the second result, since a chain gives the objects at its end.
    EXPECT_EQ(Printed(Computed(Chain_Of(Ov_Value_Of(p), 1))), Printed(List_Value({Ov_Value_Of(q)})));
    EXPECT_EQ(Printed(Computed(Chain_Of(Ov_Value_Of(p), 2))), Printed(List_Value({Ov_Value_Of(s)})));
    // A guide list gives one result per guide.
    EXPECT_EQ(Printed(Computed(Chain_Of(List_Value({Ov_Value_Of(p), Ov_Value_Of(q)}), 1))),
              Printed(List_Value({List_Value({Ov_Value_Of(q)}), List_Value({Ov_Value_Of(s)})})));
    // Objects reached at an earlier step are not reached again: by overlapping, P and Q
    // come at step 1 (the guide itself included) and only S at step 2.
    EXPECT_EQ(Printed(Computed(Chain_Of(Ov_Value_Of(p), 2, OVERLAPS, OVERLAPS))), Printed(List_Value({Ov_Value_Of(s)})));
}

TEST_F(Chain_Test, NothingFoundIsAnEmptyListAndABadLengthNoValue)
{
    // Two steps use up the row, and nothing has its MID_LEFT at S's MID_RIGHT, (60, 10), so the
    // third step finds nothing. That result carries the null wrapper tag and is not valid.
    Ov_Value beyond = Computed(Chain_Of(Ov_Value_Of(p), 3));
    EXPECT_EQ(beyond.Get_Tag(), Ov_NULL_WRAPPER_TAG);
    EXPECT_FALSE(beyond.Is_Valid());
    // A huge length stops once nothing is left to follow.
    EXPECT_FALSE(Computed(Chain_Of(Ov_Value_Of(p), 2147483647)).Is_Valid());
    Ov_Object gone = Rectangle_In(drawing, 0, 0, 1, 1);
    // A second handle is kept so that the object can still be named as a guide after it is
    // destroyed through the first. The output of that evaluation is captured and dropped, so the
    // test does not depend on it.
    Ov_Object kept = gone;
    gone.Destroy();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Computed(Chain_Of(Ov_Value_Of(kept), 1)).Is_Valid());
    testing::internal::GetCapturedStdout();

    // A length that is text is an error, unlike a chain that runs out: the result is Ov_No_Value
    // and the message is printed once.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Computed(Chain_Of(Ov_Value_Of(p), Ov_Value("two"))), Ov_No_Value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** chain command has bad length parameter\n");
}

TEST_F(Chain_Test, AnObjectFurtherAlongChangesTheLengthThenTheGuide)
{
    Ov_Object chain = Chain_Of(Ov_Value_Of(p), 1);
    // With length 1 the chain from P gives Q, so a demonstrated S can be explained in two ways: go
    // two steps from P, or go one step from Q. The length record comes first, and the reads by
    // index below depend on that order.
    Ov_Value_List records = Differences(chain, Ov_Value_Of(s));
    ASSERT_EQ(records.Length(), 2);
    ASSERT_TRUE(Change::Holds_Type(records.Get_Nth(0)));
    ASSERT_TRUE(Change::Holds_Type(records.Get_Nth(1)));
    Change length(records.Get_Nth(0));
    EXPECT_EQ(Printed(length.Get_Old_Value()), "1");
    EXPECT_EQ(Printed(length.Get_New_Value()), "2");
    Change guide(records.Get_Nth(1));
    EXPECT_EQ(guide.Get_Old_Value(), Ov_Value_Of(p));
    EXPECT_EQ(guide.Get_New_Value(), Ov_Value_Of(q));

    testing::internal::CaptureStdout();
    EXPECT_EQ(Differences(Chain_Of(Ov_Value_Of(p), Ov_Value("one")), Ov_Value_Of(s)).Length(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** chain command has bad length parameter\n");
    // A location that is not an object of the drawing yields no record, although the chain itself
    // is usable.
    EXPECT_EQ(Differences(chain, Ov_Value_Of(Rect(0, 0, 1, 1))).Length(), 0);
}

TEST_F(Chain_Test, ChainsMatchFromTheSamePlaceWhateverTheirLengths)
{
    Ov_Object chain = Chain_Of(Ov_Value_Of(p), 1);
    // The chain is captured by reference, so the length set on it further down is seen by the
    // later call.
    auto matches = [&](Ov_Object other) {
        Matching_Method match = chain.Get(MATCHING_METHOD);
        return match(chain, other, context);
    };
    // Equal guides match with lengths 1 and 3, and equal lengths match with guides P and Q. When
    // both differ there is no match, and different object points prevent one even from the same
    // guide.
    EXPECT_TRUE(matches(Chain_Of(Ov_Value_Of(p), 3)));
    EXPECT_FALSE(matches(Chain_Of(Ov_Value_Of(q), 3)));
    EXPECT_TRUE(matches(Chain_Of(Ov_Value_Of(q), 1)));
    EXPECT_FALSE(matches(Chain_Of(Ov_Value_Of(p), 3, MID_RIGHT, TOP_LEFT)));

    Ov_Object connection = Connect_Command.Create();
    connection.Set(GUIDE_OBJECT, Ov_Value_Of(q))
        .Set(GUIDE_POINTS, Ov_Value_Of(Names({MID_RIGHT})))
        .Set(OBJECT_POINTS, Ov_Value_Of(Names({MID_LEFT})));
    // A plain connection is the same as a chain of one step, so it matches while the length is 1
    // and stops matching once the length is 2.
    EXPECT_TRUE(matches(connection));
    chain.Set(Ov_PATH_LENGTH, 2);
    EXPECT_FALSE(matches(connection));
}

TEST_F(Chain_Test, AChainIsForbiddenByItsGuideOrByRestatingTheExplainedPoints)
{
    Ov_Object chain = Chain_Of(Ov_Value_Of(p), 1);
    auto forbidden = [&](const Ov_Object& description) {
        Forbidden_Test_Method test = description.Get(TEST_METHOD);
        Ov_Object self = description;
        return test(self, context);
    };
    EXPECT_FALSE(forbidden(chain));
    // A guide that is a location and not an object makes the chain forbidden.
    EXPECT_TRUE(forbidden(Chain_Of(Ov_Value_Of(Rect(0, 0, 1, 1)), 1)));
    Ov_Value_List next_names = Ov_Value_List::New_Empty_List();
    // The explained points are given in expanded form. The chain leaves by MID_RIGHT, the name
    // they were expanded from, so it would only repeat what is already explained.
    expand_point_names(next_names, Names({MID_RIGHT}));
    context.Set_Explained_Points(next_names);
    EXPECT_TRUE(forbidden(chain));
    // The explained points are emptied first, so that the next result comes from forbidding P and
    // not from the points.
    context.Set_Explained_Points(Names({}));
    context.Forbid_Object(p);
    EXPECT_TRUE(forbidden(chain));

    // A guide that forbids its objects makes the chain forbid every object along it.
    Context fresh{Ov_Object(), Ov_No_Value, layer};
    Ov_Object forbidding = Chain_Of(Ov_Value_Of(Forbidding_Guide(true, Ov_Value_Of(p))), 2);
    // Both Q, passed at step 1, and S, reached at step 2, become forbidden. P does not, which is
    // why a fresh context is needed: P was already forbidden in the shared one.
    Forbid_Method forbid = forbidding.Get(FORBID_METHOD);
    EXPECT_TRUE(forbid(fresh, forbidding));
    EXPECT_TRUE(fresh.Is_Forbidden(q));
    EXPECT_TRUE(fresh.Is_Forbidden(s));
    EXPECT_FALSE(fresh.Is_Forbidden(p));
    asked_to_forbid.clear();
}

TEST_F(Chain_Test, TheQuestionNamesTheLengthOrTheStart)
{
    Ov_Object chain = Chain_Of(Ov_Value_Of(p), 1);
    EXPECT_EQ(Asked(chain, Ov_PATH_LENGTH, Ov_Value(2), Ov_Value(3)),
              "The length of the path has changed from |2| to |3|");
    // The wording depends on whether the value is a list, not on how many it holds: the list with
    // Q alone is still called "objects".
    EXPECT_EQ(Asked(chain, GUIDE_OBJECT, Ov_Value_Of(p), List_Value({Ov_Value_Of(q)})),
              "The starting point of the path has changed from the| object| marked in blue to the| objects| marked "
              "in red|");
    // GUIDE_POINTS is a slot of the chain, but the dialog has no question for it and returns an
    // error text with the description's name in place of one.
    EXPECT_EQ(Asked(chain, GUIDE_POINTS, Ov_Value_Of(p), Ov_Value_Of(q)),
              std::string("ERROR: Unknown key passed to |") + chain.Get_Name() + "|.|");
}

}  // namespace
