#include "platform_windows/Ov_Input_Char.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <string_view>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Type_Handler.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Key_Name_Table.h"

namespace {

// [SECTION] Names

// Longer than any name printing makes (at most 53 characters), so every printed name reads
// back whole.
constexpr std::size_t max_name_length = 64;

struct State_Suffix {
    const char* text;
    std::uint8_t state;
};

// In the order the parser removes them.
constexpr State_Suffix state_suffixes[] = {
    {"_DOWN", Ov_STATE_DOWN}, {"_UP", Ov_STATE_UP}, {"_CLICK", Ov_STATE_CLICK}, {"_DRAG", Ov_STATE_DRAG},
};

const char* Suffix_Of(std::uint8_t state)
{
    for (const State_Suffix& suffix : state_suffixes)
        if (suffix.state == state)
            return suffix.text;
    return "";
}

bool Same_Ignoring_Case(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

std::string Upper_Case(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Removes the first occurrence of the word, case ignored; whether there was one.
bool Remove_First(std::string& text, std::string_view word)
{
    auto found = std::search(text.begin(), text.end(), word.begin(), word.end(), Same_Ignoring_Case);
    if (found == text.end())
        return false;
    text.erase(found, found + static_cast<std::ptrdiff_t>(word.size()));
    return true;
}

// Removes the word, else its alternative spelling; whether either was there.
bool Remove_First_Of(std::string& text, std::string_view word, std::string_view alternative)
{
    return Remove_First(text, word) || Remove_First(text, alternative);
}

// Removes the caret that spells CONTROL_, the first one, when a character follows it: a
// caret at the end is the key ^ itself.
bool Remove_Control_Caret(std::string& text)
{
    std::size_t caret = text.find('^');
    if (caret == std::string::npos || caret + 1 == text.size())
        return false;
    text.erase(caret, 1);
    return true;
}

// Removes the suffix when the text ends with it, case ignored; whether it did.
bool Remove_Suffix(std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size() ||
        !std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    Same_Ignoring_Case))
        return false;
    text.resize(text.size() - suffix.size());
    return true;
}

// The code of the name as written, else of the name in capitals; -1 when neither is known.
int Code_Of_Name(const std::string& name)
{
    const Ov_Key_Name_Table& table = Ov_Key_Name_Table::Get();
    int code = table.Code_Of(name.c_str());
    return code >= 0 ? code : table.Code_Of(Upper_Case(name).c_str());
}

[[noreturn]] void Report_Unparsable(const char* name, const std::string& rest)
{
    std::cout << "** Orvane Error: `" << name << "' could not be parsed as an Ov_Input_Char because couldn't find `"
              << rest << "'" << std::endl;
    if (rest.find('-', 1) != std::string::npos)
        std::cout << "   Maybe because you used a hyphen `-' instead of underscore `_'?" << std::endl;
    Ov_Fatal_Error();
}

// [SECTION] Packing

constexpr unsigned shift_bit = 16;
constexpr unsigned control_bit = 17;
constexpr unsigned meta_bit = 18;
constexpr unsigned any_modifier_bit = 19;
constexpr unsigned state_shift = 20;
constexpr unsigned count_shift = 24;

// The characters that never carry shift.
bool Is_Punctuation(int code)
{
    return (code >= 33 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) ||
           (code >= 123 && code <= 126);
}

bool Bit(std::uint32_t word, unsigned bit)
{
    return (word >> bit) & 1u;
}

// Values of the type print as their long form and read back from names.
class Input_Char_Type_Handler : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override { Ov_Input_Char(value).Print_To(stream); }

    Ov_Value From_Text(const char* text) const override
    {
        Ov_Input_Char character(text, false);
        return character.Is_Valid() ? Ov_Value(character) : Ov_No_Value;
    }
};

}  // namespace

// [SECTION] Construction

Ov_Input_Char::Ov_Input_Char(int code, bool shift, bool control, bool meta, int button_state, int click_count,
                             bool any_modifier)
    : code(static_cast<std::uint16_t>(code)),
      shift(shift),
      control(control),
      meta(meta),
      any_modifier(any_modifier),
      button_state(static_cast<std::uint8_t>(button_state & 0xF)),
      click_count(static_cast<std::uint8_t>(click_count & 0xF))
{
    Ov_Build_Key_Tables();
    Apply_Shift_Rule();
}

