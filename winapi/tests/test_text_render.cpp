// The ink the text engine gives TextOutA: aliased glyphs as runs of pixels placed from the
// top-left of the text cell, the underline and strikeout drawn by the engine, and the
// glyph caches behind them.

#include "Text_Test_Fonts.h"

#include "text/Font_Instance_internal.h"
#include "text/Text_Font_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace winapi::text;
using namespace text_test;

namespace {

// Starts each call with an empty vector, so the result holds the spans of this text alone.
std::vector<Text_Span> Ink(const Text_Font& font, std::string_view text, LONG left = 0, LONG top = 0)
{
    std::vector<Text_Span> spans;
    font.Render(text.data(), text.size(), left, top, spans);
    return spans;
}

// A set counts a pixel once however many spans cover it, as where an underline crosses a
// descender. A span covers the columns from x up to, but not including, x + length.
std::set<std::pair<int, int>> Pixels(const std::vector<Text_Span>& spans)
{
    std::set<std::pair<int, int>> pixels;
    for (const Text_Span& span : spans) {
        for (int x = span.x; x < span.x + span.length; ++x)
            pixels.insert({x, span.y});
    }
    return pixels;
}

// The ink as a picture, '#' inside the box [0, width) x [0, height) and '!' outside, so
// that a failing test shows what was drawn.
std::string Picture(const std::vector<Text_Span>& spans, int width, int height)
{
    const std::set<std::pair<int, int>> pixels = Pixels(spans);
    // The picture starts as the box itself and only grows, so the whole box is shown even when
    // there is little or no ink.
    int left = 0, top = 0, right = width, bottom = height;
    for (const auto& [x, y] : pixels) {
        left = std::min(left, x);
        // The right and bottom limits are exclusive, hence one more than the pixel's own position.
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    std::ostringstream picture;
    for (int y = top; y < bottom; ++y) {
        // The line break comes before each row, so the first row starts on a line of its own in a
        // failure message.
        picture << '\n';
        for (int x = left; x < right; ++x) {
            const bool inside = x >= 0 && x < width && y >= 0 && y < height;
            picture << (pixels.count({x, y}) ? (inside ? '#' : '!') : (inside ? '.' : ' '));
        }
    }
    return picture.str();
}

}  // namespace

TEST(Text_Render, HgAtTwelvePointsHasInkOnlyInsideItsExtentBox)
{
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Sans_12_Points());
    ASSERT_NE(font, nullptr);
    const SIZE extent = font->Extent("Hg", 2);
    const std::vector<Text_Span> spans = Ink(*font, "Hg");
    const std::string picture = Picture(spans, extent.cx, extent.cy);
    ASSERT_FALSE(spans.empty());
    bool h_inked = false, g_inked = false, g_descends = false;
    for (const Text_Span& span : spans) {
        EXPECT_GE(span.x, 0) << picture;
        EXPECT_LE(span.x + span.length, extent.cx) << picture;
        EXPECT_GE(span.y, 0) << picture;
        EXPECT_LT(span.y, extent.cy) << picture;
        // The flags gather over all spans. H fills the columns below its own width, so a span
        // starting there belongs to H, and one ending beyond that width reaches into g.
        h_inked |= span.x < font->Char_Width('H');
        g_inked |= span.x + span.length > font->Char_Width('H');
        // Row tmAscent is the first one below the baseline, which only the tail of g should reach.
        g_descends |= span.y >= font->Metrics().tmAscent;
    }
    EXPECT_TRUE(h_inked && g_inked && g_descends) << picture;
}

TEST(Text_Render, TextIsPlacedFromTheTopLeftOfItsCell)
{
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Sans_12_Points());
    std::vector<Text_Span> moved = Ink(*font, "Hg");
    // The expected result is the ink at the origin, shifted by hand. Whole vectors are compared,
    // so moving the text may change neither the order of the spans nor how they are divided.
    for (Text_Span& span : moved) {
        span.x += 37;
        span.y -= 5;
    }
    EXPECT_EQ(Ink(*font, "Hg", 37, -5), moved);
    // The baseline lies tmAscent below the top: "H" stands on it.
    int lowest = INT_MIN;
    for (const Text_Span& span : Ink(*font, "H"))
        lowest = std::max(lowest, span.y);
    // Rows count from zero at the top of the cell, so an ascent of 15 would put the foot of H on
    // row 14.
    EXPECT_EQ(lowest, font->Metrics().tmAscent - 1);
}

