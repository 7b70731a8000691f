#pragma once

// Ov_String: the text value of the toolkit, a handle to reference-counted string data
// (tag 0x8008, type name "Ov_String"). Handles and values made from one another share one
// data; the first that asks for writable text gets a private copy (copy on write), so
// reading never copies.
//
// A string knows its length in bytes. Texts made by the program end at their first zero
// byte; a string read from a document keeps every byte of its counted length, zero bytes
// included, so that it is saved again as it was read. Readers that take the text as a C
// string see it up to its first zero byte.

#include <cstddef>
#include <iosfwd>
#include <memory>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"

// The data: a terminated text of a known length, owned by the data.
class Ov_String_Data : public Ov_Wrapper_Data<Ov_String_Data> {
public:
    static constexpr const char* Type_Name = "Ov_String";
    static constexpr Ov_ID_Tag Type_Class = Ov_STRING_TAG;

    // Owns a copy of the text (a null text is taken as the empty text).
    explicit Ov_String_Data(const char* text);
    // Owns a copy of `length` bytes, zero bytes included, and a terminator after them.
    Ov_String_Data(const char* bytes, std::size_t length);
    // Takes over the text (a null text is taken as the empty text).
    explicit Ov_String_Data(std::unique_ptr<char[]> text);
    Ov_String_Data(const Ov_String_Data& other);

    const char* Text() const { return text.get(); }  // the text, never null
    // The text to change in place, its length kept.
    char* Writable_Text() { return text.get(); }
    std::size_t Length() const { return length; }  // in bytes, the terminator left out

    const char* As_Text() const override { return text.get(); }  // the text
    void Print(std::ostream& stream) const override;             // writes the text
    // A new string value holding a copy of the given text (not a registry lookup).
    Ov_Value From_Text(const char* other_text) const override;

    // The same pointer or the same bytes.
    bool Contents_Equal(const Ov_String_Data& other) const;

private:
    std::unique_ptr<char[]> text;
    std::size_t length = 0;
};

class Ov_String : public Ov_Handle<Ov_String, Ov_String_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Ov_String() noexcept = default;
    // New data holding a copy of the text; a null text gives an empty handle.
    Ov_String(const char* text);
    // New data taking over the text; a null text gives an empty handle.
    explicit Ov_String(std::unique_ptr<char[]> text);
    // New data holding a copy of `length` bytes, zero bytes included.
    Ov_String(const char* bytes, std::size_t length);

    // Drops the old data; new data with a copy of the text, or an empty handle for null.
    Ov_String& operator=(const char* text);

    // The text, null for an empty handle. Reading never copies. (The non-const form keeps
    // an explicit cast to const char* on a non-const handle from choosing operator char*.)
    operator const char*() const { return data ? data->Text() : nullptr; }
    operator const char*() { return data ? data->Text() : nullptr; }
    // The text for writing: shared data is first replaced by a private copy. Explicit, so
    // that reading through a non-const handle never picks it (and copies) by accident.
    explicit operator char*();
    // The length in bytes (zero bytes included); 0 for an empty handle.
    std::size_t Length() const { return data ? data->Length() : 0; }

    // Two empty handles are equal, an empty and a non-empty one are not, else the bytes.
    bool operator==(const Ov_String& other) const;
    // An empty handle equals only a null text and a null text only an empty handle; else
    // the bytes.
    bool operator==(const char* text) const;
};

// Writes every byte of the text; nothing for an empty handle.
std::ostream& operator<<(std::ostream& stream, const Ov_String& text);

// The empty string, for text slots that hold no text.
extern const Ov_String Ov_No_String;
