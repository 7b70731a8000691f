#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// The font mapper: turns the fields of a LOGFONTA into a face file. Windows' own face
// names map to the metric-compatible Liberation faces and to the IPA Japanese faces;
// other names are looked up as they are; an empty or unknown name falls back on the
// pitch, family and character set asked for. Fontconfig finds the files.

#include <windows.h>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

namespace winapi::text {

// The face chosen for a logical font.
struct Face_Choice {
    std::string file;
    int index = 0;              // the face's index in a collection file
    BYTE pitch_and_family = 0;  // FIXED_PITCH or VARIABLE_PITCH, with FF_*

    friend bool operator==(const Face_Choice&, const Face_Choice&) = default;
};

class Font_Finder {
public:
    // The face for `request` (face name, weight, italic, character set, pitch and family)
    // in the fontconfig configuration `config`; nothing when it knows no face at all.
    // Asks fontconfig each time: cache the answers.
    static std::optional<Face_Choice> Find(FcConfig* config, const LOGFONTA& request);
};

}  // namespace winapi::text
