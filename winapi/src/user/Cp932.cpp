// Conversions between CP932 and UTF-8.

#include "user/Cp932_internal.h"

#include "text/Text_Codec_internal.h"

#include <array>
#include <iconv.h>
#include <mutex>

namespace user {

namespace {

const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);

// The next code point of UTF-8 text from `at`, or U+FFFD with `at` past a broken sequence.
char32_t Next_Code_Point(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int length = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (length < 0)
        return 0xFFFD;
    char32_t code = lead & (0x3F >> length);
    for (; length > 0; --length) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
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

}  // namespace user
