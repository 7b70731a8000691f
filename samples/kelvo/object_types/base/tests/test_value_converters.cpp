// The property editor's converters between slot values and field texts, and their method
// types.

#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "object_types/base/Converter_Method_Types.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Value_Converters.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"

namespace {

// A number entry of the range given, destroyed with the fixture.
class Number_Entry {
public:
    // The entry gets the two slots that Text_To_Number reads, stored as ints.
    Number_Entry(int min, int max) : entry(ROOT.Create())
    {
        entry.Add(MIN_VALUE, min).Add(MAX_VALUE, max);
    }
    ~Number_Entry() { entry.Destroy(); }

    // Goes through the exported method object, so the pairing with its function is tested along
    // with the conversion.
    Ov_Value Read(const char* text) const { return text_to_number(entry, Ov_String(text)); }

    Ov_Object entry;
};

struct Typed {
    const char* text;
    bool accepted;
    long number;  // when accepted
};

TEST(Text_To_Number, AcceptsOneWholeDecimalNumberWithinTheEntrysRange)
{
    Number_Entry degrees(0, 360);
    // The ends 0 and 360 belong to the range. "361" and "-1" are whole numbers that fail only the
    // range test, while the other refused texts fail in the scan: in "4 2" the blank after the 4
    // is skipped, and the 2 then stands where the end should be. "-0" scans as 0 and so lies in
    // the range.
    for (const Typed& typed : {
             Typed{" 42 ", true, 42},
             Typed{"0", true, 0},
             Typed{"360", true, 360},
             Typed{"-0", true, 0},
             Typed{"0042", true, 42},
             Typed{"\t7\t", true, 7},
             Typed{"361", false, 0},
             Typed{"-1", false, 0},
             Typed{"+5", false, 0},
             Typed{"- 5", false, 0},
             Typed{"4 2", false, 0},
             Typed{"42a", false, 0},
             Typed{"", false, 0},
             Typed{"   ", false, 0},
             Typed{"-", false, 0},
         }) {
        Ov_Value value = degrees.Read(typed.text);
        EXPECT_EQ(value.Has_Value(), typed.accepted) << '"' << typed.text << '"';
        if (typed.accepted) {
            // The entry's range is stored as ints, but the number read must come back as a long.
            EXPECT_EQ(value.Get_Tag(), Ov_LONG_TAG) << '"' << typed.text << '"';
            EXPECT_EQ(long(value), typed.number) << '"' << typed.text << '"';
        }
    }
    // A string made from a null pointer is refused like a text without digits.
    EXPECT_FALSE(degrees.Read(nullptr).Has_Value());
}

TEST(Text_To_Number, NumbersBeyondThirtyTwoBitsTakeTheNearestEndAndTheRangeStillHolds)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, and
    // the minus would be applied only after that literal.
    Number_Entry everything(-2147483647 - 1, 2147483647);
    EXPECT_EQ(long(everything.Read("99999999999")), 2147483647L);
    EXPECT_EQ(long(everything.Read("-99999999999")), -2147483648L);
    // One past the upper end is clamped, while the same digits with a minus are exactly the lower
    // end.
    EXPECT_EQ(long(everything.Read("2147483648")), 2147483647L);
    EXPECT_EQ(long(everything.Read("-2147483648")), -2147483648L);
    // Leading zeros leave the magnitude at 0, so the length of the text does not matter, only its
    // value.
    EXPECT_EQ(long(everything.Read("000000000000000000000000000012")), 12L);

    // Clamping is to the 32-bit range, not to the entry's: "99999999999" becomes 2147483647, which
    // is above 20 and is refused instead of being taken as 20.
    Number_Entry teens(10, 20);
    EXPECT_FALSE(teens.Read("9").Has_Value());
    EXPECT_FALSE(teens.Read("99999999999").Has_Value());
    EXPECT_EQ(long(teens.Read("10")), 10L);
}

