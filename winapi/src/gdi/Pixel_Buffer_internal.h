#pragma once

// Internal to winapi: the pixel store behind every bitmap, the screen and window surfaces.
// A colour buffer holds one 32-bit pixel 0x00RRGGBB per point (the top byte is always 0);
// a monochrome buffer holds 1 bit per point, the leftmost point in the high bit, 1 white.
// Rows are aligned to 16 bits, as CreateBitmap and GetBitmapBits lay them out.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gdi {

using Pixel = std::uint32_t;

inline constexpr Pixel Pixel_Mask = 0x00FFFFFF;
inline constexpr Pixel White_Pixel = 0x00FFFFFF;

inline constexpr Pixel Pixel_From_Colorref(COLORREF color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

inline constexpr COLORREF Colorref_From_Pixel(Pixel pixel)
{
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

class Pixel_Buffer {
public:
    // Bitmaps are limited by memory, as in Windows, not by their sides: Max_Bytes stands for
    // the memory there is. Max_Side only keeps sides within the coordinates drawing calls
    // address (Windows NT's device coordinates are 28.4 fixed point), so that sums and
    // products of sides and coordinates stay inside an int.
    static constexpr int Max_Side = 1 << 27;
    static constexpr std::size_t Max_Bytes = std::size_t(256) << 20;
    // The most pixels of a colour buffer.
    static constexpr std::size_t Max_Color_Pixels = Max_Bytes / sizeof(Pixel);

    // A zeroed (black) buffer of 1 or 32 bits per pixel; null when a side is not in
    // 1..Max_Side, the bytes pass Max_Bytes or memory is short.
    static std::unique_ptr<Pixel_Buffer> Create(int width, int height, int bits_per_pixel);
    // Bytes per row for a buffer of that shape (16-bit aligned).
    static std::size_t Stride_For(int width, int bits_per_pixel);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Bits_Per_Pixel() const { return bits_per_pixel_; }
    bool Is_Monochrome() const { return bits_per_pixel_ == 1; }
    std::size_t Stride() const { return stride_; }
    std::size_t Byte_Size() const { return stride_ * std::size_t(height_); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint8_t* Row(int y) { return Bytes() + stride_ * std::size_t(y); }
    const std::uint8_t* Row(int y) const { return Bytes() + stride_ * std::size_t(y); }
    // Row y of a colour buffer as pixels.
    Pixel* Color_Row(int y) { return words_.get() + std::size_t(width_) * std::size_t(y); }
    const Pixel* Color_Row(int y) const
    {
        return words_.get() + std::size_t(width_) * std::size_t(y);
    }

    // The point as a pixel (monochrome: 0 or White_Pixel). Callers check Contains.
    Pixel Get(int x, int y) const;
    // Stores a pixel (monochrome: bit 1 exactly when the pixel is White_Pixel's low bit set).
    void Put(int x, int y, Pixel pixel);
    // Unpacks `count` points of row y from x into pixels; callers keep the span inside.
    void Read_Span(int y, int x, int count, Pixel* out) const;
    // Packs `count` pixels into row y from x (monochrome keeps bit 0 of each pixel).
    void Write_Span(int y, int x, int count, const Pixel* in);

private:
    Pixel_Buffer(int width, int height, int bits_per_pixel, std::size_t stride,
                 std::unique_ptr<Pixel[]> words);
    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(words_.get()); }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(words_.get()); }

    int width_;
    int height_;
    int bits_per_pixel_;
    std::size_t stride_;
    // Stored as words so that colour rows are real pixel arrays; bytes alias them freely.
    std::unique_ptr<Pixel[]> words_;
};

}  // namespace gdi
