#include "platform_windows/Ov_Image_Dib_internal.h"

#include <algorithm>
#include <utility>

// [SECTION] Blocks

Ov_Dib_Block::Ov_Dib_Block(std::size_t size)
{
    if (size == 0)
        return;
    handle = GlobalAlloc(GHND, size);
    bytes = handle ? static_cast<BYTE*>(GlobalLock(handle)) : nullptr;
    if (!bytes) {
        Free();
        return;
    }
    this->size = size;
}

Ov_Dib_Block::Ov_Dib_Block(Ov_Dib_Block&& other) noexcept
    : handle(std::exchange(other.handle, nullptr)),
      bytes(std::exchange(other.bytes, nullptr)),
      size(std::exchange(other.size, 0))
{
}

Ov_Dib_Block& Ov_Dib_Block::operator=(Ov_Dib_Block&& other) noexcept
{
    if (this != &other) {
        Free();
        handle = std::exchange(other.handle, nullptr);
        bytes = std::exchange(other.bytes, nullptr);
        size = std::exchange(other.size, 0);
    }
    return *this;
}

Ov_Dib_Block::~Ov_Dib_Block()
{
    Free();
}

void Ov_Dib_Block::Free()
{
    if (handle) {
        if (bytes)
            GlobalUnlock(handle);
        GlobalFree(handle);
    }
    handle = nullptr;
    bytes = nullptr;
    size = 0;
}

// [SECTION] Layout

namespace {

bool Known_Header_Size(std::uint32_t size)
{
    return size == sizeof(BITMAPCOREHEADER) || size == Ov_Os2_V2_Short_Header || size == sizeof(BITMAPINFOHEADER) ||
           size == 52 || size == 56 || size == Ov_Os2_V2_Header || size == sizeof(BITMAPV4HEADER) ||
           size == sizeof(BITMAPV5HEADER);
}

bool Compression_Suits(std::uint32_t compression, int bit_count, bool top_down, bool os2)
{
    // OS/2 shares the codes of no compression and run lengths; its 3 and 4 are Huffman and
    // 24-bit run lengths, which Windows does not decode.
    if (os2 && compression != BI_RGB && compression != BI_RLE8 && compression != BI_RLE4)
        return false;
    switch (compression) {
    case BI_RGB:
        return true;
    case BI_RLE8:
        return bit_count == 8 && !top_down;
    case BI_RLE4:
        return bit_count == 4 && !top_down;
    case BI_BITFIELDS:
        return bit_count == 16 || bit_count == 32;
    default:
        return false;
    }
}

}  // namespace

COLORREF Ov_Dib_Layout::Table_Color(const BYTE* dib, std::size_t index) const
{
    const BYTE* entry = dib + table_offset + index * entry_size;
    return RGB(entry[2], entry[1], entry[0]);
}

std::optional<Ov_Dib_Layout> Ov_Read_Dib_Layout(const BYTE* dib, std::size_t size)
{
    if (!dib || size < 4)
        return std::nullopt;
    Ov_Dib_Layout layout;
    layout.header_size = Ov_Read_32(dib);
    if (!Known_Header_Size(layout.header_size) || layout.header_size > size)
        return std::nullopt;

    int planes = 0;
    if (layout.Is_Core()) {
        layout.width = Ov_Read_16(dib + 4);
        layout.height = Ov_Read_16(dib + 6);
        planes = Ov_Read_16(dib + 8);
        layout.bit_count = Ov_Read_16(dib + 10);
        layout.entry_size = 3;
    } else {
        layout.width = std::int32_t(Ov_Read_32(dib + 4));
        layout.height = std::int32_t(Ov_Read_32(dib + 8));
        planes = Ov_Read_16(dib + 12);
        layout.bit_count = Ov_Read_16(dib + 14);
        // The short OS/2 2.x form ends here: no compression and a table of every colour.
        if (layout.header_size >= sizeof(BITMAPINFOHEADER)) {
            layout.compression = Ov_Read_32(dib + 16);
            layout.image_size = Ov_Read_32(dib + 20);
            layout.colors_used = Ov_Read_32(dib + 32);
        }
    }
    int bits = layout.bit_count;
    if (planes != 1 || layout.width <= 0 || layout.width > Ov_Dib_Max_Side || layout.height == 0 ||
        layout.height < -Ov_Dib_Max_Side || layout.height > Ov_Dib_Max_Side)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    if (!Compression_Suits(layout.compression, bits, layout.height < 0, layout.Is_Os2_V2()))
        return std::nullopt;

    // The masks of a bit-field DIB follow a 40-byte header; larger headers hold them.
    layout.table_offset = layout.header_size;
    if (layout.compression == BI_BITFIELDS && layout.header_size == sizeof(BITMAPINFOHEADER))
        layout.table_offset += 12;
    // A table never holds more colours than the pixels can index (or 256 beside true-colour
    // pixels), so that a damaged count cannot send a reader far past the header.
    if (bits <= 8)
        layout.table_entries = layout.colors_used ? std::min<std::size_t>(layout.colors_used, std::size_t(1) << bits)
                                                  : std::size_t(1) << bits;
    else
        layout.table_entries = std::min<std::size_t>(layout.colors_used, 256);
    layout.stride = (std::size_t(bits) * std::size_t(layout.width) + 31) / 32 * 4;
    return layout;
}