TEST(Text_To_Time, AcceptsUnsignedWholeMillisecondsWithoutRange)
{
    // "99999999999" shows that the clamping applies to times too. "-5" fails at its first
    // character because the scan allows no sign here, and "2.5" fails at the point.
    for (const Typed& typed : {
             Typed{"250", true, 250},
             Typed{"\t1000 ", true, 1000},
             Typed{"0", true, 0},
             Typed{"99999999999", true, 2147483647},
             Typed{"-5", false, 0},
             Typed{"+1", false, 0},
             Typed{"2.5", false, 0},
             Typed{" ", false, 0},
         }) {
        // An empty object will do as the entry, since Text_To_Time does not look at it.
        Ov_Value value = text_to_time(Ov_Object(), Ov_String(typed.text));
        // An ASSERT, because the lines below unwrap the value as a time and need the outcome to be
        // the expected one.
        ASSERT_EQ(value.Has_Value(), typed.accepted) << '"' << typed.text << '"';
        if (typed.accepted) {
            ASSERT_TRUE(Ov_Time::Holds_Type(value)) << '"' << typed.text << '"';
            EXPECT_EQ(Ov_Time(value).Get_Milliseconds(), std::uint32_t(typed.number)) << '"' << typed.text << '"';
        }
    }
}

TEST(Value_To_Text, NumbersAndTimesAsDecimalTextAndOtherValuesAsEmptyText)
{
    // Serves only as a value that is neither a number nor a time.
    Ov_Object object = ROOT.Create();
    struct Shown {
        const char* what;
        Ov_String text;
        const char* expected;
    };
    // The converters run while this list is built, before the first comparison. The tag decides
    // and not the content: the string "12" gives the empty text although it reads as a number, and
    // the number 1000 gives none as a time. The largest time, 4294967295, must print unsigned.
    for (const Shown& shown : {
             Shown{"-7", number_to_text(Ov_Value(-7L)), "-7"},
             Shown{"int 360", number_to_text(Ov_Value(360)), "360"},
             Shown{"true", number_to_text(Ov_Value(true)), "1"},
             Shown{"2.75", number_to_text(Ov_Value(2.75)), "2"},
             Shown{"ZERO", number_to_text(Ov_Value(0, Ov_ZERO_TAG)), "0"},
             Shown{"a string", number_to_text(Ov_Value("12")), ""},
             Shown{"an object", number_to_text(Ov_Value(object.To_Wrapper())), ""},
             Shown{"NONE", number_to_text(Ov_No_Value), ""},
             Shown{"1000 ms", time_to_text(Ov_Value(Ov_Time(1000).To_Wrapper())), "1000"},
             Shown{"2^32 - 1 ms", time_to_text(Ov_Value(Ov_Time(4294967295u).To_Wrapper())), "4294967295"},
             Shown{"a number as time", time_to_text(Ov_Value(1000)), ""},
             Shown{"no time", time_to_text(Ov_No_Value), ""},
         })
        EXPECT_STREQ(shown.text, shown.expected) << shown.what;
    object.Destroy();
}

TEST(Converter_Method_Types, HoldTheirConvertersAndPrintThemByName)
{
    // The entry stores one converter of each type in its slots, and both are then used only as
    // read back from there.
    Ov_Object entry = ROOT.Create();
    entry.Add(TEXT_TO_VALUE_METHOD, Ov_Value(text_to_time)).Add(VALUE_TO_TEXT_METHOD, Ov_Value(time_to_text));

    Text_To_Value_Method reader = entry.Get(TEXT_TO_VALUE_METHOD);
    Value_To_Text_Method writer = entry.Get(VALUE_TO_TEXT_METHOD);
    ASSERT_TRUE(reader.Is_Valid());
    ASSERT_TRUE(writer.Is_Valid());
    // A round trip through both methods: " 300 " is read as a time of 300 milliseconds and written
    // as "300", without the blanks.
    EXPECT_STREQ(writer(reader(entry, Ov_String(" 300 "))), "300");
    std::ostringstream printed;
    printed << reader << ' ' << writer;
    // A method prints the name given to its wrapper, not the name of its type.
    EXPECT_EQ(printed.str(), "text_to_time time_to_text");

    // Both types count as methods, yet each has a tag of its own, so the last two checks can tell
    // a reader in a slot from a writer.
    EXPECT_EQ(Ov_Type_Class(Text_To_Value_Method::Type_Tag()), Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(Text_To_Value_Method::Type_Tag()), "Text_To_Value_Method");
    EXPECT_STREQ(Ov_Type_Name_Of(Value_To_Text_Method::Type_Tag()), "Value_To_Text_Method");
    EXPECT_TRUE(Text_To_Value_Method::Holds_Type(entry.Get(TEXT_TO_VALUE_METHOD)));
    EXPECT_FALSE(Value_To_Text_Method::Holds_Type(entry.Get(TEXT_TO_VALUE_METHOD)));
    entry.Destroy();
}

