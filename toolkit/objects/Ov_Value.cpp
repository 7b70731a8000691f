// Ov_Value: construction of the kinds that allocate, conversions with their type test,
// truth tests, equality, printing and the text form.
//
// Index:
//   [SECTION] Kinds of tags
//   [SECTION] Construction
//   [SECTION] Conversions
//   [SECTION] Truth tests
//   [SECTION] Equality
//   [SECTION] Printing and text
//   [SECTION] Shared values and values from text

#include "objects/Ov_Value.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <streambuf>

#include "objects/Ov_Double.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Type_Handler.h"

// [SECTION] Kinds of tags

namespace {

bool Is_Integer(Ov_ID_Tag tag) { return tag == Ov_INT_TAG || tag == Ov_LONG_TAG; }
bool Is_Real(Ov_ID_Tag tag) { return tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG; }
// Double (0x8006) and string (0x8008) have class bits of 0, so they count as simple although their
// payload is an Ov_Wrapper. A test of the class alone would miss them.
bool Is_Wrapper_Like(Ov_ID_Tag tag)
{
    return Ov_Type_Class(tag) == Ov_WRAPPER_CLASS || tag == Ov_DOUBLE_TAG || tag == Ov_STRING_TAG;
}
// The simple tags whose zero payload stands for a null pointer.
bool Is_Integer_Or_Pointer(Ov_ID_Tag tag) { return Is_Integer(tag) || tag == Ov_VOID_POINTER_TAG; }

// Bools and characters are read from the low byte only, so the higher payload bits have no effect
// on them.
std::uint8_t Low_Byte(std::uintptr_t payload) { return static_cast<std::uint8_t>(payload & 0xFF); }

// The low 32 bits are the float's own bit pattern, not a converted number: 0x3F800000 reads as
// 1.0.
float Float_Of(std::uintptr_t payload) { return std::bit_cast<float>(static_cast<std::uint32_t>(payload)); }

double Double_Of(std::uintptr_t payload)
{
    // The payload was stored as an Ov_Wrapper pointer, so it must become one again before the cast
    // down; going straight to Ov_Double would skip any adjustment between base and derived
    // addresses.
    const Ov_Double* data = static_cast<const Ov_Double*>(reinterpret_cast<Ov_Wrapper*>(payload));
    return data ? data->Number() : 0.0;
}

// The number of an int, long, float or double value.
double Number_Of(Ov_ID_Tag tag, std::uintptr_t payload)
{
    switch (tag) {
    case Ov_FLOAT_TAG:
        return Float_Of(payload);
    case Ov_DOUBLE_TAG:
        return Double_Of(payload);
    default:
        // The low 32 bits are read as signed, so 0xFFFFFFFF gives -1. Other tags would land here
        // too, so callers check the kind first.
        return static_cast<std::int32_t>(payload);
    }
}

const char* String_Text(std::uintptr_t payload)
{
    const auto* data = static_cast<const Ov_String_Data*>(reinterpret_cast<Ov_Wrapper*>(payload));
    return data ? data->Text() : nullptr;
}

// Whether the payload counts as "not zero" for its kind: the byte of bools and characters,
// the number of floats and doubles, the whole word of everything else (ZERO is never set).
bool Payload_Is_Set(Ov_ID_Tag tag, std::uintptr_t payload)
{
    switch (tag) {
    case Ov_ZERO_TAG:
        return false;
    case Ov_BOOL_TAG:
    case Ov_CHAR_TAG:
        return Low_Byte(payload) != 0;
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        // The number is tested, not the bits: -0.0 has a bit set yet counts as zero, and a
        // double's payload is a pointer that says nothing about its number.
        return Number_Of(tag, payload) != 0.0;
    default:
        return payload != 0;
    }
}

// Method payloads are stored as Ov_Method_Wrapper pointers, not as Ov_Wrapper ones, so they are
// cast back directly and must not go through Payload_Wrapper.
Ov_Method_Wrapper* Method_Of(std::uintptr_t payload) { return reinterpret_cast<Ov_Method_Wrapper*>(payload); }

// Toward zero, kept inside the range of long (a NaN gives 0) instead of overflowing.
long Truncated(double number)
{
    // NaN has to be caught first: both range tests below are false for it, and it would reach a
    // cast whose result is undefined.
    if (std::isnan(number))
        return 0;
    // This literal has no exact double and rounds up to 2^63, which is why the tests include
    // equality.
    constexpr double limit = 9223372036854775807.0;
    if (number >= limit)
        return std::numeric_limits<long>::max();
    if (number <= -limit)
        return std::numeric_limits<long>::min();
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<long>(number);
}

}  // namespace

