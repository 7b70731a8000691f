/*
 * Maps a virtual key to its scan code and extended flag by arithmetic or a small array where keys
 * form a run, and by a linear search of a table for the others. The data is constant and nothing
 * is stored between calls, so any thread may call it at any time.
 */
#include "user/Scan_Code_internal.h"

namespace user {

namespace {

// One table row. The search returns the first match, so a virtual key should appear only once.
struct Key_Scan_Code {
    BYTE virtual_key;
    Scan_Code scan;
};

// The keys whose codes do not follow from a row of the keyboard.
constexpr Key_Scan_Code named_keys[] = {
    {VK_ESCAPE, {0x01, false}},    {VK_BACK, {0x0E, false}},      {VK_TAB, {0x0F, false}},
    {VK_RETURN, {0x1C, false}},    {VK_SPACE, {0x39, false}},     {VK_CAPITAL, {0x3A, false}},
    {VK_SHIFT, {0x2A, false}},     {VK_LSHIFT, {0x2A, false}},    {VK_RSHIFT, {0x36, false}},
    {VK_CONTROL, {0x1D, false}},   {VK_LCONTROL, {0x1D, false}},  {VK_RCONTROL, {0x1D, true}},
    {VK_MENU, {0x38, false}},      {VK_LMENU, {0x38, false}},     {VK_RMENU, {0x38, true}},
    {VK_LWIN, {0x5B, true}},       {VK_RWIN, {0x5C, true}},       {VK_APPS, {0x5D, true}},
    {VK_INSERT, {0x52, true}},     {VK_DELETE, {0x53, true}},     {VK_HOME, {0x47, true}},
    {VK_END, {0x4F, true}},        {VK_PRIOR, {0x49, true}},      {VK_NEXT, {0x51, true}},
    {VK_LEFT, {0x4B, true}},       {VK_UP, {0x48, true}},         {VK_RIGHT, {0x4D, true}},
    {VK_DOWN, {0x50, true}},       {VK_SNAPSHOT, {0x37, true}},   {VK_SCROLL, {0x46, false}},
    {VK_PAUSE, {0x45, false}},     {VK_CANCEL, {0x46, true}},     {VK_NUMLOCK, {0x45, true}},
    {VK_DIVIDE, {0x35, true}},     {VK_MULTIPLY, {0x37, false}},  {VK_SUBTRACT, {0x4A, false}},
    {VK_ADD, {0x4E, false}},       {VK_DECIMAL, {0x53, false}},   {VK_CLEAR, {0x4C, false}},
    {VK_F11, {0x57, false}},       {VK_F12, {0x58, false}},       {VK_F24, {0x76, false}},
    {VK_OEM_MINUS, {0x0C, false}}, {VK_OEM_PLUS, {0x0D, false}},  {VK_OEM_4, {0x1A, false}},
    {VK_OEM_6, {0x1B, false}},     {VK_OEM_1, {0x27, false}},     {VK_OEM_7, {0x28, false}},
    {VK_OEM_3, {0x29, false}},     {VK_OEM_5, {0x2B, false}},     {VK_OEM_COMMA, {0x33, false}},
    {VK_OEM_PERIOD, {0x34, false}}, {VK_OEM_2, {0x35, false}},
};

// A to Z by the letter's place on the keyboard.
constexpr BYTE letter_codes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                   0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// The keypad's 0 to 9.
constexpr BYTE keypad_codes[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

}  // namespace

// The ranges do not overlap, so their order is free. 'D' is index 3 of the letters and gives 0x20.
Scan_Code Scan_Code_Of(BYTE virtual_key)
{
    if (virtual_key >= 'A' && virtual_key <= 'Z')
        return {letter_codes[virtual_key - 'A'], false};
    // The top row: 1 to 9 are 0x02 to 0x0A, and 0 follows 9.
    if (virtual_key >= '1' && virtual_key <= '9')
        return {BYTE(0x02 + (virtual_key - '1')), false};
    // '0' lies just before '1' as a virtual key, so the formula above would give 0x01, the code of
    // VK_ESCAPE.
    if (virtual_key == '0')
        return {0x0B, false};
    // VK_NUMPAD7 gives 0x47, the code VK_HOME has too; only the extended flag tells them apart.
    if (virtual_key >= VK_NUMPAD0 && virtual_key <= VK_NUMPAD9)
        return {keypad_codes[virtual_key - VK_NUMPAD0], false};
    // VK_F5 gives 0x3B + 4 = 0x3F. The run stops at VK_F10 (0x44); VK_F11 and VK_F12 are in the
    // table.
    if (virtual_key >= VK_F1 && virtual_key <= VK_F10)
        return {BYTE(0x3B + (virtual_key - VK_F1)), false};
    // Runs from 0x64 to 0x6E. VK_F24 is 0x76, which breaks the run, so it is in the table.
    if (virtual_key >= VK_F13 && virtual_key <= VK_F23)
        return {BYTE(0x64 + (virtual_key - VK_F13)), false};
    for (const Key_Scan_Code& key : named_keys) {
        if (key.virtual_key == virtual_key)
            return key.scan;
    }
    // A key found nowhere gives code 0, not extended.
    return {};
}

}  // namespace user
