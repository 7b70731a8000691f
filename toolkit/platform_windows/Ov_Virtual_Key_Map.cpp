#include "platform_windows/Ov_Virtual_Key_Map.h"

#include <windows.h>

#include "objects/Ov_Hash_Map.h"

namespace {

using Int_To_Int_Map = Ov_Hash_Map<int, int, Ov_Int_Key>;

struct Virtual_Key_Tables {
    Int_To_Int_Map key_codes{53};     // virtual key -> toolkit code; 0 when missing
    Int_To_Int_Map key_down_set{53};  // virtual keys handled at key-down, each with 1
};

struct Key_Code {
    int virtual_key;
    int code;
};

constexpr Key_Code key_codes[] = {
    {VK_DELETE, 127},  // DELETE
    {VK_ESCAPE, 27},   // ESC
    {VK_BACK, 8},      // BACKSPACE
    {VK_SPACE, 32},    // SPACE
    {VK_TAB, 9},       // TAB
    {VK_RETURN, 13},   // RETURN
    {VK_NUMLOCK, 313}, // NUMLOCK
    {VK_LEFT, 315},    // LEFT_ARROW
    {VK_UP, 316},      // UP_ARROW
    {VK_DOWN, 317},    // DOWN_ARROW
    {VK_RIGHT, 318},   // RIGHT_ARROW
    {VK_PRIOR, 319},   // PRIOR
    {VK_NEXT, 320},    // NEXT
    {VK_SELECT, 321},  // SELECT
    {VK_HELP, 323},    // HELP
    {VK_END, 330},     // DO: the End key is DO here, not END (348)
    {VK_HOME, 331},    // HOME
    {VK_PAUSE, 332},   // BREAK
    {VK_CANCEL, 333},  // CANCEL
    {VK_CLEAR, 334},   // CLEAR
    {VK_EXECUTE, 335}, // EXECUTE
    {VK_INSERT, 336},  // INSERT_CHAR
};

struct Key_Range {
    int first;
    int last;
};

// The keys that make no character: mouse buttons, Clear, the modifiers with Pause and Caps
// Lock, the navigation and editing block, the keypad separator and decimal, F1..F24, Num
// Lock and Scroll Lock.
constexpr Key_Range key_down_keys[] = {
    {VK_LBUTTON, VK_MBUTTON}, {VK_CLEAR, VK_CLEAR},   {VK_SHIFT, VK_CAPITAL},
    {VK_PRIOR, VK_SELECT},    {VK_EXECUTE, VK_HELP},  {VK_SEPARATOR, VK_SEPARATOR},
    {VK_DECIMAL, VK_DECIMAL}, {VK_F1, VK_F24},        {VK_NUMLOCK, VK_SCROLL},
};

Virtual_Key_Tables& Tables()
{
    // Made on first use and never destroyed: keys may arrive until the very end.
    static Virtual_Key_Tables* tables = [] {
        auto* made = new Virtual_Key_Tables;
        for (const Key_Code& key : key_codes)
            made->key_codes.Set(key.virtual_key, key.code);
        for (int f = 0; f < 20; ++f)
            made->key_codes.Set(VK_F1 + f, 267 + f);  // F1..F20
        for (const Key_Range& range : key_down_keys)
            for (int key = range.first; key <= range.last; ++key)
                made->key_down_set.Set(key, 1);
        return made;
    }();
    return *tables;
}

// Set after the first byte of a double-byte character, so that the next character message
// passes its byte through whatever it is.
bool lead_byte_seen = false;

// As isprint in the C locale, and safe for any number.
bool Is_Printable(int value)
{
    return value >= 32 && value <= 126;
}

bool Is_Lead_Byte(int value)
{
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

std::uint16_t Code_Or_None(int code)
{
    return code != 0 ? static_cast<std::uint16_t>(code) : Ov_NO_KEY_CODE;
}

std::uint16_t Map_Character(int character)
{
    if (Is_Printable(character) || lead_byte_seen) {
        lead_byte_seen = false;
        return static_cast<std::uint16_t>(character);
    }
    if (character >= 0xA0 && character <= 0xDF) {  // half-width katakana
        lead_byte_seen = false;
        return static_cast<std::uint16_t>(character);
    }
    if (Is_Lead_Byte(character)) {
        lead_byte_seen = true;
        return static_cast<std::uint16_t>(character);
    }
    // Control characters: 8, 9, 13 and 27 keep their codes; 3, 12 and 19 (Ctrl+C, Ctrl+L,
    // Ctrl+S) become CANCEL, CLEAR and BREAK through the virtual keys of the same numbers.
    // Only they go through the key table: DEL (Ctrl+Backspace) and 0x80 share their numbers
    // with F16 and F17, which no character stands for.
    if (character == 127)
        return 127;
    if (character >= 0 && character < 32)
        return Code_Or_None(Tables().key_codes.Get(character));
    return Ov_NO_KEY_CODE;
}

}  // namespace

bool Ov_Is_Key_Down_Key(int virtual_key)
{
    return Tables().key_down_set.Get(virtual_key) != 0;
}

std::uint16_t Ov_Map_Key(int value, bool from_character_message)
{
    if (from_character_message)
        return Map_Character(value);
    if (int code = Tables().key_codes.Get(value))
        return static_cast<std::uint16_t>(code);
    // A virtual key stands for its character only when it makes one (letters, digits). The
    // keys handled at key-down make none, even those whose numbers are printable (Print
    // Screen ',', keypad separator 'l' and decimal 'n'): the character message that
    // follows brings the real character, if any.
    if (Is_Printable(value) && !Tables().key_down_set.Get(value))
        return static_cast<std::uint16_t>(value);
    return Ov_NO_KEY_CODE;
}

void Ov_Build_Virtual_Key_Tables()
{
    Tables();
}
