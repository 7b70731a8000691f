// Device-dependent bitmaps: making them, their raw rows, and single pixels.

#include "gdi/gdi_internal.h"

#include <algorithm>
#include <cstring>

namespace {

HBITMAP Handle(HBITMAP__* bitmap)
{
    return bitmap;
}

// Reads one pixel of a row packed at 16, 24 or 32 bits (blue in the low byte).
gdi::Pixel Packed_Pixel(const BYTE* row, int x, int bits_per_pixel)
{
    switch (bits_per_pixel) {
    case 32:
        // The fourth byte is left out, so the pixel holds colour bits only.
        return gdi::Pixel(row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16));
    case 24:
        return gdi::Pixel(row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16));
    default: {  // 16: x1 r5 g5 b5
        unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
        // The top bit of the 16 is ignored. Each 5-bit channel is widened by repeating its high
        // bits below, so the full range is reached: 31 becomes 248 | 7 = 255, 16 becomes 128 | 4 =
        // 132, and 0 stays 0.
        unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        return gdi::Pixel(((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2));
    }
    }
}

// Fills a new buffer from rows aligned to 16 bits in the format of `bits_per_pixel`.
void Load_Rows(gdi::Pixel_Buffer& buffer, const void* bits, int bits_per_pixel)
{
    const BYTE* source = static_cast<const BYTE*>(bits);
    // The step between source rows includes their padding: three pixels at 24 bits take 9 bytes,
    // and the next row starts at byte 10.
    std::size_t stride = gdi::Pixel_Buffer::Stride_For(buffer.Width(), bits_per_pixel);
    for (int y = 0; y < buffer.Height(); ++y, source += stride) {
        // One-bit rows are copied as they are, without conversion; the other depths are unpacked
        // pixel by pixel.
        if (buffer.Is_Monochrome()) {
            std::memcpy(buffer.Row(y), source, stride);
            continue;
        }
        gdi::Pixel* row = buffer.Color_Row(y);
        for (int x = 0; x < buffer.Width(); ++x)
            row[x] = Packed_Pixel(source, x, bits_per_pixel);
    }
}

}  // namespace

namespace gdi {

HBITMAP New_Bitmap(int width, int height, bool monochrome)
{
    if (width < 0 || height < 0)
        return nullptr;
    // A bitmap with no area is answered with the default bitmap rather than a failure, so callers
    // that write pixels must first test for a stock bitmap, as CreateBitmap does.
    if (width == 0 || height == 0)
        return Handle(Default_Bitmap());
    // Storage is either 1 or 32 bits per pixel. Other depths exist only in the rows a caller
    // passes in.
    auto buffer = Pixel_Buffer::Create(width, height, monochrome ? 1 : 32);
    if (!buffer)
        return nullptr;
    return Handle(Adopt(std::make_unique<HBITMAP__>(std::move(buffer))));
}

}  // namespace gdi

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits)
{
    // Only the product counts: one plane of 24 bits and three planes of 8 are both read as packed
    // 24-bit pixels.
    UINT depth = planes * bits_per_pixel;
    if (planes == 0 || (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 &&
                        depth != 32))
        return nullptr;
    // Without a palette there is no telling what 4- and 8-bit device pixels mean.
    if (bits && (depth == 4 || depth == 8))
        return nullptr;
    HBITMAP handle = gdi::New_Bitmap(width, height, depth == 1);
    // Null after a failed creation, in which case the null handle is returned below. The stock
    // bitmap given for an empty size keeps its own pixels.
    HBITMAP__* bitmap = gdi::Find<HBITMAP__>(handle);
    if (bitmap && bits && !bitmap->Is_Stock())
        Load_Rows(*bitmap->pixels, bits, int(depth));
    return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap)
        return nullptr;
    // bmWidthBytes is not passed on: the row step is worked out from the width and depth.
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel,
                        bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc_handle, int width, int height)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc)
        return nullptr;
    // A context without a target gets a colour bitmap.
    bool monochrome = dc->target && dc->target->Is_Monochrome();
    return gdi::New_Bitmap(width, height, monochrome);
}

LONG GetBitmapBits(HBITMAP bitmap_handle, LONG size, LPVOID bits)
{
    HBITMAP__* bitmap = gdi::Find<HBITMAP__>(bitmap_handle);
    if (!bitmap || size < 0)
        return 0;
    const gdi::Pixel_Buffer& pixels = *bitmap->pixels;
    // A null buffer is a question for the size needed, not an error.
    if (!bits)
        return LONG(pixels.Byte_Size());
    std::size_t count = std::min(std::size_t(size), pixels.Byte_Size());
    // The bytes are in the layout of the storage, so a bitmap created from 16-bit rows is read
    // back at 32 bits per pixel.
    std::memcpy(bits, pixels.Row(0), count);
    return LONG(count);
}

LONG SetBitmapBits(HBITMAP bitmap_handle, DWORD size, const void* bits)
{
    HBITMAP__* bitmap = gdi::Find<HBITMAP__>(bitmap_handle);
    if (!bitmap || !bits || bitmap->Is_Stock())
        return 0;
    gdi::Pixel_Buffer& pixels = *bitmap->pixels;
    std::size_t count = std::min(std::size_t(size), pixels.Byte_Size());
    std::memcpy(pixels.Row(0), bits, count);
    // The caller's bytes may set bits outside Pixel_Mask. They are cleared because pixels are
    // compared as whole values, for instance with the background colour when a blit converts
    // colour to monochrome.
    if (!pixels.Is_Monochrome())
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                pixels.Color_Row(y)[x] &= gdi::Pixel_Mask;
    return LONG(count);
}

COLORREF GetPixel(HDC dc_handle, int x, int y)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !dc->target)
        return CLR_INVALID;
    long long tx = (long long)x + dc->origin.x, ty = (long long)y + dc->origin.y;
    // The range is tested before narrowing to int, as a wrapped coordinate could land inside the
    // drawable area.
    if (tx < INT32_MIN || tx > INT32_MAX || ty < INT32_MIN || ty > INT32_MAX ||
        !dc->Drawable_Area().Contains(int(tx), int(ty)))
        return CLR_INVALID;
    return gdi::Colorref_From_Pixel(dc->target->Get(int(tx), int(ty)));
}

COLORREF SetPixel(HDC dc_handle, int x, int y, COLORREF color)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !dc->target)
        return COLORREF(-1);
    long long tx = (long long)x + dc->origin.x, ty = (long long)y + dc->origin.y;
    if (tx < INT32_MIN || tx > INT32_MAX || ty < INT32_MIN || ty > INT32_MAX ||
        !dc->Drawable_Area().Contains(int(tx), int(ty)))
        return COLORREF(-1);
    // SetPixel takes the nearest colour the surface holds, without the monochrome rule
    // that pens and brushes follow, and ignores the binary raster operation.
    color &= 0x00FFFFFF;
    gdi::Pixel pixel = dc->target->Is_Monochrome() ? gdi::Nearest_Monochrome(color)
                                                   : gdi::Pixel_From_Colorref(color);
    dc->target->Put(int(tx), int(ty), pixel);
    // Returns the colour actually stored, which on a monochrome surface can differ from the one
    // asked for.
    return gdi::Colorref_From_Pixel(pixel);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color)
{
    // A COLORREF of a pixel has a zero top byte, so white, 0x00FFFFFF, is not mistaken for the
    // failure value 0xFFFFFFFF.
    return SetPixel(dc, x, y, color) != COLORREF(-1) ? TRUE : FALSE;
}
