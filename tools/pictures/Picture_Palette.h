#pragma once

// The one palette of the project's pictures. Every picture is written with the whole
// table, so an ink means the same colour in every file.
//
// Entry 0 is the background: exactly the colour the Windows stand-in draws for
// Ov_Motif_Gray, the face of the buttons, panels and drawing area that show the icons, and
// the index written as transparent. No other entry has that colour. Icons are drawn opaque
// on those faces, so their background pixels must match the face to the bit; the colour is
// therefore read back from the stand-in, not assumed.

#include <windows.h>

#include <vector>

enum class Ink : BYTE {
    Background = 0,
    Black,
    White,
    Mid_Grey,
    Dark_Grey,
    Light_Grey,
    Red,
    Yellow,
    Ochre,
    Blue,
    Navy,
    Light_Blue,
    Green,
    Brown,
    Cream,
    Purple,
};

inline constexpr int Ink_Count = 16;

// The colour the stand-in draws for Ov_Motif_Gray: the style's brush painted into a
// 1 x 1 bitmap compatible with the screen and read back. Makes the standard styles when
// they are not made yet.
COLORREF Drawn_Motif_Gray();

// The palette, indexed by Ink: entry 0 the drawn Ov_Motif_Gray, then fixed colours.
std::vector<COLORREF> Picture_Palette();

// The ink of a character of the pixel maps: '.' background, '#' black, 'o' white, '+' mid
// grey, '=' dark grey, ':' light grey, 'r' red, 'y' yellow, 'Y' ochre, 'b' blue, 'B' navy,
// 'l' light blue, 'g' green, 'w' brown, 'c' cream, 'p' purple. Any other character is a
// fault of the map and ends the generator.
Ink Ink_Of_Map_Character(char character);
