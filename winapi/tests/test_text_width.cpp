// Text widths: whole-pixel advances without kerning, so widths add up per character and
// grow with every byte of a text, whatever the bytes are.

#include "Text_Test_Fonts.h"

#include "text/Font_Instance_internal.h"
#include "text/Text_Font_internal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace winapi::text;
using namespace text_test;

namespace {

// Compares the widths a font reports for whole texts with widths worked out character by
// character. Two tables, one of fonts and one of byte strings, are crossed by the first two tests,
// so each text is measured in single-byte and Shift-JIS fonts alike. Sum_Of_Char_Widths gives the
// second opinion: it splits a text with the font's own codec and adds up the single advances. The
// later tests fix the cases that this sum rests on, namely kerning, empty text, two-byte codes,
// unknown codes and a lead byte left alone.
struct Font_Case {
    const char* name;
    Font_Request request;
};

// Negative heights follow the Windows convention of giving the character height, not the cell
// height. They match the point sizes in the names at 96 dpi: 8 pt is 8 * 96 / 72 = 10.67, hence
// -11, and 11 pt is 14.67, hence -15.
const Font_Case font_cases[] = {
    {"sans 12pt", {.face = "Arial"}},
    {"serif 8pt bold italic", {.face = "", .height = -11, .pitch_and_family = VARIABLE_PITCH | FF_ROMAN,
                               .weight = FW_BOLD, .italic = true}},
    {"fixed", {.face = "", .height = -13, .pitch_and_family = FIXED_PITCH}},
    {"gothic 11pt", {.face = gothic_face, .height = -15, .charset = SHIFTJIS_CHARSET,
                     .pitch_and_family = FIXED_PITCH | FF_ROMAN}},
    {"proportional mincho 12pt bold", {.face = p_mincho_face, .height = -16, .charset = SHIFTJIS_CHARSET,
                                       .pitch_and_family = VARIABLE_PITCH | FF_ROMAN, .weight = FW_BOLD}},
};

// Plain text, kerned pairs, double-byte and half-width characters, a lead byte with a
// byte that cannot trail it, bytes outside the code pages, control bytes, and a lead
// byte at the end.
const std::string_view texts[] = {
    "Hello, World",
    "AVATAR To WAVY Ty.",
    "A\x83\x4E\x83\x8A\xB1\xB2 \x82\x8C\x82\x60!",
    "\x81\x20x\x80\xA0\xFD\xFF\x7F",
    std::string_view("\t\r\n\0z", 5),
    "abc\x83",
};

// The widths of the characters of `text`, as GetCharWidth32A gives them.
long Sum_Of_Char_Widths(const Text_Font& font, std::string_view text)
{
    // The font's own codec must do the splitting, because the same bytes are different characters
    // in different fonts: 0x83 0x4E is one character in a Shift-JIS font but two in a 1252 font.
    const Text_Codec& codec = font.Instance().Codec();
    long sum = 0;
    // The step is taken in the body, by the length of the character just read. In a Shift-JIS font
    // "A\x83\x4E" is read at 0 (length 1) and at 1 (length 2).
    for (std::size_t at = 0; at < text.size();) {
        const Text_Char c = codec.Char_At(text.data(), text.size(), at);
        sum += font.Char_Width(c.code);
        at += c.length;
    }
    return sum;
}

}  // namespace

// The length is passed explicitly, so the text with a NUL inside is measured to its end by both
// sides.
TEST(Text_Width, WidthIsTheSumOfTheCharactersWidths)
{
    for (const Font_Case& f : font_cases) {
        const std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font(f.request));
        ASSERT_NE(font, nullptr) << f.name;
        for (const std::string_view text : texts)
            EXPECT_EQ(font->Width(text.data(), text.size()), Sum_Of_Char_Widths(*font, text))
                << f.name << ": \"" << text << "\"";
    }
}

