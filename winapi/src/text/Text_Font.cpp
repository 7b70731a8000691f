/*
 * Builds a font from a logical font and measures and draws text with it. Create goes through the
 * font cache from request to face choice, to face, to an instance that fonts may share, and stops
 * with null if either of the first two is lacking. Width and Render walk the bytes with the same
 * codec and add up the same advances, so the measured width is the distance the pen travels. Sums
 * are kept in long long and brought into LONG's range only at the end.
 */
#include "text/Text_Font_internal.h"

#include "text/Font_Cache_internal.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace winapi::text {

namespace {

constexpr long long long_min = std::numeric_limits<LONG>::min();
constexpr long long long_max = std::numeric_limits<LONG>::max();

bool Wants_Bold(const LOGFONTA& request)
{
    // Weight 0, which states no preference, counts as regular here, as do 400 and 500; 600 and 700
    // count as bold.
    return request.lfWeight > 550;
}

TEXTMETRICA Metrics_Of(const LOGFONTA& request, const Font_Instance& instance, const Face_Choice& choice)
{
    const Instance_Metrics& m = instance.Metrics();
    TEXTMETRICA tm{};
    tm.tmHeight = m.ascent + m.descent;
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    tm.tmInternalLeading = m.internal_leading;
    tm.tmExternalLeading = m.external_leading;
    tm.tmAveCharWidth = m.average_width;
    tm.tmMaxCharWidth = m.max_width;
    tm.tmWeight = instance.Synthetic_Bold() ? FW_BOLD : instance.Face().Design().weight;
    // Zero even for an emboldened face, whose extra pixel is already part of each glyph's advance.
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x1E;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = ' ';
    tm.tmItalic = request.lfItalic ? 255 : 0;
    tm.tmUnderlined = request.lfUnderline ? 255 : 0;
    tm.tmStruckOut = request.lfStrikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH means the opposite of its name: the bit is set for variable pitch, hence
    // the inverted test.
    const bool variable_pitch = (choice.pitch_and_family & 0x03) != FIXED_PITCH;
    tm.tmPitchAndFamily = static_cast<BYTE>((choice.pitch_and_family & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE |
                                            (variable_pitch ? TMPF_FIXED_PITCH : 0));
    // The default character set is the system's, and this system's is Japanese.
    tm.tmCharSet = request.lfCharSet == DEFAULT_CHARSET ? SHIFTJIS_CHARSET : request.lfCharSet;
    return tm;
}

void Append_Line(std::vector<Text_Span>& spans, long long left, long long top, long long width, int thickness)
{
    if (width <= 0)
        return;
    // The right end is worked out before the left is clamped; the other way round, a clamped line
    // would also shift its right end.
    const long long right = std::min(left + width, long_max);
    left = std::max(left, long_min);
    for (int row = 0; row < thickness; ++row) {
        const long long y = top + row;
        if (y >= long_min && y <= long_max && right > left)
            spans.push_back({static_cast<std::int32_t>(left), static_cast<std::int32_t>(y),
                             static_cast<std::int32_t>(right - left)});
    }
}

}  // namespace

std::unique_ptr<Text_Font> Text_Font::Create(const LOGFONTA& request)
{
    Font_Cache& cache = Font_Cache::Get();
    const std::optional<Face_Choice>& choice = cache.Choice(request);
    if (!choice)
        return nullptr;
    std::shared_ptr<Font_Face> face = cache.Face(choice->file, choice->index);
    if (!face)
        return nullptr;
    // A face without a bold or italic of its own is emboldened or slanted, as Windows does.
    const Instance_Key key{face.get(), Font_Instance::Ppem_For(request.lfHeight, face->Design()),
                           Wants_Bold(request) && !face->Is_Bold(), request.lfItalic != 0 && !face->Is_Italic(),
                           &Text_Codec::For_Charset(request.lfCharSet)};
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Text_Font>(new Text_Font(request, cache.Instance(face, key), *choice));
}

// The metrics read m_instance because the parameter has been moved from by then. This relies on
// the class declaring m_instance before m_metrics.
Text_Font::Text_Font(const LOGFONTA& request, std::shared_ptr<Font_Instance> instance, const Face_Choice& choice)
    : m_request(request), m_instance(std::move(instance)), m_metrics(Metrics_Of(request, *m_instance, choice))
{
}

Text_Font::~Text_Font() = default;

LONG Text_Font::Width(const char* text, std::size_t length) const
{
    const Text_Codec& codec = m_instance->Codec();
    long long width = 0;
    for (std::size_t at = 0; at < length;) {
        const Text_Char c = codec.Char_At(text, length, at);
        width += m_instance->Advance(c.code);
        at += c.length;
    }
    // Advances are never negative, so only the upper limit needs a check.
    return static_cast<LONG>(std::min(width, long_max));
}

LONG Text_Font::Char_Width(UINT code) const
{
    const Text_Codec& codec = m_instance->Codec();
    // Codes are tested before being narrowed: 0x10041 cut to 16 bits would pass for the letter A.
    // A pair whose high byte is no lead byte, such as 0x4142, gets the fallback advance.
    if (code <= 0xFF || (code <= 0xFFFF && codec.Is_Lead_Byte(static_cast<unsigned char>(code >> 8))))
        return m_instance->Advance(static_cast<std::uint16_t>(code));
    return m_instance->Fallback_Advance();
}

void Text_Font::Render(const char* text, std::size_t length, LONG left, LONG top, std::vector<Text_Span>& spans) const
{
    const Text_Codec& codec = m_instance->Codec();
    const Instance_Metrics& m = m_instance->Metrics();
    // Glyph rows count from the baseline: with top 100 and ascent 14 it is row 114, and a run at y
    // -14 lands on row 100, the cell's first.
    const long long baseline = static_cast<long long>(top) + m.ascent;
    long long pen = left;
    for (std::size_t at = 0; at < length;) {
        const Text_Char c = codec.Char_At(text, length, at);
        at += c.length;
        for (const Text_Span& run : m_instance->Runs(c.code)) {
            const long long x = pen + run.x;
            const long long y = baseline + run.y;
            // A run is kept whole or dropped, and its right end is tested too, so a caller can add
            // x and length without overflow.
            if (x >= long_min && x + run.length <= long_max && y >= long_min && y <= long_max)
                spans.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), run.length});
        }
        pen += m_instance->Advance(c.code);
    }
    // Includes blanks and characters whose runs were dropped, so the lines below also span
    // trailing spaces; an empty text gives 0 and no line.
    const long long width = pen - left;
    if (m_request.lfUnderline)
        Append_Line(spans, left, static_cast<long long>(top) + m.underline_top, width, m.underline_thickness);
    if (m_request.lfStrikeOut)
        Append_Line(spans, left, static_cast<long long>(top) + m.strikeout_top, width, m.strikeout_thickness);
}

}  // namespace winapi::text