Ov_Input_Char::Ov_Input_Char(const char* name, bool report_errors)
{
    const char* given = name ? name : "";
    std::string text(given, std::min(std::char_traits<char>::length(given), max_name_length));

    shift = Remove_First_Of(text, "SHIFT_", "SHFT-");
    control = Remove_First(text, "CONTROL_") || Remove_Control_Caret(text);
    meta = Remove_First_Of(text, "META_", "MET-");
    // With a modifier written, "ANY_" asks for any click count; alone, for any modifiers.
    bool any_click_count = false;
    if (Remove_First(text, "ANY_")) {
        if (shift || control || meta)
            any_click_count = true;
        else
            any_modifier = true;
    }

    int found = Code_Of_Name(text);
    if (found < 0) {
        for (const State_Suffix& suffix : state_suffixes) {
            if (Remove_Suffix(text, suffix.text)) {
                button_state = suffix.state;
                click_count = 1;
            }
        }
        if (click_count != 0) {
            bool prefix_found = false;
            if (std::size_t underscore = text.find('_'); underscore != std::string::npos) {
                int count = Ov_Key_Name_Table::Get().Click_Count_Of(Upper_Case(text.substr(0, underscore + 1)).c_str());
                text.erase(0, underscore + 1);
                if (count > 0) {
                    click_count = static_cast<std::uint8_t>(count);
                    prefix_found = true;
                }
            }
            if (!prefix_found && (any_modifier || any_click_count))
                click_count = Ov_ANY_CLICK_COUNT;
        }
        found = Code_Of_Name(text);
        if (found < 0) {
            if (report_errors)
                Report_Unparsable(given, text);
            code = 0;
            return;
        }
    }
    code = static_cast<std::uint16_t>(found);
    Apply_Shift_Rule();
}

Ov_Input_Char::Ov_Input_Char(const Ov_Value& value)
{
    if (!value.Get_Payload())
        return;
    if (value.Get_Tag() != Type_Tag())
        Ov_Fatal_Error("** Tried to set an Ov_Input_Char with a non Ov_Input_Char wrapper.");
    auto word = static_cast<std::uint32_t>(value.Get_Payload());
    code = static_cast<std::uint16_t>(word & 0xFFFF);
    shift = Bit(word, shift_bit);
    control = Bit(word, control_bit);
    meta = Bit(word, meta_bit);
    any_modifier = Bit(word, any_modifier_bit);
    button_state = static_cast<std::uint8_t>((word >> state_shift) & 0xF);
    click_count = static_cast<std::uint8_t>((word >> count_shift) & 0xF);
}

Ov_Input_Char::operator Ov_Value() const
{
    std::uint32_t word = code | std::uint32_t{shift} << shift_bit | std::uint32_t{control} << control_bit |
                         std::uint32_t{meta} << meta_bit | std::uint32_t{any_modifier} << any_modifier_bit |
                         std::uint32_t{button_state} << state_shift | std::uint32_t{click_count} << count_shift;
    return Ov_Value(static_cast<std::intptr_t>(word), Type_Tag());
}

void Ov_Input_Char::Apply_Shift_Rule()
{
    if (shift && code >= 'a' && code <= 'z')
        code = static_cast<std::uint16_t>(code - 'a' + 'A');
    if (code >= 'A' && code <= 'Z')
        shift = true;
    else if (Is_Punctuation(code))
        shift = false;  // the shift that makes punctuation is part of the character itself
}

Ov_ID_Tag Ov_Input_Char::Type_Tag()
{
    // The handler is never destroyed: values are printed until the very end.
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Ov_Input_Char", new Input_Char_Type_Handler, Ov_ENUM_CLASS);
    return tag;
}

bool Ov_Input_Char::Holds_Type(const Ov_Value& value)
{
    return value.Get_Tag() == Type_Tag();
}

// [SECTION] Printing

std::string Ov_Input_Char::Flags_Prefix(bool short_form) const
{
    // An upper-case letter carries its shift anyway: the short form never writes it, and
    // neither form writes it beside ANY_, which after a modifier would read as any click
    // count instead of any modifiers.
    const bool shift_of_letter = code >= 'A' && code <= 'Z';
    bool write_shift = shift && !(shift_of_letter && (short_form || any_modifier));
    // Any click count is written ANY_ after a modifier word. A character without another
    // modifier gets there by a shift that the shift rule takes off again (SHIFT_ANY_!_DOWN),
    // so it is written with that shift.
    if (!any_modifier && click_count == Ov_ANY_CLICK_COUNT && !write_shift && !control && !meta &&
        (shift || Is_Punctuation(code)))
        write_shift = true;
    std::string text;
    if (short_form) {
        if (control)
            text += "^";
        if (meta)
            text += "MET-";
        if (write_shift)
            text += "SHFT-";
    } else {
        if (write_shift)
            text += "SHIFT_";
        if (control)
            text += "CONTROL_";
        if (meta)
            text += "META_";
    }
    if (any_modifier)
        text += "ANY_";
    return text;
}

