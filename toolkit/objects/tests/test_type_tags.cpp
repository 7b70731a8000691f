/*
 * Checks how type tags are numbered, named and split into class bits. New tags of all classes
 * tried here draw on one counter for the whole process, so the tests read it first and expect
 * results relative to it. Names sit in a table that is also shared, which is why the naming tests
 * use tags of their own. The test that needs the counter's starting value runs in a fresh process.
 */
#include <sstream>

#include "Ov_Test_Support.h"
#include "objects/Ov_Type_Tags.h"

namespace {

TEST(TypeTags, FixedTagsEndWithTheLaterOfTheirNames)
{
    struct Case {
        Ov_ID_Tag tag;
        const char* name;
    };
    const Case cases[] = {
        {0x0000, "NO VALUE"},        {0x0001, "ZERO"},
        {0x0002, "int"},             {0x0003, "long"},
        {0x0004, "bool"},            {0x0005, "float"},
        {0x0007, "char"},            {0x0009, "void*"},
        {0x000A, "Ov_Generic_Procedure*"},
        {0x8006, "Ov_Double"},       {0x8008, "Ov_String"},
        {0x1000, "error"},           {0x1001, "Invalid_Formula_Error"},
        {0x1002, "Missing_Slot_Error"}, {0x1003, "Get_On_Null_Object_Error"},
        {0x2000, "wrapper"},         {0xA001, "Ov_Object"},
        {0xA002, "Ov_Value_List"},   {0x3000, "method"},
        {0x4000, "enum"},            {0x4014, "Ov_Value_Type"},
        {0x4015, "Ov_Slot_Key"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Ov_Type_Name_Of(c.tag), c.name) << std::hex << c.tag;
    // No name is reported as a null pointer and not as empty text.
    EXPECT_EQ(Ov_Type_Name_Of(Ov_NULL_WRAPPER_TAG), nullptr);
}

TEST(TypeTags, NamingAFixedTagReturnsItAndLeavesTheCounterAlone)
{
    std::uint16_t counter = Ov_Next_Tag_Number();
    // 0x8006 already carries its number, so it comes back unchanged. A bare class such as 0xA000
    // is given the next number instead.
    EXPECT_EQ(Ov_Get_Unique_ID_Tag("Ov_Double", 0x8006), 0x8006);
    EXPECT_EQ(Ov_Next_Tag_Number(), counter);
    EXPECT_STREQ(Ov_Type_Name_Of(0x8006), "Ov_Double");
    EXPECT_EQ(Ov_Register_Fixed_Tag("Test_Fixed", 0x4F01), 0x4F01);
    EXPECT_EQ(Ov_Next_Tag_Number(), counter);
    EXPECT_STREQ(Ov_Type_Name_Of(0x4F01), "Test_Fixed");
}

TEST(TypeTags, AllocatedTagsTakeTheNextNumberInTheirClass)
{
    std::uint16_t counter = Ov_Next_Tag_Number();
    Ov_ID_Tag method = Ov_Get_Unique_ID_Tag("Test_Method_Type", Ov_METHOD_CLASS);
    Ov_ID_Tag wrapper = Ov_Get_Unique_ID_Tag(nullptr, Ov_WRAPPER_TYPE);
    EXPECT_EQ(method, Ov_METHOD_CLASS | counter);
    // The method tag took the number counter, so this one gets counter + 1 although its class
    // differs.
    EXPECT_EQ(wrapper, Ov_WRAPPER_TYPE | (counter + 1));
    EXPECT_STREQ(Ov_Type_Name_Of(method), "Test_Method_Type");
    // A tag allocated without a name still uses up a number.
    EXPECT_EQ(Ov_Type_Name_Of(wrapper), nullptr);
}

TEST(TypeTags, FirstWrapperTagFromAnUntouchedCounterIs0xA1F4)
{
    // In a freshly started copy of this program: nothing in it allocates a tag while
    // starting up, so the counter still reads 500.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style starts the program again for the child. A plain fork would inherit a counter
    // already moved by earlier tests. 500 is 0x1F4, hence 0xA1F4 for the first wrapper tag.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool first = Ov_Next_Tag_Number() == 500 && Ov_Get_Unique_ID_Tag("Test_First", 0xA000) == 0xA1F4;
            std::_Exit(first ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The flag is global, so later death tests would otherwise run in this style too.
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(TypeTags, RunningOutOfNumbersStopsBeforeTheClassBitsChange)
{
    EXPECT_OV_FATAL(
        {
            for (;;) {
                // Only the fatal stop ends this loop. The number has the low 12 bits, up to 0xFFF;
                // one step more would carry into the class bits tested below.
                Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag(nullptr, Ov_WRAPPER_TYPE);
                if ((tag & 0xF000) != Ov_WRAPPER_TYPE)
                    std::cerr << "class bits overwritten" << std::endl;
            }
        },
        ov_test::Fatal_Text("*** Ov_Get_Unique_ID_Tag: overflow!  Too many tags!"));
}

TEST(TypeTags, NamesCanBeReplacedAndCleared)
{
    Ov_ID_Tag tag = 0x4F02;
    Ov_Set_Type_Name(tag, "Test_First_Name");
    Ov_Set_Type_Name(tag, "Test_Second_Name");
    EXPECT_STREQ(Ov_Type_Name_Of(tag), "Test_Second_Name");
    Ov_Clear_Type_Name(tag);
    EXPECT_EQ(Ov_Type_Name_Of(tag), nullptr);
}

TEST(TypeTags, TypedPointerPrintsNameAndLowerCaseHexThenGoesBackToDecimal)
{
    std::ostringstream stream;
    // The caller's flags would give 0XAB1F. The expected ab1f shows that the function sets its own
    // format, and the 10 after it that decimal is back.
    stream << std::uppercase << std::showbase;
    Ov_Print_Typed_Pointer(stream, reinterpret_cast<const void*>(0xab1f), Ov_MISSING_SLOT_ERROR_TAG);
    stream << std::noshowbase << ' ' << 10;
    EXPECT_EQ(stream.str(), "(Missing_Slot_Error) ab1f 10");
}

TEST(TypeTags, ClassAndReferenceBitsAreReadFromTheTag)
{
    EXPECT_EQ(Ov_Type_Class(0xA123), Ov_WRAPPER_CLASS);
    // The top bit marks reference counting and is no part of the class, so 0x8006 is of the simple
    // class just as 0x0006 would be.
    EXPECT_EQ(Ov_Type_Class(0x8006), Ov_SIMPLE_CLASS);
    EXPECT_EQ(Ov_Type_Class(0x4015), Ov_ENUM_CLASS);
    EXPECT_TRUE(Ov_Is_Reference_Counted(0x8008));
    EXPECT_FALSE(Ov_Is_Reference_Counted(0x3001));
}

}  // namespace
