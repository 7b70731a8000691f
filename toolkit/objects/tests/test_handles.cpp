/*
 * Checks handles that share reference-counted data: copying, assigning, unsharing, narrowing, type
 * tests, printing and looking up by name. Most tests wrap a Test_Box_Data in a Test_Box and watch
 * its reference count through a plain pointer, which adds no reference and is good only while some
 * handle or value holds the data. Wrong types are expected to end the program with an exact
 * message, while zero and null give an empty handle.
 */
#include <sstream>

#include "Ov_Test_Support.h"
#include "Test_Box.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"

namespace {

// Does nothing; the last test needs a procedure to build a method wrapper around.
void Some_Procedure() {}

// What the handle's Print writes.
std::string Print_Output(const auto& printable)
{
    std::ostringstream stream;
    printable.Print(stream);
    return stream.str();
}

TEST(Handles, CopiesAndAssignmentsShareOneDataAndCountIt)
{
    Test_Box first(new Test_Box_Data(Ov_Value(1)));
    Test_Box_Data* data = first.Get_Data();
    EXPECT_EQ(data->Reference_Count(), 1);
    {
        // One reference comes from copy construction and one from assigning to an empty handle,
        // which with first makes 3. Both are given back at the end of the block.
        Test_Box second = first;
        Test_Box third;
        third = second;
        EXPECT_EQ(third.Get_Data(), data);
        EXPECT_EQ(data->Reference_Count(), 3);
    }
    EXPECT_EQ(data->Reference_Count(), 1);
}

TEST(Handles, AssigningAHandleToItselfKeepsTheCountAndTheData)
{
    Test_Box box(new Test_Box_Data(Ov_Value(7)));
    Test_Box& same = box;
    // The count is 1 here, so an assignment that released the old data before taking the new would
    // delete the very data it is about to keep.
    box = same;
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(box.Get_Data()->content, 7);
}

TEST(Handles, UnsharedCopyOfSharedDataLeavesTwoDataOfOneReferenceEach)
{
    Test_Box first(new Test_Box_Data(Ov_Value(1)));
    Test_Box second = first;
    Test_Box_Data* shared = first.Get_Data();
    EXPECT_EQ(shared->Reference_Count(), 2);

    // With two handles on the data, second gets a copy with the same content and gives up its
    // reference to the shared one, so the counts go from 2 to 1 and 1.
    Test_Box_Data* own = second.Unshared_Data();
    EXPECT_NE(own, shared);
    EXPECT_EQ(second.Get_Data(), own);
    EXPECT_EQ(shared->Reference_Count(), 1);
    EXPECT_EQ(second.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(second.Get_Data()->content, 1);

    // Data nobody shares is changed in place.
    EXPECT_EQ(first.Unshared_Data(), shared);
    EXPECT_EQ(shared->Unshared_Copy(), shared);
}

TEST(Handles, ValueHoldingAnotherWrapperStopsTheProgramNamingTheTypeTwice)
{
    Ov_Value box(new Test_Box_Data(Ov_Value(4)));
    // The message ends with the printed value, BOX[4] for a box holding 4. Construction and
    // assignment must both give this same text.
    const std::string expected =
        ov_test::Fatal_Text_After("** Tried to set a Ov_String with a non Ov_String wrapper: BOX[4]\n");
    EXPECT_OV_FATAL(Ov_String text(box), expected);
    EXPECT_OV_FATAL(
        {
            Ov_String text;
            text = box;
        },
        expected);
    // A plain number other than zero is a wrong type as well; zero is accepted, as the next test
    // shows.
    EXPECT_OV_FATAL(Test_Box wrong(Ov_Value(5)),
                    ov_test::Fatal_Text_After("** Tried to set a Test_Box with a non Test_Box wrapper: 5\n"));
}

TEST(Handles, ZeroAndNullPayloadsGiveEmptyHandlesWithoutError)
{
    Test_Box from_zero(Ov_Zero_Constant);
    EXPECT_FALSE(from_zero.Is_Valid());
    Test_Box assigned(new Test_Box_Data(Ov_Value(1)));
    assigned = Ov_Zero_Constant;
    EXPECT_FALSE(assigned.Is_Valid());
    // An ordinary integer 0 counts as empty too, not just the zero constant.
    Test_Box from_zero_int(Ov_Value(0));
    EXPECT_FALSE(from_zero_int.Is_Valid());
}

TEST(Handles, NarrowTakesOverTheWrapperAndRefusesAnotherType)
{
    EXPECT_FALSE(Test_Box::Narrow(nullptr).Is_Valid());
    auto* data = new Test_Box_Data(Ov_Value(1));
    // Narrow makes the first handle on new data: the count is 1, so the data goes when box does
    // and must not be deleted by hand.
    Test_Box box = Test_Box::Narrow(data);
    EXPECT_EQ(box.Get_Data(), data);
    EXPECT_EQ(data->Reference_Count(), 1);

    // Narrow starts from a bare wrapper, and its message leaves out the value that the
    // constructor's message prints.
    EXPECT_OV_FATAL(Ov_String::Narrow(data),
                    ov_test::Fatal_Text("** Tried to set a Ov_String with a non Ov_String wrapper."));
}

TEST(Handles, TypeTestsLookAtTheTagAndThePayload)
{
    Test_Box box(new Test_Box_Data(Ov_Value(1)));
    // The value takes a reference of its own, so box and value together make 2.
    Ov_Value value(box.To_Wrapper());
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
    EXPECT_EQ(value.Get_Tag(), Test_Box::Type_Tag());
    EXPECT_EQ(Ov_Type_Class(Test_Box::Type_Tag()), Ov_WRAPPER_CLASS);
    EXPECT_TRUE(Ov_Is_Reference_Counted(Test_Box::Type_Tag()));
    EXPECT_STREQ(Ov_Type_Name_Of(Test_Box::Type_Tag()), "Test_Box");

    EXPECT_TRUE(Test_Box::Holds_Type(value));
    EXPECT_FALSE(Ov_String::Holds_Type(value));
    // The right tag is not enough: with nothing behind it, the value does not hold the type.
    EXPECT_FALSE(Test_Box::Holds_Type(Ov_Value(0, Test_Box::Type_Tag())));  // a null payload
    EXPECT_TRUE(Test_Box::Test(box.Get_Data()));
    EXPECT_FALSE(Ov_String::Test(box.Get_Data()));
    EXPECT_FALSE(Test_Box::Test(nullptr));
    // Data_Of gives the same pointer when the type fits and null when it does not, so its result
    // has to be tested before use.
    EXPECT_EQ(Test_Box_Data::Data_Of(box.Get_Data()), box.Get_Data());
    EXPECT_EQ(Ov_String_Data::Data_Of(box.Get_Data()), nullptr);
    EXPECT_EQ(Test_Box().To_Wrapper(), nullptr);
}

TEST(Handles, EmptyHandlesPrintTheirTypeAndHaveNoText)
{
    EXPECT_EQ(Print_Output(Ov_String()), "(Ov_String)NULL");
    EXPECT_EQ(Print_Output(Test_Box()), "(Test_Box)NULL");
    EXPECT_EQ(Test_Box().As_Text(), nullptr);
    EXPECT_EQ(Test_Box().From_Text("anything").Get_Tag(), Ov_NO_VALUE_TAG);

    ::testing::internal::CaptureStdout();
    Ov_String().Println();
    Test_Box(new Test_Box_Data(Ov_Value(2))).Println();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "(Ov_String)NULL\nBOX[2]\n");
}

// A handle form with texts of its own: a wrong value is reported in one message line,
// without the value, as some handle forms do.
class Test_Plain_Box : public Ov_Handle<Test_Plain_Box, Test_Box_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;
    // Takes the place of the family's report because the handle passes itself to Ov_Handle as the
    // first template argument.
    [[noreturn]] static void Report_Wrong_Value(const Ov_Value&)
    {
        Ov_Fatal_Error("** Tried to set a Test_Plain_Box with a non Test_Plain_Box wrapper.");
    }
    static void Print_Empty(std::ostream& stream) { stream << "(no box)"; }
};

