#include "platform_windows/Ov_Gif_File.h"

#include <array>
#include <cstring>
#include <istream>
#include <new>
#include <vector>

#include "platform_windows/Ov_Gif_Decoder.h"
#include "platform_windows/Ov_Image_Dib_internal.h"

namespace {

struct Color_Table {
    int bits = 0;  // 1..8; 0 when the file has no table
    std::array<BYTE, 3 * 256> rgb{};

    int Entries() const { return bits ? 1 << bits : 0; }
};

struct First_Image {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;  // one colour index per pixel, rows from the top
};

bool Read_Exactly(std::istream& stream, BYTE* into, std::size_t count)
{
    stream.read(reinterpret_cast<char*>(into), std::streamsize(count));
    return std::size_t(stream.gcount()) == count;
}

// Reads a colour table of 2^bits entries when the flags' bit 7 asks for one.
bool Read_Color_Table(std::istream& stream, int flags, Color_Table& table)
{
    if (!(flags & 0x80))
        return true;
    table.bits = (flags & 7) + 1;
    return Read_Exactly(stream, table.rgb.data(), std::size_t(3 * table.Entries()));
}

// Skips data sub-blocks up to and including the one of size 0.
bool Skip_Sub_Blocks(std::istream& stream)
{
    for (;;) {
        int size = stream.get();
        if (size == std::char_traits<char>::eof())
            return false;
        if (size == 0)
            return true;
        if (!stream.ignore(size) || stream.gcount() != size)
            return false;
    }
}

// The bits per pixel of a DIB for a table of that many bits: 1, 4 or 8.
int Dib_Bits_For(int table_bits)
{
    return table_bits < 2 ? 1 : table_bits <= 4 ? 4 : 8;
}

// A DIB of the image: rows from the bottom, indices packed from the most significant bits,
// each kept to the DIB's bit width so that it cannot spill into its neighbour.
Ov_Dib_Block Dib_Of(const First_Image& image, const Color_Table& table, std::size_t& rows_offset)
{
    int bits = Dib_Bits_For(table.bits);
    std::size_t stride = ((std::size_t(image.width) * std::size_t(bits) + 7) / 8 + 3) / 4 * 4;
    // Without a table the DIB still holds one of zeros, as large as its pixels can index.
    std::size_t entries = table.bits ? std::size_t(table.Entries()) : std::size_t(1) << bits;
    rows_offset = sizeof(BITMAPINFOHEADER) + entries * sizeof(RGBQUAD);
    Ov_Dib_Block dib(rows_offset + stride * std::size_t(image.height));
    if (!dib)
        return dib;
    BYTE* p = dib.Bytes();
    Ov_Write_32(p, sizeof(BITMAPINFOHEADER));
    Ov_Write_32(p + 4, std::uint32_t(image.width));
    Ov_Write_32(p + 8, std::uint32_t(image.height));
    Ov_Write_16(p + 12, 1);
    Ov_Write_16(p + 14, std::uint32_t(bits));
    Ov_Write_32(p + 16, BI_RGB);
    Ov_Write_32(p + 20, std::uint32_t(stride * std::size_t(image.height)));
    Ov_Write_32(p + 32, std::uint32_t(table.Entries()));
    for (int i = 0; i < table.Entries(); ++i) {
        BYTE* entry = p + sizeof(BITMAPINFOHEADER) + 4 * std::size_t(i);
        entry[0] = table.rgb[3 * i + 2];
        entry[1] = table.rgb[3 * i + 1];
        entry[2] = table.rgb[3 * i];
    }
    unsigned mask = (1u << bits) - 1;
    int per_byte = 8 / bits;
    for (int y = 0; y < image.height; ++y) {
        const BYTE* in = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        BYTE* out = p + rows_offset + stride * std::size_t(image.height - 1 - y);
        if (bits == 8) {
            std::memcpy(out, in, std::size_t(image.width));
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            int shift = 8 - bits * (x % per_byte + 1);
            out[x / per_byte] |= BYTE((in[x] & mask) << shift);
        }
    }
    return dib;
}

}  // namespace

int Ov_Gif_File::Read_Stream(std::istream& stream, std::int64_t max_pixels)
{
    Release_Record();
    Ov_Gif_Decoder decoder;
    if (!decoder.Is_Ready())
        return 0;

    BYTE signature[6];
    if (!Read_Exactly(stream, signature, 6) || std::memcmp(signature, "GIF", 3) != 0 || signature[3] != '8')
        return 0;
    BYTE screen[7];
    Color_Table table;
    if (!Read_Exactly(stream, screen, 7) || !Read_Color_Table(stream, screen[4], table))
        return 0;

    bool transparent = false;
    int transparent_index = 0;
    First_Image image;
    for (bool decoded = false; !decoded;) {
        int introducer = stream.get();
        if (introducer == '!') {
            int label = stream.get();
            if (label == std::char_traits<char>::eof())
                return 0;
            if (label == 0xF9) {
                // Graphic control: size 4, then flags, delay (2 bytes), transparent index.
                int size = stream.get();
                BYTE control[255];
                if (size == std::char_traits<char>::eof() || !Read_Exactly(stream, control, std::size_t(size)))
                    return 0;
                if (size >= 4 && (control[0] & 1)) {
                    transparent = true;
                    transparent_index = control[3];
                }
                if (size == 0)
                    continue;
            }
            if (!Skip_Sub_Blocks(stream))
                return 0;
        } else if (introducer == ',') {
            BYTE descriptor[9];
            if (!Read_Exactly(stream, descriptor, 9))
                return 0;
            image.width = Ov_Read_16(descriptor + 4);
            image.height = Ov_Read_16(descriptor + 6);
            if (image.width == 0 || image.height == 0 || std::int64_t(image.width) * image.height > max_pixels)
                return 0;
            int flags = descriptor[8];
            if (!Read_Color_Table(stream, flags, table))
                return 0;
            int minimum_code_size = stream.get();
            if (minimum_code_size < 2 || minimum_code_size > 8)
                return 0;
            try {
                image.pixels.assign(std::size_t(image.width) * std::size_t(image.height), 0);
            } catch (const std::bad_alloc&) {
                return 0;
            }
            if (!decoder.Decode(stream, minimum_code_size, image.pixels.data(), image.width, image.height,
                                (flags & 0x40) != 0))
                return 0;
            decoded = true;
        } else {
            // The trailer before any image, the end of the file, or a byte that starts nothing.
            return 0;
        }
    }

    std::size_t rows_offset = 0;
    Ov_Dib_Block dib = Dib_Of(image, table, rows_offset);
    if (!dib || !Take_Dib(std::move(dib), rows_offset))
        return 0;
    if (transparent)
        Set_Transparent_Index(transparent_index);
    return 1;
}
