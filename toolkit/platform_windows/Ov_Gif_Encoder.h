#pragma once

// The LZW encoding of GIF image data: colour indices become codes that start at the
// minimum code size + 1 bits and grow by one bit, to at most 12, as the code table fills;
// a full table is cleared with the clear code. Codes are packed least significant bit
// first and cut into data sub-blocks of at most 255 bytes, as Ov_Gif_Decoder reads them.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Codes of growing widths, least significant bit first, cut into data sub-blocks. Also
// the way to write data that is broken on purpose, code by code.
class Ov_Gif_Code_Packer {
public:
    // Appends the low `size` bits of `code` (size 1..12).
    void Put(int code, int size);
    // The codes put so far as sub-blocks (each at most 255 bytes, the last bits padded with
    // zeros) and the terminating block of size 0; the packer is empty afterwards.
    std::vector<BYTE> Sub_Blocks();

private:
    std::vector<BYTE> data;
    std::uint32_t bits = 0;
    int count = 0;
};

// The LZW data of `count` indices, each below 2^minimum_code_size (2..8), as sub-blocks:
// a clear code first, the end-of-information code last.
std::vector<BYTE> Ov_Gif_Lzw_Encode(const BYTE* indices, std::size_t count, int minimum_code_size);