// Only the wrong-value report and the empty text are replaced. Narrow keeps the family's message,
// which names Test_Box, the type belonging to the data, and not Test_Plain_Box.
TEST(Handles, AHandleFormCanReplaceTheTextsOfTheFamily)
{
    EXPECT_OV_FATAL(Test_Plain_Box box(Ov_Value(3)),
                    ov_test::Fatal_Text("** Tried to set a Test_Plain_Box with a non Test_Plain_Box wrapper."));
    EXPECT_EQ(Print_Output(Test_Plain_Box()), "(no box)");
    // The texts it keeps are the family's.
    EXPECT_OV_FATAL(Test_Plain_Box::Narrow(new Ov_String_Data("x")),
                    ov_test::Fatal_Text("** Tried to set a Test_Box with a non Test_Box wrapper."));
}

TEST(Handles, DataWithoutContentComparisonIsOnlyEqualToItself)
{
    // These live on the stack without handles. Two tokens differ although nothing tells them
    // apart, while two boxes holding 1 are equal.
    Test_Token_Data first, second;
    EXPECT_TRUE(first == first);
    EXPECT_FALSE(first == second);
    Test_Box_Data box(Ov_Value(1)), twin(Ov_Value(1));
    EXPECT_TRUE(box == twin);
    EXPECT_FALSE(box == first);
}

TEST(Handles, FromTextOfAMethodNameGivesAMethodValueAndCountsNothing)
{
    Test_Box box(new Test_Box_Data(Ov_Value(1)));
    Ov_Method_Wrapper method(&Test_Method_Tag, Some_Procedure, "handles_method");
    Ov_Value value = box.From_Text("handles_method");
    EXPECT_EQ(value.Get_Tag(), Test_Method_Tag);
    // The cast picks the comparison with a method wrapper, so this checks that the value refers to
    // the very wrapper registered above.
    EXPECT_EQ(value, static_cast<const Ov_Method_Wrapper*>(&method));
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);

    Ov_Set_Debug_Name(box.Get_Data(), "handles_box");
    // Unlike the method value, a value found for a named object holds a reference, which raises
    // the count from 1 to 2.
    Ov_Value found = box.From_Text("handles_box");
    EXPECT_EQ(found.Payload_Wrapper(), box.Get_Data());
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
    EXPECT_STREQ(box.As_Text(), "handles_box");
    // The names are kept outside this test while the box and the method are local to it, so both
    // names are removed while their owners still exist.
    Ov_Clear_Debug_Name(box.Get_Data());
    Ov_Clear_Debug_Name(&method);
}

}  // namespace
