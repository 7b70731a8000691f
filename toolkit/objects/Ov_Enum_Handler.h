#pragma once

// The names of an enumeration's values, registered as the type handler of its tag: values
// print as their names and names read back as values. Value i is the i-th of the
// blank-separated words the handler is made from (two blanks in a row make an empty name,
// which counts as a value).

#include <cstdint>
#include <memory>
#include <vector>

#include "objects/Ov_Type_Handler.h"

class Ov_Enum_Handler : public Ov_Type_Handler {
public:
    // Keeps its own copy of the names (a null text is taken as the empty text) and registers
    // itself as the tag's handler.
    Ov_Enum_Handler(const char* names, Ov_ID_Tag tag);
    // Leaves the tag without a handler when it is still the registered one, so that no value
    // is printed through a handler that is gone.
    ~Ov_Enum_Handler() override;

    // The value's name; outside the names, "(<type>)<index> (ILLEGAL VALUE)".
    void Print(std::ostream& stream, const Ov_Value& value) const override;
    // The value's name, or null outside the names.
    const char* As_Text(const Ov_Value& value) const override;
    // The value of the first name equal to the text, or Ov_No_Value.
    Ov_Value From_Text(const char* text) const override;

    // The value of the index, or Ov_No_Value outside 0 .. Count() - 1.
    Ov_Value From_Index(std::int32_t index) const;
    // The index's name, or null outside 0 .. Count() - 1.
    const char* Name_Of(std::int32_t index) const;
    // The number of names.
    std::int32_t Count() const { return static_cast<std::int32_t>(names.size()); }
    // The enumeration's tag.
    Ov_ID_Tag Tag() const { return tag; }

private:
    std::unique_ptr<char[]> names_text;  // the words, each ended by a terminator
    std::vector<const char*> names;       // the start of each word in names_text
    Ov_ID_Tag tag;
};
