/*
 * Checks that a list of names separated by blanks becomes an enumeration whose values print by
 * name, read back from text and travel through Ov_Value under their own tag. A name's place in the
 * list, counted from 0, is the payload of its value. The EnumHandler tests build handlers by hand
 * for the fixture's tag, while the EnumType tests use two declared types that bring their own tag
 * and handler. Printing and reading find the handler through the tag, so the order in which
 * handlers of one tag come and go matters.
 */
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "objects/Ov_Enum_Handler.h"
#include "objects/Ov_Enum_Type.h"

namespace {

OV_DECLARE_ENUM_TYPE(Test_Colour, "RED GREEN BLUE");
inline constexpr Test_Colour Test_RED{0};
// The number must match the name's place in the list above, so a name inserted before BLUE would
// require a 3 here.
inline constexpr Test_Colour Test_BLUE{2};

// A second type, so that a value of one enumeration can be offered to the other.
OV_DECLARE_ENUM_TYPE(Test_Size, "SMALL LARGE");
inline constexpr Test_Size Test_LARGE{1};

using ov_test::Printed;

struct EnumHandler : ::testing::Test {
    Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Test_Letters", Ov_ENUM_CLASS);
};

TEST_F(EnumHandler, ValuesPrintByNameAndOutsideTheNamesAsIllegal)
{
    Ov_Enum_Handler letters("a b c", tag);
    EXPECT_EQ(letters.Count(), 3);
    EXPECT_EQ(Ov_Get_Type_Handler(tag), &letters);
    struct Case {
        std::int32_t index;
        const char* printed;
    };
    // 3 and -1 are the nearest indexes outside the three names.
    for (const Case& c : {Case{0, "a"}, Case{1, "b"}, Case{2, "c"}, Case{3, "(Test_Letters)3 (ILLEGAL VALUE)"},
                          Case{-1, "(Test_Letters)-1 (ILLEGAL VALUE)"}})
        EXPECT_EQ(Printed(Ov_Value(c.index, tag)), c.printed);
    EXPECT_STREQ(Ov_Value(2, tag).As_Text(), "c");
    // As_Text answers null for an index without a name; the ILLEGAL VALUE text comes only from
    // printing.
    EXPECT_EQ(letters.As_Text(Ov_Value(3, tag)), nullptr);
}

TEST_F(EnumHandler, NamesReadBackAsValuesAndUnknownNamesGiveNoValue)
{
    Ov_Enum_Handler letters("a b c", tag);
    EXPECT_EQ(Ov_Value_From_Text("b", tag), Ov_Value(1, tag));
    EXPECT_EQ(letters.From_Text("c"), Ov_Value(2, tag));
    EXPECT_EQ(letters.From_Text("d").Get_Tag(), Ov_NO_VALUE_TAG);
    // A name must match as a whole; a stretch of the list that spans two names is none.
    EXPECT_EQ(letters.From_Text("a b").Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(letters.From_Index(0), Ov_Value(0, tag));
    EXPECT_EQ(letters.From_Index(3).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(letters.From_Index(-1).Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(EnumHandler, TwoBlanksMakeAnEmptyNameThatCountsAsAValue)
{
    // Each blank ends a name, so the list reads "a", "", "b" and b gets index 2, not 1.
    Ov_Enum_Handler gapped("a  b", tag);
    EXPECT_EQ(gapped.Count(), 3);
    EXPECT_STREQ(gapped.Name_Of(1), "");
    EXPECT_STREQ(gapped.Name_Of(2), "b");
    EXPECT_EQ(gapped.From_Text(""), Ov_Value(1, tag));
}

TEST_F(EnumHandler, HandlerThatIsGoneNoLongerPrintsTheTag)
{
    {
        Ov_Enum_Handler letters("a b c", tag);
    }
    EXPECT_EQ(Ov_Get_Type_Handler(tag), nullptr);
    EXPECT_THAT(Printed(Ov_Value(1, tag)), ::testing::StartsWith("(Test_Letters) "));

    // A handler that was replaced leaves its successor registered.
    Ov_Enum_Handler successor("x y", tag);
    {
        Ov_Enum_Handler replaced("a b c", tag);
        // `replaced` took the tag over when it was made, and here the successor gets it back. The
        // end of `replaced` must then leave the tag alone, because it is no longer the registered
        // handler.
        Ov_Set_Type_Handler(tag, &successor);
    }
    EXPECT_EQ(Ov_Get_Type_Handler(tag), &successor);
}

TEST(EnumType, DeclaredTypeRegistersItsTagAndNamesOnFirstUse)
{
    EXPECT_EQ(Ov_Type_Class(Test_Colour::Type_Tag()), Ov_ENUM_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Test_Colour::Type_Tag()), "Test_Colour");
    EXPECT_EQ(Ov_Get_Type_Handler(Test_Colour::Type_Tag()), &Test_Colour::Handler());
    EXPECT_EQ(Printed(Test_BLUE), "BLUE");
    // The constructor accepts any index; a value without a name shows only when printed.
    EXPECT_EQ(Printed(Test_Colour(7)), "(Test_Colour)7 (ILLEGAL VALUE)");
    EXPECT_EQ(Ov_Value_From_Text("GREEN", Test_Colour::Type_Tag()), Ov_Value(Test_Colour(1)));
}

TEST(EnumType, ValuesTravelThroughValuesWithTheirTag)
{
    Ov_Value stored = Test_BLUE;
    EXPECT_EQ(stored.Get_Tag(), Test_Colour::Type_Tag());
    EXPECT_EQ(stored.Payload_Int(), 2);
    EXPECT_TRUE(Test_Colour::Holds_Type(stored));
    EXPECT_FALSE(Test_Size::Holds_Type(stored));
    Test_Colour read = stored;
    EXPECT_EQ(read, Test_BLUE);
    read = Ov_Value(Test_Colour(1));
    EXPECT_EQ(read.Index(), 1);
    EXPECT_EQ(Printed(Ov_Value(Test_Colour(-4))), "(Test_Colour)-4 (ILLEGAL VALUE)");
}

TEST(EnumType, ZeroGivesIndexZeroWhateverTheType)
{
    Test_Colour colour = Test_BLUE;
    // The zero constant is exempt from the type check and gives index 0, whereas Ov_Value(0) is an
    // int and ends the program, as the next test shows.
    colour = Ov_Zero_Constant;
    EXPECT_EQ(colour, Test_RED);
    EXPECT_EQ(Test_Size(Ov_Zero_Constant).Index(), 0);
}

TEST(EnumType, ValueOfAnotherTypeStopsTheProgramEvenWithANullPayload)
{
    // Assigning and constructing are checked separately, and their messages differ in "assign" and
    // "set".
    EXPECT_OV_FATAL(
        {
            Test_Colour colour;
            colour = Ov_No_Value;
        },
        ov_test::Fatal_Text_After("** Tried to assign a Test_Colour enum with a non Test_Colour wrapper: "
                                  "NONE (No value)\n"));
    EXPECT_OV_FATAL(Test_Colour colour{Ov_Value(Test_LARGE)},
                    ov_test::Fatal_Text_After(
                        "** Tried to set a Test_Colour enum with a non Test_Colour wrapper: LARGE\n"));
    EXPECT_OV_FATAL(Test_Colour colour{Ov_Value(0)},
                    ov_test::Fatal_Text_After("** Tried to set a Test_Colour enum with a non Test_Colour wrapper: 0\n"));
}

TEST(EnumType, OneComparisonServesEveryEnumerationByIndex)
{
    EXPECT_TRUE(Test_BLUE == Test_Colour(2));
    EXPECT_TRUE(Test_BLUE != Test_RED);
    // Indices are compared whatever the types, as the one comparison of all enumerations does.
    EXPECT_TRUE(Test_LARGE == Test_Colour(1));
}

}  // namespace
