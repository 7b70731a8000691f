/*
 * Builds the colour table that goes into the GIF files and turns pixel-map characters into inks.
 * The background colour is found at run time by painting one pixel and reading it back; the other
 * entries come from a fixed table whose order must follow the Ink enumeration. A clash with the
 * background colour or an unknown character ends the process with status 2, so callers get no
 * error value to check.
 */
#include "pictures/Picture_Palette.h"

#include <cstdio>
#include <cstdlib>

#include "graphics/Ov_Graphics_Styles.h"
#include "platform_windows/Ov_Style.h"

namespace {

// The fixed entries after the background, in Ink order.
constexpr COLORREF Fixed_Colors[Ink_Count - 1] = {
    RGB(0, 0, 0),        // Black
    RGB(255, 255, 255),  // White
    RGB(128, 128, 128),  // Mid_Grey
    RGB(72, 72, 72),     // Dark_Grey
    RGB(176, 176, 176),  // Light_Grey
    RGB(208, 24, 24),    // Red
    RGB(255, 214, 72),   // Yellow
    RGB(190, 140, 30),   // Ochre
    RGB(48, 96, 208),    // Blue
    RGB(16, 32, 112),    // Navy
    RGB(168, 200, 248),  // Light_Blue
    RGB(24, 136, 72),    // Green
    RGB(150, 96, 48),    // Brown
    RGB(252, 248, 236),  // Cream
    RGB(104, 56, 144),   // Purple
};

struct Map_Character {
    char character;
    Ink ink;
};

constexpr Map_Character Map_Characters[] = {
    {'.', Ink::Background}, {'#', Ink::Black},      {'o', Ink::White},  {'+', Ink::Mid_Grey},
    {'=', Ink::Dark_Grey},  {':', Ink::Light_Grey}, {'r', Ink::Red},    {'y', Ink::Yellow},
    {'Y', Ink::Ochre},      {'b', Ink::Blue},       {'B', Ink::Navy},   {'l', Ink::Light_Blue},
    {'g', Ink::Green},      {'w', Ink::Brown},      {'c', Ink::Cream},  {'p', Ink::Purple},
};

}  // namespace

COLORREF Drawn_Motif_Gray()
{
    // The styles must exist before Ov_Motif_Gray is asked for its brush.
    Ov_Make_Graphics_Styles();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with dc: a new memory DC holds a monochrome bitmap, and
    // one made to match it could not keep the grey.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1, 1);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HGDIOBJ old_brush = SelectObject(dc, Ov_Motif_Gray.Get_Data()->Get_Brush(dc));
    PatBlt(dc, 0, 0, 1, 1, PATCOPY);
    const COLORREF color = GetPixel(dc, 0, 0);
    // The old objects go back first, because a bitmap should not be deleted while it is still
    // selected into a DC.
    SelectObject(dc, old_brush);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return color;
}

std::vector<COLORREF> Picture_Palette()
{
    std::vector<COLORREF> palette = {Drawn_Motif_Gray()};
    palette.insert(palette.end(), std::begin(Fixed_Colors), std::end(Fixed_Colors));
    for (std::size_t i = 1; i < palette.size(); ++i)
        if (palette[i] == palette[0]) {
            std::fprintf(stderr, "draw-pictures: palette entry %zu has the background's colour\n", i);
            std::exit(2);
        }
    return palette;
}

Ink Ink_Of_Map_Character(char character)
{
    for (const Map_Character& entry : Map_Characters)
        if (entry.character == character)
            return entry.ink;
    std::fprintf(stderr, "draw-pictures: '%c' is no ink of the pixel maps\n", character);
    std::exit(2);
}
