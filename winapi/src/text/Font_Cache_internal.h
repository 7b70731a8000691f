#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// The process-wide caches of the text engine: the font mapper's answers, the opened
// faces (each file opened once) and the sized instances (each face, size, synthesis
// and character set made once, so fonts asking for the same share their glyph caches).
// Nothing is evicted: a program uses a handful of fonts. Used from one thread.

#include "Font_Face_internal.h"
#include "Font_Finder_internal.h"
#include "Font_Instance_internal.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace winapi::text {

class Font_Cache {
public:
    // The one cache, made on first use.
    static Font_Cache& Get();

    // The face for `request` (Font_Finder), asked of fontconfig once per distinct request.
    const std::optional<Face_Choice>& Choice(const LOGFONTA& request);
    // Face `index` of `file`, opened on first use; null when it cannot be read.
    std::shared_ptr<Font_Face> Face(const std::string& file, int index);
    // The instance for `key`, whose face is `face`, made on first use.
    std::shared_ptr<Font_Instance> Instance(const std::shared_ptr<Font_Face>& face, const Instance_Key& key);

    // How many face files have been opened so far.
    int Faces_Opened() const { return m_faces_opened; }

private:
    Font_Cache();

    struct Config_Deleter {
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    };

    // A configuration of our own rather than fontconfig's global one, so that it is
    // released with the cache.
    std::unique_ptr<FcConfig, Config_Deleter> m_config;
    std::shared_ptr<FT_LibraryRec_> m_library;
    std::map<std::string, std::optional<Face_Choice>> m_choices;
    std::map<std::pair<std::string, int>, std::shared_ptr<Font_Face>> m_faces;
    std::map<Instance_Key, std::shared_ptr<Font_Instance>> m_instances;
    int m_faces_opened = 0;
};

}  // namespace winapi::text
