// Palettes: the display is true colour, so a palette maps nothing; the calls keep the
// results a program expects from Windows on such a display.

#include "gdi/gdi_internal.h"

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0)
        return nullptr;
    auto object = std::make_unique<HPALETTE__>();
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return gdi::Adopt(std::move(object));
}

HPALETTE SelectPalette(HDC dc_handle, HPALETTE palette, BOOL)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    HPALETTE__* object = gdi::Find<HPALETTE__>(palette);
    if (!dc || !object)
        return nullptr;
    return static_cast<HPALETTE>(dc->Select(object));
}

UINT RealizePalette(HDC dc)
{
    // No system palette entries change on a true-colour display.
    return gdi::Find<HDC__>(dc) ? 0 : UINT(GDI_ERROR);
}
