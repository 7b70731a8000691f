#include "text/Font_Instance_internal.h"

#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <utility>

namespace winapi::text {

namespace {

// Sizes beyond this draw nothing sensible on a screen and would make huge glyph bitmaps.
constexpr int largest_ppem = 1024;
// lfHeight 0 asks for "a default size": the cell of 12 points at 96 dots per inch.
constexpr long default_cell_height = 16;
// Slant of a synthesized italic: tan(12 degrees) in 16.16 fixed point.
constexpr FT_Fixed synthetic_slant = 13933;
constexpr FT_Int32 load_flags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

// `value` design units in whole pixels at `ppem`, rounded to nearest (halves away from 0).
int Scaled(long value, int ppem, int units_per_em)
{
    const long long product = static_cast<long long>(value) * ppem * 2;
    const long long rounded = product >= 0 ? (product + units_per_em) / (2LL * units_per_em)
                                           : -((-product + units_per_em) / (2LL * units_per_em));
    return static_cast<int>(rounded);
}

Instance_Metrics Metrics_Of(const Face_Design& design, int ppem, bool synthetic_bold)
{
    const auto scaled = [&](long value) { return Scaled(value, ppem, design.units_per_em); };
    Instance_Metrics m;
    m.ppem = ppem;
    m.ascent = std::max(0, scaled(design.win_ascent));
    m.descent = std::max(0, scaled(design.win_descent));
    const int height = m.ascent + m.descent;
    m.internal_leading = std::max(0, height - ppem);
    m.external_leading = scaled(design.external_leading);
    m.average_width = std::max(1, scaled(design.average_width));
    // Emboldening widens every glyph and its advance by one pixel.
    m.max_width = std::max(1, scaled(design.max_advance)) + (synthetic_bold ? 1 : 0);

    // The lines stay inside the cell, so that an opaque cell covers them.
    m.underline_thickness = std::max(1, scaled(design.underline_thickness));
    m.underline_top = m.ascent + scaled(-design.underline_center) - m.underline_thickness / 2;
    m.underline_top = std::clamp(m.underline_top, 0, std::max(0, height - m.underline_thickness));
    m.strikeout_thickness = std::max(1, scaled(design.strikeout_thickness));
    m.strikeout_top = std::clamp(m.ascent - scaled(design.strikeout_top), 0,
                                 std::max(0, height - m.strikeout_thickness));
    return m;
}

}  // namespace

int Font_Instance::Ppem_For(long height, const Face_Design& face)
{
    long long ppem = 0;
    if (height < 0) {
        ppem = -static_cast<long long>(height);
    } else {
        const long long cell = height > 0 ? height : default_cell_height;
        const long long design_cell = std::max(1, face.win_ascent + face.win_descent);
        ppem = (cell * face.units_per_em * 2 + design_cell) / (2 * design_cell);
    }
    return static_cast<int>(std::clamp<long long>(ppem, 1, largest_ppem));
}

Font_Instance::Font_Instance(std::shared_ptr<Font_Face> face, int ppem, bool synthetic_bold,
                             bool synthetic_italic, const Text_Codec& codec)
    : m_face(std::move(face)),
      m_synthetic_bold(synthetic_bold),
      m_synthetic_italic(synthetic_italic),
      m_codec(codec),
      m_metrics(Metrics_Of(m_face->Design(), ppem, synthetic_bold))
{
    // Each instance has its own FreeType size object, so instances of one face at
    // different sizes do not undo each other's scaling.
    if (FT_New_Size(m_face->Face(), &m_size) != 0)
        m_size = nullptr;
    else if (FT_Activate_Size(m_size) != 0 || FT_Set_Pixel_Sizes(m_face->Face(), 0, static_cast<FT_UInt>(ppem)) != 0) {
        FT_Done_Size(m_size);
        m_size = nullptr;
    }
}

Font_Instance::~Font_Instance()
{
    if (m_size)
        FT_Done_Size(m_size);
}

Font_Instance::Code_Entry& Font_Instance::Entry(std::uint16_t code)
{
    Code_Entry* entry = nullptr;
    if (code <= 0xFF) {
        entry = &m_single_bytes[code];
    } else {
        std::unique_ptr<Code_Page>& page = m_double_bytes[code >> 8];
        if (!page)
            page = std::make_unique<Code_Page>();
        entry = &(*page)[code & 0xFF];
    }
    if (!entry->glyph)
        Resolve(code, *entry);
    return *entry;
}

void Font_Instance::Resolve(std::uint16_t code, Code_Entry& entry)
{
    if (m_codec.Is_Lone_Lead(code)) {
        // Any character this byte may start (an undecodable one has the fallback glyph)
        // is at least as wide, so a prefix that ends inside a character is never wider
        // than the prefix that completes it.
        int advance = Fallback_Advance();
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            advance = std::min(advance, Entry(static_cast<std::uint16_t>(code << 8 | trail)).advance);
        entry.glyph = &Glyph(0);
        entry.advance = advance;
        return;
    }
    const std::optional<char32_t> character = m_codec.Decode(code);
    const FT_UInt index = character ? FT_Get_Char_Index(m_face->Face(), *character) : 0;
    entry.glyph = &Glyph(index);
    entry.advance = entry.glyph->advance;
}

Font_Instance::Glyph_Entry& Font_Instance::Glyph(unsigned glyph_index)
{
    const auto found = m_glyphs.find(glyph_index);
    if (found != m_glyphs.end())
        return found->second;
    if (!Load(glyph_index) && glyph_index != 0)
        return Glyph(0);  // a glyph the face cannot load is drawn as the fallback glyph
    Glyph_Entry& glyph = m_glyphs[glyph_index];
    glyph.index = glyph_index;
    if (m_size) {
        const FT_Pos advance = m_face->Face()->glyph->advance.x + (m_synthetic_bold ? 64 : 0);
        glyph.advance = std::max(0, static_cast<int>((advance + 32) >> 6));
    }
    return glyph;
}

bool Font_Instance::Load(unsigned glyph_index)
{
    if (!m_size)
        return false;
    ++m_counts.glyph_loads;
    FT_Face face = m_face->Face();
    if (FT_Activate_Size(m_size) != 0 || FT_Load_Glyph(face, glyph_index, load_flags) != 0)
        return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return true;
    if (m_synthetic_bold)
        FT_Outline_EmboldenXY(&face->glyph->outline, 64, 0);
    if (m_synthetic_italic) {
        const FT_Matrix shear{0x10000, synthetic_slant, 0, 0x10000};
        FT_Outline_Transform(&face->glyph->outline, &shear);
    }
    return true;
}

std::span<const Text_Span> Font_Instance::Runs(std::uint16_t code)
{
    Code_Entry& entry = Entry(code);
    if (!entry.glyph->rendered) {
        Render(*entry.glyph);
        entry.glyph->rendered = true;
    }
    return entry.glyph->runs;
}

void Font_Instance::Render(Glyph_Entry& glyph)
{
    glyph.runs.clear();
    ++m_counts.glyph_renders;
    FT_Face face = m_face->Face();
    if (!Load(glyph.index) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int left = face->glyph->bitmap_left;
    const int top = face->glyph->bitmap_top;
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // A negative pitch stores the rows bottom first.
        const unsigned char* line =
            bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.pitch < 0 ? bitmap.rows - 1 - row : row) * pitch;
        const auto inked = [&](unsigned column) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                return (line[column >> 3] & (0x80 >> (column & 7))) != 0;
            return line[column] >= 128;
        };
        for (unsigned column = 0; column < bitmap.width;) {
            if (!inked(column)) {
                ++column;
                continue;
            }
            const unsigned start = column;
            while (column < bitmap.width && inked(column))
                ++column;
            glyph.runs.push_back({left + static_cast<std::int32_t>(start), static_cast<std::int32_t>(row) - top,
                                  static_cast<std::int32_t>(column - start)});
        }
    }
}

}  // namespace winapi::text
