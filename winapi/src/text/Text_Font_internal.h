#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// The text engine as the GDI calls use it: one Text_Font per font object (HFONT), made
// from its LOGFONTA. It answers GetTextMetricsA, GetTextExtentPoint32A and GetCharWidth32A,
// and gives TextOutA the ink of a text as runs of pixels to fill in the text colour.
// The cell's top-left is the text's reference point; the baseline lies tmAscent below it.
// Widths are sums of whole-pixel advances, with no kerning, so the width of a text is the
// sum of its characters' widths and the widths of its byte prefixes never decrease.
// Used from one thread, like the rest of GDI.

#include "Text_Span_internal.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace winapi::text {

class Font_Instance;
struct Face_Choice;

class Text_Font {
public:
    // The font for `request`; null when no face can be found for it.
    static std::unique_ptr<Text_Font> Create(const LOGFONTA& request);
    ~Text_Font();
    Text_Font(const Text_Font&) = delete;
    Text_Font& operator=(const Text_Font&) = delete;

    // The logical font this font was made from.
    const LOGFONTA& Request() const { return m_request; }
    // The metrics GetTextMetricsA reports.
    const TEXTMETRICA& Metrics() const { return m_metrics; }
    // The sum of the advances of the characters of `text` (`length` bytes, read in the
    // font's character set).
    LONG Width(const char* text, std::size_t length) const;
    // GetTextExtentPoint32A's answer: the width, and the cell height tmHeight.
    SIZE Extent(const char* text, std::size_t length) const { return {Width(text, length), m_metrics.tmHeight}; }
    // The advance of a GetCharWidth32A code: a byte, or lead byte << 8 | trail byte.
    LONG Char_Width(UINT code) const;
    // Appends to `spans` the ink of `text` drawn with the top-left of its cell at
    // (left, top), underline and strikeout included; runs outside LONG's range are left out.
    void Render(const char* text, std::size_t length, LONG left, LONG top, std::vector<Text_Span>& spans) const;

    // The shared sized face behind this font (for tests and the cache's counts).
    Font_Instance& Instance() const { return *m_instance; }

private:
    Text_Font(const LOGFONTA& request, std::shared_ptr<Font_Instance> instance, const Face_Choice& choice);

    LOGFONTA m_request;
    std::shared_ptr<Font_Instance> m_instance;
    TEXTMETRICA m_metrics;
};

}  // namespace winapi::text
