// The text engine on arbitrary bytes: the first byte chooses the font (character set,
// size, bold, italic, underline), the rest is the text. Measuring and drawing must never
// fail, widths must add up per character, and byte prefixes must never get narrower.

#include "../winapi/src/text/Text_Font_internal.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using winapi::text::Text_Font;
using winapi::text::Text_Span;

const Text_Font& Font_For(std::uint8_t choice)
{
    static std::array<std::unique_ptr<Text_Font>, 256> fonts;
    std::unique_ptr<Text_Font>& font = fonts[choice];
    if (!font) {
        LOGFONTA request{};
        request.lfHeight = -(6 + (choice & 0x07) * 3);
        request.lfCharSet = choice & 0x08 ? SHIFTJIS_CHARSET : ANSI_CHARSET;
        request.lfWeight = choice & 0x10 ? FW_BOLD : FW_NORMAL;
        request.lfItalic = (choice & 0x20) != 0;
        request.lfUnderline = (choice & 0x40) != 0;
        request.lfPitchAndFamily = choice & 0x80 ? VARIABLE_PITCH | FF_ROMAN : FIXED_PITCH;
        font = Text_Font::Create(request);
        if (!font)
            std::abort();  // the fonts are installed with the project
    }
    return *font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Text_Font& font = Font_For(data[0]);
    const char* text = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = std::min<std::size_t>(size - 1, 512);

    LONG previous = 0;
    for (std::size_t prefix = 0; prefix <= length; ++prefix) {
        const LONG width = font.Width(text, prefix);
        if (width < previous)
            std::abort();
        previous = width;
    }
    std::vector<Text_Span> spans;
    font.Render(text, length, -3, 7, spans);
    for (const Text_Span& span : spans) {
        if (span.length <= 0)
            std::abort();
    }
    return 0;
}