std::string Ov_Input_Char::Count_Name_And_State(const char* name) const
{
    if (click_count == 0)
        return name;
    const Ov_Key_Name_Table& table = Ov_Key_Name_Table::Get();
    std::string text;
    // After a modifier, any count is written ANY_; without one, the any-modifier flag's ANY_
    // means any count too.
    if (!any_modifier && click_count == Ov_ANY_CLICK_COUNT)
        text += table.Click_Prefix_Of(Ov_ANY_CLICK_COUNT);
    const char* suffix = Suffix_Of(button_state);
    bool write_prefix = click_count >= 2 && click_count <= 6;
    // A prefix is read back only before a state suffix. There, a name without one reads
    // back with any count after an ANY_, else with one click; and a name holding an
    // underscore (which would lose its first word to the prefix search), or one that is
    // another key's name with the suffix ("PAGE" and "_UP"), needs it whatever the count.
    if (*suffix != '\0') {
        const int unprefixed_count = any_modifier || click_count == Ov_ANY_CLICK_COUNT ? Ov_ANY_CLICK_COUNT : 1;
        write_prefix = click_count != unprefixed_count || std::strchr(name, '_') != nullptr ||
                       Code_Of_Name(std::string(name) + suffix) >= 0;
    }
    if (write_prefix) {
        if (const char* prefix = table.Click_Prefix_Of(click_count))
            text += prefix;
    }
    return text + name + suffix;
}

std::string Ov_Input_Char::As_Long_String() const
{
    std::string name;
    if (code == 0) {
        name = "NO_CHAR(code=0)";
    } else if (const char* registered = Ov_Key_Name_Table::Get().Name_Of(code)) {
        name = registered;
    } else if (code <= 0xFF) {
        // Bytes without a name (katakana, double-byte lead and trail bytes, control codes
        // after a lead byte) do come from the keyboard, so printing them must not stop.
        name = "UNNAMED(code=" + std::to_string(code) + ")";
    } else {
        std::string message = "** No string for code " + std::to_string(code) + ".";
        Ov_Fatal_Error(message.c_str());
    }
    return Flags_Prefix(false) + Count_Name_And_State(name.c_str());
}

std::string Ov_Input_Char::As_Short_String() const
{
    const char* name = Ov_Key_Name_Table::Get().Name_Of(code);
    if (!name) {
        std::string message = "** Illegal code " + std::to_string(code) + ".";
        Ov_Fatal_Error(message.c_str());
    }
    return Flags_Prefix(true) + Count_Name_And_State(name);
}

void Ov_Input_Char::Print_To(std::ostream& stream) const
{
    stream << As_Long_String();
}

std::ostream& operator<<(std::ostream& stream, const Ov_Input_Char& character)
{
    character.Print_To(stream);
    return stream;
}

// [SECTION] Keys and matching

unsigned char Ov_Input_Char::As_Char() const
{
    if (any_modifier || click_count != 0 || code >= 256)
        return 0;
    unsigned character = code;
    if (control)
        character &= 0x1F;
    if (meta)
        character |= 0x80;
    return static_cast<unsigned char>(character);
}

bool Ov_Input_Char::Matches(const Ov_Input_Char& other) const
{
    if (!any_modifier && !other.any_modifier &&
        (shift != other.shift || control != other.control || meta != other.meta))
        return false;
    if (code == Ov_CODE_KEYBOARD || other.code == Ov_CODE_KEYBOARD)
        return click_count == 0 && other.click_count == 0;
    if (click_count == 0 || other.click_count == 0)
        return code == other.code;
    return (click_count == other.click_count || click_count == Ov_ANY_CLICK_COUNT ||
            other.click_count == Ov_ANY_CLICK_COUNT) &&
           (button_state == other.button_state || button_state == Ov_STATE_ANY ||
            other.button_state == Ov_STATE_ANY) &&
           (code == other.code || code == Ov_CODE_MOUSE || other.code == Ov_CODE_MOUSE);
}

bool Ov_Input_Char::Is_Stop_Event() const
{
    if (!Matches(Ov_Stop_Char()))
        return false;
    std::cerr << "Got stop event: exiting Orvane main loop." << std::endl;
    return true;
}

const Ov_Input_Char& Ov_Stop_Char()
{
    static const Ov_Input_Char stop("SHIFT_META_F1", true);
    return stop;
}
