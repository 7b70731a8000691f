/*
 * Checks the tagged value that carries numbers, characters, text, pointers, enumerations and
 * reference-counted wrappers. The tests follow a value from construction, where the argument's
 * type picks the tag, through comparison, conversion, printing and parsing, each of which depends
 * on that tag. Others count references to show who owns a wrapper after copying, assigning and
 * resetting. Debug names and type handlers live in tables shared by the whole process, so tests
 * that register objects with a short life clear the names again.
 */
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "Test_Box.h"
#include "objects/Ov_Double.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Type_Handler.h"
#include "objects/Ov_Value.h"

namespace {

void Some_Value_Procedure() {}

using ov_test::Printed;

// The value printed on a stream of that precision.
std::string Printed_With_Precision(const Ov_Value& value, std::streamsize precision)
{
    std::ostringstream stream;
    stream.precision(precision);
    stream << value;
    return stream.str();
}

// Builds the message a refused conversion stops with. The first name is the C++ type asked for,
// the second is the name registered for the tag the value holds.
std::string Conversion_Error(const char* wanted, const char* contained)
{
    return ov_test::Fatal_Text_After(std::string("** Stored value of Ov_Value is not of ") + wanted +
                                     " type.\n** It contains a value of type " + contained + ".\n");
}

// Reset stores the tag with payload 0, so this error value holds no reference. It is shared by
// several tests, which copy it when they need one of their own.
const Ov_Value Missing_Slot = [] {
    Ov_Value error;
    error.Reset(Ov_MISSING_SLOT_ERROR_TAG);
    return error;
}();

TEST(Value, EachKindGetsItsTag)
{
    // Typed null variables, because the static type of the argument selects the constructor. A
    // bare nullptr would not say which kind of pointer is meant.
    Ov_Method_Wrapper* no_method = nullptr;
    Ov_Wrapper* no_wrapper = nullptr;
    const char* no_text = nullptr;
    struct Case {
        Ov_Value value;
        Ov_ID_Tag tag;
    };
    // The tag follows the type and not the content: a null text is still tagged as a string, and a
    // null wrapper or method keeps the tag of its class.
    const Case cases[] = {
        {Ov_Value(), 0},
        {Ov_Value(5), 2},
        {Ov_Value(5L), 3},
        {Ov_Value(true), 4},
        {Ov_Value(1.5f), 5},
        {Ov_Value(1.5), 0x8006},
        {Ov_Value('c'), 7},
        {Ov_Value("text"), 0x8008},
        {Ov_Value(no_text), 0x8008},
        {Ov_Value(static_cast<void*>(nullptr)), 9},
        {Ov_Value(Some_Value_Procedure), 10},
        {Ov_Value(no_wrapper), 0xA000},
        {Ov_Value(no_method), 0x3000},
        {Ov_Value(7, 0x4014), 0x4014},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.Get_Tag(), c.tag) << c.value;
    EXPECT_EQ(Ov_Value(no_text).Get_Payload(), 0u);
    // Where char is signed, 0xE9 is negative. Widening it directly would fill the upper bytes with
    // ones, and payloads of equal characters have to be equal.
    EXPECT_EQ(Ov_Value('\xE9').Get_Payload(), 0xE9u);  // the character alone, other bytes 0
}

TEST(Value, NumbersCompareAcrossKindsButStrictInequalityComparesTagsFirst)
{
    EXPECT_TRUE(Ov_Value(3) == Ov_Value(3.0f));
    EXPECT_TRUE(Ov_Value(3) == Ov_Value(3L));
    // The operator != between two values is not the negation of ==. 3 and 3L are equal by number,
    // yet also unequal, because their tags 2 and 3 differ.
    EXPECT_TRUE(Ov_Value(3) != Ov_Value(3L));
    EXPECT_TRUE(Ov_Value(3) == Ov_Value(3.0));
    EXPECT_FALSE(Ov_Value(3) != Ov_Value(3));
    EXPECT_TRUE(Ov_Value(3.0f) == Ov_Value(3));
    // The left value decides: a double compares as a wrapper and never equals an int.
    EXPECT_FALSE(Ov_Value(3.0) == Ov_Value(3));
    EXPECT_TRUE(Ov_Value(3.0) == Ov_Value(3.0));
}

TEST(Value, ErrorValuesOfOneTagAreBothEqualAndUnequal)
{
    Ov_Value other = Missing_Slot;
    EXPECT_TRUE(Missing_Slot == other);
    // For two errors of one tag only == can tell that they are the same. A test written as !(a !=
    // b) would report them as different.
    EXPECT_TRUE(Missing_Slot != other);
    Ov_Value invalid;
    invalid.Reset(Ov_INVALID_FORMULA_ERROR_TAG);
    EXPECT_FALSE(Missing_Slot == invalid);
}

TEST(Value, StrictInequalityComparesWrappersByContent)
{
    EXPECT_FALSE(Ov_Value("same") != Ov_Value("same"));
    EXPECT_TRUE(Ov_Value("same") != Ov_Value("other"));
    EXPECT_FALSE(Ov_Value(0.5) != Ov_Value(0.5));
    const char* no_text = nullptr;
    // Both sides carry the string tag, so the missing data decides. A null text differs from any
    // real text but not from another null text.
    EXPECT_TRUE(Ov_Value(no_text) != Ov_Value("text"));
    EXPECT_FALSE(Ov_Value(no_text) != Ov_Value(no_text));
}

TEST(Value, EqualityWithPlainOperandsFollowsTheKindOfTheValue)
{
    Ov_Method_Wrapper* no_method = nullptr;
    Ov_Wrapper* no_wrapper = nullptr;
    const char* no_text = nullptr;
    Ov_Generic_Procedure* no_procedure = nullptr;

    EXPECT_TRUE(Ov_Value(7, 0x4033) == 7);  // enumerations compare as integers
    EXPECT_TRUE(Ov_Value(2.0f) == 2);
    // Characters do not take part in number comparison, although 97 is the code of 'a'. The
    // reverse case with 113 and 'q' fails below in the same way.
    EXPECT_FALSE(Ov_Value('a') == 97);
    EXPECT_TRUE(Ov_Value(2) == 2.0);
    EXPECT_TRUE(Ov_Value(2.5) == 2.5f);

    EXPECT_TRUE(Ov_Value(true) == true);
    // Against a bool the value is judged by its own truth: 0.0f is false, 'x' is true, and 5 is
    // true without having to be 1.
    EXPECT_TRUE(Ov_Value(0.0f) == false);
    EXPECT_TRUE(Ov_Value('x') == true);
    EXPECT_TRUE(Ov_Value("") == true);  // only the text pointer counts
    EXPECT_TRUE(Ov_Value(5) == true);
    EXPECT_TRUE(Missing_Slot == false);
    // No value and the zero constant do not equal false, while the error value above does.
    // Comparing with false is therefore no test for a missing value.
    EXPECT_FALSE(Ov_Value() == false);
    EXPECT_FALSE(Ov_Zero_Constant == false);

    EXPECT_TRUE(Ov_Value('q') == 'q');
    EXPECT_FALSE(Ov_Value(113) == 'q');

    EXPECT_TRUE(Ov_Value("abc") == "abc");
    EXPECT_FALSE(Ov_Value("abc") == no_text);
    // An int 0 stands for a null pointer of the operand's type, here a text and below a method or
    // a wrapper. A string value without text does not equal a null text.
    EXPECT_TRUE(Ov_Value(0) == no_text);
    EXPECT_FALSE(Ov_Value(no_text) == no_text);
    EXPECT_TRUE(Ov_Value("abc") == Ov_String("abc"));

    EXPECT_TRUE(Ov_Value(Some_Value_Procedure) == &Some_Value_Procedure);
    EXPECT_TRUE(Ov_Value(no_method) == no_procedure);
    EXPECT_TRUE(Ov_Value(0L) == no_method);
    EXPECT_TRUE(Ov_Value(0) == no_wrapper);
    EXPECT_FALSE(Ov_Value(1) == no_wrapper);

    int target = 0;
    EXPECT_TRUE(Ov_Value(&target) == static_cast<const void*>(&target));
    EXPECT_TRUE(Ov_Value(5) != 6);  // inequality with an operand negates the equality
}

TEST(Value, WrappersCompareBySameDataThenByContent)
{
    auto* box = new Test_Box_Data(Ov_Value(1));
    Ov_Value held(box);
    EXPECT_TRUE(held == static_cast<const Ov_Wrapper*>(box));
    // This data lives on the stack, so it may only be compared through a pointer. A value made
    // from it would take over its reference and free it at the end.
    Test_Box_Data twin(Ov_Value(1));
    EXPECT_TRUE(held == static_cast<const Ov_Wrapper*>(&twin));
    Test_Box_Data other(Ov_Value(2));
    EXPECT_FALSE(held == static_cast<const Ov_Wrapper*>(&other));
    Ov_Wrapper* no_wrapper = nullptr;
    EXPECT_FALSE(held == no_wrapper);
    EXPECT_TRUE(Ov_Value(no_wrapper) == Ov_Value(0));
}

TEST(Value, ConversionsAcceptTheirKinds)
{
    // Conversion to long drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2.
    EXPECT_EQ(static_cast<long>(Ov_Value(2.7f)), 2);
    EXPECT_EQ(static_cast<long>(Ov_Value(2.7)), 2);
    EXPECT_EQ(static_cast<long>(Ov_Value(-2.7)), -2);
    // Out of range numbers are held at the limit. A bare cast of 1e300 to long would be undefined
    // in C++.
    EXPECT_EQ(static_cast<long>(Ov_Value(1e300)), std::numeric_limits<long>::max());
    EXPECT_EQ(static_cast<int>(Ov_Value(true)), 1);
    EXPECT_EQ(static_cast<int>(Ov_Zero_Constant), 0);
    EXPECT_EQ(static_cast<int>(Ov_Value(-4L)), -4);
    EXPECT_EQ(static_cast<float>(Ov_Value(3)), 3.0f);
    EXPECT_EQ(static_cast<double>(Ov_Value(0.25f)), 0.25);
    EXPECT_EQ(static_cast<char>(Ov_Value('z')), 'z');
    EXPECT_EQ(static_cast<char>(Ov_Zero_Constant), '\0');
    EXPECT_EQ(static_cast<Ov_Generic_Procedure*>(Ov_Value(Some_Value_Procedure)), &Some_Value_Procedure);
    // An int 0 converts to a null method or wrapper pointer, in line with the equality rules.
    // Other ints are refused, as the fatal test shows for 5.
    EXPECT_EQ(static_cast<Ov_Method_Wrapper*>(Ov_Value(0)), nullptr);
    EXPECT_EQ(static_cast<Ov_Wrapper*>(Ov_Value(0)), nullptr);
    int target = 0;
    EXPECT_EQ(static_cast<void*>(Ov_Value(&target)), &target);
}

TEST(Value, FailedConversionNamesTheWantedAndTheContainedType)
{
    // Stricter than the conversion to long, which accepts this same float and cuts it to 2. Floats
    // and doubles never convert to int silently.
    EXPECT_OV_FATAL(static_cast<void>(static_cast<int>(Ov_Value(2.7f))), Conversion_Error("int", "float"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<int>(Ov_Value())), Conversion_Error("int", "NO VALUE"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<int>(Ov_Value(2.7))), Conversion_Error("int", "Ov_Double"));
    // No value and errors have no truth, so this conversion stops the program. Code that may meet
    // them has to ask Is_Valid or Has_Value first.
    EXPECT_OV_FATAL(static_cast<void>(static_cast<bool>(Ov_Value())), Conversion_Error("bool", "NO VALUE"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<bool>(Missing_Slot)),
                    Conversion_Error("bool", "Missing_Slot_Error"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<Ov_Wrapper*>(Ov_Value(5))), Conversion_Error("Ov_Wrapper*", "int"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<char>(Ov_Value(5))), Conversion_Error("char", "int"));
    EXPECT_OV_FATAL(static_cast<void>(static_cast<Ov_Generic_Procedure*>(Ov_Value(1.0f))),
                    Conversion_Error("Ov_Generic_Procedure*", "float"));
}

TEST(Value, TruthTestsFollowTheKindOfThePayload)
{
    EXPECT_FALSE(static_cast<bool>(Ov_Zero_Constant));
    EXPECT_TRUE(static_cast<bool>(Ov_Value(0.5)));
    EXPECT_FALSE(static_cast<bool>(Ov_Value('\0')));
    // Empty text is true because its data exists. The length plays no part.
    EXPECT_TRUE(static_cast<bool>(Ov_Value("")));

    EXPECT_FALSE(Ov_Value('\0').Is_Valid());
    EXPECT_TRUE(Ov_Value("").Is_Valid());
    EXPECT_FALSE(Ov_Value(0.0).Is_Valid());
    EXPECT_TRUE(Ov_Value(-1.0f).Is_Valid());
    EXPECT_FALSE(Ov_Zero_Constant.Is_Valid());
    EXPECT_FALSE(Missing_Slot.Is_Valid());
    EXPECT_FALSE(Ov_Value(5, 6).Is_Valid());  // tags 6 and 8 without the reference bit
    // An enumeration value of 0 is not valid, although it may be a proper member with a name.
    EXPECT_TRUE(Ov_Value(0, 0x4020).Is_Valid() == false);

    EXPECT_FALSE(Ov_No_Value.Has_Value());
    EXPECT_FALSE(Missing_Slot.Has_Value());
    // The zero constant has a value but is not valid, so the two questions cannot stand in for
    // each other. Has_Value is false for no value and for errors, while Not_Error is false for the
    // error alone.
    EXPECT_TRUE(Ov_Zero_Constant.Has_Value());
    EXPECT_FALSE(Missing_Slot.Not_Error());
    EXPECT_TRUE(Ov_No_Value.Not_Error());
}

TEST(Value, PrintingWritesEachKindInItsForm)
{
    Ov_Wrapper* no_wrapper = nullptr;
    Ov_Method_Wrapper* no_method = nullptr;
    const char* no_text = nullptr;
    struct Case {
        Ov_Value value;
        std::string printed;
    };
    // The box at the end is taken over by its value, so it is freed together with this table.
    const Case cases[] = {
        {Ov_Value(), "NONE (No value)"},
        {Ov_Zero_Constant, "ZERO VALUE"},
        {Ov_Value(-42), "-42"},
        {Ov_Value(42L), "42"},
        {Ov_Value(true), "1"},
        {Ov_Value(false), "0"},
        {Ov_Value(2.5f), "2.5"},
        {Ov_Value(1.0f / 3), "0.333333"},
        {Ov_Value('x'), "x"},
        {Ov_Value(0.1), "0.1"},
        {Ov_Value(1.0 / 3), "0.333333"},
        {Ov_Value("some text"), "some text"},
        {Ov_Value(no_text), "(NULL)"},
        {Ov_Value(no_wrapper), "(NULL)"},
        {Ov_Value(no_method), "(NULL)"},
        {Missing_Slot, "(Missing_Slot_Error) 0"},
        {Ov_Value(new Test_Box_Data(Ov_Value(3))), "BOX[3]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Printed(c.value), c.printed);

    // Doubles follow the stream's precision up to 15 digits; floats never pass 6.
    EXPECT_EQ(Printed_With_Precision(Ov_Value(1.0 / 3), 20), "0.333333333333333");
    EXPECT_EQ(Printed_With_Precision(Ov_Value(1.0f / 3), 20), "0.333333");
    EXPECT_EQ(Printed_With_Precision(Ov_Value(1.0f / 3), 3), "0.333");
    int target = 0;
    // Addresses change from run to run, so only the form is matched. A data pointer is printed
    // behind its type name, a procedure as bare hexadecimal digits.
    EXPECT_THAT(Printed(Ov_Value(&target)), ::testing::MatchesRegex("\\(void\\*\\) [0-9a-f]+"));
    EXPECT_THAT(Printed(Ov_Value(Some_Value_Procedure)), ::testing::MatchesRegex("[0-9a-f]+"));
}

TEST(Value, PrintingASimpleTagWithoutAPrintStopsTheProgram)
{
    // 0x0123 has no class bits, so it counts as a simple type, but printing knows no form for it.
    // The registered name is what makes the message readable.
    Ov_ID_Tag odd = Ov_Register_Fixed_Tag("Test_Odd_Simple", 0x0123);
    EXPECT_OV_FATAL(Printed(Ov_Value(1, odd)),
                    ov_test::Fatal_Text_After("** This value cannot be printed, type = Test_Odd_Simple.\n"));
}

TEST(Value, AsTextSharesOneBufferThatTheNextCallOverwrites)
{
    const char* first = Ov_Value(5).As_Text();
    EXPECT_STREQ(first, "5");
    const char* second = Ov_Value(-17).As_Text();
    // Both calls return the same address, so the text of the first is lost: first now reads -17. A
    // caller who needs the text longer has to copy it before the next call.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "-17");
}

TEST(Value, AsTextOfALongValueIsCutAtTheBuffer)
{
    std::string long_text(600, 'w');
    const char* text = Ov_Value(long_text.c_str()).As_Text();
    // 249 characters and the terminator fill 250 bytes. The rest of the 600 is dropped without a
    // message.
    EXPECT_EQ(std::strlen(text), 249u);
    EXPECT_EQ(std::string(text), long_text.substr(0, 249));
}

TEST(Value, AsTextOfNamedWrappersAndMethodsIsTheirName)
{
    auto* box = new Test_Box_Data(Ov_Value(1));
    Ov_Value held(box);
    // As_Text prefers this name to the box's own printed form, while the stream operator keeps
    // using Print. Once the name is cleared, As_Text falls back to the printed form.
    Ov_Set_Debug_Name(box, "Value_Named_Box");
    EXPECT_STREQ(held.As_Text(), "Value_Named_Box");
    EXPECT_EQ(Printed(held), "BOX[1]");  // a type with its own Print keeps it
    Ov_Clear_Debug_Name(box);
    EXPECT_STREQ(held.As_Text(), "BOX[1]");

    Ov_Method_Wrapper method(&Test_Method_Tag, Some_Value_Procedure, "value_named_method");
    EXPECT_STREQ(Ov_Value(&method).As_Text(), "value_named_method");
    // The method is about to leave the stack, so its name has to go first. Otherwise a later
    // search by name could return a dead object.
    Ov_Clear_Debug_Name(&method);
}

TEST(Value, CopiesShareTheWrapperAndTheLastOneFreesIt)
{
    auto* box = new Test_Box_Data(Ov_Value(1));
    Ov_Value first(box);  // takes over the one reference
    EXPECT_EQ(box->Reference_Count(), 1);
    {
        Ov_Value second = first;
        EXPECT_EQ(box->Reference_Count(), 2);
        Ov_Value third;
        third = second;
        EXPECT_EQ(box->Reference_Count(), 3);
        Ov_Wrapper* given = first;  // the caller owns the reference it gets
        EXPECT_EQ(box->Reference_Count(), 4);
        // Needed to balance the conversion above. second and third release theirs at the brace, 3
        // - 2 = 1; without this call the count would stay at 2 and the box would leak.
        given->Drop_Reference();
    }
    EXPECT_EQ(box->Reference_Count(), 1);
    first = 5;
    EXPECT_EQ(first.Get_Tag(), Ov_INT_TAG);  // and the box is gone (the sanitizer checks it)
}

TEST(Value, AssigningAValueToItselfKeepsItsOnlyReferenceAlive)
{
    Ov_Value value(1.5);
    Ov_Value& same = value;
    // The count is 1 here. Releasing the old data before taking the new reference would free the
    // number that is being stored.
    value = same;
    EXPECT_EQ(static_cast<double>(value), 1.5);
}

TEST(Value, AssigningAValueOwnedByTheOldWrapperKeepsItAlive)
{
    // The box is the only owner of the string: storing the string over the box releases
    // the box while the string is still being stored.
    Ov_Value value(new Test_Box_Data(Ov_Value("inner text")));
    // A reference into the box, which value alone keeps alive. It must not be used after the
    // assignment, because the box is gone by then.
    const Ov_Value& inner = static_cast<Test_Box_Data*>(value.Payload_Wrapper())->content;
    value = inner;
    EXPECT_EQ(value, "inner text");
    // A count of 1 proves that the box was released: its content would otherwise be a second
    // holder.
    EXPECT_EQ(value.Payload_Wrapper()->Reference_Count(), 1);
}

TEST(Value, ResetDropsTheReferenceAndKeepsTheGivenTag)
{
    Ov_String text("reset me");
    Ov_Value value(text);
    EXPECT_EQ(text.Get_Data()->Reference_Count(), 2);
    // The value gives up its reference at once, and the handle keeps the string alive so that its
    // count can still be read.
    value.Reset(Ov_INVALID_FORMULA_ERROR_TAG);
    EXPECT_EQ(text.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(value.Get_Tag(), Ov_INVALID_FORMULA_ERROR_TAG);
    EXPECT_EQ(value.Get_Payload(), 0u);
    value.Reset();
    EXPECT_EQ(value.Get_Tag(), Ov_NO_VALUE_TAG);
}

// A handler for an enumeration of two names, for the printing and parsing paths.
class Two_Names : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override { stream << Name(value); }
    const char* As_Text(const Ov_Value& value) const override { return Name(value); }
    Ov_Value From_Text(const char* text) const override
    {
        // Ov_No_Value is how a handler reports text it cannot turn into a value. The caller passes
        // it on, as the test with "third" shows.
        return std::strcmp(text, "second") == 0 ? Ov_Value(1, Test_Enum_Tag) : Ov_No_Value;
    }
    static constexpr Ov_ID_Tag Test_Enum_Tag = 0x4F10;

private:
    // Shared by Print and As_Text so that both give the same name. It returns literals, so the
    // text stays valid after the call.
    static const char* Name(const Ov_Value& value) { return value.Payload_Int() == 0 ? "first" : "second"; }
};

TEST(Value, EnumerationsPrintAndParseThroughTheirHandler)
{
    // Static because the registration keeps the address of the handler and the tag stays
    // registered after this test.
    static Two_Names handler;
    Ov_Get_Unique_ID_Tag("Test_Two_Names", &handler, Two_Names::Test_Enum_Tag);
    Ov_Value second(1, Two_Names::Test_Enum_Tag);
    EXPECT_EQ(Printed(second), "second");
    EXPECT_STREQ(second.As_Text(), "second");
    EXPECT_EQ(Ov_Value_From_Text("second", Two_Names::Test_Enum_Tag), second);
    EXPECT_EQ(Ov_Value_From_Text("third", Two_Names::Test_Enum_Tag).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Ov_Type_Value_Text(Two_Names::Test_Enum_Tag, 0), std::string("first"));

    std::ostringstream bare;
    // Prints from a tag and a raw payload without building a value. The enumeration goes through
    // its handler, while the error tag has none and gets the typed pointer form.
    Ov_Print_Type_Value(bare, Two_Names::Test_Enum_Tag, 1);
    Ov_Print_Type_Value(bare, Ov_MISSING_SLOT_ERROR_TAG, 0);
    EXPECT_EQ(bare.str(), "second(Missing_Slot_Error) 0");
    EXPECT_EQ(Printed(Ov_Value(3, 0x4F11)), "() 3");  // no handler, no name: the typed pointer
}

TEST(Value, ValueTypeValuesPrintTheNameOfTheTagTheyHold)
{
    // The payload of such a value is itself a tag, here that of doubles, and printing looks up its
    // name.
    Ov_Value type(Ov_DOUBLE_TAG, Ov_VALUE_TYPE_TAG);
    EXPECT_EQ(Printed(type), "Ov_Double");
    EXPECT_STREQ(type.As_Text(), "Ov_Double");
    ::testing::internal::CaptureStderr();
    // Type names can be printed but not parsed. The attempt writes a message and returns no value,
    // and the program goes on.
    Ov_Value parsed = Ov_Value_From_Text("Ov_Double", Ov_VALUE_TYPE_TAG);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "**Sorry, no mapping from type names to Ov_ID_Tags\n");
    EXPECT_EQ(parsed.Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST(Value, FromTextFindsRegisteredItemsFirst)
{
    auto* box = new Test_Box_Data(Ov_Value(2));
    Ov_Set_Debug_Name(box, "Value_Found_Box");
    // The tag passed is 0, since a registered name is enough: the result takes its tag from the
    // object found. Only text that matches no name depends on the tag.
    Ov_Value found = Ov_Value_From_Text("Value_Found_Box", 0);
    EXPECT_EQ(found.Payload_Wrapper(), box);
    // One reference belongs to this test, which made the box, and one to found.
    EXPECT_EQ(box->Reference_Count(), 2);

    Ov_Method_Wrapper method(&Test_Method_Tag, Some_Value_Procedure, "value_found_method");
    Ov_Value method_value = Ov_Value_From_Text("value_found_method", 0);
    EXPECT_EQ(method_value.Get_Tag(), Test_Method_Tag);
    EXPECT_EQ(static_cast<Ov_Method_Wrapper*>(method_value), &method);

    EXPECT_EQ(Ov_Value_From_Text("Value_Nobody", 0).Get_Tag(), Ov_NO_VALUE_TAG);
    Ov_Clear_Debug_Name(box);
    Ov_Clear_Debug_Name(&method);
    // Gives back the test's own reference. found still holds the other and frees the box when it
    // goes out of scope.
    box->Drop_Reference();
}

TEST(Value, ResetOutputStreamStartsTheTextOver)
{
    std::ostringstream stream;
    stream << "a longer first text";
    // The old text has to be dropped and not just overwritten from the start, which would leave
    // "shortger first text".
    Ov_Reset_Output_Stream(stream);
    stream << "short";
    EXPECT_EQ(stream.str(), "short");
}

}  // namespace