TEST(Converter_Method_Types, NullValuesGiveTheEmptyMethod)
{
    // Four forms of null: no value, ZERO, a long 0 and a null wrapper pointer. The long 0 counts
    // as null here, while the 5 in the next test ends the program.
    for (const Ov_Value& null : {Ov_No_Value, Ov_Value(0, Ov_ZERO_TAG), Ov_Value(0L),
                                 Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr))}) {
        // The method starts out valid, so the assignment has to clear it and not merely leave an
        // empty one as it was.
        Text_To_Value_Method reader = text_to_number;
        reader = null;
        EXPECT_FALSE(reader.Is_Valid()) << null;
        std::ostringstream printed;
        printed << reader << ' ' << Value_To_Text_Method(null);
        // An empty method prints its type's name, so the two kinds stay distinct even when null.
        EXPECT_EQ(printed.str(), "(Text_To_Value_Method)NULL (Value_To_Text_Method)NULL");
    }
}

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(Converter_Method_TypesDeathTest, AnyOtherValueEndsTheProgramNamingTheType)
{
    // Covers assignment from a number; the two checks below cover construction. Each message ends
    // with the refused value as it prints.
    EXPECT_OV_FATAL(
        {
            Text_To_Value_Method reader;
            reader = Ov_Value(5L);
        },
        ov_test::Fatal_Text_After(
            "** Tried to assign a Text_To_Value_Method method with a non Text_To_Value_Method wrapper: 5\n"));
    // A valid method of the other converter type is refused too, and its registered name is what
    // appears in the message.
    EXPECT_OV_FATAL((void)Value_To_Text_Method(Ov_Value(text_to_number)),
                    ov_test::Fatal_Text_After(
                        "** Tried to assign a Value_To_Text_Method method with a non Value_To_Text_Method wrapper: "
                        "text_to_number\n"));
    // A string is refused even though the converter itself deals in texts: the value has to wrap a
    // method.
    EXPECT_OV_FATAL((void)Value_To_Text_Method(Ov_Value("text")),
                    ov_test::Fatal_Text_After(
                        "** Tried to assign a Value_To_Text_Method method with a non Value_To_Text_Method wrapper: "
                        "text\n"));
}

TEST(Converter_Slot_Keys, ThreeNamedKeysAndTheRangeKeysWithoutNames)
{
    EXPECT_STREQ(Ov_Get_Slot_Name(PROPERTY_MENU), "PROPERTY_MENU");
    EXPECT_STREQ(Ov_Get_Slot_Name(TEXT_TO_VALUE_METHOD), "TEXT_TO_VALUE_METHOD");
    EXPECT_STREQ(Ov_Get_Slot_Name(VALUE_TO_TEXT_METHOD), "VALUE_TO_TEXT_METHOD");
    // PROPERTY_MENU must have a number from the range for dynamic keys.
    EXPECT_GE(PROPERTY_MENU.number, Ov_FIRST_DYNAMIC_KEY);
    std::ostringstream printed;
    Ov_Print_Key(printed, MIN_VALUE);
    Ov_Print_Key(printed, MAX_VALUE);
    // A key without a name prints as its number, so this line pins the numbers of MIN_VALUE and
    // MAX_VALUE as well as their lack of names; giving either a name or another number fails here.
    EXPECT_EQ(printed.str(), "<unnamed[313]><unnamed[314]>");
}

}  // namespace
