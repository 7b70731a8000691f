/*
 * Checks how string handles, their reference-counted data and the values made from them share
 * text, and when a write makes a handle leave the shared data. The tests build a handle, copy or
 * convert it, then compare data addresses and reference counts to tell sharing from copying. The
 * tests of doubles check equality, ownership inside a value and the limit on printed digits.
 */
#include <cstring>
#include <sstream>

#include "Ov_Test_Support.h"
#include "objects/Ov_Double.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_String.h"

namespace {

std::string Streamed(const Ov_String& text)
{
    std::ostringstream stream;
    stream << text;
    return stream.str();
}

TEST(String, NullTextGivesAnEmptyHandleThatStreamsNothing)
{
    const char* no_text = nullptr;
    Ov_String empty(no_text);
    EXPECT_FALSE(empty.Is_Valid());
    EXPECT_EQ(static_cast<const char*>(empty), nullptr);
    EXPECT_EQ(Streamed(empty), "");
    EXPECT_FALSE(Ov_No_String.Is_Valid());
}

TEST(String, EqualityComparesTextsAndTellsEmptyFromEmptyText)
{
    Ov_String first("same"), second("same"), blank(""), empty;
    // Separate data for the same text, so the equality that follows has to come from comparing
    // bytes and not addresses.
    EXPECT_NE(first.Get_Data(), second.Get_Data());
    EXPECT_TRUE(first == second);
    // A handle without data differs from one whose text has no characters. Only the first equals a
    // null pointer.
    EXPECT_FALSE(empty == blank);
    EXPECT_TRUE(empty == Ov_String());
    EXPECT_TRUE(first == "same");
    EXPECT_FALSE(first == static_cast<const char*>(nullptr));
    EXPECT_TRUE(empty == static_cast<const char*>(nullptr));
    EXPECT_FALSE(empty == "");
}

TEST(String, WritableTextOfSharedDataIsAPrivateCopy)
{
    Ov_String first("shared");
    Ov_String second = first;
    // The data has two holders here, so asking for writable text moves second to its own copy
    // first. Each data is then left with a count of 1, and the write below cannot reach first.
    char* writable = static_cast<char*>(second);
    writable[0] = 'S';
    EXPECT_STREQ(static_cast<const char*>(first), "shared");
    EXPECT_STREQ(static_cast<const char*>(second), "Shared");
    EXPECT_EQ(first.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(second.Get_Data()->Reference_Count(), 1);

    // Alone, the data is changed in place.
    Ov_String_Data* own = second.Get_Data();
    EXPECT_EQ(static_cast<char*>(second), own->Writable_Text());
    EXPECT_EQ(second.Get_Data(), own);
}

TEST(String, ReadingThroughAHandleNeverCopies)
{
    Ov_String first("read only");
    Ov_String second = first;
    const char* text = second;
    EXPECT_EQ(text, static_cast<const char*>(first));
    // The cast on a non-const handle must pick the reading conversion. The writable one would
    // split the data, and the count below would be 1.
    EXPECT_EQ(text, (const char*)second);
    EXPECT_EQ(first.Get_Data()->Reference_Count(), 2);
}

TEST(String, FromTextGivesANewStringLeavingTheDataAlone)
{
    Ov_String text("original");
    Ov_Value other = text.From_Text("other");
    EXPECT_EQ(other.Get_Tag(), Ov_STRING_TAG);
    EXPECT_EQ(other, "other");
    EXPECT_NE(other.Payload_Wrapper(), text.Get_Data());
    EXPECT_STREQ(static_cast<const char*>(text), "original");
    EXPECT_STREQ(text.As_Text(), "original");
}

TEST(String, ValuesAndHandlesShareOneData)
{
    Ov_String text("shared with a value");
    Ov_Value value(text);
    EXPECT_EQ(value.Payload_Wrapper(), text.Get_Data());
    EXPECT_EQ(text.Get_Data()->Reference_Count(), 2);
    Ov_String back(value);
    EXPECT_EQ(back.Get_Data(), text.Get_Data());
    EXPECT_EQ(text.Get_Data()->Reference_Count(), 3);
    // A handle without data becomes a value with payload 0, so there is no reference to release
    // later.
    EXPECT_EQ(Ov_Value(Ov_No_String).Get_Payload(), 0u);
}

TEST(String, AssigningTextReplacesTheDataAndTakingOverTextDoesNotCopy)
{
    Ov_String text("first");
    text = "second";
    EXPECT_EQ(text, "second");
    text = static_cast<const char*>(nullptr);
    EXPECT_FALSE(text.Is_Valid());

    auto buffer = Ov_Copy_String("taken over");
    // Read before the move, because afterwards the buffer belongs to the string.
    const char* address = buffer.get();
    Ov_String taken(std::move(buffer));
    EXPECT_EQ(static_cast<const char*>(taken), address);
}

TEST(String, DataPrintsItsTextAndCopiesItForACopy)
{
    Ov_String_Data data("printed");
    std::ostringstream stream;
    data.Print(stream);
    EXPECT_EQ(stream.str(), "printed");
    Ov_String_Data copy(data);
    EXPECT_NE(copy.Text(), data.Text());
    EXPECT_TRUE(copy == data);
    EXPECT_EQ(copy.Reference_Count(), 1);
}

TEST(Double, EqualNumbersAreEqualDataButStringDataIsNot)
{
    Ov_Double first(0.5), second(0.5), other(0.25);
    Ov_String_Data text("0.5");
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == other);
    EXPECT_FALSE(first == text);
    EXPECT_EQ(first.Get_Tag(), Ov_DOUBLE_TAG);
    // Data of another type gives null, so the result also serves as a type check.
    EXPECT_EQ(Ov_Double::Data_Of(&text), nullptr);
    EXPECT_EQ(Ov_Double::Data_Of(&first), &first);
}

TEST(Double, PrintsAtTheStreamsPrecisionUpToFifteenDigits)
{
    std::ostringstream stream;
    Ov_Double(2.0 / 3).Print(stream);
    stream << ' ';
    stream.precision(3);
    Ov_Double(2.0 / 3).Print(stream);
    stream << ' ';
    // Precision 17 is cut to 15. Without that limit the binary rounding would show, as in
    // 0.66666666666666663.
    stream.precision(17);
    stream << std::fixed;
    Ov_Double(2.0 / 3).Print(stream);
    EXPECT_EQ(stream.str(), "0.666667 0.667 0.666666666666667");
    EXPECT_TRUE(stream.flags() & std::ios_base::fixed);  // the caller's format survives
}

TEST(Double, ValueOfADoubleOwnsItsData)
{
    Ov_Value value(0.75);
    auto* data = Ov_Double::Data_Of(value.Payload_Wrapper());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Number(), 0.75);
    // Data_Of only lends its pointer: the value is still the one holder.
    EXPECT_EQ(data->Reference_Count(), 1);
    Ov_Value copy = value;
    EXPECT_EQ(data->Reference_Count(), 2);
}

}  // namespace
