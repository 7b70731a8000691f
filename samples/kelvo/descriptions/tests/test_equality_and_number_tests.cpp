// Equality tests and numeric tests.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Number_Op.h"
#include "descriptions/Test_Methods.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

using namespace description_test;

namespace {

// What the probes were asked: their name, the demonstrated value, and whether the fixture's
// watched object was forbidden.
std::vector<std::string> asked;
// Held at namespace scope because the probe is a plain function and cannot reach the fixture's
// members.
Ov_Object watched;

// Notes the question in asked and adds nothing to the records, so a test can check who was asked,
// in which order and for which value. The suffix tells whether watched was forbidden at that very
// moment.
void probe_difference(Ov_Value_List&, Context& context, Ov_Object& self, Ov_Value& value)
{
    asked.push_back(std::string(self.Get_Name()) + " " + behaviour_test::Printed(value) +
                    (context.Is_Forbidden(watched) ? " forbidden" : ""));
}
// Descriptions hold the address of this wrapper in their DIFFERENCE_METHOD slot, so it has to
// outlive them.
Difference_Method::Wrapper probe_difference_wrapper(probe_difference, "test_equality_probe_difference");

// The probe writes to globals, so the fixture empties asked before each test and resets watched
// after it. Otherwise one test's questions would show up in the next.
class Test_Description_Test : public Description_Test {
public:
    Test_Description_Test() { asked.clear(); }
    ~Test_Description_Test() override { watched = Ov_Object(); }

    // Sets only the two sides. A numeric test also needs its operator in Ov_VALUE, which the
    // caller adds.
    Ov_Object Test_Of(const Ov_Object& kind, const Ov_Value& first, const Ov_Value& second)
    {
        Ov_Object test = Made(kind);
        test.Set(Ov_VALUE_1, first).Set(Ov_VALUE_2, second);
        return test;
    }
    // Each computation gets an environment of its own, so one case of a table does not reuse the
    // environment of another.
    Ov_Value Computed(const Ov_Object& description)
    {
        Evaluation_Environment environment(event);
        return evaluate_description(environment, Ov_Value_Of(description));
    }
    // A description standing for the value whose differences the probe records.
    Ov_Object Probe(const Ov_Value& value, const char* name)
    {
        Ov_Object probe = Standing_For(value, name);
        probe.Set(DIFFERENCE_METHOD, Ov_Value(&probe_difference_wrapper));
        return probe;
    }
};

TEST_F(Test_Description_Test, EqualityHoldsForEqualValuesOrASharedItem)
{
    struct Case {
        Ov_Value a, b;
        bool equal;
    };
    // Two lists are equal as soon as they share one item: {1, 2, 3} and {4, 3} share 3, while {1,
    // 2} and {4, 3} share none. A single value equals a list that contains it, and an int 2 equals
    // a long 2.
    for (const Case& check : std::vector<Case>{{List_Value({1, 2, 3}), List_Value({4, 3}), true},
                                               {List_Value({1, 2}), List_Value({4, 3}), false},
                                               {5, List_Value({4, 3}), false},
                                               {List_Value({4, 3}), 3, true},
                                               {2, Ov_Value(2L), true},
                                               {"two", "two", true},
                                               {2, 3, false}}) {
        Ov_Object test = Test_Of(Equal_Command, check.a, check.b);
        EXPECT_EQ(Computed(test), check.equal) << Printed(check.a) << " " << Printed(check.b);
    }
}

// A list on the first side is compared by its length, so four objects are greater than 3 but not
// lesser than 4. No value on that side counts as zero, which makes it lesser than 3 and equal to
// 0.
TEST_F(Test_Description_Test, ANumericTestComparesACountOrANumber)
{
    Ov_Value four_objects = List_Value({Ov_Value_Of(Named("a")), Ov_Value_Of(Named("b")), Ov_Value_Of(Named("c")),
                                        Ov_Value_Of(Named("d"))});
    struct Case {
        Ov_Value a, b;
        Number_Op op;
        bool holds;
    };
    for (const Case& check : std::vector<Case>{{four_objects, 3, NUM_GREATER, true},
                                               {four_objects, 4, NUM_LESSER, false},
                                               {Ov_No_Value, 3, NUM_LESSER, true},
                                               {Ov_No_Value, 0, NUM_EQUAL, true},
                                               {2.5, 2, NUM_GREATER_OR_EQUAL, true},
                                               {Ov_Value(3L), 3, NUM_LESSER_OR_EQUAL, true},
                                               {3, 3, NUM_NOT_EQUAL, false}}) {
        Ov_Object test = Test_Of(Number_Test_Comand, check.a, check.b);
        test.Set(Ov_VALUE, Ov_Value(check.op));
        EXPECT_EQ(Computed(test), check.holds) << Printed(check.a) << " " << Printed(check.op);
    }
}

TEST_F(Test_Description_Test, ANumericTestOfANonNumberIsFalseWithAMessage)
{
    // Either side can cause the message. No value is an error on the second side, unlike on the
    // first, where it counts as zero.
    for (auto [a, b] : std::vector<std::pair<Ov_Value, Ov_Value>>{{1, "three"}, {"one", 3}, {1, Ov_No_Value}}) {
        Ov_Object test = Test_Of(Number_Test_Comand, a, b);
        test.Set(Ov_VALUE, Ov_Value(NUM_LESSER));
        // Output is captured anew for each pair, so each one must print the message exactly once.
        testing::internal::CaptureStdout();
        Ov_Value result = Computed(test);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** number test of a value that is not a number\n");
        EXPECT_EQ(result, false);
    }
}

TEST_F(Test_Description_Test, ANumericTestWithoutAnOperatorEndsTheProgram)
{
    // Test_Of leaves Ov_VALUE without an operator, and here none is added before computing.
    Ov_Object test = Test_Of(Number_Test_Comand, 1, 2);
    EXPECT_OV_FATAL(Computed(test), ov_test::Fatal_Text("Bad Switch Statement"));
}

TEST_F(Test_Description_Test, AnEqualityDifferenceAsksEachSideForTheOther)
{
    watched = Named("watched");
    Ov_Object other = Named("other");
    // This first side refers to watched through Ov_OBJECT_MODIFIED, takes its compute method from
    // Description_Command, and has the list {1, 2} as its value.
    Ov_Object fetch = Made(Fetch_Command, "first");
    fetch.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(watched));
    fetch.Set(COMPUTE_METHOD, Description_Command.Get(COMPUTE_METHOD));
    fetch.Add(Ov_VALUE, List_Value({1, 2}));
    fetch.Set(DIFFERENCE_METHOD, Ov_Value(&probe_difference_wrapper));
    Ov_Object second = Probe(Ov_Value_Of(other), "second");
    Ov_Object test = Test_Of(Equal_Command, Ov_Value_Of(fetch), Ov_Value_Of(second));
    Ov_Value_List records = Ov_Value_List::New_Empty_List();

