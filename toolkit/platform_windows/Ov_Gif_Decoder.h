#pragma once

// Ov_Gif_Decoder: the LZW decoding of one GIF image. Codes are read least significant bit
// first from the image's data sub-blocks; they start at the minimum code size + 1 bits and
// grow by one bit, to at most 12, as the table fills. The decoded colour indices fill the
// image row by row, or in the four passes of an interlaced image (rows 0, 8, 16, ..., then
// 4, 12, ..., then 2, 6, ..., then 1, 3, 5, ...); indices past the last row are dropped.

#include <windows.h>

#include <cstddef>
#include <iosfwd>
#include <memory>

class Ov_Gif_Decoder {
public:
    // Allocates the tables (prefix, suffix and stack of 4096 entries each), zero-filled.
    Ov_Gif_Decoder();

    // Whether the tables could be allocated.
    bool Is_Ready() const { return prefix && suffix && stack; }

    // Decodes the data sub-blocks that follow the minimum code size (2..8) in `stream` into
    // `pixels` (width x height bytes, left as they are where the data runs short). The end
    // code and a sub-block of size 0 end the data. False for data that cannot be decoded:
    // a code above the next free code (or a code other than a colour right after a clear),
    // a chain that does not end, a sub-block cut short by the end of the stream.
    bool Decode(std::istream& stream, int minimum_code_size, BYTE* pixels, int width, int height,
                bool interlaced);

private:
    static constexpr int Table_Size = 4096;

    std::unique_ptr<std::uint16_t[]> prefix;
    std::unique_ptr<BYTE[]> suffix;
    std::unique_ptr<BYTE[]> stack;
};
