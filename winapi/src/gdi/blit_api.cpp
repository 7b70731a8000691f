// Bit-block transfers: PatBlt, BitBlt, StretchBlt and MaskBlt over the ternary raster
// operations, with the colour <-> monochrome conversions Windows applies to the source.

#include "gdi/gdi_internal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using gdi::Pixel;
using gdi::Pixel_Buffer;
using gdi::Rop3;
using Wide = std::int64_t;

// A start and a signed extent as [first, last), the way Windows takes them: a negative
// extent covers [start + extent + 1, start + 1).
struct Range {
    Wide first;
    Wide last;
    Wide Size() const { return last - first; }
};

Range Range_Of(int start, int extent)
{
    if (extent >= 0)
        return Range{start, Wide(start) + extent};
    // Start 10 with extent -3 covers pixels 8, 9 and 10, that is [8,11). The size is 3 as for a
    // positive extent, so the direction is lost here and has to be kept apart, in the mirror
    // flags.
    return Range{Wide(start) + extent + 1, Wide(start) + 1};
}

// Everything Run needs, with handles already resolved. The public functions differ only in how
// they fill it: PatBlt gives no source, StretchBlt sets the mirror flags, and MaskBlt adds a mask
// and a second operation.
struct Transfer {
    HDC__* destination;
    Range dx, dy;  // destination, context coordinates
    HDC__* source; // may be null when no operation reads it
    Range sx, sy;  // source, context coordinates
    bool mirror_x, mirror_y;
    Rop3 fore;
    Rop3 back;                   // used where the mask is 0
    const Pixel_Buffer* mask;    // null: `fore` everywhere
    int mask_x, mask_y;          // mask point of the destination's first corner
};

// The source pixels as the destination holds them.
struct Source_Converter {
    // Same also serves two monochrome surfaces, whose bits pass unchanged.
    enum class Kind { Same, Mono_To_Color, Color_To_Mono } kind = Kind::Same;
    Pixel zero_bits = 0, one_bits = 0;  // Mono_To_Color: destination text and background
    Pixel background = 0;               // Color_To_Mono: the source's background colour

    Pixel operator()(Pixel raw) const
    {
        switch (kind) {
        case Kind::Mono_To_Color:
            return raw ? one_bits : zero_bits;
        case Kind::Color_To_Mono:
            // Only an exact match with the background becomes white; every other colour becomes 0,
            // however close it is.
            return raw == background ? gdi::White_Pixel : 0;
        default:
            return raw;
        }
    }
};

// Both targets must exist, which Run checks before the call. The colours come from different
// contexts: a monochrome source takes the destination's text and background colours, while a
// colour source is compared with its own context's background.
Source_Converter Converter_For(const HDC__& destination, const HDC__& source,
                               const Pixel_Buffer& source_pixels)
{
    Source_Converter converter;
    bool mono_source = source_pixels.Is_Monochrome();
    bool mono_destination = destination.target->Is_Monochrome();
    if (mono_source && !mono_destination) {
        converter.kind = Source_Converter::Kind::Mono_To_Color;
        converter.zero_bits = gdi::Pixel_From_Colorref(destination.text_color & 0xFFFFFF);
        converter.one_bits = gdi::Pixel_From_Colorref(destination.bk_color & 0xFFFFFF);
    } else if (!mono_source && mono_destination) {
        converter.kind = Source_Converter::Kind::Color_To_Mono;
        converter.background = gdi::Pixel_From_Colorref(source.bk_color & 0xFFFFFF);
    }
    return converter;
}

// Applies the two operations of a masked transfer to one span of the destination.
void Masked_Row(Pixel_Buffer& target, int y, int x, int count, const Transfer& t,
                const Pixel* source, const gdi::Brush_Paint& paint, int mask_x, int mask_y)
{
    // Kept per thread between calls, so that row after row reuses the same memory.
    thread_local std::vector<Pixel> fore_row, back_row, pattern_row;
    fore_row.resize(std::size_t(count));
    back_row.resize(std::size_t(count));
    pattern_row.resize(std::size_t(count));
    target.Read_Span(y, x, count, fore_row.data());
    // Both operations start from the same original destination pixels. Running the second on the
    // result of the first would give wrong pixels where the mask is 0.
    std::copy_n(fore_row.data(), count, back_row.data());
    paint.Fill_Row(x, y, count, pattern_row.data());
    for (auto [rop, row] : {std::pair{t.fore, fore_row.data()}, std::pair{t.back, back_row.data()}}) {
        // Without a brush, an operation that needs one leaves its row equal to the destination, so
        // those pixels are written back unchanged.
        if (gdi::Rop3_Uses_Pattern(rop) && paint.Is_Null())
            continue;
        gdi::Apply_Rop3(rop, row, gdi::Rop3_Uses_Source(rop) ? source : nullptr,
                        pattern_row.data(), 0, count);
    }
    const Pixel_Buffer& mask = *t.mask;
    for (int i = 0; i < count; ++i) {
        int mx = mask_x + i;
        // Positions outside the mask bitmap count as 0 and take the background operation.
        bool fore = mask.Contains(mx, mask_y) && mask.Get(mx, mask_y);
        if (!fore)
            fore_row[std::size_t(i)] = back_row[std::size_t(i)];
    }
    target.Write_Span(y, x, count, fore_row.data());
}

