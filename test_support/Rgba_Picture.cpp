/*
 * Loads raw RGBA pixels and lists the BMP files that tests decode. Read joins the bytes to the
 * given size without comparing them, and At and Near check neither coordinates nor length, so
 * Has_Every_Pixel must hold before they are used.
 */
#include "Rgba_Picture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ov_test {

std::vector<std::uint8_t> Read_File_Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

Rgba_Picture Rgba_Picture::Read(const std::filesystem::path& path, int width, int height)
{
    return Rgba_Picture{width, height, Read_File_Bytes(path)};
}

bool Rgba_Picture::Has_Every_Pixel() const
{
    return width >= 0 && height >= 0 && rgba.size() == std::size_t(width) * std::size_t(height) * 4;
}

const std::uint8_t* Rgba_Picture::At(int x, int y) const
{
    // Four bytes a pixel: with width 10, pixel (3, 2) starts at byte (20 + 3) * 4 = 92.
    return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
}

bool Rgba_Picture::Near(int x, int y, int red, int green, int blue, int tolerance) const
{
    const std::uint8_t* pixel = At(x, y);
    return std::abs(red - pixel[0]) <= tolerance && std::abs(green - pixel[1]) <= tolerance &&
           std::abs(blue - pixel[2]) <= tolerance;
}

std::vector<Expected_Bmp_Picture> Expected_Bmp_Pictures(const std::filesystem::path& folder)
{
    std::ifstream in(folder / "EXPECTED");
    std::vector<Expected_Bmp_Picture> pictures;
    Expected_Bmp_Picture picture;
    // Stops at the end or at the first entry that does not parse, keeping those before it. The one
    // object is reused, so each round sets all its fields.
    while (in >> picture.name >> picture.width >> picture.height) {
        picture.tolerance = picture.name.starts_with("rgb16") ? 8 : 0;
        picture.bmp_file = folder / (picture.name + ".bmp");
        picture.rgba_file = folder / (picture.name + ".rgba");
        pictures.push_back(picture);
    }
    return pictures;
}

std::vector<std::filesystem::path> Bmp_Files_In(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".bmp")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace ov_test
