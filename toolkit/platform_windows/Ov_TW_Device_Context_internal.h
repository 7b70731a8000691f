#pragma once

// Internal to platform_windows: the device context one drawing operation of a surface works
// on. Made at the start of the operation and released at its end: the window's own context,
// or, while the surface is double-buffered, a memory context on its bitmap (made and cleared
// to the background first when missing). The surface's clip is selected into it. Objects
// selected through it are selected out again before it is released, so that no pen, brush
// or font stays selected in a context that is gone.

#include <windows.h>

#include <array>
#include <cstddef>
#include <vector>

class Ov_Style;
class Ov_TW_Drawonable;

class Ov_TW_Device_Context {
public:
    // The surface's context; empty (false) when the surface has neither a window nor a bitmap.
    explicit Ov_TW_Device_Context(Ov_TW_Drawonable& surface);
    ~Ov_TW_Device_Context();
    Ov_TW_Device_Context(const Ov_TW_Device_Context&) = delete;
    Ov_TW_Device_Context& operator=(const Ov_TW_Device_Context&) = delete;

    HDC Get() const { return dc; }
    explicit operator bool() const { return dc != nullptr; }

    // Selects the object; its predecessor comes back when the context is released.
    void Select(HGDIOBJ object);

    // The raster operation of the draw function, the line style's pen and the fill style's
    // brush (null ones for empty styles). Draw function 7 draws a mask: the pen of the
    // line's thickness in the colour of set bits, and the brush of set bits.
    void Use_Line_And_Fill(const Ov_Style& line_style, const Ov_Style& fill_style, int draw_function);
    // The raster operation and the text colours: the line style's colour on the fill
    // style's (black on white for empty styles; set on cleared bits for draw function 7),
    // swapped and opaque when inverted, else transparent without a fill style.
    void Use_Text_Colors(const Ov_Style& line_style, const Ov_Style& fill_style, int draw_function, bool invert);

private:
    bool Make_Bitmap_Context(Ov_TW_Drawonable& surface);

    HWND window = nullptr;
    HDC dc = nullptr;
    bool memory = false;
    // What each Select replaced, in order: the first few inline (an operation selects its
    // bitmap, a pen, a brush, perhaps a font), any further ones in the vector.
    std::array<HGDIOBJ, 6> replaced{};
    std::size_t replaced_count = 0;
    std::vector<HGDIOBJ> more_replaced;
};

// The style that draws lines of that thickness (clamped to 0..20) into masks: the line
// style's attributes in the colour of set bits. One per thickness, made on first use, kept
// to the end of the program.
const Ov_Style& Ov_Mask_Line_Style(const Ov_Style& line_style);
