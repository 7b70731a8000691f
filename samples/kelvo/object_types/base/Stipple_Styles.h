#pragma once

// The colour dialog's two patterns besides the toolkit's diamond: black fills of fill style 2
// with an 8 x 8 stipple, two bytes per row (the pixels, most significant bit leftmost, then a
// zero byte). They draw as Windows draws a monochrome pattern: the cleared bits in the
// style's colour, the set bits not at all (fill style 2 lets the background show). Documents
// name them "CHECKER" and "CIRCLE".

#include "platform_windows/Ov_Style.h"

// Four rows of four set pixels on the left, then four rows with them on the right.
inline constexpr unsigned char Checker_Bits[16] = {
    0xf0, 0x00, 0xf0, 0x00, 0xf0, 0x00, 0xf0, 0x00, 0x0f, 0x00, 0x0f, 0x00, 0x0f, 0x00, 0x0f, 0x00,
};
// A filled circle seven pixels across in each 8 x 8 cell.
inline constexpr unsigned char Circle_Bits[16] = {
    0x38, 0x00, 0x7c, 0x00, 0xfe, 0x00, 0xfe, 0x00, 0xfe, 0x00, 0x7c, 0x00, 0x38, 0x00, 0x00, 0x00,
};

// The styles, null until made; kept for the whole run.
extern Ov_Style Checker_Style;
extern Ov_Style Circle_Style;

// Makes both styles the first time it is called (black, thickness 0, cap 1, join 0, line
// style 0, the default dash list, fill style 2, fill rule 0, the stipple); does nothing
// afterwards.
void make_stipple_styles();
