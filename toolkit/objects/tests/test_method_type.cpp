/*
 * Checks typed method values, which pair a procedure of one signature with a wrapper object that a
 * general value can hold. The wrappers at file scope feed the tests: a wrapper goes into a value,
 * the value is converted back to a method type, and the method is called. The type tag carried by
 * the wrapper decides whether the conversion is accepted. The later tests give the conversion
 * empty or foreign values and compare the text written when the program stops.
 */
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Name_Registry.h"

namespace {

OV_DECLARE_METHOD_TYPE(Test_Sum_Method, int(int& total, int amount));
OV_DECLARE_METHOD_TYPE(Test_Other_Method, void());

int add_to_total(int& total, int amount)
{
    total += amount;
    return total;
}
void do_nothing() {}

Test_Sum_Method::Wrapper add_to_total_wrapper(add_to_total, "add_to_total");
// Built from the wrapper's address alone, so it needs no initializer at run time.
constinit const Test_Sum_Method add_to_total_method(&add_to_total_wrapper, add_to_total);
Test_Other_Method::Wrapper do_nothing_wrapper(do_nothing, "do_nothing");

using ov_test::Printed;

TEST(MethodType, DeclaredTypeRegistersItsTagUnderItsNameInTheMethodClass)
{
    EXPECT_EQ(Ov_Type_Class(Test_Sum_Method::Type_Tag()), Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Test_Sum_Method::Type_Tag()), "Test_Sum_Method");
    EXPECT_NE(Test_Sum_Method::Type_Tag(), Test_Other_Method::Type_Tag());
    EXPECT_EQ(add_to_total_wrapper.Get_Tag(), Test_Sum_Method::Type_Tag());
    EXPECT_EQ(Ov_Item_With_Debug_Name("add_to_total"), &add_to_total_wrapper);
}

TEST(MethodType, MethodStoredAsValueIsCalledWithItsArgumentsAndResult)
{
    Ov_Value stored = add_to_total_method;
    EXPECT_EQ(stored.Get_Tag(), Test_Sum_Method::Type_Tag());
    EXPECT_TRUE(Test_Sum_Method::Holds_Type(stored));
    EXPECT_FALSE(Test_Other_Method::Holds_Type(stored));

    Test_Sum_Method method = stored;
    ASSERT_TRUE(method.Is_Valid());
    EXPECT_EQ(method.Get_Wrapper(), &add_to_total_wrapper);
    int total = 5;
    // The first parameter is a reference, so 5 + 3 must show up twice: as the result 8 and in the
    // caller's own variable. A call that passed a copy would leave total at 5.
    EXPECT_EQ(method(total, 3), 8);
    EXPECT_EQ(total, 8);

    Test_Sum_Method assigned;
    assigned = Ov_Value(&add_to_total_wrapper);
    // total still holds 8 from the call above, hence 9.
    EXPECT_EQ(assigned(total, 1), 9);
    EXPECT_EQ(Printed(assigned), "add_to_total");
}

TEST(MethodType, WrapperBuiltBeforeItsTagIsAllocatedAnswersTheTagLater)
{
    Ov_ID_Tag late_tag = 0;
    // The wrapper is given the address of the tag variable, which is still 0 here. It has to read
    // through that address on each query, since a tag copied at construction would stay 0.
    Ov_Method_Wrapper wrapper(&late_tag, do_nothing, nullptr);
    late_tag = Ov_Get_Unique_ID_Tag("Test_Late_Method", Ov_METHOD_CLASS);
    EXPECT_EQ(wrapper.Get_Tag(), late_tag);
    EXPECT_EQ(Ov_Value(&wrapper).Get_Tag(), late_tag);
    EXPECT_THAT(Printed(Ov_Value(&wrapper)), ::testing::StartsWith("(Test_Late_Method) "));
}

TEST(MethodType, EmptyMethodIsInvalidPrintsItsTypeAndStopsWhenCalled)
{
    const std::string invalid = ov_test::Fatal_Text("** Invalid Method (with procedure ptr = 0) called.");
    Test_Sum_Method empty;
    EXPECT_FALSE(empty.Is_Valid());
    EXPECT_EQ(Printed(empty), "(Test_Sum_Method)NULL");
    EXPECT_EQ(Ov_Value(empty).Get_Tag(), Ov_NULL_METHOD_TAG);
    int total = 0;
    EXPECT_OV_FATAL(empty(total, 1), invalid);

    // What a slot holds when it holds no method gives an empty method too.
    for (const Ov_Value& nothing : {Ov_Zero_Constant, Ov_Value(0), Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr))})
        EXPECT_FALSE(Test_Sum_Method(nothing).Is_Valid()) << nothing;

    // A wrapper made without a procedure calls the stub, never a null pointer.
    Ov_Method_Wrapper hollow(Test_Other_Method::Tag_Variable(), nullptr, nullptr);
    // Validity depends on the procedure and not on having a wrapper: this method keeps its wrapper
    // and still counts as invalid.
    Test_Other_Method from_hollow = Ov_Value(&hollow);
    EXPECT_FALSE(from_hollow.Is_Valid());
    EXPECT_EQ(from_hollow.Get_Wrapper(), &hollow);
    EXPECT_OV_FATAL(from_hollow(), invalid);
}

TEST(MethodType, MethodOfAnotherTypeStopsTheProgramNamingTheTypeTwice)
{
    const std::string expected = ov_test::Fatal_Text_After(
        "** Tried to assign a Test_Sum_Method method with a non Test_Sum_Method wrapper: do_nothing\n");
    Ov_Value other(&do_nothing_wrapper);
    EXPECT_OV_FATAL(Test_Sum_Method method(other), expected);
    // Assignment has to make the same check as construction, with the same text.
    EXPECT_OV_FATAL(
        {
            Test_Sum_Method method;
            method = other;
        },
        expected);
}

TEST(MethodType, ValueThatIsNoMethodFailsTheConversion)
{
    // An int is no wrapper at all, so the stop comes from reading the value as a wrapper pointer
    // and its text differs from the one for a wrapper of another type.
    EXPECT_OV_FATAL(Test_Sum_Method method(Ov_Value(5)),
                    ov_test::Fatal_Text_After("** Stored value of Ov_Value is not of Ov_Method_Wrapper* type.\n"
                                              "** It contains a value of type int.\n"));
}

}  // namespace
