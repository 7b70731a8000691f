/*
 * Turns a brush or a colour into pixels for one device context and combines them with a target
 * buffer under a ternary raster operation. Of_Color and Of_Brush resolve the context's colours and
 * origins once into a Brush_Paint, so later changes to the context do not reach a paint already
 * made. Raster_Rect takes the rows of a rectangle and hands tiled paints and monochrome targets to
 * Raster_Row, which asks Fill_Row for the pattern. Nothing here clips against the buffer: spans
 * and rows must already lie inside the target.
 */
#include "gdi/Brush_Paint_internal.h"

namespace gdi {

// Compares squared distances to black and white, which comes down to r + g + b: 383 or more gives
// white. Pure red (255) becomes black, yellow (510) white; a tie cannot occur.
Pixel Nearest_Monochrome(COLORREF color)
{
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    int to_black = r * r + g * g + b * b;
    int to_white = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
    return to_white < to_black ? White_Pixel : 0;
}

Pixel Target_Pixel(const HDC__& dc, COLORREF color)
{
    // The high byte is flag data in a COLORREF; left in, it would defeat the comparisons below.
    color &= 0x00FFFFFF;
    if (!dc.target || !dc.target->Is_Monochrome())
        return Pixel_From_Colorref(color);
    if (color == 0)
        return 0;
    if (color == 0xFFFFFF)
        return White_Pixel;
    Pixel background = Nearest_Monochrome(dc.bk_color);
    // The background colour keeps its nearest value and every other colour gets the opposite, so
    // it stays visible. On a red background (nearest black), red gives 0 and blue gives white.
    return color == (dc.bk_color & 0x00FFFFFF) ? background : (background ^ White_Pixel);
}

Brush_Paint Brush_Paint::Of_Color(const HDC__& dc, COLORREF color)
{
    Brush_Paint paint;
    paint.null_ = false;
    paint.solid_ = Target_Pixel(dc, color);
    return paint;
}

Brush_Paint Brush_Paint::Of_Brush(const HDC__& dc, const HBRUSH__* brush)
{
    if (!brush || brush->style == BS_NULL)
        return Brush_Paint();
    if (brush->style == BS_SOLID || !brush->pattern)
        return Of_Color(dc, brush->color);

    const Pixel_Buffer& pattern = *brush->pattern;
    bool monochrome_target = dc.target && dc.target->Is_Monochrome();
    Pixel zero_bits = 0, one_bits = White_Pixel;
    if (pattern.Is_Monochrome()) {
        // In a monochrome pattern, 0 bits take the text colour and 1 bits the background colour.
        zero_bits = monochrome_target ? Nearest_Monochrome(dc.text_color)
                                      : Pixel_From_Colorref(dc.text_color & 0xFFFFFF);
        one_bits = monochrome_target ? Nearest_Monochrome(dc.bk_color)
                                     : Pixel_From_Colorref(dc.bk_color & 0xFFFFFF);
    }
    // Used for colour patterns on a monochrome target: pixels equal to the background colour
    // become white, all others black.
    Pixel background = Pixel_From_Colorref(dc.bk_color & 0xFFFFFF);

    Brush_Paint paint;
    paint.null_ = false;
    paint.tile_width_ = pattern.Width();
    paint.tile_height_ = pattern.Height();
    paint.tile_.resize(std::size_t(pattern.Width()) * std::size_t(pattern.Height()));
    for (int y = 0; y < pattern.Height(); ++y)
        for (int x = 0; x < pattern.Width(); ++x) {
            Pixel p = pattern.Get(x, y);
            if (pattern.Is_Monochrome())
                p = p ? one_bits : zero_bits;
            else if (monochrome_target)
                p = p == background ? White_Pixel : 0;
            paint.tile_[std::size_t(y) * std::size_t(pattern.Width()) + std::size_t(x)] = p;
        }
    // The tile is anchored in target coordinates, so separately painted spans join without a seam.
    paint.origin_x_ = dc.origin.x + dc.brush_origin.x;
    paint.origin_y_ = dc.origin.y + dc.brush_origin.y;
    return paint;
}

void Brush_Paint::Fill_Row(int x, int y, int count, Pixel* out) const
{
    if (tile_.empty()) {
        std::fill_n(out, count, solid_);
        return;
    }
    // C++ remainders keep the dividend's sign, hence the second step: -3 with period 8 gives -3,
    // then 5. The long long operands keep the subtraction from overflowing.
    auto wrapped = [](long long v, int period) { return int(((v % period) + period) % period); };
    const Pixel* row = tile_.data() +
                       std::size_t(wrapped((long long)y - origin_y_, tile_height_)) * std::size_t(tile_width_);
    int column = wrapped((long long)x - origin_x_, tile_width_);
    for (int i = 0; i < count; ++i) {
        out[i] = row[column];
        if (++column == tile_width_)
            column = 0;
    }
}

void Raster_Row(Pixel_Buffer& target, int y, int x, int count, Rop3 rop, const Pixel* source,
                const Brush_Paint& paint)
{
    if (count <= 0)
        return;
    // Scratch rows kept between calls, so that no row allocates.
    thread_local std::vector<Pixel> pattern_row;
    thread_local std::vector<Pixel> target_row;

    // A null pattern tells Apply_Rop3 to use the solid value for the whole row.
    const Pixel* pattern = nullptr;
    Pixel solid = 0;
    if (Rop3_Uses_Pattern(rop)) {
        // A null brush suppresses drawing only when the operation reads the pattern; others, such
        // as inverting the target, still run.
        if (paint.Is_Null())
            return;
        if (paint.Is_Solid()) {
            solid = paint.Solid();
        } else {
            if (pattern_row.size() < std::size_t(count))
                pattern_row.resize(std::size_t(count));
            paint.Fill_Row(x, y, count, pattern_row.data());
            pattern = pattern_row.data();
        }
    }
    if (!Rop3_Uses_Source(rop))
        source = nullptr;

    if (!target.Is_Monochrome()) {
        Apply_Rop3(rop, target.Color_Row(y) + x, source, pattern, solid, count);
        return;
    }
    if (target_row.size() < std::size_t(count))
        target_row.resize(std::size_t(count));
    // Monochrome rows are expanded to pixels, combined and written back, because the operation may
    // depend on what the target holds.
    target.Read_Span(y, x, count, target_row.data());
    Apply_Rop3(rop, target_row.data(), source, pattern, solid, count);
    target.Write_Span(y, x, count, target_row.data());
}

// Rows run from top up to but not including bottom. No source is passed, so the operation must not
// use one.
void Raster_Rect(Pixel_Buffer& target, int top, int bottom, int x, int count, Rop3 rop, const Brush_Paint& paint)
{
    if (count <= 0)
        return;
    bool uses_pattern = Rop3_Uses_Pattern(rop);
    if (uses_pattern && paint.Is_Null())
        return;
    // A tile changes from row to row and a monochrome target has no colour row to write into, so
    // both go through Raster_Row.
    if ((uses_pattern && !paint.Is_Solid()) || target.Is_Monochrome()) {
        for (int y = top; y < bottom; ++y)
            Raster_Row(target, y, x, count, rop, nullptr, paint);
        return;
    }
    Pixel solid = uses_pattern ? paint.Solid() : 0;
    if (rop == 0xF0) {  // PATCOPY, the fill of every shape and background
        for (int y = top; y < bottom; ++y)
            Fill_Pixels(target.Color_Row(y) + x, count, solid & Pixel_Mask);
        return;
    }
    for (int y = top; y < bottom; ++y)
        Apply_Rop3(rop, target.Color_Row(y) + x, nullptr, nullptr, solid, count);
}

}  // namespace gdi