// [SECTION] Construction

Ov_Value::Ov_Value(double number)
    : Ov_Value(reinterpret_cast<std::intptr_t>(static_cast<Ov_Wrapper*>(new Ov_Double(number))), Ov_DOUBLE_TAG)
{
}

// Null text still makes a string value, with a zero payload; it prints as "(NULL)" and is not
// valid.
Ov_Value::Ov_Value(const char* text)
    : Ov_Value(reinterpret_cast<std::intptr_t>(text ? static_cast<Ov_Wrapper*>(new Ov_String_Data(text)) : nullptr),
               Ov_STRING_TAG)
{
}

Ov_Value::Ov_Value(const Ov_String& text) noexcept
    : Ov_Value(reinterpret_cast<std::intptr_t>(static_cast<Ov_Wrapper*>(text.Get_Data())), Ov_STRING_TAG)
{
    // The constructor delegated to only stores the pointer. This value needs its own share of the
    // data, beside the one held by the caller's string.
    Add_Own_Reference();
}

// The tag comes from the method itself; a null method gets Ov_NULL_METHOD_TAG, so the value still
// belongs to the method class.
Ov_Value::Ov_Value(Ov_Method_Wrapper* method) noexcept
    : Ov_Value(reinterpret_cast<std::intptr_t>(method), method ? method->Get_Tag() : Ov_NULL_METHOD_TAG)
{
}

// [SECTION] Conversions

void Ov_Value::Report_Conversion_Error(const char* wanted) const
{
    std::cerr << "** Stored value of Ov_Value is not of " << wanted << " type." << std::endl;
    std::cerr << "** It contains a value of type ";
    Ov_Print_Type_Name(std::cerr, tag);
    std::cerr << "." << std::endl;
    // Must not return: the conversions end with a call to this method and have no result to give
    // after it.
    Ov_Fatal_Error();
}

// Serves conversions to integer types; `wanted` is used only in the error message. Floats and
// doubles are refused here, so a caller that accepts them must handle them first.
int Ov_Value::Converted_Int(const char* wanted) const
{
    if (tag == Ov_ZERO_TAG)
        return 0;
    if (Is_Integer(tag))
        return Payload_Int();
    if (tag == Ov_BOOL_TAG)
        return Low_Byte(payload) != 0;
    Report_Conversion_Error(wanted);
}

Ov_Value::operator long() const
{
    // Reals are taken out before Converted_Int, which would end the program for them.
    if (Is_Real(tag))
        return Truncated(Number_Of(tag, payload));
    return Converted_Int("long");
}

Ov_Value::operator float() const
{
    if (tag == Ov_ZERO_TAG)
        return 0.0f;
    if (Is_Integer(tag) || Is_Real(tag))
        return static_cast<float>(Number_Of(tag, payload));
    Report_Conversion_Error("float");
}

Ov_Value::operator double() const
{
    if (tag == Ov_ZERO_TAG)
        return 0.0;
    if (Is_Integer(tag) || Is_Real(tag))
        return Number_Of(tag, payload);
    Report_Conversion_Error("double");
}

Ov_Value::operator char() const
{
    if (tag == Ov_ZERO_TAG)
        return 0;
    // Integers are not converted to characters: apart from ZERO, only a char value is accepted.
    if (tag == Ov_CHAR_TAG)
        return static_cast<char>(Low_Byte(payload));
    Report_Conversion_Error("char");
}

