#pragma once

// Internal to winapi: cursors and icons (HCURSOR is HICON, as in Windows).

#include <windows.h>

#include <cstdint>
#include <vector>

struct HICON__ {
    bool shared = false;      // a system cursor or icon: never destroyed
    WORD system_id = 0;       // IDC_... / IDI_... number of a shared one
    int width = 0;
    int height = 0;
    POINT hot_spot{};
    // Monochrome planes, rows padded to 16 bits (CreateCursor's layout); empty for system
    // cursors, which the display draws itself.
    std::vector<std::uint8_t> and_plane;
    std::vector<std::uint8_t> xor_plane;
    void* native = nullptr;  // the back end's cursor, made when first shown

    std::size_t Row_Bytes() const { return std::size_t((width + 15) / 16) * 2; }
    // A point of a plane: true for a 1 bit.
    bool Bit(const std::vector<std::uint8_t>& plane, int x, int y) const
    {
        return (plane[Row_Bytes() * std::size_t(y) + std::size_t(x / 8)] >> (7 - x % 8)) & 1;
    }
};

namespace user {

// The cursor a handle stands for, or null.
HICON__* Find_Cursor(HCURSOR handle);
// Forgets the shown cursor and every made cursor (a test's fresh start).
void Reset_Cursors();

}  // namespace user
