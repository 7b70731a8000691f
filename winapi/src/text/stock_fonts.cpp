// The stock fonts. The system's code page is Japanese, so the system fonts read Shift-JIS
// (a fixed-pitch Gothic with an 8 x 16 cell, as the Japanese system font has) and so does
// the proportional GUI font; the two ANSI fonts read Windows-1252.

#include "text/Font_Object_internal.h"

#include "gdi/gdi_internal.h"

#include <array>

namespace {

LOGFONTA Stock_Request(LONG height, BYTE charset, BYTE pitch_and_family)
{
    LOGFONTA request{};
    request.lfHeight = height;
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = charset;
    request.lfPitchAndFamily = pitch_and_family;
    return request;
}

HFONT__* Make_Stock_Font(int index)
{
    LOGFONTA request{};
    switch (index) {
    case OEM_FIXED_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
        request = Stock_Request(16, SHIFTJIS_CHARSET, FIXED_PITCH | FF_MODERN);
        break;
    case ANSI_FIXED_FONT:
        request = Stock_Request(13, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
        break;
    case ANSI_VAR_FONT:
        request = Stock_Request(13, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
        break;
    case DEFAULT_GUI_FONT:
        request = Stock_Request(-12, SHIFTJIS_CHARSET, VARIABLE_PITCH | FF_SWISS);
        break;
    default:
        return nullptr;
    }
    HFONT__* font = winapi::text::New_Font_Object(request);
    if (font)
        font->Mark_Stock();
    return font;
}

}  // namespace

namespace gdi {

Gdi_Object* Stock_Font(int index)
{
    // Made on first use and kept for the whole run; a font that cannot be made (no faces
    // installed) is asked for again next time.
    static std::array<HFONT__*, DEFAULT_GUI_FONT + 1> fonts{};
    if (index < OEM_FIXED_FONT || index > DEFAULT_GUI_FONT)
        return nullptr;
    HFONT__*& font = fonts[std::size_t(index)];
    if (!font)
        font = Make_Stock_Font(index);
    return font;
}

}  // namespace gdi