Ov_Value::operator bool() const
{
    // A missing value or an error ends the program instead of reading as false. Callers that may
    // hold one should ask Is_Valid first, which answers false for both.
    if (tag == Ov_NO_VALUE_TAG || Ov_Type_Class(tag) == Ov_ERROR_CLASS)
        Report_Conversion_Error("bool");
    return Payload_Is_Set(tag, payload);
}

Ov_Value::operator Ov_Wrapper*() const
{
    // The pointer comes with a reference of its own, which the caller must give up when done; the
    // value keeps its share.
    if (Is_Wrapper_Like(tag))
        return payload ? Payload_Wrapper()->Add_Reference() : nullptr;
    if (tag == Ov_ZERO_TAG)
        return nullptr;
    // A zero of these kinds stands for a null pointer, so int 0 converts to null while int 5 ends
    // the program.
    bool zero_may_be_null = Is_Integer_Or_Pointer(tag) || tag == Ov_BOOL_TAG || tag == Ov_PROCEDURE_TAG;
    if (zero_may_be_null && payload == 0)
        return nullptr;
    Report_Conversion_Error("Ov_Wrapper*");
}

Ov_Value::operator Ov_Method_Wrapper*() const
{
    // Unlike the wrapper conversion, this adds no reference; a null method comes back as null.
    if (Ov_Type_Class(tag) == Ov_METHOD_CLASS)
        return Method_Of(payload);
    if (tag == Ov_ZERO_TAG)
        return nullptr;
    if ((Is_Integer_Or_Pointer(tag) || tag == Ov_PROCEDURE_TAG) && payload == 0)
        return nullptr;
    Report_Conversion_Error("Ov_Method_Wrapper*");
}

Ov_Value::operator Ov_Generic_Procedure*() const
{
    if (tag == Ov_PROCEDURE_TAG)
        return reinterpret_cast<Ov_Generic_Procedure*>(payload);
    if (tag == Ov_ZERO_TAG)
        return nullptr;
    // Null methods, zero integers and null void pointers all pass as a null procedure; the same
    // kinds with a nonzero payload are errors.
    if ((Ov_Type_Class(tag) == Ov_METHOD_CLASS || Is_Integer_Or_Pointer(tag)) && payload == 0)
        return nullptr;
    Report_Conversion_Error("Ov_Generic_Procedure*");
}

// [SECTION] Truth tests

bool Ov_Value::Is_Valid() const
{
    switch (Ov_Type_Class(tag)) {
    case Ov_ERROR_CLASS:
        return false;
    case Ov_SIMPLE_CLASS:
        break;
    default:
        // Wrappers, methods and enumerations are judged by the payload word alone, so an
        // enumeration value of 0 is not valid.
        return payload != 0;
    }
    switch (tag) {
    case Ov_NO_VALUE_TAG:
    case Ov_DOUBLE_TAG & Ov_NUMBER_BITS:  // tags 6 and 8 without the reference bit: no value has them
    case Ov_STRING_TAG & Ov_NUMBER_BITS:
        return false;
    default:
        // Int 0, false and 0.0 are not valid. A string only needs its data object, so an empty
        // text is still valid.
        return Payload_Is_Set(tag, payload);
    }
}

// [SECTION] Equality

// Each operand rule takes *this as the value V compared with a plain operand.

bool Ov_Value::operator==(long number) const
{
    // Enumeration values match by number, whatever enumeration they belong to.
    if (Is_Integer(tag) || Ov_Type_Class(tag) == Ov_ENUM_CLASS)
        return Payload_Int() == number;
    // The comparison is made in double: a stored 3.0 equals 3, a stored 3.5 does not.
    if (Is_Real(tag))
        return Number_Of(tag, payload) == static_cast<double>(number);
    return false;
}

bool Ov_Value::operator==(int number) const
{
    return *this == static_cast<long>(number);
}

bool Ov_Value::operator==(double number) const
{
    if (Is_Integer(tag) || Is_Real(tag))
        return Number_Of(tag, payload) == number;
    return false;
}

bool Ov_Value::operator==(float number) const
{
    // Widening a float is exact but does not restore lost digits: 0.1f does not equal a stored
    // double 0.1.
    return *this == static_cast<double>(number);
}

