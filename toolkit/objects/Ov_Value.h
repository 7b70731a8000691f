#pragma once

// Ov_Value: the one value type of the toolkit. Every slot, formula result, loaded item and
// list item is one: a type tag (Ov_Type_Tags.h) and a pointer-sized payload read by the tag
// as a 32-bit integer, float bits, a character, a raw pointer, a procedure, or a wrapper
// (Ov_Wrapper) or method wrapper (Ov_Method_Wrapper).
//
// Ownership: a value whose tag has the reference bit and whose payload is not null owns one
// reference to the wrapper in the payload. Copying adds one, assigning over and destroying
// drop one. Nothing else is owned: raw pointers, procedures and method wrappers (static
// objects) are not counted. Copy, assignment and destruction are inline: this is the
// hottest type of the program.
//
// Integer payloads (int, long, enumerations) are stored sign-extended, characters and
// bools zero-extended, floats as their 32 bits; two values of one tag are the same exactly
// when their payload words are.

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <type_traits>
#include <utility>

#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Wrapper.h"

class Ov_String;
class Ov_Method_Wrapper;

class Ov_Value {
public:
    // NONE: tag 0, payload 0.
    constexpr Ov_Value() noexcept = default;

    // A value of the given tag holding the payload word as it is. Used by enumeration types;
    // with a counted tag the value takes over a reference the caller hands over.
    constexpr Ov_Value(std::intptr_t payload, Ov_ID_Tag tag) noexcept
        : tag(tag), payload(static_cast<std::uintptr_t>(payload))
    {
    }

    Ov_Value(int number) noexcept : Ov_Value(number, Ov_INT_TAG) {}
    // "long" is a 32-bit number here, whatever the host's long.
    Ov_Value(long number) noexcept : Ov_Value(static_cast<std::int32_t>(number), Ov_LONG_TAG) {}
    Ov_Value(bool flag) noexcept : Ov_Value(flag ? 1 : 0, Ov_BOOL_TAG) {}
    Ov_Value(float number) noexcept : Ov_Value(std::bit_cast<std::uint32_t>(number), Ov_FLOAT_TAG) {}
    Ov_Value(char character) noexcept : Ov_Value(static_cast<unsigned char>(character), Ov_CHAR_TAG) {}
    Ov_Value(void* pointer) noexcept : Ov_Value(reinterpret_cast<std::intptr_t>(pointer), Ov_VOID_POINTER_TAG) {}
    Ov_Value(Ov_Generic_Procedure* procedure) noexcept
        : Ov_Value(reinterpret_cast<std::intptr_t>(procedure), Ov_PROCEDURE_TAG)
    {
    }
    // A new Ov_Double owned by the value.
    Ov_Value(double number);
    // New string data holding a copy of the text; a null text gives a null payload.
    Ov_Value(const char* text);
    // Shares the handle's string data (a null payload for an empty handle).
    Ov_Value(const Ov_String& text) noexcept;
    // Takes over the reference the caller hands over with the wrapper; tag 0xA000 for null.
    Ov_Value(Ov_Wrapper* wrapper) noexcept
        : Ov_Value(reinterpret_cast<std::intptr_t>(wrapper), wrapper ? wrapper->Get_Tag() : Ov_NULL_WRAPPER_TAG)
    {
    }
    // A method value (not counted); tag 0x3000 for null.
    Ov_Value(Ov_Method_Wrapper* method) noexcept;
    // A pointer to a class derived from a wrapper or a method wrapper is stored as one. Any
    // other class pointer is refused at compile time: one whose class is only declared where
    // the value is made would otherwise become a raw pointer of the wrong tag. Cast a pointer
    // meant as a raw one to void* first.
    template <typename T>
        requires(std::is_class_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T>)
    Ov_Value(T* pointer) noexcept : Ov_Value(From_Class_Pointer(pointer))
    {
    }

    Ov_Value(const Ov_Value& other) noexcept : tag(other.tag), payload(other.payload) { Add_Own_Reference(); }
    Ov_Value(Ov_Value&& other) noexcept : tag(std::exchange(other.tag, 0)), payload(std::exchange(other.payload, 0)) {}
    ~Ov_Value() { Drop_Own_Reference(); }

