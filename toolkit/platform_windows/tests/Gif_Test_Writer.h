#pragma once

// Test helper (also used by bench/bench_images.cpp): GIF files made in memory, of any
// version, table and image layout. An image is written with the platform's LZW encoder, or
// from a given list of codes to make broken data.

#include <cstdint>
#include <string>
#include <vector>

#include "platform_windows/Ov_Gif_Encoder.h"

namespace gif_test {

using Bytes = std::vector<std::uint8_t>;

// Codes of growing widths, least significant bit first, cut into data sub-blocks: the raw
// codes of broken data.
using Code_Packer = Ov_Gif_Code_Packer;

// The LZW data of the indices (in the order the decoder fills them), as sub-blocks.
inline Bytes Lzw_Encode(const std::vector<std::uint8_t>& indices, int minimum_code_size)
{
    return Ov_Gif_Lzw_Encode(indices.data(), indices.size(), minimum_code_size);
}

struct Image {
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> indices;  // rows from the top (put in interlaced order when asked)
    bool interlaced = false;
    int minimum_code_size = 2;
    std::vector<std::uint8_t> local_table;  // RGB triples; empty for none
    int transparent_index = -1;             // a graphic control extension when 0 or more
    Bytes raw_data;                         // when not empty: the image data as it stands
};

// The rows of an interlaced image in the order they are stored.
inline std::vector<int> Interlaced_Row_Order(int height)
{
    std::vector<int> order;
    const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = start[pass]; row < height; row += step[pass])
            order.push_back(row);
    return order;
}

// The table's size field: the smallest n with 2^(n+1) >= the number of colours.
inline int Table_Size_Field(std::size_t colors)
{
    int n = 0;
    while ((std::size_t(2) << n) < colors)
        ++n;
    return n;
}

inline void Put16(Bytes& out, int value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

inline void Put_Table(Bytes& out, const std::vector<std::uint8_t>& table)
{
    out.insert(out.end(), table.begin(), table.end());
    // Padded with black up to the size the field says.
    std::size_t entries = std::size_t(2) << Table_Size_Field(table.size() / 3);
    out.resize(out.size() + 3 * entries - table.size(), 0);
}

// A GIF file of the version ("89a", "87a", ...) with the global table (RGB triples; empty
// for none) and the images.
inline Bytes Gif_File(const std::vector<std::uint8_t>& global_table, const std::vector<Image>& images,
                      const std::string& version = "89a")
{
    Bytes out = {'G', 'I', 'F'};
    out.insert(out.end(), version.begin(), version.end());
    int screen_width = images.empty() ? 1 : images[0].width, screen_height = images.empty() ? 1 : images[0].height;
    Put16(out, screen_width);
    Put16(out, screen_height);
    out.push_back(global_table.empty() ? 0 : std::uint8_t(0x80 | Table_Size_Field(global_table.size() / 3)));
    out.push_back(0);
    out.push_back(0);
    if (!global_table.empty())
        Put_Table(out, global_table);
    for (const Image& image : images) {
        if (image.transparent_index >= 0)
            out.insert(out.end(), {'!', 0xF9, 4, 1, 0, 0, std::uint8_t(image.transparent_index), 0});
        out.push_back(',');
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, image.width);
        Put16(out, image.height);
        std::uint8_t flags = image.interlaced ? 0x40 : 0;
        if (!image.local_table.empty())
            flags |= std::uint8_t(0x80 | Table_Size_Field(image.local_table.size() / 3));
        out.push_back(flags);
        if (!image.local_table.empty())
            Put_Table(out, image.local_table);
        out.push_back(std::uint8_t(image.minimum_code_size));
        Bytes data = image.raw_data;
        if (data.empty()) {
            std::vector<std::uint8_t> stored;
            if (image.interlaced)
                for (int row : Interlaced_Row_Order(image.height))
                    stored.insert(stored.end(), image.indices.begin() + row * image.width,
                                  image.indices.begin() + (row + 1) * image.width);
            else
                stored = image.indices;
            data = Lzw_Encode(stored, image.minimum_code_size);
        }
        out.insert(out.end(), data.begin(), data.end());
    }
    out.push_back(';');
    return out;
}

// A table of `colors` greys (RGB triples), from black up.
inline std::vector<std::uint8_t> Grey_Table(int colors)
{
    std::vector<std::uint8_t> table;
    for (int i = 0; i < colors; ++i)
        table.insert(table.end(), 3, std::uint8_t(colors > 1 ? i * 255 / (colors - 1) : 0));
    return table;
}

}  // namespace gif_test
