#pragma once

// Test helper: a BMP file split into the DIB parts that CreateDIBitmap takes, and the
// reference pictures of the shared test data.

#include "Ov_Test_Support.h"
#include "Rgba_Picture.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace gdi_test {

using ov_test::Read_File_Bytes;
using ov_test::Rgba_Picture;

// The DIB of a BMP file: everything after the 14-byte file header, in its own (aligned)
// block, with the rows where the file header's offset says.
struct Bmp_Dib {
    std::vector<std::uint8_t> block;
    std::size_t bits_offset = 0;  // into block

    const void* Info() const { return block.data(); }
    std::size_t Info_Size() const { return bits_offset; }
    const void* Bits() const { return block.data() + bits_offset; }
    std::size_t Bits_Size() const { return block.size() - bits_offset; }
};

// Empty when the file is not a BMP file or its offset lies outside it.
inline std::optional<Bmp_Dib> Split_Bmp(const std::vector<std::uint8_t>& file)
{
    if (file.size() < 14 + 4 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    std::uint32_t offset = file[10] | (file[11] << 8) | (file[12] << 16) | (std::uint32_t(file[13]) << 24);
    if (offset < 14 + 4 || offset > file.size())
        return std::nullopt;
    Bmp_Dib dib;
    dib.block.assign(file.begin() + 14, file.end());
    dib.bits_offset = offset - 14;
    return dib;
}

// The colour of a pixel of the picture.
inline COLORREF Color_At(const Rgba_Picture& picture, int x, int y)
{
    const std::uint8_t* pixel = picture.At(x, y);
    return RGB(pixel[0], pixel[1], pixel[2]);
}

// The context's pixels as a picture; saved as a PPM beside the test's other output so that
// a person can look at a failure.
inline std::string Save_Picture(HDC dc, int width, int height, const std::string& name)
{
    std::filesystem::path path = std::filesystem::path(testing::TempDir()) / (name + ".ppm");
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            out.put(char(GetRValue(c))).put(char(GetGValue(c))).put(char(GetBValue(c)));
        }
    return path.string();
}

}  // namespace gdi_test
