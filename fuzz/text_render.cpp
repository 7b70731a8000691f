// Text on arbitrary bytes: the first byte chooses the font (character set, size, bold,
// italic, underline, pitch), the rest is the text. Measuring and drawing must never fail,
// and no byte prefix may be wider than a longer one.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

HFONT Font_For(std::uint8_t choice)
{
    static std::array<HFONT, 256> fonts{};
    HFONT& font = fonts[choice];
    if (!font) {
        LOGFONTA request{};
        request.lfHeight = -(6 + (choice & 0x07) * 3);
        request.lfCharSet = choice & 0x08 ? SHIFTJIS_CHARSET : ANSI_CHARSET;
        request.lfWeight = choice & 0x10 ? FW_BOLD : FW_NORMAL;
        request.lfItalic = (choice & 0x20) != 0;
        request.lfUnderline = (choice & 0x40) != 0;
        request.lfPitchAndFamily = choice & 0x80 ? VARIABLE_PITCH | FF_ROMAN : FIXED_PITCH;
        font = CreateFontIndirectA(&request);
        if (!font)
            std::abort();  // the fonts are installed with the project
    }
    return font;
}

HDC Canvas()
{
    static const HDC dc = [] {
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        SelectObject(memory, CreateCompatibleBitmap(screen, 200, 40));
        ReleaseDC(nullptr, screen);
        return memory;
    }();
    return dc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const HDC dc = Canvas();
    SelectObject(dc, Font_For(data[0]));
    const char* text = reinterpret_cast<const char*>(data + 1);
    const int length = int(std::min<std::size_t>(size - 1, 512));

    LONG previous = 0;
    for (int prefix = 0; prefix <= length; ++prefix) {
        SIZE extent{};
        if (!GetTextExtentPoint32A(dc, text, prefix, &extent) || extent.cx < previous)
            std::abort();
        previous = extent.cx;
    }
    if (!TextOutA(dc, -3, 7, text, length))
        std::abort();
    return 0;
}
