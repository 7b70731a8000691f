/*
 * Turns a picture into the bytes of a BMP file and back, and compares a drawn picture with a
 * stored one or replaces the stored one. Check_Reference_Picture settles the update case first;
 * otherwise the reference passes through Read_File and Picture_Of_Bmp, where a missing or
 * malformed file becomes a 0 x 0 picture and so fails the size comparison with a drawing that has
 * pixels. Numbers are written and read byte by byte, low byte first, so the files do not depend on
 * the machine's byte order.
 */
#include "Reference_Picture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ov_test {

namespace {

void Put_16(std::string& out, std::uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

void Put_32(std::string& out, std::uint32_t value)
{
    Put_16(out, std::uint16_t(value & 0xFFFF));
    Put_16(out, std::uint16_t(value >> 16));
}

std::uint32_t Get_32(const std::string& in, std::size_t at)
{
    std::uint32_t value = 0;
    // Starts at the highest byte, so 36 00 00 00 (hex) gives 54. The cast to an unsigned byte
    // keeps a char above 0x7F from spreading its sign over the upper bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(in[at + std::size_t(i)]);
    return value;
}

std::string Read_File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write_File(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return bool(out);
}

bool Update_Requested()
{
    // Only the first character counts, so an unset or empty variable leaves the comparison on.
    const char* update = std::getenv("ORVANE_UPDATE_REFERENCE_PICTURES");
    return update && *update == '1';
}

}  // namespace

Picture::Picture(int new_width, int new_height)
    : width(new_width), height(new_height), pixels(std::size_t(new_width) * std::size_t(new_height), 0)
{
}

std::string Bmp_Of(const Picture& picture)
{
    // Rounds the row's bytes up to a multiple of 4: width 5 gives 15, plus 3 is 18, masked to 16,
    // so one byte of padding.
    int row_size = (picture.width * 3 + 3) & ~3;
    std::uint32_t image_size = std::uint32_t(row_size * picture.height);
    std::string out = "BM";
    Put_32(out, 54 + image_size);
    Put_32(out, 0);
    Put_32(out, 54);
    Put_32(out, 40);
    Put_32(out, std::uint32_t(picture.width));
    Put_32(out, std::uint32_t(picture.height));
    Put_16(out, 1);
    Put_16(out, 24);
    for (std::uint32_t field : {0u, image_size, 2835u, 2835u, 0u, 0u})
        Put_32(out, field);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::size_t start = out.size();
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t color = picture.At(x, y);
            // BMP stores blue first while the packed colour has red lowest: 0x00FF8000 is written
            // as FF 80 00.
            out += char((color >> 16) & 0xFF);
            out += char((color >> 8) & 0xFF);
            out += char(color & 0xFF);
        }
        out.append(std::size_t(row_size) - (out.size() - start), '\0');
    }
    return out;
}

Picture Picture_Of_Bmp(const std::string& bmp)
{
    // The length test comes first because Get_32 does not check its offset. The 32 bits at 26 hold
    // the planes in the low half and the bits per pixel in the high half, hence the shift.
    if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0 || (Get_32(bmp, 26) >> 16) != 24 || Get_32(bmp, 30) != 0)
        return {};
    int width = int(Get_32(bmp, 18)), height = int(Get_32(bmp, 22));
    std::size_t offset = Get_32(bmp, 10);
    int row_size = (width * 3 + 3) & ~3;
    // A negative height, which marks a BMP stored top row first, is refused here, so the row flip
    // below holds for what gets through.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        bmp.size() < offset + std::size_t(row_size) * std::size_t(height))
        return {};
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        std::size_t row = offset + std::size_t(height - 1 - y) * std::size_t(row_size);
        for (int x = 0; x < width; ++x) {
            const char* p = &bmp[row + std::size_t(x) * 3];
            picture.At(x, y) = std::uint32_t(std::uint8_t(p[2])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
                               std::uint32_t(std::uint8_t(p[0])) << 16;
        }
    }
    return picture;
}

Reference_Check Check_Reference_Picture(const Picture& shown, const std::filesystem::path& reference)
{
    Reference_Check check;
    if (Update_Requested()) {
        check.updated = true;
        check.message = Write_File(reference, Bmp_Of(shown))
                            ? "wrote " + reference.string() + ": look at it before committing it"
                            : "could not write " + reference.string();
        return check;
    }
    Picture expected = Picture_Of_Bmp(Read_File(reference));
    int differing = 0, first_x = -1, first_y = -1;
    if (expected.width != shown.width || expected.height != shown.height) {
        // Marks a size mismatch and skips the loop, since At would index outside the smaller
        // picture.
        differing = -1;
    } else {
        // Counts each differing pixel, but the old count is 0 only once, so the position kept is
        // the first in row order.
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (shown.At(x, y) != expected.At(x, y) && differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
    }
    check.matches = differing == 0;
    if (check.matches)
        return check;
    std::filesystem::path saved = std::filesystem::absolute(reference.stem().string() + "_shown.bmp");
    Write_File(saved, Bmp_Of(shown));
    check.message = (differing < 0 ? "no reference picture of the same size at " + reference.string()
                                   : std::to_string(differing) + " pixels differ, the first at (" +
                                         std::to_string(first_x) + ", " + std::to_string(first_y) + ")") +
                    "; what was drawn is in " + saved.string();
    return check;
}

}  // namespace ov_test
