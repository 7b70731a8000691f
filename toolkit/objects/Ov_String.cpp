/*
 * Builds, copies, compares and prints counted text. The constructors of the data end in a
 * terminated buffer and a byte count, and the handle's operations work on that pair, treating a
 * handle without data as a case of its own.
 */
#include "objects/Ov_String.h"

#include <cstring>
#include <ostream>

#include "objects/Ov_Hash_Map.h"

namespace {

std::unique_ptr<char[]> Copy_Or_Empty(const char* text)
{
    return Ov_Copy_String(text ? text : "");
}

// A terminated copy of the bytes.
std::unique_ptr<char[]> Copy_Bytes(const char* bytes, std::size_t length)
{
    auto copy = std::make_unique<char[]>(length + 1);
    // With no bytes to copy the pointer may be null, which memcpy does not allow even for a zero
    // size.
    if (length)
        std::memcpy(copy.get(), bytes, length);
    copy[length] = '\0';
    return copy;
}

}  // namespace

// The member text is declared before length, so it is already filled when strlen measures it.
Ov_String_Data::Ov_String_Data(const char* text) : text(Copy_Or_Empty(text)), length(std::strlen(this->text.get())) {}

Ov_String_Data::Ov_String_Data(const char* bytes, std::size_t length)
    : text(Copy_Bytes(bytes, length)), length(length)
{
}

// The parameter has been moved from by the time of strlen, hence this->text.
Ov_String_Data::Ov_String_Data(std::unique_ptr<char[]> text)
    : text(text ? std::move(text) : Copy_Or_Empty(nullptr)), length(std::strlen(this->text.get()))
{
}

// Copies by the count: the three bytes a, zero, b stay three, where strlen would stop at one.
Ov_String_Data::Ov_String_Data(const Ov_String_Data& other)
    : Ov_Wrapper_Data(other), text(Copy_Bytes(other.text.get(), other.length)), length(other.length)
{
}

void Ov_String_Data::Print(std::ostream& stream) const
{
    stream.write(text.get(), static_cast<std::streamsize>(length));
}

Ov_Value Ov_String_Data::From_Text(const char* other_text) const
{
    return Ov_Value(other_text);
}

bool Ov_String_Data::Contents_Equal(const Ov_String_Data& other) const
{
    return length == other.length && std::memcmp(text.get(), other.text.get(), length) == 0;
}

constinit const Ov_String Ov_No_String;

Ov_String::Ov_String(const char* text) : Ov_Handle(text ? new Ov_String_Data(text) : nullptr) {}

Ov_String::Ov_String(std::unique_ptr<char[]> text)
    : Ov_Handle(text ? new Ov_String_Data(std::move(text)) : nullptr)
{
}

// Zero bytes still give data, so the handle is not empty.
Ov_String::Ov_String(const char* bytes, std::size_t length) : Ov_Handle(new Ov_String_Data(bytes, length)) {}

Ov_String& Ov_String::operator=(const char* text)
{
    // The copy is made before the old data is let go, so the text may point into this very string.
    return *this = Ov_String(text);
}

Ov_String::operator char*()
{
    Ov_String_Data* own = Unshared_Data();
    // Writing a zero byte into the text does not shorten Length().
    return own ? own->Writable_Text() : nullptr;
}

bool Ov_String::operator==(const Ov_String& other) const
{
    if (!data || !other.data)
        return data == other.data;
    return data == other.data || data->Contents_Equal(*other.data);
}

bool Ov_String::operator==(const char* text) const
{
    if (!data || !text)
        return !data && !text;
    // A string with a zero byte inside equals no C text: a, zero, b has length 3, but "a" measures
    // 1.
    return data->Length() == std::strlen(text) && std::memcmp(data->Text(), text, data->Length()) == 0;
}

std::ostream& operator<<(std::ostream& stream, const Ov_String& text)
{
    if (const Ov_String_Data* data = text.Get_Data())
        data->Print(stream);
    return stream;
}
