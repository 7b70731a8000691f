#pragma once

// Internal to the Windows stand-in: not part of its public headers.
//
// What an HFONT points to: a GDI object (see gdi/Gdi_Object_internal.h) owning the text
// engine's font made from the LOGFONTA it was created with.

#include "gdi/Gdi_Object_internal.h"
#include "text/Text_Font_internal.h"

#include <memory>

struct HFONT__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_FONT; }
    explicit HFONT__(std::unique_ptr<winapi::text::Text_Font> text_font)
        : Gdi_Object(OBJ_FONT), font(std::move(text_font))
    {
    }

    // GetObjectA: the LOGFONTA the font was made from.
    int Describe(int size, void* buffer) const override;

    std::unique_ptr<winapi::text::Text_Font> font;  // never null
};

namespace winapi::text {

// A new font object for `request`, handed to the table of live GDI objects; null when no
// face can be found for it.
HFONT__* New_Font_Object(const LOGFONTA& request);

}  // namespace winapi::text
