#pragma once

// Internal to winapi: a pen colour or brush made ready to paint one context's target, and
// the row operation every drawing call ends in.
//
// Colours reach a monochrome target as Windows maps them: black and white exactly, and any
// other colour to the background colour's nearest of the two when it is the context's
// background colour, else to the other one (so that on a mask, "anything but the
// background" draws). A monochrome pattern takes the context's text colour for 0 bits and
// its background colour for 1 bits.

#include "gdi/Device_Context_internal.h"
#include "gdi/Raster_Op_internal.h"
#include "gdi/Recycled_Blocks_internal.h"

#include <vector>

namespace gdi {

// Black or white, whichever is nearer to the colour.
Pixel Nearest_Monochrome(COLORREF color);
// The pixel that a pen, brush or text colour paints on the context's target.
Pixel Target_Pixel(const HDC__& dc, COLORREF color);

class Brush_Paint {
public:
    // Paints nothing (a null brush or pen).
    Brush_Paint() = default;
    // The context's brush, or another one, for the context's target.
    static Brush_Paint Of_Brush(const HDC__& dc, const HBRUSH__* brush);
    // A solid colour for the context's target.
    static Brush_Paint Of_Color(const HDC__& dc, COLORREF color);

    bool Is_Null() const { return null_; }
    bool Is_Solid() const { return tile_.empty(); }
    Pixel Solid() const { return solid_; }
    // The pattern's pixels for `count` points of target row y from target x.
    void Fill_Row(int x, int y, int count, Pixel* out) const;

private:
    bool null_ = true;
    Pixel solid_ = 0;
    Scratch_Vector<Pixel> tile_;  // empty for a solid paint
    int tile_width_ = 0;
    int tile_height_ = 0;
    int origin_x_ = 0;  // target coordinates where the tile's (0, 0) falls
    int origin_y_ = 0;
};

// Combines `count` points of target row y from x by `rop`: pattern from `paint`, source
// from `source` (pixels already in the target's format, or null when the operation takes
// none). An operation that needs the pattern does nothing with a null paint. Callers clip.
void Raster_Row(Pixel_Buffer& target, int y, int x, int count, Rop3 rop, const Pixel* source,
                const Brush_Paint& paint);
// Raster_Row without a source on each of rows [top, bottom), `count` points from x: what
// does not change from row to row (a solid pattern, a colour target) is decided once.
void Raster_Rect(Pixel_Buffer& target, int top, int bottom, int x, int count, Rop3 rop, const Brush_Paint& paint);

}  // namespace gdi
