/*
 * Checks how typed text becomes a slot value, first by calling parse_typed_value and then by
 * editing in an inspector window. In the window a click starts the edit and Return hands the text
 * to the parser: a good value is stored and shown, a bad one leaves the slot as it was. The slot
 * is registered and added before the window opens, so that its value text can be found.
 */
#include <string>

#include "Inspector_Test.h"
#include "debug/Ov_Value_Parsing.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "objects/Ov_Double.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

using debug_test::Inspector_Test;

class Value_Parsing : public Inspector_Test {};

TEST_F(Value_Parsing, TextsBecomeValuesOfTheWantedType)
{
    Ov_Object r1 = Kept(Ov_Rectangle.Create("R1"));
    // The expected value is read only when parsed is true, so failing rows leave it empty.
    struct Case {
        const char* text;
        Ov_ID_Tag wanted;
        bool parsed;
        Ov_Value expected;
    };
    // A number must use up the whole text: " 7" passes because leading space is skipped, while "7
    // " and "12.5" leave characters over and fail as int. Empty text still gives a long 0. Objects
    // are found by name with or without the angle brackets.
    const Case cases[] = {
        {"12", Ov_INT_TAG, true, Ov_Value(12)},
        {"12.5", Ov_INT_TAG, false, {}},
        {" 7", Ov_INT_TAG, true, Ov_Value(7)},
        {"7 ", Ov_INT_TAG, false, {}},
        {"", Ov_LONG_TAG, true, Ov_Value(0L)},
        {"3", Ov_FLOAT_TAG, true, Ov_Value(3.0f)},
        {"1e3", Ov_DOUBLE_TAG, true, Ov_Value(1000.0)},
        {"true", Ov_BOOL_TAG, true, Ov_Value(true)},
        {"false", Ov_BOOL_TAG, true, Ov_Value(false)},
        {"1", Ov_BOOL_TAG, true, Ov_Value(true)},
        {"0", Ov_BOOL_TAG, true, Ov_Value(false)},
        {"yes", Ov_BOOL_TAG, false, {}},
        {"x", Ov_CHAR_TAG, true, Ov_Value('x')},
        {"xy", Ov_CHAR_TAG, false, {}},
        {"words", Ov_STRING_TAG, true, Ov_Value("words")},
        {"NULL", Ov_OBJECT_TAG, true, Ov_Value(0, Ov_OBJECT_TAG)},
        {"(NULL)", Ov_OBJECT_TAG, true, Ov_Value(0, Ov_OBJECT_TAG)},
        {"0", Ov_OBJECT_TAG, true, Ov_Value(0, Ov_OBJECT_TAG)},
        {"<R1>", Ov_OBJECT_TAG, true, Ov_Value(r1.To_Wrapper())},
        {"R1", Ov_OBJECT_TAG, true, Ov_Value(r1.To_Wrapper())},
        {"<", Ov_OBJECT_TAG, false, {}},
        {"Ov_Red", Ov_OBJECT_TAG, false, {}},
        {"anything", Ov_NO_VALUE_TAG, false, {}},
        {"Ov_CHOICE_CLEAR", Ov_Choice_How_Set::Type_Tag(), true, Ov_Value(Ov_CHOICE_CLEAR)},
        {"Ov_NOT_A_CHOICE", Ov_Choice_How_Set::Type_Tag(), false, {}},
    };
    for (const Case& c : cases) {
        Ov_Value value;
        EXPECT_EQ(parse_typed_value(c.text, c.wanted, value), c.parsed) << '"' << c.text << '"';
        if (c.parsed) {
            // The type is checked apart from the value: empty text wanted as a long must give a
            // long 0, not just something equal to 0.
            EXPECT_EQ(value.Get_Tag(), c.expected.Get_Tag()) << c.text;
            EXPECT_TRUE(value == c.expected) << c.text << " gave " << value;
        }
    }
    // A double slot takes 0.1 as the double 0.1, not as a float widened.
    Ov_Value exact;
    ASSERT_TRUE(parse_typed_value("0.1", Ov_DOUBLE_TAG, exact));
    // A widened float would be about 0.1000000015 and fail this exact comparison.
    EXPECT_EQ(double(exact), 0.1);
}

TEST_F(Value_Parsing, AValueTypedInPlaceIsStoredAndADoubleClickAbortsAnEdit)
{
    Ov_Slot_Key key = Ov_Register_Slot_Name("EDITED_SLOT");
    Ov_Object r1 = Kept(Ov_Rectangle.Create("R1"));
    r1.Add(key, 7);
    Ov_Object window = Open(r1);
    Click(window, Value_Text_Of(window, key), VK_LBUTTON);
    // Control-U empties the field; with the old 7 left in it the text would not be plain 42.
    Type(window, 'U', {VK_CONTROL});
    Winapi_Inject_Text("42");
    Type(window, VK_RETURN);
    EXPECT_EQ(r1.Get(key), 42);
    EXPECT_EQ(Text_Of(Value_Text_Of(window, key)), "42");

    Ov_Object value = Value_Text_Of(window, key);
    Click(window, value, VK_LBUTTON);
    // No Return follows, so the 9 is still an unfinished edit when the double click drops it; slot
    // and text stay at 42.
    Winapi_Inject_Text("9");
    Settle();
    Double_Click(window, value);
    EXPECT_EQ(r1.Get(key), 42);
    EXPECT_EQ(Text_Of(value), "42");
    // The double click also leaves the value text selected.
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_SELECTED_ANY)), value);
}

TEST_F(Value_Parsing, AFailedEditBeepsNamesTheTypeAndShowsTheValueAgain)
{
    Ov_Slot_Key key = Ov_Register_Slot_Name("PARSED_SLOT");
    Ov_Object object = Kept(ROOT.Create("Parsed"));
    object.Add(key, 5);
    Ov_Object window = Open(object);
    Ov_Object value = Value_Text_Of(window, key);
    Click(window, value, VK_LBUTTON);
    Type(window, 'U', {VK_CONTROL});
    Winapi_Inject_Text("12.5");
    // The beep counter keeps running, so the test compares against a count taken just before
    // Return.
    int beeps = Winapi_Beep_Count();
    ::testing::internal::CaptureStdout();
    // The parse happens on Return, so the capture surrounds just this key. The slot holds the int
    // 5, which makes int the wanted type and the one named in the message.
    Type(window, VK_RETURN);
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "** Sorry, could not parse `12.5' as a int\n");
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(object.Get(key), 5);
    EXPECT_EQ(Text_Of(Value_Text_Of(window, key)), "5");
}

}  // namespace
