// How the text engine splits a program's bytes into characters and decodes them.

#include "text/Text_Codec_internal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

using winapi::text::Text_Char;
using winapi::text::Text_Codec;

namespace {

const Text_Codec& shift_jis = Text_Codec::For_Charset(SHIFTJIS_CHARSET);
const Text_Codec& western = Text_Codec::For_Charset(ANSI_CHARSET);

// One character as the codec sees it. A double-byte code keeps its lead byte in the high half, so
// the bytes 83 4E become 0x834E, and a single byte is its own code. The character is empty when
// the code page has no mapping.
struct Decoded {
    std::uint16_t code;
    std::optional<char32_t> character;

    friend bool operator==(const Decoded&, const Decoded&) = default;
};

// Walks the text by the length Char_At reports, so a length of zero would keep the loop from
// ending.
std::vector<Decoded> Decode_All(const Text_Codec& codec, std::string_view text)
{
    std::vector<Decoded> result;
    for (std::size_t at = 0; at < text.size();) {
        const Text_Char c = codec.Char_At(text.data(), text.size(), at);
        result.push_back({c.code, codec.Decode(c.code)});
        at += c.length;
    }
    return result;
}

// GoogleTest finds this by argument-dependent lookup and uses it to show codes and characters in
// hex when a comparison fails.
void PrintTo(const Decoded& d, std::ostream* out)
{
    *out << std::hex << "{0x" << d.code << ", " << (d.character ? "U+" : "none");
    if (d.character)
        *out << static_cast<std::uint32_t>(*d.character);
    *out << "}";
}

}  // namespace

TEST(Text_Codec, CharsetsChooseTheCodePage)
{
    EXPECT_TRUE(Text_Codec::For_Charset(SHIFTJIS_CHARSET).Is_Double_Byte());
    EXPECT_TRUE(Text_Codec::For_Charset(DEFAULT_CHARSET).Is_Double_Byte()) << "the system code page is Japanese";
    EXPECT_FALSE(Text_Codec::For_Charset(ANSI_CHARSET).Is_Double_Byte());
    EXPECT_FALSE(Text_Codec::For_Charset(SYMBOL_CHARSET).Is_Double_Byte());
}

TEST(Text_Codec, ShiftJisReadsDoubleByteCharactersAndHalfWidthKatakana)
{
    // "Aク" then half-width "ｱ", "①", a user-defined character, and the two ends of the
    // lead-byte ranges.
    const std::vector<Decoded> expected = {
        {'A', U'A'},    {0x834E, U'\u30AF'}, {0xB1, U'\uFF71'}, {0xDF, U'\uFF9F'},
        {0x8740, U'\u2460'}, {0xF040, U'\uE000'}, {0x9F40, U'\u6A97'}, {0xE040, U'\u6F3E'},
    };
    // These 13 bytes make 8 characters: three single bytes and five pairs.
    EXPECT_EQ(Decode_All(shift_jis, "A\x83\x4E\xB1\xDF\x87\x40\xF0\x40\x9F\x40\xE0\x40"), expected);
}

TEST(Text_Codec, LeadByteTakesAnyNextByteAndStandsAloneAtTheEnd)
{
    // A lead byte with a byte that cannot trail it is still one character (the toolkit's
    // cursor steps over both), decoded to nothing; so is a lead byte at the very end.
    const std::vector<Decoded> expected = {{0x8120, std::nullopt}, {'B', U'B'}, {0x83, std::nullopt}};
    // The literal is split because a hex escape takes in every hex digit that follows, and "\x20B"
    // would be read as one escape.
    EXPECT_EQ(Decode_All(shift_jis, "\x81\x20" "B\x83"), expected);
    // 0x83 opens a pair in Shift-JIS, 0xB1 is a complete half-width character there, and the
    // western code page has no lead bytes.
    EXPECT_TRUE(shift_jis.Is_Lone_Lead(0x83));
    EXPECT_FALSE(shift_jis.Is_Lone_Lead(0xB1));
    EXPECT_FALSE(western.Is_Lone_Lead(0x83));
}

TEST(Text_Codec, BytesOutsideTheCodePageDecodeToNothing)
{
    // The cast to unsigned char matters where char is signed: 0x80 would otherwise be
    // sign-extended and reach Decode as a different code.
    for (const char* bytes : {"\x80", "\xA0", "\xFD", "\xFF"})
        EXPECT_EQ(shift_jis.Decode(static_cast<unsigned char>(bytes[0])), std::nullopt) << std::hex << +bytes[0];
    EXPECT_EQ(western.Decode(0x81), std::nullopt);
    EXPECT_EQ(western.Decode(0x8D), std::nullopt);
}

TEST(Text_Codec, WindowsLatinReadsEveryByteAsOneCharacter)
{
    const std::vector<Decoded> expected = {
        {0x80, U'\u20AC'}, {0x83, U'\u0192'}, {'N', U'N'}, {0xE9, U'\u00E9'}, {0x9F, U'\u0178'}};
    // 0x83 would swallow the N as its second byte in Shift-JIS; here both must come out as
    // characters of their own.
    EXPECT_EQ(Decode_All(western, "\x80\x83N\xE9\x9F"), expected);
}

TEST(Text_Codec, FaceNamesBecomeUtf8)
{
    // Six double-byte characters and a plain space, 13 bytes in all, become 19 bytes, since each
    // of the six takes three bytes in UTF-8.
    EXPECT_EQ(shift_jis.To_Utf8("\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E"),
              "\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF");
    EXPECT_EQ(western.To_Utf8("Caf\xE9\x81"), "Caf\xC3\xA9") << "undecodable bytes are left out";
}
