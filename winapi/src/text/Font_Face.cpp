#include "text/Font_Face_internal.h"

#include <windows.h>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <utility>

namespace winapi::text {

namespace {

// Windows' own faces carry in their tables the average width of the lower-case letters
// and the space, weighted by how often each is used in English text; the
// metric-compatible faces carry an average over all their glyphs instead, which is far
// wider. So the weighted average is worked out here from the face's own advances.
struct Letter_Weight {
    char letter;
    int weight;
};
constexpr std::array<Letter_Weight, 27> letter_weights{{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
}};

int Weighted_Average_Width(FT_Face face, int fallback)
{
    long sum = 0;
    for (const Letter_Weight& letter : letter_weights) {
        const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(letter.letter));
        FT_Fixed advance = 0;
        if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            return fallback;
        sum += static_cast<long>(advance) * letter.weight;
    }
    return static_cast<int>(sum / 1000);
}

Face_Design Design_Of(FT_Face face)
{
    Face_Design design;
    design.units_per_em = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (os2 && os2->version == 0xFFFF)
        os2 = nullptr;  // FreeType's mark of a face without the table

    const int hhea_ascent = hhea ? hhea->Ascender : face->ascender;
    const int hhea_descent = hhea ? -hhea->Descender : -face->descender;
    const int line_gap = hhea ? hhea->Line_Gap : 0;
    design.win_ascent = os2 && os2->usWinAscent + os2->usWinDescent > 0 ? os2->usWinAscent : hhea_ascent;
    design.win_descent = os2 && os2->usWinAscent + os2->usWinDescent > 0 ? os2->usWinDescent : hhea_descent;
    // What the Windows cell leaves out of the face's own line spacing becomes external
    // leading; what it adds is taken from the line gap.
    design.external_leading = std::max(
        0, line_gap - ((design.win_ascent + design.win_descent) - (hhea_ascent + hhea_descent)));

    const int table_average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : design.units_per_em / 2;
    design.average_width = Weighted_Average_Width(face, table_average);
    design.max_advance = face->max_advance_width > 0 ? face->max_advance_width : design.units_per_em;
    design.weight = os2 && os2->usWeightClass >= 100 && os2->usWeightClass <= 1000 ? os2->usWeightClass : 400;

    design.underline_thickness = face->underline_thickness > 0 ? face->underline_thickness : design.units_per_em / 20;
    design.underline_center = face->underline_position != 0 ? face->underline_position : -design.units_per_em / 10;
    if (os2 && os2->yStrikeoutSize > 0) {
        design.strikeout_top = os2->yStrikeoutPosition;
        design.strikeout_thickness = os2->yStrikeoutSize;
    } else {
        design.strikeout_top = design.units_per_em * 3 / 10;
        design.strikeout_thickness = design.underline_thickness;
    }
    return design;
}

}  // namespace

std::unique_ptr<Font_Face> Font_Face::Open(std::shared_ptr<FT_LibraryRec_> library, const std::string& file,
                                           int index)
{
    if (!library)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), index, &face) != 0)
        return nullptr;
    // Every lookup goes by Unicode; a face without a Unicode map has no usable characters.
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<Font_Face>(new Font_Face(std::move(library), face, file));
}

Font_Face::Font_Face(std::shared_ptr<FT_LibraryRec_> library, FT_Face face, std::string file)
    : m_library(std::move(library)), m_face(face), m_file(std::move(file)), m_design(Design_Of(face))
{
}

Font_Face::~Font_Face()
{
    FT_Done_Face(m_face);
}

bool Font_Face::Is_Bold() const
{
    return (m_face->style_flags & FT_STYLE_FLAG_BOLD) != 0 || m_design.weight >= FW_SEMIBOLD;
}

bool Font_Face::Is_Italic() const
{
    return (m_face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

}  // namespace winapi::text
