// Styles: colour names and snapping, the standard styles, readers, handle misuse, and the
// pens and brushes made from styles.

#include <cmath>
#include <limits>
#include <sstream>

#include "Image_Test_Support.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Color_Table.h"
#include "platform_windows/Ov_Style.h"

namespace {

using image_test::Canvas;

// Goes through the stream operator, which also accepts a style without data and prints a fixed
// text for it.
std::string Printed(const Ov_Style& style)
{
    std::ostringstream stream;
    stream << style;
    return stream.str();
}

TEST(StyleColors, ColorNamesOfAnyCaseGiveTheTableColorAndTheUpperCaseName)
{
    // Holds the text passed in, the name read back, and the colour in both its forms. A COLORREF
    // keeps red in its lowest byte, so 0x0000FF is red, not blue.
    struct Case {
        const char* given;
        const char* name;
        COLORREF color;
        float red, green, blue;
    };
    const Case cases[] = {
        {"red", "RED", 0x0000FF, 1, 0, 0},
        {"RED", "RED", 0x0000FF, 1, 0, 0},
        {"Ltgray", "LTGRAY", RGB(192, 192, 192), 192 / 255.0f, 192 / 255.0f, 192 / 255.0f},
        {"orange", "ORANGE", RGB(255, 128, 0), 1, 128 / 255.0f, 0},
        // Unknown names keep their text and draw black.
        {"grey", "GREY", 0, 0, 0, 0},
        {"", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Ov_Style style(c.given);
        EXPECT_STREQ(style.Get_Color_Name(), c.name);
        EXPECT_EQ(style.Get_Data()->Color(), c.color);
        float red, green, blue;
        style.Get_Color_Values(red, green, blue);
        EXPECT_FLOAT_EQ(red, c.red);
        EXPECT_FLOAT_EQ(green, c.green);
        EXPECT_FLOAT_EQ(blue, c.blue);
    }
}

TEST(StyleColors, UpperCasingLeavesTheSecondByteOfADoubleByteCharacterAlone)
{
    // 0x82 0x61 is one CP932 character whose second byte is the code of 'a'.
    Ov_Style style("\x82\x61" "b");
    // The literals are split because a hex escape takes in every hex digit that follows: \x61
    // directly before b would be read as one longer escape. Changing the 0x61 to 0x41 would make a
    // different character of the pair.
    EXPECT_STREQ(style.Get_Color_Name(), "\x82\x61" "B");
}

TEST(StyleColors, ChannelsSnapToTheNearestPaletteLevelWithTiesGoingUp)
{
    struct Case {
        float channel;
        int level;
    };
    // A channel is scaled to 0 to 255 and moved to one of 0, 64, 128, 192 and 255. For 0.9 that is
    // 229, which lies 26 from 255 and 37 from 192. Infinity and NaN have rows because converting
    // them straight to an integer is undefined in C++.
    const Case cases[] = {
        {0.5f, 128},          // 127 is nearer to 128
        {0.125f, 0},          // 31 is nearer to 0 than to 64
        {32 / 255.0f, 64},    // a tie goes up
        {160 / 255.0f, 192},  // a tie goes up
        {1.0f, 255},
        {0.0f, 0},
        {0.9f, 255},          // 229 is nearer to 255 than to 192
        {2.0f, 255},
        {-1.0f, 0},
        {std::numeric_limits<float>::infinity(), 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Ov_Snap_Color_Level(c.channel), c.level);
    }
    // Each channel of the drawn colour is snapped. 0.125 * 255 is 31.875, just under the middle
    // between 0 and 64, so it falls to 0.
    EXPECT_EQ(Ov_Style(0.5, 0.5, 0.5).Get_Data()->Color(), RGB(128, 128, 128));
    EXPECT_EQ(Ov_Style(0.125, 0.125, 0.125).Get_Data()->Color(), RGB(0, 0, 0));
    // The floats stay as given.
    float red, green, blue;
    Ov_Style(0.125, 0.5, 0.9f).Get_Color_Values(red, green, blue);
    EXPECT_FLOAT_EQ(red, 0.125f);
    EXPECT_FLOAT_EQ(blue, 0.9f);
}

// The palette is consulted when a style was given no name. A colour such as 0.25, 0.5, 0.75 has no
// name there and the result is null, so callers must be ready for a null pointer.
TEST(StyleColors, StylesWithoutANameAreNamedByTheReverseLookupOfTheirPaletteCode)
{
    EXPECT_STREQ(Ov_Style(1.0, 0.0, 1.0).Get_Color_Name(), "PURPLE");
    EXPECT_STREQ(Ov_Style(0.5, 0.5, 0.5).Get_Color_Name(), "GRAY");
    EXPECT_STREQ(Ov_Style(1.0, 1.0, 0.75).Get_Color_Name(), "BEIGE");
    EXPECT_EQ(Ov_Style(0.25, 0.5, 0.75).Get_Color_Name(), nullptr);
    EXPECT_EQ(Ov_Style().Get_Color_Name(), nullptr);
    // The name given wins over the code: "MAGENTA" stays "MAGENTA".
    EXPECT_STREQ(Ov_Style("magenta").Get_Color_Name(), "MAGENTA");
    // Checks one lookup in each direction. 255, 255, 192 is the colour that 1, 1, 0.75 snaps to,
    // since 0.75 * 255 is 191.25.
    EXPECT_EQ(Ov_Palette_Code_Of(RGB(255, 255, 192)), 228);
    EXPECT_EQ(Ov_Color_Of_Palette_Code(219), RGB(192, 192, 192));
}

TEST(StyleStandard, StandardStylesHoldTheirColorsAndTheDefaultAttributes)
{
    EXPECT_FALSE(Ov_Null_Style.Is_Valid());
    // Styles made without these attributes fall back to the values checked here, and later tests
    // count on that: cap style 1, two dashes and fill style 0.
    const Ov_Style_Data& standard = *Ov_Default_Style.Get_Data();
    EXPECT_EQ(standard.Color(), RGB(0, 0, 0));
    EXPECT_EQ(standard.Thickness(), 0);
    EXPECT_EQ(standard.Cap_Style(), 1);
    EXPECT_EQ(standard.Join_Style(), 0);
    EXPECT_EQ(standard.Line_Style(), 0);
    ASSERT_EQ(standard.Dash_Length(), 2);
    EXPECT_EQ(standard.Dash_List()[0], 4);
    EXPECT_EQ(standard.Dash_List()[1], 4);
    EXPECT_EQ(standard.Fill_Style(), 0);
    EXPECT_EQ(standard.Fill_Rule(), 0);
    EXPECT_FALSE(standard.Stipple().Is_Valid());

    // These two names keep their mixed case, while names passed to the constructor come back in
    // upper case.
    EXPECT_STREQ(Ov_On_Bits.Get_Color_Name(), "Ov_On_Bits");
    EXPECT_EQ(Ov_On_Bits.Get_Data()->Color(), RGB(255, 255, 255));
    EXPECT_FLOAT_EQ(Ov_On_Bits.Get_Data()->Green(), 1.0f);
    EXPECT_STREQ(Ov_Off_Bits.Get_Color_Name(), "Ov_Off_Bits");
    EXPECT_EQ(Ov_Off_Bits.Get_Data()->Color(), RGB(0, 0, 0));
    EXPECT_EQ(Ov_On_Bits.Get_Data()->Dash_Length(), 2);

    // Stock objects belong to GDI and are shared, so these handles need no deletion.
    EXPECT_EQ(Ov_Stock_Null_Brush(), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(Ov_Stock_Null_Pen(), GetStockObject(NULL_PEN));
}

TEST(StyleStandard, TheNullStyleReadsAsTheDefaultStyleWithoutColor)
{
    Ov_Style none;
    // The outputs start with values other than the expected ones, the valid stipple included, so
    // an argument that Get_Values leaves unwritten shows up.
    float red = 1, green = 1, blue = 1;
    std::int16_t thickness = 9;
    int cap = 9, join = 9, line = 9, dash_length = 9, fill = 9, rule = 9;
    const unsigned char* dashes = nullptr;
    Ov_Image_Array stipple(50);
    none.Get_Values(red, green, blue, thickness, cap, join, line, dashes, dash_length, fill, rule, stipple);
    EXPECT_EQ(red + green + blue, 0.0f);
    EXPECT_EQ(thickness, 0);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(join, 0);
    EXPECT_EQ(dash_length, 2);
    EXPECT_EQ(fill, 0);
    EXPECT_FALSE(stipple.Is_Valid());
    EXPECT_EQ(none.Get_Fill_Style(), 0);
    // The two readers differ for a null style. Get_Values hands back an invalid stipple, while
    // Get_Stipple gives one with data at halftone level 0, which can be read without a check.
    EXPECT_EQ(none.Get_Stipple().Get_Data()->Get_Halftone_Level(), 0);
}

TEST(StyleMaking, HalftoneBlackThicknessAndColorCopiesKeepTheOtherAttributes)
{
    Ov_Style gray = Ov_Style::Halftone_Stippled_Black(50, 2);
    EXPECT_EQ(gray.Get_Data()->Color(), RGB(0, 0, 0));
    EXPECT_EQ(gray.Get_Fill_Style(), 2);
    // Levels run up to 16, so 50 percent is 50 * 16 / 100 = 8.
    EXPECT_EQ(gray.Get_Stipple().Get_Data()->Get_Halftone_Level(), 8);
    EXPECT_EQ(gray.Get_Data()->Cap_Style(), 1);
    EXPECT_EQ(gray.Get_Data()->Dash_Length(), 2);

    Ov_Style thick = Ov_Style::Black_Of_Thickness(4);
    std::int16_t thickness = 0;
    int cap = 0;
    thick.Get_Line_Thickness_Values(thickness, cap);
    EXPECT_EQ(thickness, 4);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(thick.Get_Fill_Style(), 0);

    const unsigned char dots[] = {2, 2, 6};
    // After the colour come thickness, cap, join, line style, the dashes with their count, fill
    // style, fill rule and stipple. All of them differ from the defaults, so a copy that fell back
    // to the default style would be noticed.
    Ov_Style dotted(0.0, 0.0, 0.0, 1, 0, 1, 1, dots, 3, 3, 1, Ov_Image_Array(25));
    Ov_Style red_dots = dotted.Copy_With_Color_Of(Ov_Style("red"));
    const Ov_Style_Data& copy = *red_dots.Get_Data();
    EXPECT_STREQ(red_dots.Get_Color_Name(), "RED");
    EXPECT_EQ(copy.Color(), RGB(255, 0, 0));
    EXPECT_EQ(copy.Thickness(), 1);
    EXPECT_EQ(copy.Cap_Style(), 0);
    EXPECT_EQ(copy.Join_Style(), 1);
    EXPECT_EQ(copy.Line_Style(), 1);
    ASSERT_EQ(copy.Dash_Length(), 3);
    EXPECT_EQ(copy.Dash_List()[2], 6);
    // The copy owns a dash list of its own, so neither style depends on the other for it. The
    // stipple is shared instead: both hold the same image data.
    EXPECT_NE(copy.Dash_List(), dotted.Get_Data()->Dash_List());
    EXPECT_EQ(copy.Fill_Style(), 3);
    EXPECT_EQ(copy.Fill_Rule(), 1);
    EXPECT_EQ(copy.Stipple().Get_Data(), dotted.Get_Data()->Stipple().Get_Data());
    // A colour without a name is copied without one.
    EXPECT_STREQ(dotted.Copy_With_Color_Of(Ov_Style(1.0, 0.0, 1.0)).Get_Color_Name(), "PURPLE");
}

TEST(StyleMaking, SettingAStippleOnSharedDataLeavesTheOtherHolderAlone)
{
    Ov_Style first("blue", 2);
    Ov_Style second = first;
    // Both styles hold the same data at this point, so the change has to go to a new copy that
    // takes over the name and thickness. Written in place, it would give the first style a stipple
    // too.
    second.Set_Stipple(Ov_Image_Array(50));
    EXPECT_NE(first.Get_Data(), second.Get_Data());
    EXPECT_FALSE(first.Get_Data()->Stipple().Is_Valid());
    EXPECT_EQ(second.Get_Data()->Stipple().Get_Data()->Get_Halftone_Level(), 8);
    EXPECT_STREQ(second.Get_Color_Name(), "BLUE");
    EXPECT_EQ(second.Get_Data()->Thickness(), 2);

    Ov_Style none;
    // A null style has no data to change, so it receives new data in black. The fill style becomes
    // 2 because with the default 0 the brush would be solid and the stipple would not show.
    none.Set_Stipple(Ov_Image_Array(25));
    ASSERT_TRUE(none.Is_Valid());
    EXPECT_EQ(none.Get_Fill_Style(), 2);
    EXPECT_EQ(none.Get_Data()->Color(), RGB(0, 0, 0));
}

TEST(StyleHandles, StylesAreEqualOnlyWhenTheyShareTheirData)
{
    // Equality compares the data held, not what it says: two styles made from the same name are
    // different. To be found again, a style has to be passed on as a copy of its handle.
    Ov_Style one("red"), other("red");
    EXPECT_FALSE(one == other);
    Ov_Style copy = one;
    EXPECT_TRUE(copy == one);
    // A trip through a value keeps the identity, because the wrapper leads back to the same data.
    Ov_Value value(one.To_Wrapper());
    Ov_Style from_value(value);
    EXPECT_TRUE(from_value == one);
    EXPECT_FALSE(value == Ov_Value(other.To_Wrapper()));
}

TEST(StyleHandles, PrintShowsTheNameOrTheFloatsAndTheThickness)
{
    Ov_Style named("green", 3);
    // The hex digits in brackets are not fixed, so the text is matched by a pattern. MatchesRegex
    // must match the whole text, which is why the literal brackets and trailing dots are escaped.
    EXPECT_THAT(Printed(named), testing::MatchesRegex("Ov_Style\\([0-9a-f]+\\)=\\[color=GREEN thickness=3 \\.\\.\\.\\]"));
    Ov_Style unnamed(0.5, 0.25, 1.0);
    EXPECT_THAT(Printed(unnamed), testing::MatchesRegex("Ov_Style\\([0-9a-f]+\\)=\\[color=\\(0.5,0.25,1\\) thickness=0 \\.\\.\\.\\]"));
    EXPECT_EQ(Printed(Ov_Style()), "(Ov_Style)NULL");
    // A debug name replaces the whole printed text, thickness and all.
    Ov_Set_Debug_Name(unnamed.Get_Data(), "half_purple");
    EXPECT_EQ(Printed(unnamed), "half_purple");
    // The name is registered for the data's address. Left in place, it could turn up for a later
    // object at the same address.
    Ov_Clear_Debug_Name(unnamed.Get_Data());
}

TEST(StyleHandles, AValueOfAnotherTypeStopsTheProgram)
{
    // A value of the wrong type has to be refused on each way in: construction, assignment and
    // Narrow.
    Ov_Value text("words");
    EXPECT_OV_FATAL(Ov_Style style(text),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Style with a non Ov_Style wrapper: words\n"));
    EXPECT_OV_FATAL(
        {
            Ov_Style style;
            style = text;
        },
        ov_test::Fatal_Text_After("** Tried to set a Ov_Style with a non Ov_Style wrapper: words\n"));
    // Narrow receives a bare wrapper instead of a value, and its message ends without the
    // offending text that the other two print.
    EXPECT_OV_FATAL(Ov_Style::Narrow(Ov_String("words").To_Wrapper()),
                    ov_test::Fatal_Text("** Tried to set a Ov_Style with a non Ov_Style wrapper."));
    Ov_Style zero;
    // The zero constant is accepted although it holds no style, and leaves the handle without
    // data.
    zero = Ov_Zero_Constant;
    EXPECT_FALSE(zero.Is_Valid());
}

// [SECTION] Pens and brushes

LOGPEN Pen_Of(HPEN pen)
{
    LOGPEN description{};
    // GetObjectA returns the number of bytes written and 0 on failure. Without this check a bad
    // handle would pass on a description full of zeros, which looks like a black pen.
    EXPECT_EQ(GetObjectA(pen, sizeof description, &description), int(sizeof description));
    return description;
}

TEST(StylePens, PensAreInsideFrameOfTheThicknessAndMadeOnce)
{
    Ov_Style style("orange", 5);
    HPEN pen = style.Get_Data()->Get_Pen();
    ASSERT_NE(pen, nullptr);
    // The second call returns the same handle, so the pen stays with the style data and callers
    // must not delete it.
    EXPECT_EQ(style.Get_Data()->Get_Pen(), pen);
    LOGPEN description = Pen_Of(pen);
    EXPECT_EQ(description.lopnStyle, UINT(PS_INSIDEFRAME));
    // LOGPEN stores the width in a POINT, of which GDI uses just x.
    EXPECT_EQ(description.lopnWidth.x, 5);
    EXPECT_EQ(description.lopnColor, RGB(255, 128, 0));
}

TEST(StylePens, AStippledStylesPenIsLightenedByTheHalftoneLevel)
{
    struct Case {
        int percent;
        COLORREF color;
    };
    // Black lightened: 256 - MulDiv(256, level, 16); level 16 keeps it, 0 and -1 give white.
    const Case cases[] = {{100, RGB(0, 0, 0)}, {50, RGB(128, 128, 128)}, {25, RGB(192, 192, 192)},
                          {0, RGB(255, 255, 255)}, {-1, RGB(255, 255, 255)}};
    // 25 percent is level 4: MulDiv(256, 4, 16) is 64, and 256 - 64 gives 192. Level 0 would give
    // 256, one more than a colour byte holds, so the expected value is 255.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        Ov_Style style = Ov_Style::Halftone_Stippled_Black(c.percent, 2);
        EXPECT_EQ(Pen_Of(style.Get_Data()->Get_Pen()).lopnColor, c.color);
    }
    // A stipple read from a file is no halftone: white.
    Ov_Style stippled("red");
    // The byte buffer is a temporary that ends with this statement, so the pen asked for next may
    // not depend on it.
    stippled.Set_Stipple(Ov_Image_Array(image_test::Bytes{0xFF, 0, 0xFF, 0}.data(), 8, 2));
    EXPECT_EQ(Pen_Of(stippled.Get_Data()->Get_Pen()).lopnColor, RGB(255, 255, 255));
}

TEST(StyleBrushes, SolidFillsGiveASolidBrushAndOtherFillsNeedAStipple)
{
    Ov_Style solid("cyan");
    // A solid brush can be had without a device context. A context matters for fill style 2, where
    // the call also sets its text colour.
    HBRUSH brush = solid.Get_Data()->Get_Brush(nullptr);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(solid.Get_Data()->Get_Brush(nullptr), brush);
    LOGBRUSH description{};
    GetObjectA(brush, sizeof description, &description);
    EXPECT_EQ(description.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(description.lbColor, RGB(0, 255, 255));

    Ov_Style no_stipple(0.0, 0.0, 0.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2);
    // Fill style 2 without a stipple leaves nothing to make a brush from. The result is null, and
    // callers have to check for it before selecting the brush.
    EXPECT_EQ(no_stipple.Get_Data()->Get_Brush(nullptr), nullptr);
}

TEST(StyleBrushes, AHalftoneBrushPaintsItsZeroBitsInTheStylesColorSetAsTextColor)
{
    Ov_Style red_gray = Ov_Style::Halftone_Stippled_Black(50, 2).Copy_With_Color_Of(Ov_Style("red"));
    Canvas canvas(4, 3, image_test::Green);
    // GDI paints the 0 bits of a monochrome pattern brush in the text colour of the context and
    // the 1 bits in its background colour, white here. Get_Brush sets that text colour, so it must
    // get the same context that is painted on, and before PatBlt.
    HBRUSH brush = red_gray.Get_Data()->Get_Brush(canvas.dc);
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, brush);
    PatBlt(canvas.dc, 0, 0, 4, 3, PATCOPY);
    // A brush that is still selected into a context cannot be deleted, so the old one goes back
    // before the style and the canvas end.
    SelectObject(canvas.dc, old);
    // Half of the pixels are red, shifted by one from row to row. No green is left, because
    // PATCOPY overwrites the whole area.
    EXPECT_EQ(canvas.Picture({{image_test::Red, 'R'}, {image_test::White, '.'}}),
              (std::vector<std::string>{"R.R.", ".R.R", "R.R."}));

    // Fill style 1 makes the same brush but leaves the text colour alone.
    Ov_Style other = Ov_Style::Halftone_Stippled_Black(50, 1).Copy_With_Color_Of(Ov_Style("blue"));
    // Neither style uses this colour, so finding it again after the call shows that the call did
    // not set one.
    SetTextColor(canvas.dc, RGB(1, 2, 3));
    EXPECT_NE(other.Get_Data()->Get_Brush(canvas.dc), nullptr);
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(1, 2, 3));
}

TEST(StyleBrushes, AStippleOfAnotherSizeIsReplacedByItsEightByEightCopyOnFirstUse)
{
    // 16 x 16: the left half of each row set, rows of two 16-bit words.
    image_test::Bytes rows;
    for (int y = 0; y < 16; ++y)
        rows.insert(rows.end(), {0xFF, 0x00});
    Ov_Image_Array big(rows.data(), 16, 16);
    Ov_Style stippled(0.0, 0.0, 0.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, big);
    // Get_Brush itself swaps the stipple held by the style, so a size read before this call can
    // differ from one read after it.
    ASSERT_NE(stippled.Get_Data()->Get_Brush(nullptr), nullptr);
    int width = 0, height = 0;
    stippled.Get_Data()->Stipple().Get_Size(width, height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 8);
    // The style now holds other image data than the caller's array, which keeps its own.
    EXPECT_NE(stippled.Get_Data()->Stipple().Get_Data(), big.Get_Data());
}

TEST(StyleBrushes, UsingTheNearestDeviceColorKeepsTrueColors)
{
    Ov_Style style(0.75, 0.25, 0.5);
    // The channels scale to 191.25, 63.75 and 127.5 and snap to 192, 64 and 128. The expected
    // colour relies on a true-colour display, which can show these levels as they are.
    style.Get_Data()->Use_Nearest_Device_Color();
    EXPECT_EQ(style.Get_Data()->Color(), RGB(192, 64, 128));
}

}  // namespace
