/*
 * Compares the font measuring functions with what GDI reports for the same font on a memory
 * context. The fixture makes the context, offers direct GDI measurements as the reference, and
 * checks on teardown that the context's first font is selected again. The tests cover widths by
 * character and by prefix, the extra room for italic and underlined fonts, and the zeros returned
 * for a null font, bad text or a bad context.
 */
#include <windows.h>

#include <cstring>
#include <string>

#include "Ov_Test_Support.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Font_Metrics.h"

namespace {

// A memory context with its own stock font, which every measurement must leave selected.
class Measuring_Context : public ::testing::Test {
protected:
    Measuring_Context()
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        // A new memory context comes with a stock font already selected. Its handle is kept so
        // that the destructor can tell whether a measurement put it back.
        stock_font = GetCurrentObject(dc, OBJ_FONT);
    }
    ~Measuring_Context() override
    {
        // This runs after the test body's fonts are gone. It matters to them too, because GDI does
        // not delete a font that is still selected into a context.
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), stock_font) << "a measurement left its font selected";
        DeleteDC(dc);
    }

    // The Windows metrics of the font, measured directly.
    TEXTMETRICA Metrics_Of(const Ov_Font& font)
    {
        HGDIOBJ old = SelectObject(dc, font.Get_Data()->Get_Windows_Font(dc));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        // The old font must return here as well, or the destructor's check would blame the
        // measurement under test.
        SelectObject(dc, old);
        return metrics;
    }
    int Extent_Of(const Ov_Font& font, const char* text)
    {
        HGDIOBJ old = SelectObject(dc, font.Get_Data()->Get_Windows_Font(dc));
        SIZE size{};
        GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
        SelectObject(dc, old);
        return size.cx;
    }

    HDC dc;
    HGDIOBJ stock_font;
};

using Font_Metrics = Measuring_Context;

TEST_F(Font_Metrics, TextWidthIsTheSumOfItsCharactersWidthsAndGrowsWithEveryPrefix)
{
    const char* text = "Hg fly, WAVE; jumpy 1%!";
    for (const Ov_Font& font : {Ov_Font(2, false, false, false, 2), Ov_Font(1, true, true, false, 19),
                                Ov_Font(0, false, false, true, 0)}) {
        SCOPED_TRACE(::testing::PrintToString(font.Get_Data()->Family()));
        int sum = 0;
        int previous = 0;
        for (int length = 1; length <= int(std::strlen(text)); ++length) {
            // Adding up single characters works only if the string width has no kerning and no
            // extra for italics. The second font is italic, so its lean must stay out of this
            // width.
            sum += Ov_Font_Char_Width(dc, font, text[length - 1]);
            int width = Ov_Font_String_Width(dc, font, text, length);
            EXPECT_EQ(width, sum) << "prefix of " << length;
            EXPECT_GE(width, previous) << "prefix of " << length;
            previous = width;
        }
        EXPECT_GT(previous, 0);
    }
}

TEST_F(Font_Metrics, JapaneseTextPrefixesNeverShrink)
{
    // Double-byte characters, half-width katakana and ASCII in a Shift-JIS font.
    const char* text = "\x93\xFA\x96\x7B\x8C\xEA\xB6\xC0\xB6\xC5 abc\x82\xA0";
    Ov_Font font(3, false, false, false, 17);
    int previous = 0;
    // The length counts bytes, so some prefixes end inside a double-byte character: length 1 stops
    // after its first byte. Such a width may be anything from the previous one upwards.
    for (int length = 0; length <= int(std::strlen(text)); ++length) {
        int width = Ov_Font_String_Width(dc, font, text, length);
        EXPECT_GE(width, previous) << "prefix of " << length;
        previous = width;
    }
    EXPECT_EQ(previous, Extent_Of(font, text));
}

TEST_F(Font_Metrics, ExtentsAddTheLeanOfItalicFontsAndALineForUnderlinedOnes)
{
    const char* text = "Slanted text";
    for (bool italic : {false, true})
        for (bool underline : {false, true}) {
            SCOPED_TRACE(std::string(italic ? "italic" : "upright") + (underline ? ", underlined" : ""));
            Ov_Font font(1, false, italic, underline, 18);
            TEXTMETRICA metrics = Metrics_Of(font);
            // GDI reports an overhang for some fonts it slants or emboldens itself. The sums below
            // leave it out, so they hold only when it is 0.
            ASSERT_EQ(metrics.tmOverhang, 0);
            // The lean is one average character width, half of it on the left in whole pixels: an
            // average of 9 gives 4 on the left, 9 on the right and 13 more in width.
            int lean = italic ? metrics.tmAveCharWidth : 0;
            Ov_Text_Extents extents = Ov_Font_String_Extents(dc, font, text, int(std::strlen(text)));
            EXPECT_EQ(extents.left_bearing, lean / 2);
            EXPECT_EQ(extents.right_bearing, lean);
            EXPECT_EQ(extents.width, Extent_Of(font, text) + lean / 2 + lean);
            // The external leading is counted above the text, as part of the ascent.
            EXPECT_EQ(extents.ascent, metrics.tmAscent + metrics.tmExternalLeading);
            EXPECT_EQ(extents.descent, metrics.tmHeight - metrics.tmAscent + (underline ? 1 : 0));

            Ov_Font_Properties properties = Ov_Font_Get_Properties(dc, font);
            EXPECT_EQ(properties.max_width, metrics.tmMaxCharWidth + lean / 2 + lean);
            // The smallest width comes from the average character, not from the narrowest one.
            EXPECT_EQ(properties.min_width, metrics.tmAveCharWidth + lean / 2 + lean);
            EXPECT_EQ(properties.ascent, metrics.tmAscent + metrics.tmExternalLeading);
            EXPECT_EQ(properties.descent, metrics.tmDescent + (underline ? 1 : 0));
        }
}

TEST_F(Font_Metrics, EmptyFontAndBadTextMeasureAsZeros)
{
    Ov_Font none;
    EXPECT_EQ(Ov_Font_Char_Width(dc, none, 'x'), 0);
    EXPECT_EQ(Ov_Font_String_Width(dc, none, "text", 4), 0);
    Ov_Text_Extents extents = Ov_Font_String_Extents(dc, none, "text", 4);
    EXPECT_EQ(extents.width + extents.ascent + extents.descent, 0);
    EXPECT_EQ(Ov_Font_Get_Properties(dc, none).ascent, 0);

    Ov_Font font(2, false, false, false, 1);
    EXPECT_EQ(Ov_Font_String_Width(dc, font, "text", -1), 0);
    EXPECT_EQ(Ov_Font_String_Width(dc, font, nullptr, 3), 0);
    // Null text gives no height either, unlike the empty text below, which keeps the font's
    // height.
    EXPECT_EQ(Ov_Font_String_Extents(dc, font, nullptr, 3).ascent, 0);
    // The empty text has no width but the font's height.
    Ov_Text_Extents empty = Ov_Font_String_Extents(dc, font, "", 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.ascent + empty.descent, 0);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so this test without the fixture has
// its own.
TEST(Font_Metrics_Without_Context, ABadContextMeasuresAsZeros)
{
    Ov_Font font(2, false, false, false, 1);
    EXPECT_EQ(Ov_Font_String_Width(nullptr, font, "text", 4), 0);
    EXPECT_EQ(Ov_Font_Get_Properties(nullptr, font).ascent, 0);
}

}  // namespace
