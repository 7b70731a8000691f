#pragma once

// Internal to winapi: device-independent bitmaps. Reads and checks a DIB's header (core,
// info, V4 and V5 headers; 1, 4, 8, 16, 24 and 32 bits; BI_RGB, BI_BITFIELDS, BI_RLE8 and
// BI_RLE4; bottom-up and top-down rows), decodes its rows into a pixel buffer and encodes a
// pixel buffer into rows. Every read stays inside the sizes given: the Windows calls pass
// SIZE_MAX where Windows itself trusts the caller's pointer, and a reader that knows its
// block's size passes that.

#include "gdi/Device_Context_internal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace gdi {

inline constexpr std::size_t Unknown_Size = SIZE_MAX;

struct Dib_Format {
    int width = 0;
    int height = 0;  // rows, always positive
    bool top_down = false;
    int bits_per_pixel = 0;
    DWORD compression = BI_RGB;
    std::uint32_t masks[3] = {};  // red, green, blue of 16- and 32-bit pixels
    std::vector<Pixel> colors;    // the colour table, for 1, 4 and 8 bits
    std::size_t stride = 0;       // bytes per uncompressed row (32-bit aligned)
    std::size_t rle_size = 0;     // bytes of compressed data (biSizeImage)
    std::size_t info_bytes = 0;   // header, masks and colour table: where packed rows start
};

// The format of the DIB whose BITMAPINFO (or BITMAPCOREINFO) starts at `info` and holds
// `info_size` bytes; `usage` DIB_PAL_COLORS reads the table as indices into the context's
// palette. Empty for anything Windows refuses: an unknown header size, planes other than 1,
// a side of 0 or above the bitmap cap, more pixels than the largest colour bitmap holds, a bit count or compression it does not take, masks
// that are not runs of bits, a compressed top-down DIB, or a header that does not fit.
std::optional<Dib_Format> Read_Dib_Format(const void* info, std::size_t info_size, UINT usage,
                                          const HDC__* dc);

// The width and height (positive) of a DIB from its header alone; empty for a header of
// unknown size or a side out of range.
std::optional<SIZE> Read_Dib_Size(const void* header);

// Sets the target's rows from DIB scan lines [start, start + lines) (counted from the
// bottom for a bottom-up DIB) held in `bits` (`bits_size` bytes); the overlap of the DIB and
// the target only. Colours reach a monochrome target as their nearest of black and white.
// Returns the scan lines set, 0 when the data is short or broken beyond use.
int Decode_Dib_Rows(const Dib_Format& format, const void* bits, std::size_t bits_size,
                    int start, int lines, Pixel_Buffer& target);

// The colour table GetDIBits writes for a target of that many bits per pixel (1, 4, 8),
// reading from `source`.
std::vector<Pixel> Dib_Color_Table(int bits_per_pixel, const Pixel_Buffer& source);

// Writes scan lines [start, start + lines) of `source` into `bits` in the format (which
// must be uncompressed or bit fields); pixels outside the source are black. Returns the
// lines written.
int Encode_Dib_Rows(const Dib_Format& format, const Pixel_Buffer& source, int start, int lines,
                    void* bits);

}  // namespace gdi