// Clips the destination to the drawable area, leaves source-free work to Span_Painter, and
// otherwise builds a table from destination columns to source columns, then goes row by row
// through the visible pieces. A transfer that has nothing to paint returns TRUE; FALSE means a
// target or a needed source is absent, or the snapshot could not be made.
BOOL Run(const Transfer& t)
{
    HDC__& dst = *t.destination;
    if (!dst.target)
        return FALSE;
    // Without a mask the back operation is never applied, so its need for a source does not count.
    bool reads_source = gdi::Rop3_Uses_Source(t.fore) || (t.mask && gdi::Rop3_Uses_Source(t.back));
    if (reads_source && (!t.source || !t.source->target))
        return FALSE;
    Wide width = t.dx.Size(), height = t.dy.Size();
    if (width <= 0 || height <= 0)
        return TRUE;

    gdi::Brush_Paint paint = gdi::Brush_Paint::Of_Brush(dst, dst.brush);
    const gdi::Region& area = dst.Drawable_Area();
    const RECT& box = area.Bounds();
    // The destination rectangle in target coordinates, and the part of it worth visiting.
    Wide left = t.dx.first + dst.origin.x, top = t.dy.first + dst.origin.y;
    // The limits are worked out in 64 bits and cut to the bounds before any narrowing to int. An
    // empty area has all-zero bounds and leaves through the test below.
    Wide x0 = std::max<Wide>(left, box.left), x1 = std::min<Wide>(left + width, box.right);
    Wide y0 = std::max<Wide>(top, box.top), y1 = std::min<Wide>(top + height, box.bottom);
    if (x0 >= x1 || y0 >= y1)
        return TRUE;

    if (!reads_source && !t.mask) {
        gdi::Span_Painter painter(dst, paint, t.fore);
        // Fill_Rect takes context coordinates and adds the origin itself, so it is taken off again
        // here.
        painter.Fill_Rect(int(x0 - dst.origin.x), int(y0 - dst.origin.y), int(x1 - dst.origin.x),
                          int(y1 - dst.origin.y));
        return TRUE;
    }

    // The source, in its target's coordinates; a transfer within one buffer reads from a
    // snapshot so that no pixel is read after the transfer has overwritten it.
    const Pixel_Buffer* source_pixels = nullptr;
    std::unique_ptr<Pixel_Buffer> snapshot;
    Wide source_left = 0, source_top = 0, source_width = 1, source_height = 1;
    Source_Converter convert;
    if (reads_source) {
        HDC__& src = *t.source;
        source_pixels = src.target;
        source_left = t.sx.first + src.origin.x;
        source_top = t.sy.first + src.origin.y;
        source_width = t.sx.Size();
        source_height = t.sy.Size();
        if (source_width <= 0 || source_height <= 0)
            return TRUE;
        convert = Converter_For(dst, src, *source_pixels);
        if (src.target == dst.target) {
            // Only the part of the source that lies inside the buffer is copied, which keeps the
            // snapshot no larger than the buffer even for a huge source rectangle.
            Wide sx0 = std::max<Wide>(source_left, 0);
            Wide sx1 = std::min<Wide>(source_left + source_width, source_pixels->Width());
            Wide sy0 = std::max<Wide>(source_top, 0);
            Wide sy1 = std::min<Wide>(source_top + source_height, source_pixels->Height());
            if (sx0 >= sx1 || sy0 >= sy1)
                return TRUE;
            snapshot = Pixel_Buffer::Create(int(sx1 - sx0), int(sy1 - sy0),
                                            source_pixels->Bits_Per_Pixel());
            if (!snapshot)
                return FALSE;
            std::vector<Pixel> row(std::size_t(sx1 - sx0));
            for (Wide y = sy0; y < sy1; ++y) {
                source_pixels->Read_Span(int(y), int(sx0), int(sx1 - sx0), row.data());
                snapshot->Write_Span(int(y - sy0), 0, int(sx1 - sx0), row.data());
            }
            source_pixels = snapshot.get();
            // Re-bases the source on the snapshot. A source starting at 30 now starts at 0; one
            // starting at -5 was cut at 0 and stays at -5, so its first five columns still count
            // as outside.
            source_left -= sx0;
            source_top -= sy0;
        }
    }

    // Source columns [first, end) of each destination column worth visiting (first -1
    // outside the source). One column each, unless a shrinking stretch combines the columns
    // it drops (BLACKONWHITE keeps black by and-ing them, WHITEONBLACK white by or-ing).
    const int mode = dst.stretch_mode;
    const bool combine_x = (mode == BLACKONWHITE || mode == WHITEONBLACK) && source_width > width;
    const bool combine_y = (mode == BLACKONWHITE || mode == WHITEONBLACK) && source_height > height;
    // Keeps the first index of the column tables, because x0 may move right below while the tables
    // stay as they are.
    const Wide column_base = x0;
    gdi::Scratch_Vector<int> source_column(std::size_t(x1 - x0), -1), source_column_end(std::size_t(x1 - x0), 0);
    bool straight = !t.mirror_x && source_width == width;
    // Starts as an inverted range, so if no column has a source, x0 >= x1 holds afterwards and the
    // transfer ends.
    Wide valid0 = x1, valid1 = x0;
    if (reads_source) {
        for (Wide x = x0; x < x1; ++x) {
            // Measured from the unclipped left edge, so clipping does not shift or rescale the
            // picture.
            Wide j = x - left;
            Wide k = t.mirror_x ? width - 1 - j : j;
            // Eight source columns drawn into four give 0, 2, 4, 6, or 6, 4, 2, 0 when mirrored;
            // two drawn into four give 0, 0, 1, 1.
            Wide sx = source_left + k * source_width / width;
            if (sx < 0 || sx >= source_pixels->Width())
                continue;
            // When combining, each column runs up to where the next one starts, so none is
            // dropped: eight into three gives [0,2), [2,5) and [5,8). The clamp below keeps at
            // least one column and stays inside the source.
            Wide end = combine_x ? source_left + (k + 1) * source_width / width : sx + 1;
            source_column[std::size_t(x - column_base)] = int(sx);
            source_column_end[std::size_t(x - column_base)] =
                int(std::clamp<Wide>(end, sx + 1, source_pixels->Width()));
            valid0 = std::min(valid0, x);
            valid1 = std::max(valid1, x + 1);
        }
        // The mapping is monotonic, so the columns with a source are one run.
        x0 = valid0;
        x1 = valid1;
        if (x0 >= x1)
            return TRUE;
    }
    // In this case the source row can be used in place, without a copy: its columns are
    // consecutive, no rows are combined and no pixel is converted. It never aliases the row being
    // written, since a shared buffer was replaced by the snapshot.
    bool direct = reads_source && straight && !combine_y &&
                  convert.kind == Source_Converter::Kind::Same && !source_pixels->Is_Monochrome();
    auto combined = [mode](Pixel a, Pixel b) { return mode == WHITEONBLACK ? a | b : a & b; };

    thread_local std::vector<Pixel> source_row;
    for (Wide y = y0; y < y1; ++y) {
        Wide i = y - top;
        int sy = 0, sy_end = 1;
        if (reads_source) {
            Wide k = t.mirror_y ? height - 1 - i : i;
            Wide source_y = source_top + k * source_height / height;
            // Destination rows that map outside the source are left untouched, like the columns
            // trimmed above.
            if (source_y < 0 || source_y >= source_pixels->Height())
                continue;
            sy = int(source_y);
            Wide end = combine_y ? source_top + (k + 1) * source_height / height : source_y + 1;
            sy_end = int(std::clamp<Wide>(end, source_y + 1, source_pixels->Height()));
        }
        area.For_Each_Span_Piece(int(y), int(x0), int(x1), [&](int piece_left, int piece_right) {
            int count = piece_right - piece_left;
            const Pixel* source = nullptr;
            if (direct) {
                // The piece lies within the trimmed columns, so the table entry is a real column
                // and not -1.
                source = source_pixels->Color_Row(sy) + source_column[std::size_t(piece_left - column_base)];
            } else if (reads_source) {
                source_row.resize(std::size_t(count));
                for (int n = 0; n < count; ++n) {
                    std::size_t column = std::size_t(piece_left - column_base + n);
                    Pixel raw = source_pixels->Get(source_column[column], sy);
                    // The first pixel is combined with itself, which changes nothing under either
                    // operator. Without combining, the loops cover just that pixel, so the other
                    // stretch modes get it as it is.
                    for (int row = sy; row < sy_end; ++row)
                        for (int sx = source_column[column]; sx < source_column_end[column]; ++sx)
                            raw = combined(raw, source_pixels->Get(sx, row));
                    // Conversion comes after combining, so the and/or works on the source's own
                    // pixel values.
                    source_row[std::size_t(n)] = convert(raw);
                }
                source = source_row.data();
            }
            // The mask is addressed by distance from the unclipped destination corner: a piece
            // starting 5 columns in reads from mask_x + 5. It is neither scaled nor mirrored.
            if (t.mask)
                Masked_Row(*dst.target, int(y), piece_left, count, t, source, paint,
                           t.mask_x + int(piece_left - left), t.mask_y + int(i));
            else
                gdi::Raster_Row(*dst.target, int(y), piece_left, count, t.fore, source, paint);
        });
    }
    return TRUE;
}

