#pragma once

// Internal to winapi: paints runs of pixels of one row through a context (see
// gdi_internal.h for how shapes, text and windows use it).

#include "gdi/Brush_Paint_internal.h"

namespace gdi {

class Span_Painter {
public:
    // The context's brush through its binary raster operation (shape interiors).
    static Span_Painter For_Brush(HDC__& dc);
    // The context's pen colour through its binary raster operation (outlines); a PS_NULL
    // pen paints nothing. Dashes and widths are the caller's.
    static Span_Painter For_Pen(HDC__& dc);
    // A solid colour through `rop2` (text uses R2_COPYPEN, whatever the context's is).
    static Span_Painter For_Color(HDC__& dc, COLORREF color, int rop2 = R2_COPYPEN);
    // A paint through a ternary raster operation that takes no source (PatBlt).
    Span_Painter(HDC__& dc, Brush_Paint paint, Rop3 rop);

    // True when nothing would change: a null pen or brush, no target, nothing drawable.
    bool Paints_Nothing() const;
    // Paints [x0, x1) on row y (context coordinates), inside the drawable area only.
    void Fill_Span(int y, int x0, int x1) const;
    // Paints [left, right) x [top, bottom) (context coordinates).
    void Fill_Rect(int left, int top, int right, int bottom) const;
    // Paints the one pixel (x, y).
    void Fill_Pixel(int x, int y) const { Fill_Span(y, x, x + 1); }

private:
    HDC__* dc_;
    Brush_Paint paint_;
    Rop3 rop_;
};

}  // namespace gdi
