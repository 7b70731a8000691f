#pragma once

// Text measurement in a font on a device context: what a drawing surface answers when it
// is asked for the width of a character or a text, the extents of a text or the
// properties of a font. Each function selects the font's Windows font into the context,
// measures, and selects the context's previous font back. An empty font, or a font that
// Windows cannot make, measures as zeros.
//
// Italic text leans past its advance box. Windows reports that in the overhang where a
// font has one; for italic fonts without it the average character width stands in, half
// of it before the text (left bearing) and all of it after (right bearing), and widths
// grow by both.

#include <windows.h>

class Ov_Font;

struct Ov_Text_Extents {
    int width = 0;          // advance width plus both bearings
    int ascent = 0;         // above the baseline, external leading included
    int descent = 0;        // below the baseline, one more for an underlined font
    int left_bearing = 0;
    int right_bearing = 0;

    // Gives the extents out as a surface's Get_String_Extents does.
    void Give(int& width_out, int& ascent_out, int& descent_out, int& left_bearing_out, int& right_bearing_out) const
    {
        width_out = width;
        ascent_out = ascent;
        descent_out = descent;
        left_bearing_out = left_bearing;
        right_bearing_out = right_bearing;
    }
};

struct Ov_Font_Properties {
    int max_width = 0;  // widest character, bearings included
    int min_width = 0;  // the average character width, bearings included
    int ascent = 0;
    int descent = 0;

    // Gives the properties out as a surface's Get_Font_Properties does.
    void Give(int& max_width_out, int& min_width_out, int& ascent_out, int& descent_out) const
    {
        max_width_out = max_width;
        min_width_out = min_width;
        ascent_out = ascent;
        descent_out = descent;
    }
};

// The advance width of one character (a byte of the font's character set).
int Ov_Font_Char_Width(HDC dc, const Ov_Font& font, char character);

// The advance width of the first `length` bytes of the text (no bearings): the sum of its
// characters' widths. 0 for a negative length or a null text.
int Ov_Font_String_Width(HDC dc, const Ov_Font& font, const char* text, int length);

// Width, ascent, descent and bearings of the first `length` bytes of the text.
Ov_Text_Extents Ov_Font_String_Extents(HDC dc, const Ov_Font& font, const char* text, int length);

// Widest and average character widths, ascent and descent of the font.
Ov_Font_Properties Ov_Font_Get_Properties(HDC dc, const Ov_Font& font);
