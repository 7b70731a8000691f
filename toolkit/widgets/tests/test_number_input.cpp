// Numbers typed into number fields: the parser, the bounds, and the field that refuses what
// is no number or lies outside its bounds, in an alert or with a beep, and keeps its value.

#include <string>

#include "Dialog_Test.h"
#include "Text_Field_Test.h"
#include "widgets/Ov_Number_Input.h"

using namespace widget_test;

namespace {

// [SECTION] Parsing

struct Parse_Case {
    const char* text;
    bool accepted;
    Ov_ID_Tag tag;  // of the value given
    // A double holds both whole and fractional cases exactly enough, and the test casts it by the
    // tag. Refused texts carry 0 for the tag and the number, which are not looked at.
    double number;
};

class Number_Parsing : public ::testing::TestWithParam<Parse_Case> {};

TEST_P(Number_Parsing, ReadsWholeDecimalNumbersOnly)
{
    const Parse_Case& c = GetParam();
    // A marker value, so the test can tell that a refused text leaves the caller's value as it
    // was.
    Ov_Value value("untouched");
    ASSERT_EQ(Ov_Parse_Number(c.text, value), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(value, Ov_Value("untouched"));
        return;
    }
    EXPECT_EQ(value.Get_Tag(), c.tag);
    // Whole numbers are compared exactly, others with a float's tolerance. The form of the text
    // decides the tag: "12" gives a long, "12.0" and "1e3" give floats.
    if (c.tag == Ov_LONG_TAG)
        EXPECT_EQ(long(value), long(c.number));
    else
        EXPECT_FLOAT_EQ(float(value), float(c.number));
}

// The edges are the point of this table. An empty text is 0 but blanks alone are refused, and a
// space may lead but not follow. 2147483647 passes while 3000000000 is refused and does not turn
// into a float. 1e39 is too large for a float, but 1e-50 passes as 0. Hexadecimal, inf and nan are
// refused, though the C library's strtod reads them.
INSTANTIATE_TEST_SUITE_P(
    Texts, Number_Parsing,
    ::testing::Values(Parse_Case{"12", true, Ov_LONG_TAG, 12}, Parse_Case{"12.0", true, Ov_FLOAT_TAG, 12},
                      Parse_Case{"1e3", true, Ov_FLOAT_TAG, 1000}, Parse_Case{"1E3", true, Ov_FLOAT_TAG, 1000},
                      Parse_Case{" 7", true, Ov_LONG_TAG, 7}, Parse_Case{"", true, Ov_LONG_TAG, 0},
                      Parse_Case{"-5", true, Ov_LONG_TAG, -5}, Parse_Case{"+5", true, Ov_LONG_TAG, 5},
                      Parse_Case{"-.5", true, Ov_FLOAT_TAG, -0.5},
                      Parse_Case{"2147483647", true, Ov_LONG_TAG, 2147483647},
                      Parse_Case{"-2147483648", true, Ov_LONG_TAG, -2147483648.0},
                      Parse_Case{"1e-50", true, Ov_FLOAT_TAG, 0}, Parse_Case{"12abc", false, 0, 0},
                      Parse_Case{"abc", false, 0, 0}, Parse_Case{"7 ", false, 0, 0}, Parse_Case{"  ", false, 0, 0},
                      Parse_Case{"3000000000", false, 0, 0}, Parse_Case{"-2147483649", false, 0, 0},
                      Parse_Case{"1e39", false, 0, 0}, Parse_Case{"0x10", false, 0, 0},
                      Parse_Case{"0x1E", false, 0, 0}, Parse_Case{"inf", false, 0, 0},
                      Parse_Case{"nan", false, 0, 0}, Parse_Case{".", false, 0, 0}, Parse_Case{"1e", false, 0, 0},
                      Parse_Case{"+-1", false, 0, 0}, Parse_Case{"1.2.3", false, 0, 0}));

// [SECTION] Bounds

struct Bounds_Case {
    Ov_Value lower, upper;
    Ov_Value number;
    // An empty text means the number is accepted.
    const char* refusal;
};

// Takes its parameter through WithParamInterface, because Text_Field_Test already brings in the
// test base class and TestWithParam would add a second one.
class Number_Bounds : public Text_Field_Test, public ::testing::WithParamInterface<Bounds_Case> {};

TEST_P(Number_Bounds, RefuseWhatLiesOutsideWithTheReason)
{
    Ov_Object field = Field(Ov_Number_Input_Widget, "");
    field.Set(Ov_VALUE_1, GetParam().lower).Set(Ov_VALUE_2, GetParam().upper);
    EXPECT_EQ(Ov_Number_Bounds_Refusal(field, GetParam().number), GetParam().refusal);
}

// Both bounds belong to the range. Whole bounds demand a whole number, so 5.5 is refused for its
// type although it lies between 1 and 10, while bounds of 0.5 and 1.5 accept the whole number 1.
// Without bounds there is nothing to refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, Number_Bounds,
    ::testing::Values(Bounds_Case{1, 10, 10L, ""}, Bounds_Case{1, 10, 1L, ""},
                      Bounds_Case{1, 10, 11L, "Value must be between 1 and 10"},
                      Bounds_Case{1L, 10L, 0L, "Value must be between 1 and 10"},
                      Bounds_Case{1, 10, 5.5f, "Value must be an integer (no '.' or 'e')."},
                      Bounds_Case{0.5f, 1.5f, 1L, ""}, Bounds_Case{0.5, 1.5, 1.5f, ""},
                      Bounds_Case{0.5f, 1.5f, 2.0f, "Value must be between 0.5 and 1.5"},
                      Bounds_Case{0.5f, 1.5f, 0L, "Value must be between 0.5 and 1.5"},
                      Bounds_Case{Ov_No_Value, Ov_No_Value, 123456L, ""}));