HDC__* Source_Context(HDC source, Rop3 fore, Rop3 back, bool masked, bool& ok)
{
    bool reads = gdi::Rop3_Uses_Source(fore) || (masked && gdi::Rop3_Uses_Source(back));
    HDC__* src = gdi::Find<HDC__>(source);
    // A source handle that resolves to nothing is an error only if an operation reads the source,
    // so callers test `ok` and not the returned pointer.
    ok = src || !reads;
    return src;
}

}  // namespace

BOOL PatBlt(HDC dc_handle, int x, int y, int width, int height, DWORD rop)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    Rop3 rop3 = gdi::Rop3_Of(rop);
    // There is no source to offer, so operations that read one are refused. The empty source
    // ranges passed below are then never looked at.
    if (!dc || gdi::Rop3_Uses_Source(rop3))
        return FALSE;
    return Run(Transfer{dc, Range_Of(x, width), Range_Of(y, height), nullptr, {}, {}, false,
                        false, rop3, rop3, nullptr, 0, 0});
}

BOOL BitBlt(HDC dc_handle, int x, int y, int width, int height, HDC source, int source_x,
            int source_y, DWORD rop)
{
    // Equal extents of equal signs: no scaling and no mirroring.
    return StretchBlt(dc_handle, x, y, width, height, source, source_x, source_y, width, height,
                      rop);
}

