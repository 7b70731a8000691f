/*
 * Measures text by selecting the font into the context for the length of one call and asking
 * Windows for the numbers. Each query starts with a selection guard, whose destructor puts the
 * earlier font back on every return path. When the selection or a Windows call fails, the result
 * is zero or empty. The extents and properties add bearings to the widths and an underline pixel
 * to the descent; the two plain width queries do not.
 */
#include "platform_windows/Ov_Font_Metrics.h"

#include "platform_windows/Ov_Font.h"

namespace {

// Selects the font's Windows font into a context for the life of the guard.
class Font_Selection {
public:
    Font_Selection(HDC dc, const Ov_Font& font) : dc(dc)
    {
        // With a null font, or when no Windows font can be made, previous stays null, so Selected
        // reports false and the destructor leaves the context alone.
        if (Ov_Font_Data* data = font.Get_Data())
            if (HFONT windows_font = data->Get_Windows_Font(dc))
                previous = SelectObject(dc, windows_font);
    }
    ~Font_Selection()
    {
        if (previous)
            SelectObject(dc, previous);
    }
    Font_Selection(const Font_Selection&) = delete;
    Font_Selection& operator=(const Font_Selection&) = delete;

    // Whether the font is in the context (selection fails for a bad context too).
    bool Selected() const { return previous != nullptr; }

private:
    HDC dc;
    HGDIOBJ previous = nullptr;
};

struct Bearings {
    int left = 0;
    int right = 0;
};

// The overhang, or for an italic font without one the average width (see the header).
Bearings Bearings_Of(const TEXTMETRICA& metrics, const Ov_Font& font)
{
    // An italic font with overhang 0 and average width 7 gets bearings 3 (7 / 2 rounded down) and
    // 7, which widens its text by 10.
    int lean = metrics.tmOverhang;
    if (lean == 0 && font.Get_Data()->Is_Italic())
        lean = metrics.tmAveCharWidth;
    return {lean / 2, lean};
}

int Underline_Extra(const Ov_Font& font)
{
    return font.Get_Data()->Is_Underlined() ? 1 : 0;
}

}  // namespace

int Ov_Font_Char_Width(HDC dc, const Ov_Font& font, char character)
{
    Font_Selection selection(dc, font);
    // Going through unsigned char keeps the code within 0 to 255; a negative char would otherwise
    // turn into a huge UINT.
    UINT code = static_cast<unsigned char>(character);
    INT width = 0;
    if (!selection.Selected() || !GetCharWidth32A(dc, code, code, &width))
        return 0;
    return width;
}

int Ov_Font_String_Width(HDC dc, const Ov_Font& font, const char* text, int length)
{
    Font_Selection selection(dc, font);
    SIZE extent{};
    if (!selection.Selected() || !text || length < 0 || !GetTextExtentPoint32A(dc, text, length, &extent))
        return 0;
    return extent.cx;
}

Ov_Text_Extents Ov_Font_String_Extents(HDC dc, const Ov_Font& font, const char* text, int length)
{
    Font_Selection selection(dc, font);
    TEXTMETRICA metrics{};
    SIZE extent{};
    if (!selection.Selected() || !text || length < 0 || !GetTextMetricsA(dc, &metrics) ||
        !GetTextExtentPoint32A(dc, text, length, &extent))
        return {};
    // The helpers use the font's data without a null check, so they must come after the Selected
    // test, which a null font fails.
    Bearings bearings = Bearings_Of(metrics, font);
    Ov_Text_Extents extents;
    extents.width = extent.cx + bearings.left + bearings.right;
    extents.ascent = metrics.tmAscent + metrics.tmExternalLeading;
    // A text height of 16 with an ascent of 13 leaves 3 below the baseline, or 4 when underlined.
    extents.descent = extent.cy - metrics.tmAscent + Underline_Extra(font);
    extents.left_bearing = bearings.left;
    extents.right_bearing = bearings.right;
    return extents;
}

Ov_Font_Properties Ov_Font_Get_Properties(HDC dc, const Ov_Font& font)
{
    Font_Selection selection(dc, font);
    TEXTMETRICA metrics{};
    if (!selection.Selected() || !GetTextMetricsA(dc, &metrics))
        return {};
    Bearings bearings = Bearings_Of(metrics, font);
    Ov_Font_Properties properties;
    properties.max_width = metrics.tmMaxCharWidth + bearings.left + bearings.right;
    properties.min_width = metrics.tmAveCharWidth + bearings.left + bearings.right;
    properties.ascent = metrics.tmAscent + metrics.tmExternalLeading;
    properties.descent = metrics.tmDescent + Underline_Extra(font);
    return properties;
}
