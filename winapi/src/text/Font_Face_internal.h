#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// One face file opened with FreeType, with the design metrics that Windows derives its
// text metrics from. Faces are opened once and shared (see Font_Cache).

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace winapi::text {

// A face's metrics in font design units (y up from the baseline).
struct Face_Design {
    int units_per_em = 2048;
    int win_ascent = 0;        // the cell above the baseline, as Windows takes it
    int win_descent = 0;       // the cell below the baseline (positive)
    int external_leading = 0;  // line gap beyond the cell, never negative
    int average_width = 0;     // Windows' average character width
    int max_advance = 0;
    int weight = 400;          // FW_* of the face itself
    int underline_center = 0;  // the underline's middle, negative below the baseline
    int underline_thickness = 0;
    int strikeout_top = 0;     // the top of the strikeout stroke above the baseline
    int strikeout_thickness = 0;
};

class Font_Face {
public:
    // Opens face `index` of `file`; null when FreeType cannot read it.
    static std::unique_ptr<Font_Face> Open(std::shared_ptr<FT_LibraryRec_> library,
                                           const std::string& file, int index);
    ~Font_Face();
    Font_Face(const Font_Face&) = delete;
    Font_Face& operator=(const Font_Face&) = delete;

    // The FreeType face, its Unicode character map selected.
    FT_Face Face() const { return m_face; }
    const Face_Design& Design() const { return m_design; }
    // The face is a bold face of its family (no emboldening needed).
    bool Is_Bold() const;
    // The face is an italic or oblique face of its family.
    bool Is_Italic() const;
    const std::string& File() const { return m_file; }

private:
    Font_Face(std::shared_ptr<FT_LibraryRec_> library, FT_Face face, std::string file);

    std::shared_ptr<FT_LibraryRec_> m_library;  // outlives the face
    FT_Face m_face;
    std::string m_file;
    Face_Design m_design;
};

}  // namespace winapi::text
