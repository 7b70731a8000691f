/*
 * Allocates buffers of 1 or 32 bits per point and moves pixels in and out, singly or as a run
 * along a row. Create checks the shape, and the private constructor only takes over what it made;
 * the accessors check no coordinates, so callers must stay inside. Monochrome points widen to 0 or
 * White_Pixel when read and shrink to bit 0 when written, so callers handle 32-bit pixels either
 * way.
 */
#include "gdi/Pixel_Buffer_internal.h"

#include <cstring>
#include <new>

namespace gdi {

std::size_t Pixel_Buffer::Stride_For(int width, int bits_per_pixel)
{
    // Rounds up to whole 16-bit words of two bytes: 17 monochrome points take 2 words, 4 bytes. At
    // 32 bits this is exactly 4 * width, which Color_Row relies on.
    return (std::size_t(width) * std::size_t(bits_per_pixel) + 15) / 16 * 2;
}

std::unique_ptr<Pixel_Buffer> Pixel_Buffer::Create(int width, int height, int bits_per_pixel)
{
    if (bits_per_pixel != 1 && bits_per_pixel != 32)
        return nullptr;
    if (width < 1 || height < 1 || width > Max_Side || height > Max_Side)
        return nullptr;
    std::size_t stride = Stride_For(width, bits_per_pixel);
    std::size_t bytes = stride * std::size_t(height);
    if (bytes > Max_Bytes)
        return nullptr;
    // The trailing () zeroes the words, and nothrow turns a shortage of memory into null.
    std::unique_ptr<Pixel[]> words(new (std::nothrow) Pixel[(bytes + 3) / 4]());
    if (!words)
        return nullptr;
    return std::unique_ptr<Pixel_Buffer>(
        new Pixel_Buffer(width, height, bits_per_pixel, stride, std::move(words)));
}

Pixel_Buffer::Pixel_Buffer(int width, int height, int bits_per_pixel, std::size_t stride,
                           std::unique_ptr<Pixel[]> words)
    : width_(width), height_(height), bits_per_pixel_(bits_per_pixel), stride_(stride),
      words_(std::move(words))
{
}

Pixel Pixel_Buffer::Get(int x, int y) const
{
    if (!Is_Monochrome())
        return Color_Row(y)[x];
    return (Row(y)[x >> 3] & (0x80 >> (x & 7))) ? White_Pixel : 0;
}

void Pixel_Buffer::Put(int x, int y, Pixel pixel)
{
    if (!Is_Monochrome()) {
        Color_Row(y)[x] = pixel & Pixel_Mask;
        return;
    }
    // Point 10 is bit 0x20 of byte 1.
    std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
    std::uint8_t& byte = Row(y)[x >> 3];
    byte = (pixel & 1) ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

void Pixel_Buffer::Read_Span(int y, int x, int count, Pixel* out) const
{
    if (!Is_Monochrome()) {
        std::memcpy(out, Color_Row(y) + x, std::size_t(count) * sizeof(Pixel));
        return;
    }
    const std::uint8_t* row = Row(y);
    for (int i = 0; i < count; ++i) {
        int px = x + i;
        out[i] = (row[px >> 3] & (0x80 >> (px & 7))) ? White_Pixel : 0;
    }
}

void Pixel_Buffer::Write_Span(int y, int x, int count, const Pixel* in)
{
    if (!Is_Monochrome()) {
        // Copied without the mask that Put applies, so the top bytes must already be 0.
        std::memcpy(Color_Row(y) + x, in, std::size_t(count) * sizeof(Pixel));
        return;
    }
    std::uint8_t* row = Row(y);
    for (int i = 0; i < count; ++i) {
        int px = x + i;
        std::uint8_t bit = std::uint8_t(0x80 >> (px & 7));
        row[px >> 3] = (in[i] & 1) ? std::uint8_t(row[px >> 3] | bit)
                                   : std::uint8_t(row[px >> 3] & ~bit);
    }
}

}  // namespace gdi