bool Ov_Value::operator==(bool flag) const
{
    switch (Ov_Type_Class(tag)) {
    case Ov_SIMPLE_CLASS:
        break;
    case Ov_ERROR_CLASS:
    case Ov_WRAPPER_CLASS:
    case Ov_METHOD_CLASS:
    case Ov_ENUM_CLASS:
        // For these classes the flag is compared with whether there is a payload at all; the
        // object behind it is not consulted.
        return (payload != 0) == flag;
    default:
        return false;
    }
    switch (tag) {
    case Ov_BOOL_TAG:
        return Low_Byte(payload) == (flag ? 1 : 0);
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        return (Number_Of(tag, payload) != 0.0) == flag;
    case Ov_CHAR_TAG:
        return (Low_Byte(payload) != 0) == flag;
    case Ov_STRING_TAG:
        // Only the presence of text counts, so an empty string that has data equals true.
        return (String_Text(payload) != nullptr) == flag;
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_VOID_POINTER_TAG:
    case Ov_PROCEDURE_TAG:
        return (payload != 0) == flag;
    default:
        return false;
    }
}

bool Ov_Value::operator==(char character) const
{
    return tag == Ov_CHAR_TAG && static_cast<char>(Low_Byte(payload)) == character;
}

bool Ov_Value::operator==(const char* text) const
{
    // Null text is matched by a zero integer or null void pointer; a string value needs text on
    // both sides to be equal.
    if (Is_Integer_Or_Pointer(tag))
        return payload == 0 && !text;
    if (tag != Ov_STRING_TAG || !text)
        return false;
    const char* own = String_Text(payload);
    return own && (own == text || std::strcmp(own, text) == 0);
}

bool Ov_Value::operator==(const Ov_String& text) const
{
    // The cast picks the const char* overload, so its rules for null text hold here too.
    return *this == static_cast<const char*>(text);
}

bool Ov_Value::operator==(Ov_Generic_Procedure* procedure) const
{
    if (tag == Ov_PROCEDURE_TAG)
        return payload == reinterpret_cast<std::uintptr_t>(procedure);
    if (Ov_Type_Class(tag) == Ov_METHOD_CLASS || Is_Integer_Or_Pointer(tag))
        return payload == 0 && !procedure;
    return false;
}

bool Ov_Value::operator==(const Ov_Method_Wrapper* method) const
{
    // Methods are equal only when they are the same object; their contents are not compared.
    if (Ov_Type_Class(tag) == Ov_METHOD_CLASS)
        return Method_Of(payload) == method;
    if (Is_Integer_Or_Pointer(tag) || tag == Ov_PROCEDURE_TAG)
        return payload == 0 && !method;
    return false;
}

bool Ov_Value::operator==(const Ov_Wrapper* wrapper) const
{
    if (Is_Wrapper_Like(tag)) {
        const Ov_Wrapper* own = Payload_Wrapper();
        // Settles the same object, and null against null, before the next test turns away a single
        // null that would otherwise be dereferenced.
        if (own == wrapper)
            return true;
        if (!own || !wrapper)
            return false;
        return *own == *wrapper;
    }
    if (Is_Integer_Or_Pointer(tag))
        return payload == 0 && !wrapper;
    return false;
}