TEST(Text_Render, UnderlineAndStrikeoutSpanTheWholeExtentInsideTheCell)
{
    const std::unique_ptr<Text_Font> plain = Text_Font::Create(Sans_12_Points());
    const std::string_view text = "Hg ok";
    const LONG width = plain->Width(text.data(), text.size());
    const LONG height = plain->Metrics().tmHeight;
    // The glyphs alone, drawn at the same place as the lined text below. What the lined text adds
    // to them is taken to be the line, so both fonts must yield the same glyphs.
    const std::set<std::pair<int, int>> glyphs = Pixels(Ink(*plain, text, 10, 20));
    for (const bool strike_out : {false, true}) {
        // Each pass sets just one of the two attributes, so the extra pixels belong to a single
        // kind of line.
        const std::unique_ptr<Text_Font> lined = Text_Font::Create(
            Logical_Font({.face = "Arial", .underline = !strike_out, .strike_out = strike_out}));
        const std::vector<Text_Span> spans = Ink(*lined, text, 10, 20);
        std::set<std::pair<int, int>> extra;
        for (const auto& pixel : Pixels(spans)) {
            if (!glyphs.count(pixel))
                extra.insert(pixel);
        }
        std::set<int> rows;
        for (const auto& [x, y] : extra)
            rows.insert(y);
        ASSERT_FALSE(rows.empty()) << Picture(spans, width, height);
        for (const int row : rows) {
            EXPECT_GE(row, 20);
            EXPECT_LT(row, 20 + height);
            // The gap check looks at all the ink and not just the extra pixels, because where a
            // letter crosses the line its pixels were removed from the extra set. The line must
            // run from the first column of the text to the last.
            for (int x = 10; x < 10 + width; ++x)
                EXPECT_TRUE(Pixels(spans).count({x, row})) << "row " << row << " has a gap at " << x;
        }
        // The line must not stick out on either side of the text.
        for (const auto& [x, y] : extra) {
            EXPECT_GE(x, 10);
            EXPECT_LT(x, 10 + width);
        }
        // The set is ordered, so its first element is the top row of the line. Row 20 + tmAscent
        // is the first one below the baseline.
        if (strike_out)
            EXPECT_LT(*rows.begin(), 20 + lined->Metrics().tmAscent) << "the strikeout crosses the letters";
        else
            EXPECT_GE(*rows.begin(), 20 + lined->Metrics().tmAscent) << "the underline is below the baseline";
    }
}

TEST(Text_Render, EveryByteDrawsWithoutFailingAndUndecodableOnesGetTheFallbackGlyph)
{
    for (const BYTE charset : {BYTE(ANSI_CHARSET), BYTE(SHIFTJIS_CHARSET)}) {
        const std::unique_ptr<Text_Font> font =
            Text_Font::Create(Logical_Font({.face = "", .charset = charset, .pitch_and_family = FIXED_PITCH}));
        ASSERT_NE(font, nullptr);
        for (unsigned lead = 0; lead <= 0xFF; ++lead) {
            // In Shift-JIS a trail byte runs from 0x40 to 0x7E or from 0x80 to 0xFC. The values
            // lie at or inside those ranges, below them, in the gap at 0x7F, and above them.
            for (const unsigned trail : {0x00u, 0x20u, 0x40u, 0x7Fu, 0x9Fu, 0xFCu, 0xFFu}) {
                const char text[] = {static_cast<char>(lead), static_cast<char>(trail)};
                std::vector<Text_Span> spans;
                font->Render(text, 2, 0, 0, spans);
                // With a length of one, a lead byte stands at the very end of the text. These
                // calls check no result; they only have to come back without failing.
                font->Render(text, 1, 0, 0, spans);
            }
        }
        // Each charset needs its own undecodable byte: 0x81 has no character in the western code
        // page, and 0xFD has none in Shift-JIS.
        const std::vector<Text_Span> fallback = Ink(*font, charset == ANSI_CHARSET ? "\x81" : "\xFD");
        EXPECT_FALSE(fallback.empty()) << "the fallback glyph is a visible box";
        // Shift-JIS takes the two bytes as one character that cannot be decoded. The western code
        // page sees an undecodable byte and then a space, so the ink matches there only because
        // the space adds none.
        EXPECT_EQ(fallback, Ink(*font, "\x81\x20")) << "an impossible pair draws one fallback glyph";
    }
}

