// Conversions between CP932 and UTF-8.

#include "user/Cp932_internal.h"

#include "text/Text_Codec_internal.h"

#include <array>
#include <optional>
#include <iconv.h>
#include <mutex>

namespace user {

namespace {

const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);

// A character of UTF-8 text: its code and how many bytes it takes.
struct Utf8_Character {
    char32_t code;
    std::size_t length;
};

// The character whose UTF-8 bytes start at `at`; nothing for a broken or overlong sequence,
// a surrogate or a code past U+10FFFF, which no UTF-8 text holds.
std::optional<Utf8_Character> Utf8_Character_At(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return Utf8_Character{lead, 1};
    const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return std::nullopt;
    return Utf8_Character{code, length};
}

// The next code point of UTF-8 text from `at`, or U+FFFD with `at` past the byte that broke
// the sequence.
char32_t Next_Code_Point(std::string_view text, std::size_t& at)
{
    const std::optional<Utf8_Character> character = Utf8_Character_At(text, at);
    at += character ? character->length : 1;
    return character ? character->code : 0xFFFD;
}

// Appends the CP932 bytes of one character, if CP932 has it.
void Append_Cp932(char32_t code, std::string& out)
{
    static std::mutex mutex;
    static const iconv_t converter = iconv_open("CP932", "UTF-32LE");
    if (converter == no_converter || code == 0xFFFD || code > 0x10FFFF)
        return;
    std::array<char, 4> in = {char(code & 0xFF), char((code >> 8) & 0xFF), char((code >> 16) & 0xFF), 0};
    std::array<char, 8> bytes{};
    char* in_next = in.data();
    char* out_next = bytes.data();
    std::size_t in_left = in.size();
    std::size_t out_left = bytes.size();
    std::lock_guard lock(mutex);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in_next, &in_left, &out_next, &out_left) == static_cast<std::size_t>(-1) || in_left != 0)
        return;
    out.append(bytes.data(), bytes.size() - out_left);
}

// A file name on disk may hold what CP932 cannot: a character it lacks (an accented letter),
// or bytes that are no UTF-8 at all. Each such byte (never below 0x80) comes into the
// program as a double-byte character of CP932's user-defined area, lead 0xF0 and one of the
// first 128 trail bytes, and goes back to disk as the byte it was: the program can still
// reach the file, and shows those characters as it shows any it has no glyph for. A
// character whose own CP932 form lies there is escaped too, so that it comes back unchanged.
constexpr unsigned char Escape_Lead = 0xF0;

// The trail byte that stands for the byte: 0x40..0x7E, then 0x80..0xC0.
unsigned char Escape_Trail(unsigned char byte)
{
    const int index = byte - 0x80;
    return static_cast<unsigned char>(index < 63 ? 0x40 + index : 0x80 + index - 63);
}

// The byte an escape's trail stands for; nothing for a trail past the escapes.
std::optional<unsigned char> Escaped_Byte(unsigned char trail)
{
    if (trail >= 0x40 && trail <= 0x7E)
        return static_cast<unsigned char>(0x80 + trail - 0x40);
    if (trail >= 0x80 && trail <= 0xC0)
        return static_cast<unsigned char>(0x80 + 63 + trail - 0x80);
    return std::nullopt;
}

bool Is_Escape(std::string_view cp932)
{
    return cp932.size() == 2 && static_cast<unsigned char>(cp932[0]) == Escape_Lead &&
           Escaped_Byte(static_cast<unsigned char>(cp932[1]));
}

}  // namespace

std::string Utf8_From_Cp932(std::string_view cp932)
{
    return winapi::text::Text_Codec::For_Charset(SHIFTJIS_CHARSET).To_Utf8(cp932);
}

std::string Cp932_From_Utf8(std::string_view utf8)
{
    std::string cp932;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = Next_Code_Point(utf8, at);
        if (code < 0x80)
            cp932 += char(code);
        else
            Append_Cp932(code, cp932);
    }
    return cp932;
}

std::optional<std::string> Utf8_File_Name_From_Cp932(std::string_view cp932)
{
    const winapi::text::Text_Codec& codec = winapi::text::Text_Codec::For_Charset(SHIFTJIS_CHARSET);
    std::string utf8;
    for (std::size_t at = 0; at < cp932.size();) {
        const winapi::text::Text_Char c = codec.Char_At(cp932.data(), cp932.size(), at);
        const std::string_view bytes = cp932.substr(at, c.length);
        at += c.length;
        if (Is_Escape(bytes)) {
            utf8 += static_cast<char>(*Escaped_Byte(static_cast<unsigned char>(bytes[1])));
            continue;
        }
        const std::optional<char32_t> decoded = codec.Decode(c.code);
        if (!decoded)
            return std::nullopt;
        winapi::text::Append_Utf8(*decoded, utf8);
    }
    return utf8;
}

std::string Cp932_File_Name_From_Utf8(std::string_view disk_name)
{
    std::string cp932;
    for (std::size_t at = 0; at < disk_name.size();) {
        const std::optional<Utf8_Character> character = Utf8_Character_At(disk_name, at);
        const std::size_t length = character ? character->length : 1;
        std::string converted;
        if (character && character->code < 0x80)
            converted = char(character->code);
        else if (character)
            Append_Cp932(character->code, converted);
        if (converted.empty() || Is_Escape(converted)) {
            converted.clear();
            for (std::size_t i = 0; i < length; ++i) {
                converted += char(Escape_Lead);
                converted += char(Escape_Trail(static_cast<unsigned char>(disk_name[at + i])));
            }
        }
        cp932 += converted;
        at += length;
    }
    return cp932;
}

}  // namespace user