// By the kind of the left value: the right value is compared with the left payload.
bool Ov_Value::operator==(const Ov_Value& other) const
{
    // The left payload is unpacked to a plain operand and handed to the matching overload on
    // `other`. For int 3 against double 3.0, the long overload runs on the double and compares 3.0
    // with 3.0, giving true.
    switch (Ov_Type_Class(tag)) {
    case Ov_ERROR_CLASS:
        return tag == other.tag;
    case Ov_ENUM_CLASS:
        // The tag must match as well, since two enumerations can use the same number.
        return tag == other.tag && payload == other.payload;
    case Ov_WRAPPER_CLASS:
        return other == static_cast<const Ov_Wrapper*>(Payload_Wrapper());
    case Ov_METHOD_CLASS:
        return other == static_cast<const Ov_Method_Wrapper*>(Method_Of(payload));
    case Ov_SIMPLE_CLASS:
        break;
    default:
        return false;
    }
    switch (tag) {
    case Ov_NO_VALUE_TAG:
        return other.tag == Ov_NO_VALUE_TAG;
    case Ov_ZERO_TAG:
        return other.tag == Ov_ZERO_TAG;
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
        return other == static_cast<long>(Payload_Int());
    case Ov_BOOL_TAG:
        return other == (Low_Byte(payload) != 0);
    case Ov_FLOAT_TAG:
        return other == static_cast<double>(Float_Of(payload));
    case Ov_CHAR_TAG:
        return other == static_cast<char>(Low_Byte(payload));
    case Ov_VOID_POINTER_TAG:
        return payload == other.payload;
    case Ov_PROCEDURE_TAG:
        return other == reinterpret_cast<Ov_Generic_Procedure*>(payload);
    case Ov_DOUBLE_TAG:
    case Ov_STRING_TAG:
        // These two reach the simple switch because of their class bits, but are compared as
        // wrappers, so separate objects can still be equal by content.
        return other == static_cast<const Ov_Wrapper*>(Payload_Wrapper());
    default:
        return false;
    }
}

// Tags are not checked: both payloads must be zero or wrapper pointers. A zero on either side
// reports a difference, even when both are zero.
bool Ov_Value::Wrappers_Differ(const Ov_Value& other) const
{
    if (!payload || !other.payload)
        return true;
    return !(*Payload_Wrapper() == *other.Payload_Wrapper());
}

// [SECTION] Printing and text

namespace {

void Print_Hex(std::ostream& stream, std::uintptr_t bits)
{
    std::ios_base::fmtflags flags = stream.flags();
    stream << std::hex << std::nouppercase << std::noshowbase << bits;
    // Restores the caller's other format flags, such as showbase; the base is then set to decimal
    // whatever it was before.
    stream.flags(flags);
    stream << std::dec;
}

[[noreturn]] void Report_Unprintable(Ov_ID_Tag tag)
{
    std::cerr << "** This value cannot be printed, type = ";
    Ov_Print_Type_Name(std::cerr, tag);
    std::cerr << "." << std::endl;
    Ov_Fatal_Error();
}

void Print_Simple(std::ostream& stream, Ov_ID_Tag tag, std::uintptr_t payload)
{
    switch (tag) {
    case Ov_NO_VALUE_TAG:
        stream << "NONE (No value)";
        break;
    case Ov_ZERO_TAG:
        stream << "ZERO VALUE";
        break;
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
        // Longs print through the same 32 signed bits as ints.
        stream << static_cast<std::int32_t>(payload);
        break;
    case Ov_BOOL_TAG:
        stream << (Low_Byte(payload) != 0 ? '1' : '0');
        break;
    case Ov_FLOAT_TAG:
        Ov_Print_Number(stream, Float_Of(payload), 6);
        break;
    case Ov_CHAR_TAG:
        stream << static_cast<char>(Low_Byte(payload));
        break;
    case Ov_VOID_POINTER_TAG:
        stream << "(void*) ";
        Print_Hex(stream, payload);
        break;
    case Ov_PROCEDURE_TAG:
        Print_Hex(stream, payload);
        break;
    case Ov_DOUBLE_TAG:
        Ov_Print_Number(stream, Double_Of(payload), 15);
        break;
    case Ov_STRING_TAG:
        if (const char* text = String_Text(payload))
            stream << text;
        else
            stream << "(NULL)";
        break;
    default:
        // Reached by simple tags that have no case above, and ends the program instead of printing
        // a guess.
        Report_Unprintable(tag);
    }
}

// A stream buffer over a fixed array that takes what fits and drops the rest, keeping one
// character for the terminator.
class Bounded_Buffer : public std::streambuf {
public:
    // The end is set one short of the array, so 250 bytes take 249 characters. Once full, the
    // inherited overflow reports failure and the stream drops further output. The capacity must be
    // at least 1.
    Bounded_Buffer(char* begin, std::size_t capacity) { setp(begin, begin + capacity - 1); }
    std::size_t Length() const { return static_cast<std::size_t>(pptr() - pbase()); }
};

constexpr std::size_t Text_Buffer_Size = 250;

// The one buffer As_Text prints into; a caller keeps the text only until the next call.
char shared_text[Text_Buffer_Size];

}  // namespace

