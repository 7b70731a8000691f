#include "text/Font_Finder_internal.h"

#include "text/Text_Codec_internal.h"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace winapi::text {

namespace {

// The faces the mapper ends on when the files are installed.
struct Known_Family {
    const char* family;
    BYTE pitch_and_family;
    bool japanese;
};

constexpr Known_Family liberation_sans{"Liberation Sans", VARIABLE_PITCH | FF_SWISS, false};
constexpr Known_Family liberation_serif{"Liberation Serif", VARIABLE_PITCH | FF_ROMAN, false};
constexpr Known_Family liberation_mono{"Liberation Mono", FIXED_PITCH | FF_MODERN, false};
constexpr Known_Family ipa_gothic{"IPAGothic", FIXED_PITCH | FF_MODERN, true};
constexpr Known_Family ipa_mincho{"IPAMincho", FIXED_PITCH | FF_ROMAN, true};
constexpr Known_Family ipa_p_gothic{"IPAPGothic", VARIABLE_PITCH | FF_MODERN, true};
constexpr Known_Family ipa_p_mincho{"IPAPMincho", VARIABLE_PITCH | FF_ROMAN, true};

struct Face_Alias {
    std::string_view name;  // as the program writes it: ASCII, or Shift-JIS bytes
    const Known_Family* family;
};

// Windows' Japanese face names come in Shift-JIS ("MS" in full-width letters); their
// ASCII spellings are accepted too. Names compare without regard to ASCII case.
constexpr std::array<Face_Alias, 26> face_aliases{{
    {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", &ipa_gothic},
    {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", &ipa_mincho},
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", &ipa_p_gothic},
    {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", &ipa_p_mincho},
    {"MS Gothic", &ipa_gothic},
    {"MS Mincho", &ipa_mincho},
    {"MS PGothic", &ipa_p_gothic},
    {"MS UI Gothic", &ipa_p_gothic},
    {"MS PMincho", &ipa_p_mincho},
    {"IPAGothic", &ipa_gothic},
    {"IPAMincho", &ipa_mincho},
    {"IPAPGothic", &ipa_p_gothic},
    {"IPAPMincho", &ipa_p_mincho},
    {"Arial", &liberation_sans},
    {"Helvetica", &liberation_sans},
    {"MS Sans Serif", &liberation_sans},
    {"System", &liberation_sans},
    {"Liberation Sans", &liberation_sans},
    {"Times New Roman", &liberation_serif},
    {"Times", &liberation_serif},
    {"MS Serif", &liberation_serif},
    {"Liberation Serif", &liberation_serif},
    {"Courier New", &liberation_mono},
    {"Courier", &liberation_mono},
    {"Fixedsys", &liberation_mono},
    {"Liberation Mono", &liberation_mono},
}};

bool Same_Name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

const Known_Family* Aliased_Family(std::string_view name)
{
    for (const Face_Alias& alias : face_aliases) {
        if (Same_Name(alias.name, name))
            return alias.family;
    }
    return nullptr;
}

// The face Windows' mapper would settle on with no usable name: the character set first,
// then pitch, then family.
const Known_Family& Generic_Family(BYTE pitch_and_family, bool japanese)
{
    const BYTE pitch = pitch_and_family & 0x03;
    const BYTE family = pitch_and_family & 0xF0;
    if (japanese) {
        const bool proportional = pitch == VARIABLE_PITCH;
        if (family == FF_ROMAN)
            return proportional ? ipa_p_mincho : ipa_mincho;
        return proportional ? ipa_p_gothic : ipa_gothic;
    }
    if (pitch == FIXED_PITCH || family == FF_MODERN)
        return liberation_mono;
    if (family == FF_ROMAN)
        return liberation_serif;
    return liberation_sans;
}

struct Pattern_Deleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, Pattern_Deleter>;

// What fontconfig matched for a family, weight and slant. Whether the face is bold or
// italic itself is read from the face later: fontconfig's configuration may report a
// regular face as bold when it means it to be emboldened.
struct Matched_Face {
    Face_Choice choice;
    std::vector<std::string> families;  // every name the face goes by
    bool japanese = false;              // the face covers Japanese
    bool monospaced = false;
};

std::optional<Matched_Face> Match(FcConfig* config, const std::string& family, bool bold, bool italic)
{
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (!FcConfigSubstitute(config, pattern.get(), FcMatchPattern))
        return std::nullopt;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;

    Matched_Face face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    face.choice.file = reinterpret_cast<const char*>(file);
    int value = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &value) == FcResultMatch)
        face.choice.index = value;
    if (FcPatternGetInteger(match.get(), FC_SPACING, 0, &value) == FcResultMatch)
        face.monospaced = value >= FC_MONO;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
        face.families.emplace_back(reinterpret_cast<const char*>(name));
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) == FcResultMatch)
        face.japanese = FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
    return face;
}

bool Goes_By(const Matched_Face& face, std::string_view family)
{
    for (const std::string& name : face.families) {
        if (Same_Name(name, family))
            return true;
    }
    return false;
}

}  // namespace

std::optional<Face_Choice> Font_Finder::Find(FcConfig* config, const LOGFONTA& request)
{
    if (!config)
        return std::nullopt;
    const std::string_view name(request.lfFaceName, strnlen(request.lfFaceName, LF_FACESIZE));
    const bool japanese = request.lfCharSet == SHIFTJIS_CHARSET || request.lfCharSet == DEFAULT_CHARSET;
    const bool bold = request.lfWeight > 550;
    const bool italic = request.lfItalic != 0;

    // The character set outranks the name, as in Windows' mapper: a Japanese font named
    // after a Western face still gets a face that has the Japanese characters.
    const Known_Family* known = name.empty() ? nullptr : Aliased_Family(name);
    if (known && japanese && !known->japanese)
        known = nullptr;
    if (!known && !name.empty()) {
        const std::string family = Text_Codec::For_Charset(request.lfCharSet).To_Utf8(name);
        std::optional<Matched_Face> face = Match(config, family, bold, italic);
        if (face && Goes_By(*face, family) && (face->japanese || !japanese)) {
            face->choice.pitch_and_family = face->monospaced ? FIXED_PITCH : VARIABLE_PITCH;
            return face->choice;
        }
    }
    if (!known)
        known = &Generic_Family(request.lfPitchAndFamily, japanese);

    // Without the face's package fontconfig offers its nearest face, which still draws.
    std::optional<Matched_Face> face = Match(config, known->family, bold, italic);
    if (!face)
        return std::nullopt;
    face->choice.pitch_and_family = known->pitch_and_family;
    return face->choice;
}

}  // namespace winapi::text