TEST(Text_Render, EmboldenedTextHasMoreInk)
{
    const Font_Request regular{.face = gothic_face, .charset = SHIFTJIS_CHARSET};
    // Copied from the regular request so that the weight is the only difference between the two
    // fonts.
    Font_Request bold = regular;
    bold.weight = FW_BOLD;
    const std::string_view text = "Hg\x83\x4E";
    EXPECT_GT(Pixels(Ink(*Text_Font::Create(Logical_Font(bold)), text)).size(),
              Pixels(Ink(*Text_Font::Create(Logical_Font(regular)), text)).size());
}

TEST(Text_Render, RunsBeyondTheCoordinateRangeAreLeftOut)
{
    constexpr LONG most = std::numeric_limits<LONG>::max();
    constexpr LONG least = std::numeric_limits<LONG>::min();
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font({.face = "Arial", .underline = true}));
    struct Case {
        LONG left;
        LONG top;
        // Whether at least one run is expected to fit within the coordinate range.
        bool some_inside;
    };
    // In the first case the text starts 20 pixels before the largest x, so its beginning still
    // fits. In the second it starts at the smallest x and extends into the range. With the top at
    // the largest y, just the first row of the cell has a valid coordinate, and no ink is expected
    // there.
    for (const Case c : {Case{most - 20, 0, true}, Case{least, least + 3, true}, Case{0, most, false},
                         Case{most, least + 5, false}}) {
        const std::vector<Text_Span> spans = Ink(*font, "Hg Hg Hg", c.left, c.top);
        EXPECT_EQ(!spans.empty(), c.some_inside) << "at " << c.left << ", " << c.top;
        // The end of a span is exclusive, so it may lie one past the largest LONG. The sum is made
        // in long long because it would overflow a LONG.
        for (const Text_Span& span : spans)
            EXPECT_LE(static_cast<long long>(span.x) + span.length, static_cast<long long>(most) + 1);
    }
}

TEST(Text_Render, CachesLoadAndRenderEachGlyphOnce)
{
    // Instances live as long as the process: take the first size from 23 pixels up that
    // nothing has measured or drawn with yet, so that the counts start at zero.
    LONG height = -23;
    std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font({.face = "Arial", .height = height}));
    // Making the height more negative asks for a larger size, so each turn tries another instance
    // until one has both counts at zero.
    while (font->Instance().Counts().glyph_loads != 0 || font->Instance().Counts().glyph_renders != 0)
        font = Text_Font::Create(Logical_Font({.face = "Arial", .height = --height}));
    // Six characters but three different glyphs, so a count of 3 shows that the repeated letters
    // came from the cache.
    const std::string_view text = "abcabc";
    Font_Instance& instance = font->Instance();
    font->Width(text.data(), text.size());
    EXPECT_EQ(instance.Counts().glyph_loads, 3);
    // Measuring again must find all three glyphs already loaded.
    font->Width(text.data(), text.size());
    EXPECT_EQ(instance.Counts().glyph_loads, 3);
    Ink(*font, text);
    // A copy of the counts after the first drawing. The later drawings are compared with it, so
    // they may add neither loads nor renders.
    const Font_Instance::Cache_Counts rendered = instance.Counts();
    EXPECT_EQ(rendered.glyph_renders, 3);
    Ink(*font, text);
    // Uses the height the search above ended on; any other size would not share the instance.
    const std::unique_ptr<Text_Font> underlined =
        Text_Font::Create(Logical_Font({.face = "Arial", .height = height, .underline = true}));
    EXPECT_EQ(&underlined->Instance(), &instance) << "underlining does not change the glyphs";
    // The line is drawn apart from the glyphs, so even the first underlined drawing must leave the
    // render count alone.
    Ink(*underlined, text);
    EXPECT_EQ(instance.Counts().glyph_renders, rendered.glyph_renders);
    EXPECT_EQ(instance.Counts().glyph_loads, rendered.glyph_loads);
}
