#pragma once

// The generator's own pixel fonts: block capitals, digits and a few signs of 5 x 7 pixels,
// drawn at any whole scale, and a tiny 3 x 5 font of the few letters the 16-pixel icons
// show. No font file is read: the glyphs are the pixel maps of Pixel_Font.cpp.

#include <string_view>

#include "pictures/Picture_Canvas.h"

class Pixel_Font {
public:
    // The block font: A-Z, 0-9, blank, '.', '-', '_' and '/'; lower case letters are drawn
    // as capitals. Glyphs are 5 x 7 with one column between them, each pixel a square of
    // `scale`.
    static void Draw_Text(Picture_Canvas& canvas, int x, int y, std::string_view text, Ink ink, int scale = 1);
    // The width of the text in the block font: 6 x scale per character, less the last gap.
    static int Text_Width(std::string_view text, int scale = 1);
    static constexpr int Glyph_Height = 7;

    // The tiny font: 'a', 'b', 'c', '1', '2', '3'; 3 x 5 glyphs, one column apart.
    static void Draw_Tiny_Text(Picture_Canvas& canvas, int x, int y, std::string_view text, Ink ink);
    static int Tiny_Text_Width(std::string_view text);
};
