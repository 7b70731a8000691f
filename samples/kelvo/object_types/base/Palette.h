#pragma once

// The 64-colour palette of the colour dialog: 8 rows of 8 squares, every combination of red,
// green and blue levels 0 to 3 (fractions level / 3) exactly once. Each square has one style
// for the whole run, made on first use, so that the square's colour is one style identity
// everywhere (the style tables and documents rely on it).

#include <cstdint>

#include "objects/Ov_Formula.h"
#include "platform_windows/Ov_Style.h"

inline constexpr int Palette_Size = 64;

// The integer red, green and blue levels (0 to 3) of a square.
struct Palette_Levels {
    int red;
    int green;
    int blue;

    bool operator==(const Palette_Levels&) const = default;
};

// The levels of square 0..63, by the palette's bit arrangement of the square number.
Palette_Levels palette_levels(int square);

// The square's word in explanations, leading blank included (" burgundy"); names repeat.
const char* palette_name(int square);

// The palette's styles, null until made; kept for the whole run.
extern Ov_Style palette_styles[Palette_Size];

// The square's style, made on first use: its colour, thickness 0, cap 1, join 0, line
// style 0, the default dash list, fill style 0, fill rule 0, no stipple. A number outside
// 0..63 gives the null style.
Ov_Style palette_style(std::int32_t square);

// "palette_color": the palette style of the square numbered by the object's ~RANK~ (its
// place in the palette's map); the null style for a rank outside 0..63.
extern Ov_Formula palette_color;
