#pragma once

// Internal to winapi: the scan codes of a US keyboard, as key messages carry them in lParam
// bits 16-23 (the PC/AT set 1 code) with the extended-key bit 24.

#include <windows.h>

namespace user {

struct Scan_Code {
    BYTE code = 0;          // 0 for a key the keyboard lacks
    bool extended = false;  // the key's code comes after the 0xE0 prefix
};

// The key of a US keyboard that gives the virtual key: the left one of the modifiers named
// without a side (VK_SHIFT is the left Shift), the keypad's own digits for VK_NUMPAD0..9.
Scan_Code Scan_Code_Of(BYTE virtual_key);

}  // namespace user
