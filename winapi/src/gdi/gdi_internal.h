#pragma once

// Internal to winapi: the drawing API that the shape, text and window code of the stand-in
// draw through. Include this one header.
//
// Conventions (the whole raster core keeps them):
// - Rectangles and spans are [left, right) x [top, bottom), as in Windows.
// - COLORREF is 0x00BBGGRR (red in the low byte). A pixel of a colour buffer is 0x00RRGGBB
//   (Pixel; blue in the low byte, as a 32-bit DIB holds it); convert with
//   Pixel_From_Colorref / Colorref_From_Pixel. Monochrome buffers hold 1 bit per point,
//   1 = white; Pixel_Buffer::Get/Put speak 0 and White_Pixel for them.
// - Context coordinates are a context's own; target coordinates are those of the pixel
//   buffer it draws into. They differ by HDC__::origin (a child window's client area inside
//   its top-level window's framebuffer); memory and screen contexts have origin 0, 0.
// - Nothing draws outside HDC__::Drawable_Area(): the target's bounds, the base clip and the
//   selected clip. Painting through Span_Painter clips for you; code that writes a target
//   directly must clip to that area itself.
// - Rows are painted whole through Raster_Row; never a per-pixel virtual call.
//
// Drawing a shape (or text) through a context:
//     HDC__* dc = gdi::Find<HDC__>(hdc);              // null for a bad handle: fail
//     auto fill = gdi::Span_Painter::For_Brush(*dc);  // brush, ROP2, brush origin, clip
//     auto outline = gdi::Span_Painter::For_Pen(*dc); // pen colour, ROP2, clip
//     fill.Fill_Span(y, x0, x1);                      // [x0, x1) on row y
//     outline.Fill_Pixel(x, y);
// A painter captures the context's state when made: make one per drawing call. The state
// itself is read from the HDC__ fields (pen, brush, font, text_color, bk_color, bk_mode,
// rop2, poly_fill_mode, brush_origin, current_position).
//
// A window context (the window system): Create_Surface_Dc(framebuffer, child's origin in
// it, visible region in framebuffer coordinates); ReleaseDC and DeleteDC free it.

#include "gdi/Brush_Paint_internal.h"
#include "gdi/Device_Context_internal.h"
#include "gdi/Gdi_Object_internal.h"
#include "gdi/Pixel_Buffer_internal.h"
#include "gdi/Raster_Op_internal.h"
#include "gdi/Region_internal.h"
#include "gdi/Span_Painter_internal.h"

#include <optional>

namespace gdi {

// A context that draws into `target` (borrowed: it must outlive the context or be replaced
// with HDC__::Set_Target) with its (0, 0) at `origin`, never outside `base_clip` (target
// coordinates; none: the whole target). GetDC answers with such contexts; ReleaseDC or
// DeleteDC frees them.
HDC Create_Surface_Dc(Pixel_Buffer* target, POINT origin, std::optional<Region> base_clip);

// CreateDIBitmap(dc, CBM_INIT, DIB_RGB_COLORS) of a DIB whose header and colour table are the
// `info_size` bytes at `info` and whose rows are the `bits_size` bytes at `bits`; no read
// leaves them. NULL for a DIB that cannot be read (see Read_Dib_Format) or short rows.
HBITMAP Create_Dib_Bitmap_Checked(HDC dc, const void* info, std::size_t info_size,
                                  const void* bits, std::size_t bits_size);

// A new black bitmap (monochrome or colour); the stock default bitmap for a side of 0,
// NULL for a negative side or one the buffer cannot hold.
HBITMAP New_Bitmap(int width, int height, bool monochrome);

}  // namespace gdi
