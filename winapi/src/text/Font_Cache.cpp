/*
 * Three lookups, each filling its own map on a miss, lead from a font request to a face file, from
 * a file to an opened face, and from a key to a sized instance. A failed search is remembered, but
 * a failed opening is tried again. Without FreeType, no face opens.
 */
#include "text/Font_Cache_internal.h"

#include <cstring>

namespace winapi::text {

namespace {

// Everything of a LOGFONTA that the choice of face depends on.
std::string Choice_Key(const LOGFONTA& request)
{
    // The name may fill all LF_FACESIZE bytes with no terminator.
    std::string key(request.lfFaceName, strnlen(request.lfFaceName, LF_FACESIZE));
    key += '\0';
    key += static_cast<char>(request.lfCharSet);
    key += static_cast<char>(request.lfPitchAndFamily);
    // Same threshold as Font_Finder::Find: weights 400 and 550 share an entry, 551 gets another.
    key += request.lfWeight > 550 ? 'B' : 'R';
    key += request.lfItalic ? 'I' : 'U';
    return key;
}

std::shared_ptr<FT_LibraryRec_> Start_FreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    return {library, FT_Done_FreeType};
}

}  // namespace

Font_Cache& Font_Cache::Get()
{
    static Font_Cache cache;
    return cache;
}

Font_Cache::Font_Cache() : m_config(FcInitLoadConfigAndFonts()), m_library(Start_FreeType()) {}

const std::optional<Face_Choice>& Font_Cache::Choice(const LOGFONTA& request)
{
    const std::string key = Choice_Key(request);
    const auto found = m_choices.find(key);
    if (found != m_choices.end())
        return found->second;
    // Map entries stay put, so references returned earlier survive this insertion.
    return m_choices.emplace(key, Font_Finder::Find(m_config.get(), request)).first->second;
}

std::shared_ptr<Font_Face> Font_Cache::Face(const std::string& file, int index)
{
    auto& face = m_faces[{file, index}];
    if (!face) {
        face = Font_Face::Open(m_library, file, index);
        if (face)
            ++m_faces_opened;
    }
    return face;
}

std::shared_ptr<Font_Instance> Font_Cache::Instance(const std::shared_ptr<Font_Face>& face, const Instance_Key& key)
{
    auto& instance = m_instances[key];
    // On a hit `face` is ignored, so the key alone must tell faces apart; a miss needs a non-null
    // `key.codec`.
    if (!instance)
        instance = std::make_shared<Font_Instance>(face, key.ppem, key.synthetic_bold, key.synthetic_italic, *key.codec);
    return instance;
}

}  // namespace winapi::text
