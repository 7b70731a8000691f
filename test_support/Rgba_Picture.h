#pragma once

// The reference pictures of the shared test data: NAME.rgba files (8-bit RGBA, rows from
// the top; see the data's README), the BMP suite's good files with the size each should
// decode to (bmp/good/EXPECTED), and its bad files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ov_test {

// The bytes of the file; empty when it cannot be read.
std::vector<std::uint8_t> Read_File_Bytes(const std::filesystem::path& path);

// A picture of 8-bit RGBA pixels, rows from the top.
struct Rgba_Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The picture of that size in the .rgba file `path`; its bytes as they are, even when
    // they are too few or too many (see Has_Every_Pixel).
    static Rgba_Picture Read(const std::filesystem::path& path, int width, int height);

    // Whether the bytes are exactly width x height pixels.
    bool Has_Every_Pixel() const;
    // The pixel's red, green, blue and alpha bytes.
    const std::uint8_t* At(int x, int y) const;
    // Whether the pixel's red, green and blue each lie within `tolerance` of those given.
    bool Near(int x, int y, int red, int green, int blue, int tolerance) const;
};

// A good file of the BMP suite: NAME.bmp, which decodes to the picture in NAME.rgba.
struct Expected_Bmp_Picture {
    std::string name;
    int width = 0;
    int height = 0;
    // How far each channel may lie from the reference: 16-bit channels widen to 8 bits in
    // more than one accepted way.
    int tolerance = 0;
    std::filesystem::path bmp_file;
    std::filesystem::path rgba_file;

    Rgba_Picture Read_Expected() const { return Rgba_Picture::Read(rgba_file, width, height); }
};

// The pictures that `folder`/EXPECTED lists (bmp/good of the shared data), in its order;
// empty when the list cannot be read.
std::vector<Expected_Bmp_Picture> Expected_Bmp_Pictures(const std::filesystem::path& folder);

// The .bmp files of `folder` (bmp/bad of the shared data), sorted by name so that what a
// test reports of them comes in the same order on every machine.
std::vector<std::filesystem::path> Bmp_Files_In(const std::filesystem::path& folder);

}  // namespace ov_test
