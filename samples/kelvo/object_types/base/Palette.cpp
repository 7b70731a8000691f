/*
 * Turns a square's number into colour levels, a word and one lasting style. The formula passes the
 * object's rank to palette_style, which checks the range, works out the levels on first use and
 * keeps the style in the shared array, so later requests get the same identity.
 */
#include "object_types/base/Palette.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"

// Constant-initialized, so no initializer that runs before main can find the array unbuilt or have
// its styles reset afterwards.
constinit Ov_Style palette_styles[Palette_Size];

namespace {

// The squares' words, one row of the palette per line.
constexpr const char* Square_Names[Palette_Size] = {
    " black", " reddish black", " greenish black", " dark gray", " maroon", " brown", " red", " orangish red",
    " bluish black", " pinkish black", " gray black", " dark gray", " burgundy", " brown", " light red", " vermillion",
    " dark blue", " dark purple", " deep blue", " evening blue", " purple", " lavender", " pink", " light pink",
    " blue", " blue purple", " light blue", " happy blue", " purple", " light purple", " magenta", " chartreuse",
    " dark green", " dark green", " gold", " orange yellow", " green", " green", " greenish yellow", " yellow",
    " dark green", " dark green", " gold", " orange yellow", " green", " green", " greenish yellow", " yellow",
    " sea green", " sea green", " light gray", " light orange", " pea green", " pea green", " blue green", " beige",
    " sky blue", " sky blue", " light purple", " light pink", " cyan", " cyan", " light cyan", " white",
};

int Bit(int value, int bit) { return (value >> bit) & 1; }

Ov_Wrapper* Palette_Color(Ov_Object& self)
{
    return palette_style(self.Get(Ov_RANK)).To_Wrapper();
}

}  // namespace

Palette_Levels palette_levels(int square)
{
    int v = square;
    // Bits 3 and 4 give blue in both halves of the palette, while bit 5 picks green's range: 0 or
    // 1 without it, 2 or 3 with it.
    int blue = (v >> 3) & 3;
    if (Bit(v, 5)) {
        // The low two bits go 0 -> 2, 1 -> 0, 2 -> 1, 3 -> 3; red takes them swapped.
        constexpr int Low_Bits[4] = {2, 0, 1, 3};
        v = (v & ~3) | Low_Bits[v & 3];
        // Square 34 has low bits 2, which become 1: red is 0 + 2 * 1 = 2, green 2 + 0 = 2 and blue
        // 0.
        return {Bit(v, 1) + 2 * Bit(v, 0), 2 + Bit(v, 2), blue};
    }
    // Numbers ending in 1 and 2 change places here: square 1 becomes 2, giving red 1 and green 0,
    // and square 2 becomes 1, giving red 0 and green 1.
    if (!Bit(v, 2) && ((v & 3) == 1 || (v & 3) == 2))
        v ^= 3;
    return {(v >> 1) & 3, Bit(v, 0), blue};
}

const char* palette_name(int square)
{
    return square >= 0 && square < Palette_Size ? Square_Names[square] : nullptr;
}

Ov_Style palette_style(std::int32_t square)
{
    if (square < 0 || square >= Palette_Size)
        return Ov_Style();
    // A reference, so that the style made below stays in the array.
    Ov_Style& style = palette_styles[square];
    if (!style.Is_Valid()) {
        Palette_Levels levels = palette_levels(square);
        style = Ov_Style(levels.red / 3.0, levels.green / 3.0, levels.blue / 3.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2,
                         0, 0, Ov_Null_Image_Array);
    }
    return style;
}

Ov_Formula palette_color(Palette_Color, "palette_color");