// Cutting at each byte also cuts double-byte characters in half. Such a prefix ends in a lone lead
// byte, which must not be wider than the full character that the next prefix completes.
TEST(Text_Width, EveryBytePrefixIsAtLeastAsWideAsTheShorterOnes)
{
    for (const Font_Case& f : font_cases) {
        const std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font(f.request));
        ASSERT_NE(font, nullptr) << f.name;
        for (const std::string_view text : texts) {
            LONG previous = 0;
            // Both ends are included: length 0 checks that the empty prefix is not negative, and
            // text.size() measures the whole text.
            for (std::size_t length = 0; length <= text.size(); ++length) {
                const LONG width = font->Width(text.data(), length);
                EXPECT_GE(width, previous) << f.name << ": \"" << text << "\" cut at " << length;
                previous = width;
            }
        }
    }
}

// With kerning these pairs would be drawn closer together, and their width would fall below the
// sum of the two advances.
TEST(Text_Width, KernedPairsAreNotKerned)
{
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Sans_12_Points());
    for (const std::string_view pair : {"AV", "To", "Ty", "LT"})
        EXPECT_EQ(font->Width(pair.data(), 2), font->Char_Width(pair[0]) + font->Char_Width(pair[1])) << pair;
}

// The height comes from the font and not from the text, so an empty text still has a full cell
// height with a width of 0.
TEST(Text_Width, ExtentIsWidthByCellHeight)
{
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Sans_12_Points());
    const SIZE empty = font->Extent("", 0);
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, font->Metrics().tmHeight);
    const SIZE hg = font->Extent("Hg", 2);
    EXPECT_EQ(hg.cx, font->Char_Width('H') + font->Char_Width('g'));
    EXPECT_EQ(hg.cy, font->Metrics().tmHeight);
}

TEST(Text_Width, DoubleByteCodesMeasureAsTheirTwoBytes)
{
    const std::unique_ptr<Text_Font> gothic =
        Text_Font::Create(Logical_Font({.face = gothic_face, .charset = SHIFTJIS_CHARSET}));
    ASSERT_NE(gothic, nullptr);
    // Char_Width takes a double-byte code as one number, with the lead byte in the high half: 0x83
    // 0x4E becomes 0x834E.
    EXPECT_EQ(gothic->Char_Width(0x834E), gothic->Width("\x83\x4E", 2));
    EXPECT_EQ(gothic->Char_Width(0x834E), 2 * gothic->Char_Width('A')) << "full width is twice half width";
    EXPECT_EQ(gothic->Char_Width(0xB1), gothic->Char_Width('A')) << "half-width katakana";
    // Codes no character set has are drawn with the fallback glyph.
    EXPECT_EQ(gothic->Char_Width(0x4142), gothic->Instance().Fallback_Advance());
    // This code does not even fit in two bytes, and it must still get an advance.
    EXPECT_EQ(gothic->Char_Width(0x12345), gothic->Instance().Fallback_Advance());

    const std::unique_ptr<Text_Font> sans = Text_Font::Create(Sans_12_Points());
    // The same two bytes are two characters here, 0x83 and 0x4E, which is 'N'.
    EXPECT_EQ(sans->Width("\x83\x4E", 2), sans->Char_Width(0x83) + sans->Char_Width('N')) << "no lead bytes in 1252";
    EXPECT_EQ(sans->Char_Width(0x834E), sans->Instance().Fallback_Advance());
}

// This is what keeps widths growing with every byte: a prefix that stops at a lead byte must not
// shrink once its trail byte arrives.
TEST(Text_Width, LoneLeadByteIsNoWiderThanAnyCharacterItStarts)
{
    // The proportional faces have narrow double-byte characters (full-width "l" is 0x82 0x8C).
    const std::unique_ptr<Text_Font> font = Text_Font::Create(Logical_Font(
        {.face = p_mincho_face, .charset = SHIFTJIS_CHARSET, .pitch_and_family = VARIABLE_PITCH | FF_ROMAN}));
    ASSERT_NE(font, nullptr);
    const LONG lone = font->Width("\x82", 1);
    EXPECT_GT(lone, 0) << "a lone lead byte is a character with the fallback glyph";
    // Every byte value is tried, including those that cannot trail, since any of them may follow a
    // lead byte in a text. For 0x8C the code is 0x8200 | 0x8C = 0x828C.
    for (unsigned trail = 0; trail <= 0xFF; ++trail)
        EXPECT_LE(lone, font->Char_Width(0x8200 | trail)) << std::hex << trail;
}
