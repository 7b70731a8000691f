// The colour dialog's palette: the levels of its 64 squares, their styles, and the formula
// its map gives each square.

#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "Ov_Test_Support.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

// Failures show levels as the palette writes them.
void PrintTo(const Palette_Levels& levels, std::ostream* stream)
{
    *stream << levels.red << levels.green << levels.blue;
}

namespace {

// The palette's 8 rows of 8 squares, each square's red, green and blue levels.
constexpr const char* Palette_Rows[8] = {
    "000 100 010 110 200 210 300 310", "001 101 011 111 201 211 301 311", "002 102 012 112 202 212 302 312",
    "003 103 013 113 203 213 303 313", "120 020 220 320 130 030 230 330", "121 021 221 321 131 031 231 331",
    "122 022 222 322 132 032 232 332", "123 023 223 323 133 033 233 333",
};

// Reads the row's words one after another up to the square's column, so the last one read is the
// answer. Square 37 is row 4, column 5: six reads end at "030", which gives red 0, green 3, blue
// 0. The square must lie within 0 to 63.
Palette_Levels Levels_In_Rows(int square)
{
    std::istringstream row(Palette_Rows[square / 8]);
    std::string levels;
    for (int column = 0; column <= square % 8; ++column)
        row >> levels;
    return {levels[0] - '0', levels[1] - '0', levels[2] - '0'};
}

TEST(Palette, EverySquareHasItsOwnLevelsAsThePaletteShowsThem)
{
    // A set drops duplicates, so its size reaches 64 only when no two squares share their levels.
    std::set<std::tuple<int, int, int>> seen;
    for (int square = 0; square < Palette_Size; ++square) {
        Palette_Levels levels = palette_levels(square);
        EXPECT_EQ(levels, Levels_In_Rows(square)) << "square " << square;
        seen.insert({levels.red, levels.green, levels.blue});
    }
    EXPECT_EQ(seen.size(), 64u);
    struct Known {
        int square;
        Palette_Levels levels;
    };
    // These levels are written out rather than read from Palette_Rows, so a slip made alike in the
    // rows and in the palette would still show at these five squares: black, red, blue, green and
    // white.
    for (const Known& known : {Known{0, {0, 0, 0}}, Known{6, {3, 0, 0}}, Known{24, {0, 0, 3}}, Known{37, {0, 3, 0}},
                               Known{63, {3, 3, 3}}})
        EXPECT_EQ(palette_levels(known.square), known.levels) << "square " << known.square;
}

TEST(Palette, EachSquaresStyleIsItsPlainColourMadeOnce)
{
    // Each square is asked for twice and then compared with its element of palette_styles, so all
    // three must be the same style. The ASSERT stops the test at a null style, before its values
    // are read.
    for (int square = 0; square < Palette_Size; ++square) {
        Ov_Style style = palette_style(square);
        ASSERT_TRUE(style.Is_Valid());
        EXPECT_EQ(style, palette_style(square));
        EXPECT_EQ(style, palette_styles[square]);

        Palette_Levels levels = palette_levels(square);
        // Get_Values fills all of these by reference. The dashes and their length are received
        // because the call needs them, but they are not compared.
        float red, green, blue;
        std::int16_t thickness;
        int cap, join, line_style, dash_length, fill_style, fill_rule;
        const unsigned char* dashes;
        Ov_Image_Array stipple;
        style.Get_Values(red, green, blue, thickness, cap, join, line_style, dashes, dash_length, fill_style,
                         fill_rule, stipple);
        // A level counts thirds of full intensity: level 2 must give about 0.667 and level 3
        // exactly 1. The float comparison allows for the rounding of the thirds.
        EXPECT_FLOAT_EQ(red, levels.red / 3.0f) << square;
        EXPECT_FLOAT_EQ(green, levels.green / 3.0f) << square;
        EXPECT_FLOAT_EQ(blue, levels.blue / 3.0f) << square;
        // Six values are compared in one expectation; the cap is the only one expected to differ
        // from 0.
        EXPECT_EQ(std::tie(thickness, cap, join, line_style, fill_style, fill_rule),
                  std::make_tuple(std::int16_t{0}, 1, 0, 0, 0, 0))
            << square;
        EXPECT_FALSE(stipple.Is_Valid()) << square;
    }
    // The numbers just outside the range, one on each side of 0 to 63, give a null style.
    EXPECT_FALSE(palette_style(-1).Is_Valid());
    EXPECT_FALSE(palette_style(64).Is_Valid());
}

TEST(Palette, TheMapsSquaresTakeTheirStylesAndNamesByRank)
{
    enter_color_dialog_styles();
    Ov_Object square = Ov_Rectangle.Create();
    // The fill style follows COLOR_SLOT through a formula, so the fill checks below test
    // palette_color as a square really uses it.
    square.Add(COLOR_SLOT, palette_color).Set(Ov_FILL_STYLE, Ov_Same_As(COLOR_SLOT));
    square.Add(Ov_LABEL, name_of_color);
    Ov_Object map = Ov_Map.Create();
    // The map makes its squares from the prototype, one for each of the 64 items, and each takes
    // its colour from its own rank.
    map.Set(Ov_ITEM_PROTOTYPE, square).Set(Ov_ITEMS, 64);

    Ov_Value_List squares = map.Get(Ov_GRAPHICAL_PARTS);
    ASSERT_EQ(squares.Length(), 64);
    // Get_Nth counts from 0, as the palette does: part 12 must carry palette_style(12), and part
    // 63 is the last.
    Ov_Object twelfth(squares.Get_Nth(12));
    EXPECT_EQ(Ov_Style(twelfth.Get(Ov_FILL_STYLE)), palette_style(12));
    // Evaluates the formula directly, past any value kept in the slot; two evaluations must still
    // give the same style.
    EXPECT_EQ(Ov_Style(palette_color.Evaluate(twelfth)), Ov_Style(palette_color.Evaluate(twelfth)));
    // Square 12 has the levels 201, a dark red with a little blue. The leading blank belongs to
    // the name.
    EXPECT_STREQ(Ov_String(twelfth.Get(Ov_LABEL)), " burgundy");
    Ov_Object last(squares.Get_Nth(63));
    EXPECT_EQ(Ov_Style(last.Get(Ov_FILL_STYLE)), palette_style(63));

    // Outside the palette's 64 squares there is no colour.
    twelfth.Set(Ov_RANK, 64);
    // COLOR_SLOT is read again after the rank was set, so its formula must follow the change. Rank
    // 64 is the first one past the end.
    EXPECT_FALSE(Ov_Style(twelfth.Get(COLOR_SLOT)).Is_Valid());
    EXPECT_STREQ(Ov_String(twelfth.Get(Ov_LABEL)), "");
    twelfth.Set(Ov_RANK, -1);
    EXPECT_FALSE(Ov_Style(twelfth.Get(COLOR_SLOT)).Is_Valid());
    // The map goes first, then the prototype its squares were made from.
    map.Destroy();
    square.Destroy();
}

}  // namespace