    // Takes the new reference before dropping the old, so assigning a value to itself, or
    // a value that only the old wrapper keeps alive, is safe.
    Ov_Value& operator=(const Ov_Value& other) noexcept
    {
        Ov_Value copy(other);
        return *this = std::move(copy);
    }
    Ov_Value& operator=(Ov_Value&& other) noexcept
    {
        Ov_ID_Tag new_tag = std::exchange(other.tag, 0);
        std::uintptr_t new_payload = std::exchange(other.payload, 0);
        Drop_Own_Reference();
        tag = new_tag;
        payload = new_payload;
        return *this;
    }
    // Assignment from every kind a value is made from stores as the matching constructor.
    template <typename T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Ov_Value> && std::is_constructible_v<Ov_Value, T>)
    Ov_Value& operator=(T&& from)
    {
        return *this = Ov_Value(std::forward<T>(from));
    }

    // Drops the reference and leaves NONE.
    void Reset() { Reset(Ov_NO_VALUE_TAG); }
    // Drops the reference and leaves the tag with a null payload (used for error values).
    void Reset(Ov_ID_Tag new_tag)
    {
        Drop_Own_Reference();
        tag = new_tag;
        payload = 0;
    }

    Ov_ID_Tag Get_Tag() const { return tag; }             // the type tag
    std::uintptr_t Get_Payload() const { return payload; }  // the raw payload word
    std::int32_t Payload_Int() const { return static_cast<std::int32_t>(payload); }  // as a 32-bit integer
    void* Payload_Pointer() const { return reinterpret_cast<void*>(payload); }    // as a raw pointer
    // The payload wrapper, borrowed (no reference added); meaningful for counted tags only.
    Ov_Wrapper* Payload_Wrapper() const { return reinterpret_cast<Ov_Wrapper*>(payload); }

    // Conversions with a type test. A value of a kind the target does not accept ends the
    // program with "** Stored value of Ov_Value is not of <type> type." and the value's type.
    operator int() const { return tag == Ov_INT_TAG || tag == Ov_LONG_TAG ? Payload_Int() : Converted_Int("int"); }
    // Also accepts float and double, truncated toward zero.
    operator long() const;
    operator float() const;
    operator double() const;
    operator char() const;
    // NONE and errors fail; otherwise whether the payload counts as "not zero" for its kind.
    operator bool() const;
    // Gives the payload wrapper with one reference added for the caller (null for ZERO or
    // a zero number).
    operator Ov_Wrapper*() const;
    operator Ov_Method_Wrapper*() const;
    operator Ov_Generic_Procedure*() const;
    // The raw payload, without a test.
    operator void*() const { return Payload_Pointer(); }

    // Whether the value holds something that counts as set (never fails).
    bool Is_Valid() const;
    // False for NONE and error values.
    bool Has_Value() const { return tag != Ov_NO_VALUE_TAG && Ov_Type_Class(tag) != Ov_ERROR_CLASS; }
    // False for error values only.
    bool Not_Error() const { return Ov_Type_Class(tag) != Ov_ERROR_CLASS; }

    // Equality by the kind of the left value: numbers compare across int, long, float and
    // double, wrappers by content, errors by tag.
    bool operator==(const Ov_Value& other) const;
    // Strict: values of different tags differ (int 3 and long 3), errors always differ,
    // wrappers compare by content; used to decide whether a slot changed.
    bool operator!=(const Ov_Value& other) const
    {
        if (tag != other.tag || Ov_Type_Class(tag) == Ov_ERROR_CLASS)
            return true;
        if (!Ov_Is_Reference_Counted(tag) || payload == other.payload)
            return payload != other.payload;
        return Wrappers_Differ(other);
    }

    // Equality with plain operands ("!=" with them is the negation).
    bool operator==(int number) const;
    bool operator==(long number) const;
    bool operator==(float number) const;
    bool operator==(double number) const;
    bool operator==(bool flag) const;
    bool operator==(char character) const;
    bool operator==(const void* pointer) const { return payload == reinterpret_cast<std::uintptr_t>(pointer); }
    bool operator==(const char* text) const;
    bool operator==(const Ov_String& text) const;
    bool operator==(Ov_Generic_Procedure* procedure) const;
    bool operator==(const Ov_Method_Wrapper* method) const;
    bool operator==(const Ov_Wrapper* wrapper) const;
    // The same for non-const pointers, which would otherwise also match the comparison of
    // this value's own pointer conversions with them.
    bool operator==(Ov_Method_Wrapper* method) const { return *this == static_cast<const Ov_Method_Wrapper*>(method); }
    bool operator==(Ov_Wrapper* wrapper) const { return *this == static_cast<const Ov_Wrapper*>(wrapper); }

    // Writes the value (numbers in decimal, text as it is, wrappers through their Print).
    void Print(std::ostream& stream) const;
    // The value's text: a wrapper's or method's registered name, an enumeration's name, or
    // else the value printed into one shared buffer of 250 characters (longer text is cut),
    // which the next call overwrites.
    const char* As_Text() const;