BOOL StretchBlt(HDC dc_handle, int x, int y, int width, int height, HDC source, int source_x,
                int source_y, int source_width, int source_height, DWORD rop)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    Rop3 rop3 = gdi::Rop3_Of(rop);
    bool ok = false;
    HDC__* src = Source_Context(source, rop3, rop3, false, ok);
    if (!dc || !ok)
        return FALSE;
    // Only opposite signs mirror. Width -4 from source width 4 flips the picture, while two
    // negative widths cancel out; zero counts as positive.
    bool mirror_x = (width < 0) != (source_width < 0);
    bool mirror_y = (height < 0) != (source_height < 0);
    return Run(Transfer{dc, Range_Of(x, width), Range_Of(y, height), src,
                        Range_Of(source_x, source_width), Range_Of(source_y, source_height),
                        mirror_x, mirror_y, rop3, rop3, nullptr, 0, 0});
}

BOOL MaskBlt(HDC dc_handle, int x, int y, int width, int height, HDC source, int source_x,
             int source_y, HBITMAP mask_handle, int mask_x, int mask_y, DWORD rop4)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    Rop3 fore = gdi::Rop3_Of(rop4);
    // The top byte holds the operation for pixels where the mask is 0.
    Rop3 back = Rop3((rop4 >> 24) & 0xFF);
    const gdi::Pixel_Buffer* mask = nullptr;
    // Without a mask handle the foreground operation applies everywhere and the background one is
    // ignored. A handle that is not a monochrome bitmap makes the call fail.
    if (mask_handle) {
        HBITMAP__* bitmap = gdi::Find<HBITMAP__>(mask_handle);
        if (!bitmap || !bitmap->pixels->Is_Monochrome())
            return FALSE;
        mask = bitmap->pixels.get();
    }
    bool ok = false;
    HDC__* src = Source_Context(source, fore, back, mask != nullptr, ok);
    if (!dc || !ok)
        return FALSE;
    // Source and destination share the same extents, so nothing is scaled, and equal signs mean
    // nothing is mirrored.
    return Run(Transfer{dc, Range_Of(x, width), Range_Of(y, height), src,
                        Range_Of(source_x, width), Range_Of(source_y, height), false, false,
                        fore, back, mask, mask_x, mask_y});
}
