/*
 * Converts between the bytes of a device-independent bitmap (DIB) and pixel buffers.
 * Read_Dib_Format checks a header and turns it into a Dib_Format, and the row functions rely on
 * that description without checking it again. Decoding turns a scan line into colour pixels and
 * then stores them, reduced to black or white for a monochrome target; run-length data is first
 * unpacked as a whole picture of indices. Encoding goes the other way, clearing each output row
 * and packing pixels into it, with a nearest-colour search for depths of up to 8 bits.
 */
#include "gdi/Dib_Codec_internal.h"

#include "gdi/Brush_Paint_internal.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Index:
// [SECTION] Reading bytes and channels
// [SECTION] Headers
// [SECTION] Decoding rows
// [SECTION] Run-length decoding
// [SECTION] Encoding rows

namespace gdi {

namespace {

// [SECTION] Reading bytes and channels
// Fields are read byte by byte: a DIB may sit at any address inside a file's block.

std::uint16_t Read16(const BYTE* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t Read32(const BYTE* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// One colour's place within a packed pixel. Read and Write assume that the mask's bits are
// adjacent, which Read_Dib_Format checks with Is_Run_Of_Bits. Mask 0x03E0 gives shift 5 and width
// 5.
struct Channel {
    int shift = 0;
    int width = 0;

    explicit Channel(std::uint32_t mask)
    {
        // A zero mask keeps shift at 0; counting its trailing zeros would give 32, too far to
        // shift a 32-bit value.
        if (mask) {
            shift = std::countr_zero(mask);
            width = std::popcount(mask);
        }
    }
    // The channel of a packed value, widened to 8 bits (full scale stays full scale).
    std::uint32_t Read(std::uint32_t value) const
    {
        if (width == 0)
            return 0;
        // Shifting 1u by 32 is undefined, so a full-width mask is handled separately.
        std::uint32_t c = (value >> shift) & (width >= 32 ? ~0u : ((1u << width) - 1));
        if (width >= 8)
            return c >> (width - 8);
        // Scales with rounding: for 5 bits max is 31, so 16 becomes (4080 + 15) / 31 = 132 and 31
        // becomes 255.
        std::uint32_t max = (1u << width) - 1;
        return (c * 255 + max / 2) / max;
    }
    // An 8-bit channel value packed into the channel's bits.
    std::uint32_t Write(std::uint32_t value8) const
    {
        if (width == 0)
            return 0;
        // Narrow channels keep the top bits without rounding, so 132 goes back to 16 in 5 bits.
        // Wide ones are filled with zeros below: 255 becomes 1020 in 10 bits, which Read turns
        // back into 255.
        std::uint32_t c = width >= 8 ? value8 << (width - 8) : value8 >> (8 - width);
        return c << shift;
    }
};

// A zero mask passes, and its channel then reads as 0.
bool Is_Run_Of_Bits(std::uint32_t mask)
{
    if (mask == 0)
        return true;
    // With the lowest set bit moved to bit 0, an unbroken run is one less than a power of two and
    // shares no bit with its successor. 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0; a mask of 5
    // fails, since 5 & 6 is 4.
    std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

// Nothing is masked here, so each channel must already lie within 0 to 255.
Pixel Pixel_Of(int red, int green, int blue)
{
    return Pixel((red << 16) | (green << 8) | blue);
}

Pixel Nearest_Monochrome_Pixel(Pixel pixel)
{
    return Nearest_Monochrome(Colorref_From_Pixel(pixel));
}

bool Known_Header_Size(DWORD size)
{
    // Field positions depend on the header size, so an unlisted size is refused rather than read
    // by guesswork.
    return size == sizeof(BITMAPCOREHEADER) || size == sizeof(BITMAPINFOHEADER) || size == 52 ||
           size == 56 || size == sizeof(BITMAPV4HEADER) || size == sizeof(BITMAPV5HEADER);
}

}  // namespace

// [SECTION] Headers

std::optional<Dib_Format> Read_Dib_Format(const void* info, std::size_t info_size, UINT usage,
                                          const HDC__* dc)
{
    if (!info || info_size < 4)
        return std::nullopt;
    const BYTE* p = static_cast<const BYTE*>(info);
    DWORD header_size = Read32(p);
    // Once the whole header is known to fit, the fixed offsets read below need no checks of their
    // own.
    if (!Known_Header_Size(header_size) || header_size > info_size)
        return std::nullopt;

    Dib_Format format;
    long long width = 0, height = 0;
    int planes = 0;
    DWORD colors_used = 0;
    std::size_t entry_size = 4;
    bool core = header_size == sizeof(BITMAPCOREHEADER);
    if (core) {
        // The core header's sizes are unsigned 16-bit values, so such a DIB can never be top-down.
        width = Read16(p + 4);
        height = Read16(p + 6);
        planes = Read16(p + 8);
        format.bits_per_pixel = Read16(p + 10);
        entry_size = 3;
    } else {
        width = std::int32_t(Read32(p + 4));
        // The sign carries the row order: a negative height means the top row is stored first.
        height = std::int32_t(Read32(p + 8));
        planes = Read16(p + 12);
        format.bits_per_pixel = Read16(p + 14);
        format.compression = Read32(p + 16);
        format.rle_size = Read32(p + 20);
        colors_used = Read32(p + 32);
    }
    // Palette indices take two bytes each, whichever header is used, so this overrides the entry
    // size chosen above.
    if (usage == DIB_PAL_COLORS)
        entry_size = 2;
    else if (usage != DIB_RGB_COLORS)
        return std::nullopt;

    // Rows are decoded through colour pixels, so a DIB has no more pixels than the largest
    // colour bitmap.
    if (planes != 1 || width <= 0 || width > Pixel_Buffer::Max_Side || height == 0 ||
        height < -Pixel_Buffer::Max_Side || height > Pixel_Buffer::Max_Side ||
        std::size_t(width) * std::size_t(height < 0 ? -height : height) > Pixel_Buffer::Max_Color_Pixels)
        return std::nullopt;
    format.width = int(width);
    format.top_down = height < 0;
    format.height = int(height < 0 ? -height : height);

    int bpp = format.bits_per_pixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return std::nullopt;
    switch (format.compression) {
    case BI_RGB:
        break;
    case BI_RLE8:
    case BI_RLE4:
        // Compressed rows are always stored from the bottom.
        if (bpp != (format.compression == BI_RLE8 ? 8 : 4) || format.top_down)
            return std::nullopt;
        break;
    case BI_BITFIELDS:
        if (bpp != 16 && bpp != 32)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }

    // Bit-field masks sit right after the 40-byte header, which is where the larger headers
    // keep theirs too.
    std::size_t table_offset = header_size;
    if (format.compression == BI_BITFIELDS) {
        // A 40-byte header passes the earlier check with only 40 bytes present, but the three
        // masks extend to byte 52.
        if (info_size < 52)
            return std::nullopt;
        for (int i = 0; i < 3; ++i) {
            format.masks[i] = Read32(p + 40 + 4 * i);
            if (!Is_Run_Of_Bits(format.masks[i]))
                return std::nullopt;
        }
        // Larger headers already include the masks in their own size; only here do they push the
        // colour table 12 bytes further on.
        if (header_size == sizeof(BITMAPINFOHEADER))
            table_offset += 12;
    } else if (bpp == 16) {
        format.masks[0] = 0x7C00, format.masks[1] = 0x03E0, format.masks[2] = 0x001F;
    } else if (bpp == 32) {
        format.masks[0] = 0xFF0000, format.masks[1] = 0x00FF00, format.masks[2] = 0x0000FF;
    }

    // The table: as many colours as the header says, never more than the pixels can index
    // (a damaged count cannot make us read far past the header).
    std::size_t table_entries = 0;
    // A count of 0 means a full table. At 4 bits, 0 gives 16 entries, 10 gives 10, and 300 is cut
    // to 16.
    if (bpp <= 8)
        table_entries = colors_used ? std::min<std::size_t>(colors_used, std::size_t(1) << bpp)
                                    : std::size_t(1) << bpp;
    else
        table_entries = std::min<std::size_t>(colors_used, 256);
    std::size_t table_bytes = table_entries * entry_size;
    if (table_offset + table_bytes > info_size)
        return std::nullopt;
    // Deeper formats may carry a table as well. Its colours are not kept, but its bytes count
    // here: an 8-bit DIB with a 40-byte header and a full table gives 40 + 256 * 4 = 1064.
    format.info_bytes = table_offset + table_bytes;
    if (bpp <= 8) {
        const HPALETTE__* palette = dc ? dc->palette : nullptr;
        for (std::size_t i = 0; i < table_entries; ++i) {
            const BYTE* entry = p + table_offset + i * entry_size;
            if (entry_size == 2) {
                // An index beyond the palette wraps round, and without a usable palette the entry
                // stays black.
                PALETTEENTRY e{};
                if (palette && !palette->entries.empty())
                    e = palette->entries[Read16(entry) % palette->entries.size()];
                format.colors.push_back(Pixel_Of(e.peRed, e.peGreen, e.peBlue));
            } else {
                // Table entries are stored blue, green, red.
                format.colors.push_back(Pixel_Of(entry[2], entry[1], entry[0]));
            }
        }
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 gives 16 bytes.
    format.stride = (std::size_t(format.width) * std::size_t(bpp) + 31) / 32 * 4;
    return format;
}

// Reads no more than the first 12 bytes, which the caller must guarantee, as no size is passed.
// Depth, compression and total pixel count go unchecked, so Read_Dib_Format may still refuse a
// header that succeeds here.
std::optional<SIZE> Read_Dib_Size(const void* header)
{
    if (!header)
        return std::nullopt;
    const BYTE* p = static_cast<const BYTE*>(header);
    DWORD header_size = Read32(p);
    if (!Known_Header_Size(header_size))
        return std::nullopt;
    bool core = header_size == sizeof(BITMAPCOREHEADER);
    long long width = core ? Read16(p + 4) : std::int32_t(Read32(p + 4));
    long long height = core ? Read16(p + 6) : std::int32_t(Read32(p + 8));
    // The 64-bit type matters here: the smallest 32-bit height has no positive counterpart in 32
    // bits, and the range check comes only afterwards.
    if (height < 0)
        height = -height;
    if (width <= 0 || height <= 0 || width > Pixel_Buffer::Max_Side || height > Pixel_Buffer::Max_Side)
        return std::nullopt;
    return SIZE{LONG(width), LONG(height)};
}

namespace {

// [SECTION] Decoding rows

// Stores one decoded scan line into the target, where the two overlap. `written` marks the
// pixels a run-length DIB set (null: all of them).
void Store_Scan_Line(const Dib_Format& format, int scan_line, const Pixel* pixels,
                     const std::uint8_t* written, Pixel_Buffer& target)
{
    int row = format.top_down ? scan_line : format.height - 1 - scan_line;
    if (row < 0 || row >= target.Height())
        return;
    int count = std::min(format.width, target.Width());
    for (int x = 0; x < count; ++x) {
        if (written && !written[x])
            continue;
        target.Put(x, row, target.Is_Monochrome() ? Nearest_Monochrome_Pixel(pixels[x]) : pixels[x]);
    }
}

// The header's count can make the table shorter than the depth allows, so pixel data may hold an
// index without an entry.
Pixel Table_Color(const Dib_Format& format, unsigned index)
{
    // An index past the table reads black rather than memory after it.
    return index < format.colors.size() ? format.colors[index] : 0;
}

void Decode_Row(const Dib_Format& format, const BYTE* source, Pixel* out)
{
    Channel red(format.masks[0]), green(format.masks[1]), blue(format.masks[2]);
    for (int x = 0; x < format.width; ++x) {
        switch (format.bits_per_pixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            out[x] = Table_Color(format, (source[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            out[x] = Table_Color(format, (source[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
            break;
        case 8:
            out[x] = Table_Color(format, source[x]);
            break;
        case 24:
            out[x] = Pixel_Of(source[3 * x + 2], source[3 * x + 1], source[3 * x]);
            break;
        // Only 16 and 32 bits get here, as Read_Dib_Format refuses other depths; both go through
        // the masks.
        default: {
            std::uint32_t v = format.bits_per_pixel == 16 ? Read16(source + 2 * x) : Read32(source + 4 * x);
            out[x] = Pixel_Of(int(red.Read(v)), int(green.Read(v)), int(blue.Read(v)));
            break;
        }
        }
    }
}

// [SECTION] Run-length decoding

// Decodes the whole picture into indices, marking the pixels the data sets. Damage ends the
// decoding quietly, keeping what came before it, as Windows does: runs past the row's end
// are cut, and data that stops early leaves the rest unset.
void Decode_Run_Lengths(const Dib_Format& format, const BYTE* data, std::size_t size,
                        std::vector<std::uint8_t>& indices, std::vector<std::uint8_t>& written)
{
    const bool rle8 = format.compression == BI_RLE8;
    const long long width = format.width, height = format.height;
    // Unset pixels hold index 0 as well, so only `written` can tell them from pixels that were
    // really set to 0.
    indices.assign(std::size_t(width * height), 0);
    written.assign(std::size_t(width * height), 0);
    long long x = 0, y = 0;
    auto set = [&](std::uint8_t index) {
        if (x < width && y < height) {
            std::size_t at = std::size_t(y * width + x);
            indices[at] = index;
            written[at] = 1;
        }
        // x stops at the row's end instead of wrapping, so the rest of a long run is discarded.
        // Only the escape codes change y, which counts scan lines in stored order.
        x = std::min(x + 1, width);
    };
    std::size_t pos = 0;
    while (pos + 2 <= size && y < height) {
        BYTE count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its byte, high half first: count 5 with
            // 0x3A sets 3, A, 3, A, 3.
            for (int i = 0; i < count; ++i)
                set(rle8 ? value : std::uint8_t((i & 1) ? value & 15 : value >> 4));
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of picture
            return;
        } else if (value == 2) {  // move right and up
            if (pos + 2 > size)
                return;
            // The pixels jumped over stay unmarked, so the target keeps what it had there. A jump
            // beyond the last line ends the loop.
            x = std::min(x + data[pos], width);
            y += data[pos + 1];
            pos += 2;
        } else {  // `value` literal pixels, padded to a 16-bit boundary
            std::size_t bytes = rle8 ? value : (std::size_t(value) + 1) / 2;
            // A literal run that does not fit in the data is dropped whole, not decoded in part.
            if (pos + bytes > size)
                return;
            for (int i = 0; i < value; ++i)
                set(rle8 ? data[pos + std::size_t(i)]
                         : std::uint8_t((i & 1) ? data[pos + std::size_t(i / 2)] & 15
                                                : data[pos + std::size_t(i / 2)] >> 4));
            // Five 4-bit literals take 3 bytes and one of padding, so pos moves on by 4.
            pos += bytes + (bytes & 1);
        }
    }
}

}  // namespace

// For uncompressed data `bits` points at scan line `start`, but for run-length data it points at
// the beginning of the whole picture. The result counts the lines processed, including those that
// fall outside the target.
int Decode_Dib_Rows(const Dib_Format& format, const void* bits, std::size_t bits_size,
                    int start, int lines, Pixel_Buffer& target)
{
    if (!bits || start < 0 || lines <= 0 || start >= format.height)
        return 0;
    // Subtracting before comparing avoids the overflow that start + lines could cause with a huge
    // `lines`.
    lines = std::min(lines, format.height - start);
    const BYTE* data = static_cast<const BYTE*>(bits);
    std::vector<Pixel> row(std::size_t(format.width));

    if (format.compression == BI_RLE8 || format.compression == BI_RLE4) {
        std::size_t size = format.rle_size ? std::min<std::size_t>(format.rle_size, bits_size) : bits_size;
        if (size == Unknown_Size)
            return 0;  // nothing tells where the data ends
        std::vector<std::uint8_t> indices, written;
        // Compressed lines have no fixed length, so `start` can only be found by decoding what
        // comes before it.
        Decode_Run_Lengths(format, data, size, indices, written);
        for (int k = 0; k < lines; ++k) {
            int scan_line = start + k;
            std::size_t at = std::size_t(scan_line) * std::size_t(format.width);
            for (int x = 0; x < format.width; ++x)
                row[std::size_t(x)] = Table_Color(format, indices[at + std::size_t(x)]);
            Store_Scan_Line(format, scan_line, row.data(), written.data() + at, target);
        }
        return lines;
    }

    // Dividing avoids an overflow in lines * stride. With a stride of 16 and 100 bytes there is
    // room for 6 lines; asking for 7 decodes nothing at all.
    if (bits_size != Unknown_Size && bits_size / format.stride < std::size_t(lines))
        return 0;
    for (int k = 0; k < lines; ++k) {
        Decode_Row(format, data + std::size_t(k) * format.stride, row.data());
        Store_Scan_Line(format, start + k, row.data(), nullptr, target);
    }
    return lines;
}

// [SECTION] Encoding rows

std::vector<Pixel> Dib_Color_Table(int bits_per_pixel, const Pixel_Buffer&)
{
    if (bits_per_pixel == 1)
        return {0, White_Pixel};
    if (bits_per_pixel == 4)
        return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Eight bits: a 6 x 6 x 6 colour cube and a ramp of greys.
    std::vector<Pixel> table;
    // The cube fills 216 entries in steps of 51, from 0 to 255, and the 40 greys below bring the
    // table to 256.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.push_back(Pixel_Of(r * 51, g * 51, b * 51));
    for (int i = 0; i < 40; ++i) {
        int v = i * 255 / 39;
        table.push_back(Pixel_Of(v, v, v));
    }
    return table;
}

namespace {

// Compares squared distances over red, green and blue. An empty table gives 0.
unsigned Nearest_Index(const std::vector<Pixel>& table, Pixel pixel)
{
    unsigned best = 0;
    long best_distance = -1;
    for (unsigned i = 0; i < table.size(); ++i) {
        long dr = long((table[i] >> 16) & 255) - long((pixel >> 16) & 255);
        long dg = long((table[i] >> 8) & 255) - long((pixel >> 8) & 255);
        long db = long(table[i] & 255) - long(pixel & 255);
        long distance = dr * dr + dg * dg + db * db;
        // A negative best distance means nothing has been compared yet. The strict comparison lets
        // the lowest index win a tie, so black in the 8-bit table finds the cube's entry 0 and not
        // the grey ramp's.
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace

// Row `start` goes to the beginning of `bits`, which must have room for a full stride for each
// line written. Run-length formats are not produced and give 0.
int Encode_Dib_Rows(const Dib_Format& format, const Pixel_Buffer& source, int start, int lines,
                    void* bits)
{
    if (!bits || start < 0 || lines <= 0 || start >= format.height ||
        (format.compression != BI_RGB && format.compression != BI_BITFIELDS))
        return 0;
    lines = std::min(lines, format.height - start);
    Channel red(format.masks[0]), green(format.masks[1]), blue(format.masks[2]);
    std::vector<Pixel> row(std::size_t(format.width));
    Pixel last_pixel = 0;
    // Remembers the last search, so a run of equal pixels costs one pass over the table. Starting
    // with black and its true index keeps the pair valid before the first pixel.
    unsigned last_index = format.colors.empty() ? 0 : Nearest_Index(format.colors, 0);
    for (int k = 0; k < lines; ++k) {
        int scan_line = start + k;
        int y = format.top_down ? scan_line : format.height - 1 - scan_line;
        // Clearing on every line makes the parts of the DIB beyond the source black; otherwise
        // pixels of the line before would show there.
        std::fill(row.begin(), row.end(), Pixel(0));
        if (y < source.Height())
            source.Read_Span(y, 0, std::min(format.width, source.Width()), row.data());
        BYTE* out = static_cast<BYTE*>(bits) + std::size_t(k) * format.stride;
        // Indices are merged in with OR below, so the bytes must start at zero; this also clears
        // the row's padding.
        std::memset(out, 0, format.stride);
        for (int x = 0; x < format.width; ++x) {
            Pixel p = row[std::size_t(x)];
            switch (format.bits_per_pixel) {
            case 1:
            case 4:
            case 8: {
                if (p != last_pixel) {
                    last_pixel = p;
                    last_index = Nearest_Index(format.colors, p);
                }
                int bpp = format.bits_per_pixel;
                int per_byte = 8 / bpp;
                // Mirrors Decode_Row's order, leftmost pixel in the highest bits: at 4 bits, x = 4
                // goes to byte 2 with shift 4 and x = 5 to the same byte with shift 0.
                int shift = (per_byte - 1 - x % per_byte) * bpp;
                out[x / per_byte] = BYTE(out[x / per_byte] | (last_index << shift));
                break;
            }
            case 24:
                out[3 * x] = BYTE(p);
                out[3 * x + 1] = BYTE(p >> 8);
                out[3 * x + 2] = BYTE(p >> 16);
                break;
            default: {
                // With the default 16-bit masks, 0xFF8040 packs to 0x7C00 | 0x0200 | 0x0008 =
                // 0x7E08, stored low byte first as 08 7E.
                std::uint32_t v = red.Write((p >> 16) & 255) | green.Write((p >> 8) & 255) |
                                  blue.Write(p & 255);
                int bytes = format.bits_per_pixel / 8;
                for (int b = 0; b < bytes; ++b)
                    out[bytes * x + b] = BYTE(v >> (8 * b));
                break;
            }
            }
        }
    }
    return lines;
}

}  // namespace gdi
