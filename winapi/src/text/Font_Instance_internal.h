#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// A face at one pixel size, with optional emboldening and slant for faces that have no
// bold or italic of their own, reading bytes in one character set. It holds the cell
// metrics in whole pixels and caches, per character code, the glyph, its whole-pixel
// hinted advance and its aliased ink as runs. Instances are shared by every font of
// the same size and face (see Font_Cache). Not thread-safe: text is drawn on one thread.

#include "Font_Face_internal.h"
#include "Text_Codec_internal.h"
#include "Text_Span_internal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace winapi::text {

// The text cell in whole pixels; the tops are measured down from the top of the cell.
struct Instance_Metrics {
    int ppem = 0;  // the em height
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int average_width = 0;
    int max_width = 0;
    int underline_top = 0;
    int underline_thickness = 1;
    int strikeout_top = 0;
    int strikeout_thickness = 1;
};

// What the instance cache tells instances apart by.
struct Instance_Key {
    const Font_Face* face = nullptr;
    int ppem = 0;
    bool synthetic_bold = false;
    bool synthetic_italic = false;
    const Text_Codec* codec = nullptr;

    auto operator<=>(const Instance_Key&) const = default;
};

class Font_Instance {
public:
    // The em height in pixels that a LOGFONTA lfHeight asks of `face`: -height when
    // negative, the em that makes a cell of `height` when positive, a default when 0.
    static int Ppem_For(long height, const Face_Design& face);

    Font_Instance(std::shared_ptr<Font_Face> face, int ppem, bool synthetic_bold, bool synthetic_italic,
                  const Text_Codec& codec);
    ~Font_Instance();
    Font_Instance(const Font_Instance&) = delete;
    Font_Instance& operator=(const Font_Instance&) = delete;

    const Instance_Metrics& Metrics() const { return m_metrics; }
    const Text_Codec& Codec() const { return m_codec; }
    const Font_Face& Face() const { return *m_face; }
    bool Synthetic_Bold() const { return m_synthetic_bold; }
    bool Synthetic_Italic() const { return m_synthetic_italic; }

    // The advance of character `code` (Text_Codec's codes). A code the character set or
    // the face lacks gets the face's fallback glyph. A lone lead byte is never wider than
    // any character it could start, so that the width of a text's byte prefixes grows.
    int Advance(std::uint16_t code) { return Entry(code).advance; }
    // The ink of character `code`, relative to the pen on the baseline.
    std::span<const Text_Span> Runs(std::uint16_t code);
    // The advance of the fallback glyph, for codes no character set has.
    int Fallback_Advance() { return Glyph(0).advance; }

    // How often the caches missed: glyphs loaded for their advance, and glyphs rendered.
    struct Cache_Counts {
        int glyph_loads = 0;
        int glyph_renders = 0;
    };
    Cache_Counts Counts() const { return m_counts; }

private:
    struct Glyph_Entry {
        unsigned index = 0;  // in the face
        int advance = 0;
        bool rendered = false;
        std::vector<Text_Span> runs;
    };
    struct Code_Entry {
        Glyph_Entry* glyph = nullptr;  // null until first asked for
        int advance = 0;
    };
    using Code_Page = std::array<Code_Entry, 256>;

    Code_Entry& Entry(std::uint16_t code);
    void Resolve(std::uint16_t code, Code_Entry& entry);
    Glyph_Entry& Glyph(unsigned glyph_index);
    bool Load(unsigned glyph_index);
    void Render(Glyph_Entry& glyph);

    std::shared_ptr<Font_Face> m_face;
    FT_Size m_size = nullptr;
    bool m_synthetic_bold;
    bool m_synthetic_italic;
    const Text_Codec& m_codec;
    Instance_Metrics m_metrics;
    Cache_Counts m_counts;
    // Single bytes, then one page per lead byte made on first use. The glyph map never
    // moves its entries, so code entries can point into it.
    Code_Page m_single_bytes;
    std::array<std::unique_ptr<Code_Page>, 256> m_double_bytes;
    std::unordered_map<unsigned, Glyph_Entry> m_glyphs;
};

}  // namespace winapi::text
