#pragma once

// Test helpers of the image tests: a canvas to draw into, files in and out of memory,
// crafted BMP files, and the reference pictures of the shared test data.

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Ov_Test_Support.h"
#include "Rgba_Picture.h"
#include "platform_windows/Ov_Image_File.h"

namespace image_test {

using Bytes = std::vector<std::uint8_t>;
using ov_test::Read_File_Bytes;

inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Green = RGB(0, 255, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);

// A memory context on a new colour (or monochrome) bitmap, filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = White, bool monochrome = false) : width(width), height(height)
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = monochrome ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_bitmap = SelectObject(dc, bitmap);
        Fill(fill);
    }
    ~Canvas()
    {
        SelectObject(dc, old_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Fill(COLORREF color)
    {
        HBRUSH brush = CreateSolidBrush(color);
        HGDIOBJ old = SelectObject(dc, brush);
        PatBlt(dc, 0, 0, width, height, PATCOPY);
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    // One string per row, a character per pixel: the legend's, or '?' for another colour.
    std::vector<std::string> Picture(const std::vector<std::pair<COLORREF, char>>& legend) const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                char c = '?';
                for (const auto& [color, letter] : legend)
                    if (At(x, y) == color)
                        c = letter;
                row += c;
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Saves the picture as a PPM beside the test output, for a person to look at.
    std::string Save(const std::string& name) const
    {
        std::filesystem::path path = std::filesystem::path(testing::TempDir()) / (name + ".ppm");
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                COLORREF c = At(x, y);
                out.put(char(GetRValue(c))).put(char(GetGValue(c))).put(char(GetBValue(c)));
            }
        return path.string();
    }

    HDC dc;
    HBITMAP bitmap;
    int width, height;

private:
    HGDIOBJ old_bitmap;
};

inline void Write_Bytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A path in the test's temporary folder.
// Test programs run at once (each test alone and the whole program together), so each
// process writes its files in a folder of its own.
inline std::filesystem::path Temp_Path(const std::string& name)
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::path(testing::TempDir()) / ("orvane-images-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder / name;
}

// Reads the bytes by the image file object's stream reader: 1 or 0.
inline int Read_From_Bytes(Ov_Image_File& file, const Bytes& bytes, std::int64_t max_pixels = 1 << 28)
{
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    return file.Read_Stream(stream, max_pixels);
}

// The colour of each pixel of a DIB with a colour table (1, 4 or 8 bits), rows from the top.
inline std::vector<COLORREF> Dib_Pixels(const Ov_Image_File& file)
{
    const BYTE* dib = file.Dib_Bytes();
    auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    int width = header->biWidth, height = header->biHeight, bits = header->biBitCount;
    std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    const auto* table = reinterpret_cast<const RGBQUAD*>(dib + header->biSize);
    std::size_t entries = header->biClrUsed ? header->biClrUsed : std::size_t(1) << bits;
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = dib + file.Rows_Offset() + stride * std::size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::size_t bit = std::size_t(x) * bits;
            unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            pixels.push_back(index < entries ? RGB(table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue)
                                             : CLR_INVALID);
        }
    }
    return pixels;
}

// The colour index of pixel (x, y) of a DIB of 1, 4 or 8 bits stored from the bottom.
inline unsigned Dib_Index(const Ov_Image_File& file, int x, int y)
{
    const BYTE* dib = file.Dib_Bytes();
    auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    int bits = header->biBitCount;
    std::size_t stride = (std::size_t(header->biWidth) * bits + 31) / 32 * 4;
    const BYTE* row = dib + file.Rows_Offset() + stride * std::size_t(header->biHeight - 1 - y);
    std::size_t bit = std::size_t(x) * bits;
    return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// A BMP file of a 40-byte header (fields to change after), a colour table and rows.
struct Bmp_Builder {
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> table;
    Bytes extra;  // between the table and the rows (masks, a gap)
    Bytes rows;
    std::int64_t file_size = -1;  // bfSize: the true size when negative
    std::int64_t rows_at = -1;    // bfOffBits: right after header, table and extra when negative

    Bmp_Builder(int width, int height, int bits)
    {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = WORD(bits);
        header.biCompression = BI_RGB;
        std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
        rows.assign(stride * std::size_t(height < 0 ? -height : height), 0);
    }

    Bytes File() const
    {
        Bytes out(14);
        auto put = [&out](const void* p, std::size_t n) {
            const auto* b = static_cast<const std::uint8_t*>(p);
            out.insert(out.end(), b, b + n);
        };
        put(&header, sizeof header);
        put(table.data(), table.size() * sizeof(RGBQUAD));
        out.insert(out.end(), extra.begin(), extra.end());
        std::uint32_t offset = rows_at < 0 ? std::uint32_t(out.size()) : std::uint32_t(rows_at);
        out.insert(out.end(), rows.begin(), rows.end());
        std::uint32_t size = file_size < 0 ? std::uint32_t(out.size()) : std::uint32_t(file_size);
        out[0] = 'B';
        out[1] = 'M';
        for (int i = 0; i < 4; ++i) {
            out[2 + i] = std::uint8_t(size >> (8 * i));
            out[10 + i] = std::uint8_t(offset >> (8 * i));
        }
        return out;
    }
};

}  // namespace image_test
