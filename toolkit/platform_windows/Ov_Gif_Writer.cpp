/*
 * Builds a whole GIF89a file in memory from one indexed picture, then sends it to a stream or a
 * named file. File_Bytes gives no bytes for a picture that Can_Write refuses, and Write_Stream
 * takes the empty result as that refusal. The colour table is padded to a power of two, and the
 * log2 of its size then serves the header flags, the minimum code size and the encoder alike, so
 * the three cannot disagree.
 */
#include "platform_windows/Ov_Gif_Writer.h"

#include <fstream>
#include <ostream>

#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Gif_Encoder.h"

namespace {

void Put_16(std::vector<BYTE>& out, int value)
{
    // GIF stores its 16-bit numbers low byte first.
    out.push_back(BYTE(value & 0xFF));
    out.push_back(BYTE(value >> 8 & 0xFF));
}

// log2 of a power of two.
int Bits_Of(int entries)
{
    int bits = 0;
    while ((1 << bits) < entries)
        ++bits;
    return bits;
}

}  // namespace

bool Ov_Gif_Writer::Can_Write(const Ov_Gif_Image& image)
{
    if (image.width < 1 || image.width > 65535 || image.height < 1 || image.height > 65535)
        return false;
    if (image.indices.size() != std::size_t(image.width) * std::size_t(image.height))
        return false;
    const std::size_t colors = image.colors.size();
    if (colors < 1 || colors > 256)
        return false;
    if (image.transparent_index < -1 || image.transparent_index >= int(colors))
        return false;
    // Measured against the colours given, not the padded table: with 5 colours, index 6 is refused
    // although the table is written with 8 entries.
    for (BYTE index : image.indices)
        if (index >= colors)
            return false;
    return true;
}

int Ov_Gif_Writer::Table_Entries(std::size_t colors)
{
    // Starts at 4 because the minimum code size may not be below 2: 2 colours give 4 entries, 5
    // give 8.
    int entries = 4;
    while (std::size_t(entries) < colors)
        entries *= 2;
    return entries;
}

std::vector<BYTE> Ov_Gif_Writer::File_Bytes(const Ov_Gif_Image& image)
{
    if (!Can_Write(image))
        return {};
    const int entries = Table_Entries(image.colors.size());
    const int bits = Bits_Of(entries);
    std::vector<BYTE> out = {'G', 'I', 'F', '8', '9', 'a'};
    // Logical screen: the picture's size; a global table of 2^bits entries, colour
    // resolution of the same bits; background index 0; no aspect ratio.
    Put_16(out, image.width);
    Put_16(out, image.height);
    // Both fields hold bits - 1: a table of 8 entries has 3 bits and gives 0xA2.
    out.push_back(BYTE(0x80 | (bits - 1) << 4 | (bits - 1)));
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < entries; ++i) {
        const COLORREF color = std::size_t(i) < image.colors.size() ? image.colors[std::size_t(i)] : 0;
        out.push_back(GetRValue(color));
        out.push_back(GetGValue(color));
        out.push_back(GetBValue(color));
    }
    if (image.transparent_index >= 0) {
        // Graphic control: block size 4, the transparent flag, no delay, the index.
        out.insert(out.end(), {'!', 0xF9, 4, 1, 0, 0, BYTE(image.transparent_index), 0});
    }
    out.push_back(',');
    Put_16(out, 0);
    Put_16(out, 0);
    Put_16(out, image.width);
    Put_16(out, image.height);
    out.push_back(0);  // no local table, not interlaced
    out.push_back(BYTE(bits));
    // Can_Write has kept the indices below the number of colours, so they are below 2^bits as the
    // encoder requires.
    const std::vector<BYTE> data = Ov_Gif_Lzw_Encode(image.indices.data(), image.indices.size(), bits);
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(';');
    return out;
}

bool Ov_Gif_Writer::Write_Stream(std::ostream& stream, const Ov_Gif_Image& image)
{
    const std::vector<BYTE> bytes = File_Bytes(image);
    if (bytes.empty())
        return false;
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(stream);
}

bool Ov_Gif_Writer::Write_File(const char* file_name, const Ov_Gif_Image& image)
{
    if (!file_name || !Can_Write(image))
        return false;
    std::ofstream file;
    if (!Ov_Open_For_Writing(file, file_name))
        return false;
    if (!Write_Stream(file, image))
        return false;
    // Closing flushes what is still buffered, so a full disk may show only here; the state is read
    // after it.
    file.close();
    return bool(file);
}
