#pragma once

// Internal to platform_windows: the device-independent bitmaps (DIBs) that image file
// objects keep. A DIB block holds a BITMAPINFOHEADER (or a core, V4 or V5 header), the bit
// masks of a bit-field DIB, the colour table and the pixel rows, exactly as a BMP file
// holds them after its 14-byte file header. Fields are read byte by byte, little-endian: a
// block read from a file has no alignment.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

// The largest side a DIB may describe: no bitmap of a larger side can be made, whatever the
// memory, since drawing coordinates do not reach past it. Otherwise pictures are limited by
// their pixels, as Windows limits bitmaps by memory.
inline constexpr std::int32_t Ov_Dib_Max_Side = std::int32_t(1) << 27;
// The largest number of pixels a reader accepts by default (16384 x 16384).
inline constexpr std::int64_t Ov_Image_Max_Pixels = std::int64_t(1) << 28;

inline std::uint16_t Ov_Read_16(const BYTE* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline std::uint32_t Ov_Read_32(const BYTE* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

inline void Ov_Write_16(BYTE* p, std::uint32_t value)
{
    p[0] = BYTE(value);
    p[1] = BYTE(value >> 8);
}

inline void Ov_Write_32(BYTE* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(value >> (8 * i));
}

// One block of movable global memory, zero-filled, locked for its whole life and freed
// with the object.
class Ov_Dib_Block {
public:
    Ov_Dib_Block() = default;
    // A block of `size` bytes; an empty object when Windows has no such block to give.
    explicit Ov_Dib_Block(std::size_t size);
    Ov_Dib_Block(Ov_Dib_Block&& other) noexcept;
    Ov_Dib_Block& operator=(Ov_Dib_Block&& other) noexcept;
    Ov_Dib_Block(const Ov_Dib_Block&) = delete;
    Ov_Dib_Block& operator=(const Ov_Dib_Block&) = delete;
    ~Ov_Dib_Block();

    explicit operator bool() const { return bytes != nullptr; }  // whether there is a block
    BYTE* Bytes() const { return bytes; }                        // its bytes, null when empty
    std::size_t Size() const { return size; }                    // its size in bytes

private:
    void Free();

    HGLOBAL handle = nullptr;
    BYTE* bytes = nullptr;
    std::size_t size = 0;
};

// The sizes of an OS/2 2.x bitmap header: the short form and the whole.
inline constexpr std::uint32_t Ov_Os2_V2_Short_Header = 16;
inline constexpr std::uint32_t Ov_Os2_V2_Header = 64;

// What a DIB's header says about its parts.
struct Ov_Dib_Layout {
    std::uint32_t header_size = 0;  // 12 for a core header, 16 or 64 for OS/2 2.x, else 40, 52, 56, 108 or 124
    std::int32_t width = 0;
    std::int32_t height = 0;        // as stored: negative for rows stored from the top
    int bit_count = 0;              // 1, 4, 8, 16, 24 or 32
    std::uint32_t compression = BI_RGB;
    std::uint32_t image_size = 0;   // the header's byte count of the (compressed) rows
    std::uint32_t colors_used = 0;  // the header's count, 0 when it has none
    std::size_t table_offset = 0;   // after the header and the masks of a 40-byte bit-field header
    std::size_t table_entries = 0;  // colours the table holds, never more than the pixels index
    std::size_t entry_size = 4;     // RGBQUAD, or RGBTRIPLE after a core header
    std::size_t stride = 0;         // bytes per uncompressed row, a multiple of 4

    int Rows() const { return height < 0 ? -height : height; }
    bool Is_Core() const { return header_size == sizeof(BITMAPCOREHEADER); }
    // An OS/2 2.x header: the fields of a 40-byte info header as far as it reaches (the short
    // form has width, height, planes and bit count only), then OS/2's own.
    bool Is_Os2_V2() const { return header_size == Ov_Os2_V2_Short_Header || header_size == Ov_Os2_V2_Header; }
    bool Is_Run_Length() const { return compression == BI_RLE8 || compression == BI_RLE4; }
    std::size_t Table_End() const { return table_offset + table_entries * entry_size; }
    // The bytes the rows take: all rows uncompressed, the header's count when compressed.
    std::size_t Rows_Size() const { return Is_Run_Length() ? image_size : stride * std::size_t(Rows()); }
    // The colour of table entry `index` (which must be below table_entries) in `dib`.
    COLORREF Table_Color(const BYTE* dib, std::size_t index) const;
};

// The layout of the DIB header at the start of `dib` (`size` bytes). Empty when the header
// is incomplete or describes no picture that Windows draws: an unknown header size, planes
// other than 1, a side of 0, a width or height above Ov_Dib_Max_Side, a bit count other
// than 1, 4, 8, 16, 24 and 32, or a compression that does not suit the bit count (run
// lengths of 8 and 4 bits stored from the bottom, bit fields of 16 and 32 bits; an OS/2 2.x
// header has no bit fields, and its Huffman and 24-bit run-length codes are refused).
std::optional<Ov_Dib_Layout> Ov_Read_Dib_Layout(const BYTE* dib, std::size_t size);
