/*
 * Splits text bytes into character codes and turns the codes into Unicode through one iconv
 * converter per code page. Char_At cuts by lead-byte ranges alone, and Decode then finds out
 * whether the code means anything, so a byte pair can count as one character and still decode to
 * nothing. To_Utf8 chains the two and drops such characters.
 */
#include "text/Text_Codec_internal.h"

#include <array>

namespace winapi::text {

namespace {
// What iconv_open returns when it cannot convert.
const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);
}  // namespace

const Text_Codec& Text_Codec::For_Charset(BYTE charset)
{
    // Constructed on first use, so no static construction order is involved.
    static const Text_Codec shift_jis("CP932", true);
    static const Text_Codec western("CP1252", false);
    return charset == SHIFTJIS_CHARSET || charset == DEFAULT_CHARSET ? shift_jis : western;
}

Text_Codec::Text_Codec(const char* encoding, bool double_byte)
    : m_to_utf32(iconv_open("UTF-32LE", encoding)), m_double_byte(double_byte)
{
}

Text_Codec::~Text_Codec()
{
    if (m_to_utf32 != no_converter)
        iconv_close(m_to_utf32);
}

bool Text_Codec::Is_Lead_Byte(unsigned char byte) const
{
    // The gap from 0xA0 to 0xDF holds single-byte codes such as the half-width katakana, so 0xB1
    // stands alone while 0x82 takes the next byte with it.
    return m_double_byte && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

Text_Char Text_Codec::Char_At(const char* text, std::size_t length, std::size_t at) const
{
    const auto byte = static_cast<unsigned char>(text[at]);
    // The length test keeps the read inside the text: 82 A0 gives code 0x82A0 and length 2, but a
    // final 82 gives code 0x82 and length 1. The trail byte's value is not checked here.
    if (Is_Lead_Byte(byte) && at + 1 < length)
        return {static_cast<std::uint16_t>(byte << 8 | static_cast<unsigned char>(text[at + 1])), 2};
    return {byte, 1};
}

std::optional<char32_t> Text_Codec::Decode(std::uint16_t code) const
{
    // Answered before the converter is looked at, so ASCII decodes even if iconv_open failed.
    if (code < 0x80)
        return code;  // both code pages are ASCII below 0x80
    if (Is_Lone_Lead(code) || m_to_utf32 == no_converter)
        return std::nullopt;
    std::array<char, 2> in{};
    std::size_t in_left = 0;
    if (code > 0xFF) {
        in = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        in_left = 2;
    } else {
        in[0] = static_cast<char>(code);
        in_left = 1;
    }
    std::array<unsigned char, 8> out{};
    char* in_next = in.data();
    char* out_next = reinterpret_cast<char*>(out.data());
    std::size_t out_left = out.size();
    iconv(m_to_utf32, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each character
    const std::size_t result = iconv(m_to_utf32, &in_next, &in_left, &out_next, &out_left);
    // One whole character must come out of all the bytes: a partial or failed conversion
    // (an unassigned code, a trail byte out of range) gets the fallback glyph.
    if (result == static_cast<std::size_t>(-1) || in_left != 0 || out.size() - out_left != 4)
        return std::nullopt;
    // The bytes come lowest first: 0x82A0 yields 42 30 00 00, which is U+3042. The top byte is
    // widened before its shift so that it cannot reach an int's sign bit.
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24);
}

std::string Text_Codec::To_Utf8(std::string_view bytes) const
{
    std::string utf8;
    for (std::size_t at = 0; at < bytes.size();) {
        const Text_Char c = Char_At(bytes.data(), bytes.size(), at);
        at += c.length;
        if (const std::optional<char32_t> decoded = Decode(c.code))
            Append_Utf8(*decoded, utf8);
    }
    return utf8;
}

void Append_Utf8(char32_t u, std::string& utf8)
{
    // The ranges pick one to four bytes; U+3042 takes three, E3 81 82.
    if (u < 0x80) {
        utf8 += static_cast<char>(u);
    } else if (u < 0x800) {
        utf8 += static_cast<char>(0xC0 | u >> 6);
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        utf8 += static_cast<char>(0xE0 | u >> 12);
        utf8 += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | u >> 18);
        utf8 += static_cast<char>(0x80 | (u >> 12 & 0x3F));
        utf8 += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace winapi::text
