#pragma once

// Internal to winapi: the raster operations on rows of pixels. A ternary operation is its
// truth table over pattern P, source S and destination D: bit (P << 2 | S << 1 | D) of
// the table byte is the result for those input bits, applied to every bit of the pixels
// (so 0xCC copies the source and 0xF0 the pattern). A binary operation (R2_...) is the
// ternary one that ignores the source, with the pen or brush as the pattern.

#include "gdi/Pixel_Buffer_internal.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

using Rop3 = std::uint8_t;

// The truth table of a ROP3 code such as SRCCOPY (bits 16..23).
constexpr Rop3 Rop3_Of(DWORD code)
{
    return Rop3((code >> 16) & 0xFF);
}
constexpr bool Rop3_Uses_Source(Rop3 rop)
{
    return (((rop >> 2) ^ rop) & 0x33) != 0;
}
constexpr bool Rop3_Uses_Pattern(Rop3 rop)
{
    return (((rop >> 4) ^ rop) & 0x0F) != 0;
}
constexpr bool Rop3_Uses_Destination(Rop3 rop)
{
    return (((rop >> 1) ^ rop) & 0x55) != 0;
}

// The ternary table of a binary raster operation R2_BLACK .. R2_WHITE.
constexpr Rop3 Rop3_From_Rop2(int rop2)
{
    // Bit (P << 1 | D) of rop2 - 1 is the binary operation's result.
    unsigned table = unsigned(rop2 - 1) & 15;
    Rop3 rop = 0;
    for (int i = 0; i < 8; ++i) {
        unsigned p = (i >> 2) & 1, d = i & 1;
        if ((table >> (p * 2 + d)) & 1)
            rop = Rop3(rop | (1 << i));
    }
    return rop;
}

// Sets `count` pixels to `value`. Fills of a few pixels are the common case (the rows of
// small shapes), so it is inline and stores four pixels at a time with little set-up.
inline void Fill_Pixels(Pixel* destination, int count, Pixel value)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), four);
#endif
    for (; i < count; ++i)
        destination[i] = value;
}

// destination[i] = rop(pattern, source[i], destination[i]) for `count` pixels. `source` may
// be null when the operation takes none; a null `pattern` means `solid` for every pixel.
// Results keep the top byte 0.
void Apply_Rop3(Rop3 rop, Pixel* destination, const Pixel* source, const Pixel* pattern,
                Pixel solid, int count);

}  // namespace gdi