void Ov_Value::Print(std::ostream& stream) const
{
    switch (Ov_Type_Class(tag)) {
    case Ov_SIMPLE_CLASS:
        Print_Simple(stream, tag, payload);
        return;
    case Ov_WRAPPER_CLASS:
        if (payload)
            Payload_Wrapper()->Print(stream);
        else
            stream << "(NULL)";
        return;
    case Ov_METHOD_CLASS:
        if (payload)
            Method_Of(payload)->Print(stream);
        else
            stream << "(NULL)";
        return;
    case Ov_ENUM_CLASS:
        // Without a handler the value falls through to the typed pointer form below, which errors
        // use as well.
        if (Ov_Type_Handler* handler = Ov_Get_Type_Handler(tag)) {
            handler->Print(stream, *this);
            return;
        }
        break;
    default:
        break;
    }
    Ov_Print_Typed_Pointer(stream, Payload_Pointer(), tag);
}

std::ostream& operator<<(std::ostream& stream, const Ov_Value& value)
{
    value.Print(stream);
    return stream;
}

const char* Ov_Value::As_Text() const
{
    const char* text = nullptr;
    // Wrappers, methods and enumerations may supply their own text, returned uncopied and uncut.
    // Simple values, strings and doubles among them, take the printing path below, so a
    // 300-character string comes back as its first 249.
    switch (Ov_Type_Class(tag)) {
    case Ov_WRAPPER_CLASS:
        text = payload ? Payload_Wrapper()->As_Text() : nullptr;
        break;
    case Ov_METHOD_CLASS:
        text = payload ? Method_Of(payload)->As_Text() : nullptr;
        break;
    case Ov_ENUM_CLASS:
        if (Ov_Type_Handler* handler = Ov_Get_Type_Handler(tag))
            text = handler->As_Text(*this);
        break;
    default:
        break;
    }
    if (text)
        return text;
    // Printed into a private buffer first: a Print that asks another value for its text
    // must not write over the shared buffer while this one is being filled.
    char own[Text_Buffer_Size];
    Bounded_Buffer buffer(own, sizeof own);
    std::ostream stream(&buffer);
    Print(stream);
    // The stream buffer writes no terminator; the place it held back guarantees room for this one.
    own[buffer.Length()] = '\0';
    std::memcpy(shared_text, own, buffer.Length() + 1);
    return shared_text;
}

// [SECTION] Shared values and values from text

constinit const Ov_Value Ov_No_Value;
// Constant initialization makes both constants ready before any static initializer runs, so those
// may use them.
constinit const Ov_Value Ov_Zero_Constant(0, Ov_ZERO_TAG);

Ov_Value Ov_Value_From_Debug_Name(const char* name)
{
    Ov_Registered_Type* item = Ov_Item_With_Debug_Name(name);
    // A wrapper value owns a share, so one is added for it; the method below is stored without
    // one. A null item fails both casts and gives Ov_No_Value.
    if (auto* wrapper = dynamic_cast<Ov_Wrapper*>(item))
        return Ov_Value(wrapper->Add_Reference());
    if (auto* method = dynamic_cast<Ov_Method_Wrapper*>(item))
        return Ov_Value(method);
    return Ov_No_Value;
}

Ov_Value Ov_Value_From_Text(const char* text, Ov_ID_Tag tag)
{
    // Registered debug names win over the type's own names: the handler is asked only when no item
    // has this name, and `tag` plays no part before that.
    Ov_Value named = Ov_Value_From_Debug_Name(text);
    if (named.Get_Tag() != Ov_NO_VALUE_TAG)
        return named;
    if (Ov_Type_Handler* handler = Ov_Get_Type_Handler(tag))
        return handler->From_Text(text);
    return Ov_No_Value;
}

void Ov_Reset_Output_Stream(std::ostringstream& stream)
{
    stream.str("");
    // Replacing the text leaves the error flags standing, and a stream that had failed would
    // ignore later output without this. Format settings are kept.
    stream.clear();
}