TEST_F(Text_Field_Test, NumberBoundsOfDifferentTypesEndTheProgram)
{
    Ov_Object field = Field(Ov_Number_Input_Widget, "");
    field.Set_Name("count");
    // The number 2 lies between 1 and 2.5, so it is the mix of an int and a float that ends the
    // program, not the range.
    field.Set(Ov_VALUE_1, 1).Set(Ov_VALUE_2, 2.5f);
    EXPECT_OV_FATAL(Ov_Number_Bounds_Refusal(field, Ov_Value(2L)),
                    ov_test::Fatal_Text_After("** Orvane_Error: Ov_VALUE_1 and Ov_VALUE_2 of <count> must be int, "
                                              "long, float, double, or Ov_No_Value,  and the same type, but they are "
                                              "1 and 2.5\n"));
}

// [SECTION] The field

class Number_Field : public Dialog_Test {
protected:
    Number_Field()
    {
        field = Field(Ov_Number_Input_Widget, "Count:");
        // The field starts at 0, which lies outside these bounds: they are applied to what is
        // typed, not to the first value.
        field.Set(Ov_VALUE_1, 1).Set(Ov_VALUE_2, 10);
        Settle();
    }

    // Types the text into the field over its whole old text and presses Return.
    void Enter(const char* text)
    {
        Click_Into(field);
        Type_Text(text);
        Type(VK_RETURN);
    }

    Ov_Object field;
};

TEST_F(Number_Field, ANewFieldShowsZeroAndAnAcceptedNumberBecomesItsValueWithUndo)
{
    EXPECT_EQ(Shown(field), "0");
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(0));
    Enter("7");
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(7L));
    EXPECT_EQ(Command_Of(field).Get(Ov_VALUE), Ov_Value(7L));
    // The command carries the old value beside the new one, and undo brings the field back to it.
    EXPECT_EQ(Command_Of(field).Get(Ov_OLD_VALUE), Ov_Value(0));
    ASSERT_EQ(History().size(), 1u);
    Undo();
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_EQ(Shown(field), "0");
}

TEST_F(Number_Field, AnEmptyTextIsZeroAndShowsAsZero)
{
    // The bounds are lifted because 0 lies outside 1 to 10 and would be refused.
    field.Set(Ov_VALUE_1, Ov_No_Value).Set(Ov_VALUE_2, Ov_No_Value);
    // The backspace replaces the whole old text, which leaves the field empty when Return is
    // pressed.
    Enter("\b");
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(0L));
    EXPECT_EQ(Shown(field), "0");
}

TEST_F(Number_Field, ARefusalShowsTheReasonInAnAlertAndKeepsTheOldTextAndValue)
{
    // An accepted number comes first, so there is an old value other than the starting 0 to fall
    // back to. It is also the one entry expected in the history at the end.
    Enter("7");
    // Three ways to fail: no number at all, a number out of range, and a fraction between whole
    // bounds.
    for (const char* typed : {"12abc", "11", "5.5"}) {
        SCOPED_TRACE(typed);
        int beeps = Winapi_Beep_Count();
        std::string shown;
        // The handler is set before the typing, since it has to be there when the alert comes up.
        // It keeps the prompt for the check below and closes the alert with Return.
        When_Shown([&](const Ov_Object& alert) {
            shown = Prompt_Of(alert);
            Press_Return_In(alert);
        });
        Enter(typed);
        EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
        EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(7L));
        EXPECT_EQ(Shown(field), "7");
        EXPECT_FALSE(Editing(field));
        EXPECT_EQ(shown, std::string(typed) == "12abc" ? "Value must be a number."
                         : std::string(typed) == "11"  ? "Value must be between 1 and 10"
                                                       : "Value must be an integer (no '.' or 'e').");
    }
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(Number_Field, WithoutTheErrorDialogARefusalOnlyBeeps)
{
    field.Set(Ov_USE_ERROR_DIALOG, false);
    int beeps = Winapi_Beep_Count();
    // Counted before the typing, so the check does not depend on dialogs shown earlier.
    int dialogs = Dialogs_Shown();
    Enter("11");
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Dialogs_Shown(), dialogs);
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_EQ(Shown(field), "0");
}

}  // namespace
