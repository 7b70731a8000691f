#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// A text codec splits a program's bytes into characters and decodes them to Unicode for a
// font's character set: Shift-JIS (CP932) or Windows-1252. A character's code is its byte,
// or for a double-byte character its lead byte << 8 | its trail byte. A lead byte followed
// by any byte forms one character, as the toolkit's cursor movement counts them, and a lead
// byte at the very end is one character on its own (a "lone lead").

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>

namespace winapi::text {

struct Text_Char {
    std::uint16_t code;
    std::uint8_t length;  // bytes taken: 1 or 2
};

class Text_Codec {
public:
    // The codec of a LOGFONTA character set: CP932 for SHIFTJIS_CHARSET and
    // DEFAULT_CHARSET (the system's code page), Windows-1252 for every other.
    static const Text_Codec& For_Charset(BYTE charset);

    Text_Codec(const Text_Codec&) = delete;
    Text_Codec& operator=(const Text_Codec&) = delete;

    // True for CP932, whose lead bytes start double-byte characters.
    bool Is_Double_Byte() const { return m_double_byte; }
    // True when `byte` starts a double-byte character in this codec.
    bool Is_Lead_Byte(unsigned char byte) const;
    // True when `code` is a lead byte standing alone (at the end of a text).
    bool Is_Lone_Lead(std::uint16_t code) const { return code <= 0xFF && Is_Lead_Byte(code); }
    // The character starting at byte `at` (< length) of `text`.
    Text_Char Char_At(const char* text, std::size_t length, std::size_t at) const;
    // The Unicode character of `code`; nothing for a lone lead or bytes the code page lacks.
    std::optional<char32_t> Decode(std::uint16_t code) const;
    // `bytes` as UTF-8, leaving out what cannot be decoded (for face names).
    std::string To_Utf8(std::string_view bytes) const;

private:
    Text_Codec(const char* encoding, bool double_byte);
    ~Text_Codec();

    // iconv keeps a conversion state, so decoding changes it even in a const codec.
    mutable iconv_t m_to_utf32;
    bool m_double_byte;
};

// Appends the UTF-8 bytes of the character.
void Append_Utf8(char32_t character, std::string& utf8);

}  // namespace winapi::text
