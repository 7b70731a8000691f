// TranslateMessage: the characters of a US keyboard.

#include "user/Message_Queue_internal.h"

#include <windows.h>

#include <optional>

namespace {

// Turns key-down messages into character messages for a US layout. TranslateMessage reads the
// keyboard state, asks Us_Character for a byte and posts a copy of the message carrying it to the
// calling thread's queue. Letters and digits are computed from the key code, fixed keys come from
// a switch, and the rest are looked up in a table. A key without a character posts nothing.
struct Punctuation_Key {
    BYTE key;
    char plain;
    char shifted;
};

// The punctuation keys of a US keyboard and the digits' shifted characters.
constexpr Punctuation_Key punctuation[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},  {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},      {VK_OEM_4, '[', '{'},    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},      {VK_OEM_7, '\'', '"'},
};
// Indexed by the digit, so it starts with the character on 0: index 2 gives '@'.
constexpr char shifted_digits[] = ")!@#$%^&*(";

bool Is_Down(const BYTE (&keys)[256], int key)
{
    // The high bit of a key's state says it is held; the low bit, used for Caps Lock below, says
    // it is toggled on.
    return (keys[key] & 0x80) != 0;
}

// The character a key gives on a US keyboard with these keys held, if any.
std::optional<BYTE> Us_Character(BYTE key, const BYTE (&keys)[256])
{
    const bool shift = Is_Down(keys, VK_SHIFT);
    const bool control = Is_Down(keys, VK_CONTROL);
    const bool caps = (keys[VK_CAPITAL] & 0x01) != 0;
    if (key >= 'A' && key <= 'Z') {
        if (control)
            return BYTE(key - 'A' + 1);  // Control+A is 1, Control+C is 3, ...
        // Shift and Caps Lock cancel each other: either one alone gives 'A', both together 'a'.
        // The key code of a letter is already its capital.
        return shift != caps ? key : BYTE(key - 'A' + 'a');
    }
    if (key >= '0' && key <= '9') {
        if (control)
            return std::nullopt;
        return shift ? BYTE(shifted_digits[key - '0']) : key;
    }
    // Keypad digits ignore Shift and Control: VK_NUMPAD5 gives '0' + 5, which is '5'.
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return BYTE('0' + key - VK_NUMPAD0);
    switch (key) {
    case VK_SPACE:
        return BYTE(' ');
    case VK_RETURN:
        return BYTE(control ? '\n' : '\r');
    case VK_BACK:
        return BYTE(control ? 0x7F : 0x08);
    case VK_TAB:
        return control ? std::nullopt : std::optional<BYTE>(0x09);
    case VK_ESCAPE:
        return BYTE(0x1B);
    case VK_CANCEL:
        return BYTE(0x03);  // Control+Break
    case VK_MULTIPLY:
        return BYTE('*');
    case VK_ADD:
        return BYTE('+');
    case VK_SUBTRACT:
        return BYTE('-');
    case VK_DECIMAL:
        return BYTE('.');
    case VK_DIVIDE:
        return BYTE('/');
    default:
        break;
    }
    // Reached only by keys the switch does not know. A key missing from the table as well gives no
    // character.
    for (const Punctuation_Key& entry : punctuation) {
        if (entry.key != key)
            continue;
        if (control) {
            // Control with [ \ ] and Shift+- gives the control characters 27, 28, 29, 31.
            if (key == VK_OEM_4)
                return BYTE(0x1B);
            if (key == VK_OEM_5)
                return BYTE(0x1C);
            if (key == VK_OEM_6)
                return BYTE(0x1D);
            if (key == VK_OEM_MINUS && shift)
                return BYTE(0x1F);
            return std::nullopt;
        }
        return BYTE(shift ? entry.shifted : entry.plain);
    }
    return std::nullopt;
}

}  // namespace

BOOL TranslateMessage(const MSG* message)
{
    if (!message)
        return FALSE;
    const UINT kind = message->message;
    // Key releases report TRUE but post no character, or each stroke would type twice.
    if (kind == WM_KEYUP || kind == WM_SYSKEYUP)
        return TRUE;
    if (kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN)
        return FALSE;
    BYTE keys[256];
    GetKeyboardState(keys);
    // Control with Alt is AltGr, which gives nothing on a US keyboard.
    if (Is_Down(keys, VK_CONTROL) && Is_Down(keys, VK_MENU))
        return TRUE;
    const std::optional<BYTE> character = Us_Character(BYTE(message->wParam), keys);
    if (!character)
        return TRUE;
    // The copy keeps the window, lParam, time and position of the key stroke; only the message and
    // wParam change.
    MSG made = *message;
    // Keys pressed with Alt give WM_SYSCHAR, so they stay apart from typed text.
    made.message = kind == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    made.wParam = *character;
    // Post_First, not Post: the character belongs before keys that are already waiting, or fast
    // typing would come out of order.
    user::Current_Queue().Post_First(made);
    return TRUE;
}
