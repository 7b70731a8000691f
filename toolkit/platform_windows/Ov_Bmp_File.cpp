#include "platform_windows/Ov_Bmp_File.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Image_Dib_internal.h"

namespace {

constexpr std::uint16_t Bmp_Type = 19778;  // "BM" read as a little-endian number
constexpr std::size_t Chunk = 30720;
// How far past the colour table the rows may start, and, when the stream cannot tell its
// length, how many bytes after the rows (profiles, padding) are kept to be written again.
constexpr std::size_t Gap_Limit = std::size_t(1) << 20;
constexpr std::size_t Trailing_Limit = std::size_t(1) << 20;

bool Read_Exactly(std::istream& stream, BYTE* into, std::size_t count)
{
    stream.read(reinterpret_cast<char*>(into), std::streamsize(count));
    return std::size_t(stream.gcount()) == count;
}

// Reads up to `count` bytes in chunks; stops early at the end of the stream.
void Read_Available(std::istream& stream, BYTE* into, std::size_t count)
{
    for (std::size_t done = 0; done < count && stream;) {
        std::size_t want = std::min(Chunk, count - done);
        stream.read(reinterpret_cast<char*>(into + done), std::streamsize(want));
        done += std::size_t(stream.gcount());
    }
}

// The bytes left in the stream, or SIZE_MAX when it cannot tell.
std::size_t Bytes_Left(std::istream& stream)
{
    std::streampos here = stream.tellg();
    if (here < 0 || !stream.seekg(0, std::ios::end))
        return SIZE_MAX;
    std::streampos end = stream.tellg();
    stream.seekg(here);
    return end < here ? SIZE_MAX : std::size_t(end - here);
}

}  // namespace

int Ov_Bmp_File::Read_Stream(std::istream& stream, std::int64_t max_pixels)
{
    Release_Record();
    if (!Read_Exactly(stream, file_header.data(), file_header.size()) || Ov_Read_16(file_header.data()) != Bmp_Type)
        return 0;
    std::uint32_t declared_size = Ov_Read_32(file_header.data() + 2);
    std::uint32_t rows_at = Ov_Read_32(file_header.data() + 10);

    // The info header, whole, before anything is allocated from what it says.
    std::vector<BYTE> header(4);
    if (!Read_Exactly(stream, header.data(), 4))
        return 0;
    std::uint32_t header_size = Ov_Read_32(header.data());
    if (header_size < 4 || header_size > sizeof(BITMAPV5HEADER))
        return 0;
    header.resize(header_size);
    if (!Read_Exactly(stream, header.data() + 4, header_size - 4))
        return 0;
    auto layout = Ov_Read_Dib_Layout(header.data(), header.size());
    if (!layout || std::int64_t(layout->width) * layout->Rows() > max_pixels)
        return 0;
    if (rows_at < 14 + header_size || rows_at - 14 > layout->Table_End() + Gap_Limit)
        return 0;
    std::size_t rows_offset = rows_at - 14;

    // The block holds what the file says it holds (but not more than it has), and at least
    // the header, the table and the uncompressed rows, zeros where the file is short: no
    // later reader can leave it.
    std::size_t required = std::max(layout->Table_End(), rows_offset);
    if (!layout->Is_Run_Length())
        required = std::max(required, rows_offset + layout->Rows_Size());
    std::size_t declared = declared_size > 14 ? declared_size - 14 : 0;
    std::size_t left = Bytes_Left(stream);
    std::size_t present = left == SIZE_MAX ? required + Trailing_Limit : header.size() + left;
    // A file cut short reads with zero rows, but only by so much: a header claiming a picture
    // far larger than the file would otherwise have its rows allocated before a pixel is read.
    if (left != SIZE_MAX && !layout->Is_Run_Length() && required > present + Gap_Limit)
        return 0;
    std::size_t block_size = std::max(required, std::min(declared, present));
    Ov_Dib_Block block(block_size);
    if (!block)
        return 0;
    std::memcpy(block.Bytes(), header.data(), header.size());
    Read_Available(stream, block.Bytes() + header.size(), block_size - header.size());
    return Take_Dib(std::move(block), rows_offset) ? 1 : 0;
}

int Ov_Bmp_File::Write_File(const char* file_name)
{
    if (!Has_Dib())
        return 0;
    std::ofstream stream;
    if (!Ov_Open_For_Writing(stream, file_name))
        return 0;
    int written = Write_Stream(stream);
    stream.close();
    return written && stream ? 1 : 0;
}
