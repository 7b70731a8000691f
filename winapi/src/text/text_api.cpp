// Fonts and text through device contexts: the text engine (Text_Font) behind the GDI's
// objects and painters. Text is painted with R2_COPYPEN whatever the context's ROP2, as
// Windows ignores the binary raster operation for text.

#include "text/Font_Object_internal.h"

#include "gdi/gdi_internal.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using winapi::text::Text_Font;
using winapi::text::Text_Span;

// The engine's font selected into the context, or null (a bad context, or no font).
const Text_Font* Selected_Font(HDC hdc, HDC__** dc_out = nullptr)
{
    HDC__* dc = gdi::Find<HDC__>(hdc);
    if (!dc || !dc->font || !HFONT__::Accepts(dc->font->Type()))
        return nullptr;
    if (dc_out)
        *dc_out = dc;
    return static_cast<HFONT__*>(dc->font)->font.get();
}

int Clamped_Sum(int value, long long more)
{
    return static_cast<int>(std::clamp<long long>(value + more, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

namespace winapi::text {

HFONT__* New_Font_Object(const LOGFONTA& request)
{
    std::unique_ptr<Text_Font> font = Text_Font::Create(request);
    if (!font)
        return nullptr;
    return gdi::Adopt(std::make_unique<HFONT__>(std::move(font)));
}

}  // namespace winapi::text

int HFONT__::Describe(int size, void* buffer) const
{
    if (!buffer)
        return int(sizeof(LOGFONTA));
    if (size < int(sizeof(LOGFONTA)))
        return 0;
    std::memcpy(buffer, &font->Request(), sizeof(LOGFONTA));
    return int(sizeof(LOGFONTA));
}

HFONT CreateFontIndirectA(const LOGFONTA* font)
{
    return font ? winapi::text::New_Font_Object(*font) : nullptr;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics)
{
    const Text_Font* font = Selected_Font(hdc);
    if (!font || !metrics)
        return FALSE;
    *metrics = font->Metrics();
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size)
{
    const Text_Font* font = Selected_Font(hdc);
    if (!font || !size || count < 0 || (count > 0 && !text))
        return FALSE;
    *size = font->Extent(text, std::size_t(count));
    return TRUE;
}

BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths)
{
    const Text_Font* font = Selected_Font(hdc);
    if (!font || !widths || first > last)
        return FALSE;
    for (UINT code = first;; ++code) {
        *widths++ = font->Char_Width(code);
        if (code == last)  // last may be the largest UINT
            break;
    }
    return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count)
{
    HDC__* dc = nullptr;
    const Text_Font* font = Selected_Font(hdc, &dc);
    if (!font || count < 0 || (count > 0 && !text))
        return FALSE;
    const std::size_t length = std::size_t(count);
    if (dc->bk_mode == OPAQUE) {
        const SIZE cell = font->Extent(text, length);
        gdi::Span_Painter::For_Color(*dc, dc->bk_color)
            .Fill_Rect(x, y, Clamped_Sum(x, cell.cx), Clamped_Sum(y, cell.cy));
    }
    // Reused from call to call: text is drawn on the GUI thread only.
    static std::vector<Text_Span> spans;
    spans.clear();
    font->Render(text, length, x, y, spans);
    const gdi::Span_Painter ink = gdi::Span_Painter::For_Color(*dc, dc->text_color);
    for (const Text_Span& span : spans)
        ink.Fill_Span(span.y, span.x, span.x + span.length);
    return TRUE;
}
