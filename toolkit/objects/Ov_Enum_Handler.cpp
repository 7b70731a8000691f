/*
 * Turns one blank-separated text into a table of names, where a name's position is its value's
 * index. Printing and text conversion both go through Name_Of, which does the range check, while
 * reading a name back searches the table in order.
 */
#include "objects/Ov_Enum_Handler.h"

#include <cstring>
#include <ostream>

#include "objects/Ov_Value.h"

Ov_Enum_Handler::Ov_Enum_Handler(const char* names_given, Ov_ID_Tag tag) : tag(tag)
{
    const char* source = names_given ? names_given : "";
    std::size_t length = std::strlen(source);
    names_text = std::make_unique<char[]>(length + 1);
    std::memcpy(names_text.get(), source, length + 1);

    char* word = names_text.get();
    names.push_back(word);
    // Splits the copy in place, so the names point into names_text and live as long as it does. "A
    // B" gives indexes 0 and 1; an empty text still gives one empty name.
    for (char* at = word; *at; ++at) {
        if (*at == ' ') {
            *at = '\0';
            names.push_back(at + 1);
        }
    }
    Ov_Set_Type_Handler(tag, this);
}

Ov_Enum_Handler::~Ov_Enum_Handler()
{
    if (Ov_Get_Type_Handler(tag) == this)
        Ov_Clear_Type_Handler(tag);
}

const char* Ov_Enum_Handler::Name_Of(std::int32_t index) const
{
    return index >= 0 && index < Count() ? names[static_cast<std::size_t>(index)] : nullptr;
}

void Ov_Enum_Handler::Print(std::ostream& stream, const Ov_Value& value) const
{
    std::int32_t index = value.Payload_Int();
    if (const char* name = Name_Of(index)) {
        stream << name;
        return;
    }
    stream << '(';
    Ov_Print_Type_Name(stream, value.Get_Tag());
    stream << ')' << index << " (ILLEGAL VALUE)";
}

const char* Ov_Enum_Handler::As_Text(const Ov_Value& value) const
{
    return Name_Of(value.Payload_Int());
}

Ov_Value Ov_Enum_Handler::From_Text(const char* text) const
{
    if (!text)
        return Ov_No_Value;
    // With a repeated name the lowest index wins, so a later duplicate does not read back as
    // itself.
    for (std::int32_t index = 0; index < Count(); ++index) {
        if (std::strcmp(names[static_cast<std::size_t>(index)], text) == 0)
            return Ov_Value(index, tag);
    }
    return Ov_No_Value;
}

Ov_Value Ov_Enum_Handler::From_Index(std::int32_t index) const
{
    return Name_Of(index) ? Ov_Value(index, tag) : Ov_No_Value;
}
