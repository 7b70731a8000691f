#include "objects/Ov_String.h"

#include <cstring>
#include <ostream>

#include "objects/Ov_Hash_Map.h"

namespace {

std::unique_ptr<char[]> Copy_Or_Empty(const char* text)
{
    return Ov_Copy_String(text ? text : "");
}

bool Same_Text(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

}  // namespace

Ov_String_Data::Ov_String_Data(const char* text) : text(Copy_Or_Empty(text)) {}

Ov_String_Data::Ov_String_Data(std::unique_ptr<char[]> text)
    : text(text ? std::move(text) : Copy_Or_Empty(nullptr))
{
}

Ov_String_Data::Ov_String_Data(const Ov_String_Data& other)
    : Ov_Wrapper_Data(other), text(Copy_Or_Empty(other.text.get()))
{
}

void Ov_String_Data::Print(std::ostream& stream) const
{
    stream << text.get();
}

Ov_Value Ov_String_Data::From_Text(const char* other_text) const
{
    return Ov_Value(other_text);
}

bool Ov_String_Data::Contents_Equal(const Ov_String_Data& other) const
{
    return Same_Text(text.get(), other.text.get());
}

constinit const Ov_String Ov_No_String;

Ov_String::Ov_String(const char* text) : Ov_Handle(text ? new Ov_String_Data(text) : nullptr) {}

Ov_String::Ov_String(std::unique_ptr<char[]> text)
    : Ov_Handle(text ? new Ov_String_Data(std::move(text)) : nullptr)
{
}

Ov_String& Ov_String::operator=(const char* text)
{
    return *this = Ov_String(text);
}

Ov_String::operator char*()
{
    Ov_String_Data* own = Unshared_Data();
    return own ? own->Writable_Text() : nullptr;
}

bool Ov_String::operator==(const Ov_String& other) const
{
    if (!data || !other.data)
        return data == other.data;
    return Same_Text(data->Text(), other.data->Text());
}

bool Ov_String::operator==(const char* text) const
{
    if (!data || !text)
        return !data && !text;
    return Same_Text(data->Text(), text);
}

std::ostream& operator<<(std::ostream& stream, const Ov_String& text)
{
    if (const char* characters = text)
        stream << characters;
    return stream;
}