    // Asking for the outcome false puts no question to either side; only asking for true does.
    context.Call_Difference_Method(records, Ov_Value_Of(test), false);
    EXPECT_TRUE(asked.empty());

    context.Call_Difference_Method(records, Ov_Value_Of(test), true);
    // The second side is asked first, once for each item of the first side's value, 1 and then 2,
    // with watched forbidden meanwhile. Then the first side is asked for the second's value,
    // other, and watched is no longer forbidden.
    EXPECT_EQ(asked, (std::vector<std::string>{"second 1 forbidden", "second 2 forbidden", "first <other>"}));
    EXPECT_FALSE(context.Is_Forbidden(watched));
}

TEST_F(Test_Description_Test, EqualityTestsMatchOnTheirSidesPrimaryAndBranch)
{
    Ov_Object a = Named("a");
    Ov_Object first = Standing_For(1);
    Ov_Object test = Test_Of(Equal_Command, Ov_Value_Of(first), Ov_Value_Of(a));
    Matching_Method matches = match_equal_test_method;
    // A separate test with the same sides, so the match cannot come from comparing a test with
    // itself.
    Ov_Object same = Test_Of(Equal_Command, Ov_Value_Of(first), Ov_Value_Of(a));
    EXPECT_TRUE(matches(test, same, context));
    Ov_Object other_side = Test_Of(Equal_Command, Ov_Value_Of(first), Ov_Value_Of(Named("b")));
    EXPECT_FALSE(matches(test, other_side, context));
    // The description first stands for 1, yet a plain 1 in its place does not match: the sides
    // themselves are compared, not what they compute to.
    Ov_Object plain_first = Test_Of(Equal_Command, 1, Ov_Value_Of(a));
    EXPECT_FALSE(matches(plain_first, same, context));
    // Each pass changes one slot on an otherwise matching test, so PRIMARY and BRANCH are each
    // shown to prevent the match alone.
    for (auto [key, value] : std::vector<std::pair<Ov_Slot_Key, Ov_Value>>{{PRIMARY, false}, {BRANCH, 1}}) {
        Ov_Object differing = Test_Of(Equal_Command, Ov_Value_Of(first), Ov_Value_Of(a));
        differing.Set(key, value);
        EXPECT_FALSE(matches(test, differing, context)) << Printed(key);
    }
}

TEST_F(Test_Description_Test, NumericTestsMatchOnOperatorSecondSideAndFirstSide)
{
    Ov_Value objects = List_Value({Ov_Value_Of(Named("a")), Ov_Value_Of(Named("b"))});
    // The same two objects in the opposite order, to show that the order of the first side does
    // not matter.
    Ov_Value reordered = List_Value({Ov_Value_List(objects).Get_Nth(1), Ov_Value_List(objects).Get_Nth(0)});
    Ov_Object test = Test_Of(Number_Test_Comand, objects, 3);
    test.Set(Ov_VALUE, Ov_Value(NUM_GREATER));
    Matching_Method matches = compute_number_match_method;
    struct Case {
        Ov_Value first, second;
        Number_Op op;
        bool match;
    };
    // The first case matches, and each later one departs from it in a single respect: the
    // operator, the second side, an empty first side, or a number where the objects were.
    for (const Case& check : std::vector<Case>{{reordered, 3, NUM_GREATER, true},
                                               {reordered, 3, NUM_LESSER, false},
                                               {reordered, 4, NUM_GREATER, false},
                                               {List_Value({}), 3, NUM_GREATER, false},
                                               {5, 3, NUM_GREATER, false}}) {
        Ov_Object candidate = Test_Of(Number_Test_Comand, check.first, check.second);
        candidate.Set(Ov_VALUE, Ov_Value(check.op));
        EXPECT_EQ(matches(test, candidate, context), check.match) << Printed(check.first);
    }
}

}  // namespace