private:
    void Add_Own_Reference() const
    {
        if (Ov_Is_Reference_Counted(tag) && payload)
            Payload_Wrapper()->Add_Reference();
    }
    void Drop_Own_Reference() const
    {
        if (Ov_Is_Reference_Counted(tag) && payload)
            Payload_Wrapper()->Drop_Reference();
    }

    template <typename T>
    static Ov_Value From_Class_Pointer(T* pointer) noexcept
    {
        if constexpr (!requires { sizeof(T); }) {
            static_assert(requires { sizeof(T); },
                          "a value made from a pointer to a class only declared here: include the class's header");
            return Ov_Value();
        } else if constexpr (std::is_base_of_v<Ov_Wrapper, T>) {
            return Ov_Value(static_cast<Ov_Wrapper*>(pointer));
        } else if constexpr (std::is_base_of_v<Ov_Method_Wrapper, T>) {
            return Ov_Value(static_cast<Ov_Method_Wrapper*>(pointer));
        } else {
            static_assert(std::is_base_of_v<Ov_Wrapper, T>,
                          "a value made from a pointer to a class that is no wrapper: cast it to void* to store it raw");
            return Ov_Value();
        }
    }

    int Converted_Int(const char* wanted) const;
    bool Wrappers_Differ(const Ov_Value& other) const;
    [[noreturn]] void Report_Conversion_Error(const char* wanted) const;

    Ov_ID_Tag tag = Ov_NO_VALUE_TAG;
    std::uintptr_t payload = 0;
};

// The value as an integer, never ending the program: a number (a floating one truncated
// toward zero), false and true as 0 and 1; anything else, errors and the empty value
// included, 0.
inline int Ov_Int_Or_Zero(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    if (tag == Ov_INT_TAG || tag == Ov_LONG_TAG)
        return value.Payload_Int();
    if (tag == Ov_BOOL_TAG)
        return value.Get_Payload() != 0;
    if (tag == Ov_FLOAT_TAG || tag == Ov_DOUBLE_TAG)
        return int(long(value));
    return 0;
}

// Writes the value through Print.
std::ostream& operator<<(std::ostream& stream, const Ov_Value& value);

// What every lookup that finds nothing gives: tag 0, payload 0.
extern const Ov_Value Ov_No_Value;
// The zero constant: tag 1, payload 0.
extern const Ov_Value Ov_Zero_Constant;

// The item registered under the text in the debugging name registry as a value (a wrapper
// with one more reference, a method wrapper as a method value); else the From_Text of the
// handler registered for the tag; else Ov_No_Value.
Ov_Value Ov_Value_From_Text(const char* text, Ov_ID_Tag tag);

// The registry part of the above: the item registered under the name as a value, or Ov_No_Value.
Ov_Value Ov_Value_From_Debug_Name(const char* name);

// Empties a text stream so that its buffer can be reused for the next text.
void Ov_Reset_Output_Stream(std::ostringstream& stream);
