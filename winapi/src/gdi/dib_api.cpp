// Device-independent bitmaps: CreateDIBitmap, SetDIBits and GetDIBits.

#include "gdi/Dib_Codec_internal.h"
#include "gdi/gdi_internal.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Moves pixels between device-independent bitmaps and the Pixel_Buffer of a bitmap object.
// Creation and SetDIBits turn the caller's header into a format with Read_Dib_Format and let
// Decode_Dib_Rows fill the buffer. GetDIBits runs the other way: it completes the caller's header
// and colour table, parses the result, then has Encode_Dib_Rows write the rows. It reaches header
// fields by byte offset in little-endian order, which lets one path serve both core and info
// headers.
void Write16(BYTE* p, unsigned v)
{
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

void Write32(BYTE* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(v >> (8 * i));
}

std::uint32_t Read32(const BYTE* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// A count above INT_MAX would not fit the signed row count the codec takes, so 0xFFFFFFFF becomes
// 2147483647 instead of turning negative.
int Clamped_Lines(UINT lines)
{
    return int(std::min<UINT>(lines, INT_MAX));
}

// A new bitmap for a DIB of that size: compatible with `dc`, or monochrome without one.
HBITMAP Bitmap_For(HDC dc, int width, int height)
{
    return dc ? CreateCompatibleBitmap(dc, width, height) : gdi::New_Bitmap(width, height, true);
}

// A bitmap of width x height filled from the DIB; NULL when its rows cannot be read.
HBITMAP Filled_Bitmap(HDC dc, int width, int height, const gdi::Dib_Format& format,
                      const void* bits, std::size_t bits_size)
{
    HBITMAP bitmap = Bitmap_For(dc, width, height);
    HBITMAP__* object = gdi::Find<HBITMAP__>(bitmap);
    if (!object)
        return nullptr;
    // A side of 0 yields the shared stock bitmap, so the stock test comes first and keeps the
    // decoder from writing into it. Decoding no rows at all also counts as failure, and the new
    // bitmap is then given up.
    if (object->Is_Stock() ||
        gdi::Decode_Dib_Rows(format, bits, bits_size, 0, format.height, *object->pixels) == 0) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

namespace gdi {

HBITMAP Create_Dib_Bitmap_Checked(HDC dc, const void* info, std::size_t info_size,
                                  const void* bits, std::size_t bits_size)
{
    HDC__* context = Find<HDC__>(dc);
    // No context is allowed and leads to a monochrome bitmap; a bad handle must fail here rather
    // than be taken for that case.
    if (dc && !context)
        return nullptr;
    auto format = Read_Dib_Format(info, info_size, DIB_RGB_COLORS, context);
    if (!format)
        return nullptr;
    return Filled_Bitmap(dc, format->width, format->height, *format, bits, bits_size);
}

}  // namespace gdi

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage)
{
    HDC__* context = gdi::Find<HDC__>(dc);
    if (!header || (dc && !context))
        return nullptr;
    // The size comes from `header`, the pixels' format from `info`; usually they are one.
    auto size = gdi::Read_Dib_Size(header);
    if (!size)
        return nullptr;
    // Without CBM_INIT neither `bits` nor `info` is looked at, so both may be null.
    if (!(init & CBM_INIT))
        return Bitmap_For(dc, size->cx, size->cy);
    auto format = gdi::Read_Dib_Format(info, gdi::Unknown_Size, usage, context);
    if (!format)
        return nullptr;
    return Filled_Bitmap(dc, size->cx, size->cy, *format, bits, gdi::Unknown_Size);
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage)
{
    HDC__* context = gdi::Find<HDC__>(dc);
    HBITMAP__* object = gdi::Find<HBITMAP__>(bitmap);
    // The start row is handed on as an int, hence the upper limit. Stock bitmaps are shared, so
    // their pixels may not be changed.
    if ((dc && !context) || !object || object->Is_Stock() || start > UINT(INT_MAX))
        return 0;
    auto format = gdi::Read_Dib_Format(info, gdi::Unknown_Size, usage, context);
    if (!format)
        return 0;
    return gdi::Decode_Dib_Rows(*format, bits, gdi::Unknown_Size, int(start), Clamped_Lines(lines),
                                *object->pixels);
}

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
              UINT usage)
{
    HDC__* context = gdi::Find<HDC__>(dc);
    HBITMAP__* object = gdi::Find<HBITMAP__>(bitmap);
    if (!context || !object || !info || start > UINT(INT_MAX) ||
        (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return 0;
    const gdi::Pixel_Buffer& pixels = *object->pixels;
    BYTE* p = reinterpret_cast<BYTE*>(info);
    DWORD header_size = Read32(p);
    bool core = header_size == sizeof(BITMAPCOREHEADER);
    if (!core && header_size < sizeof(BITMAPINFOHEADER))
        return 0;
    // The 16-bit bit count follows the size, width, height and planes: 4 + 2 + 2 + 2 = 10 in a
    // core header, 4 + 4 + 4 + 2 = 14 in an info header with its 32-bit sides.
    BYTE* bit_count_field = p + (core ? 10 : 14);

    // No buffer together with a zero bit count is a query: only the header is filled in, with no
    // colour table.
    if (!bits && bit_count_field[0] == 0 && bit_count_field[1] == 0) {
        // Describe the bitmap itself.
        std::size_t stride = (std::size_t(pixels.Width()) * std::size_t(pixels.Bits_Per_Pixel()) + 31) / 32 * 4;
        if (core) {
            Write16(p + 4, unsigned(pixels.Width()));
            Write16(p + 6, unsigned(pixels.Height()));
            Write16(p + 8, 1);
            Write16(p + 10, unsigned(pixels.Bits_Per_Pixel()));
        } else {
            // The size field in the first four bytes is kept, and the clearing stops at 40 bytes,
            // so the extra fields of a longer header keep their contents.
            std::memset(p + 4, 0, sizeof(BITMAPINFOHEADER) - 4);
            Write32(p + 4, std::uint32_t(pixels.Width()));
            Write32(p + 8, std::uint32_t(pixels.Height()));
            Write16(p + 12, 1);
            Write16(p + 14, unsigned(pixels.Bits_Per_Pixel()));
            Write32(p + 16, BI_RGB);
            // Rows are padded to 4 bytes: a monochrome row of 33 pixels takes (33 + 31) / 32 * 4 =
            // 8 bytes.
            Write32(p + 20, std::uint32_t(stride * std::size_t(pixels.Height())));
        }
        return pixels.Height();
    }

    // The caller asks for a format: fill in its colour table (and default masks) first.
    int bpp = bit_count_field[0] | (bit_count_field[1] << 8);
    DWORD compression = core ? DWORD(BI_RGB) : Read32(p + 16);
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return 0;
    std::size_t table_offset = header_size;
    if (!core && compression == BI_BITFIELDS) {
        if (bpp != 16 && bpp != 32)
            return 0;
        // The masks start at offset 40 whether they follow a 40-byte header or lie inside a longer
        // one. Only when all three are zero are defaults written, 5-6-5 for 16 bits and 8-8-8 for
        // 32; masks set by the caller stay.
        if (Read32(p + 40) == 0 && Read32(p + 44) == 0 && Read32(p + 48) == 0) {
            Write32(p + 40, bpp == 16 ? 0xF800 : 0xFF0000);
            Write32(p + 44, bpp == 16 ? 0x07E0 : 0x00FF00);
            Write32(p + 48, bpp == 16 ? 0x001F : 0x0000FF);
        }
        if (header_size == sizeof(BITMAPINFOHEADER))
            table_offset += 12;
    }
    if (bpp == 1 || bpp == 4 || bpp == 8) {
        std::vector<gdi::Pixel> table = gdi::Dib_Color_Table(bpp, pixels);
        for (std::size_t i = 0; i < table.size(); ++i) {
            gdi::Pixel c = table[i];
            if (usage == DIB_PAL_COLORS) {
                // Palette entries are 16-bit indices rather than colours, numbered in table order,
                // so entry 5 lies 10 bytes into the table and holds 5.
                Write16(p + table_offset + 2 * i, unsigned(i));
            } else {
                // Colours are stored blue, green, red, matching a Pixel from its low byte up. A
                // core table has 3-byte entries, an info table 4-byte ones: entry 5 starts 15 or
                // 20 bytes in.
                BYTE* entry = p + table_offset + (core ? 3 : 4) * i;
                entry[0] = BYTE(c);
                entry[1] = BYTE(c >> 8);
                entry[2] = BYTE(c >> 16);
                if (!core)
                    entry[3] = 0;
            }
        }
        if (!core)
            Write32(p + 32, 0);  // the whole table
    }
    // Parsing must wait until here, since it reads the masks and colour table just written above.
    auto format = gdi::Read_Dib_Format(info, gdi::Unknown_Size, usage, context);
    if (!format)
        return 0;
    // The indices written above number the bitmap's own colour table, so the encoder is given that
    // same table.
    if (usage == DIB_PAL_COLORS && bpp <= 8)
        format->colors = gdi::Dib_Color_Table(bpp, pixels);
    // Set before the return for a null buffer, so a caller can learn how much memory to allocate
    // and then call again.
    if (!core)
        Write32(p + 20, std::uint32_t(format->stride * std::size_t(format->height)));
    if (!bits)
        return format->height;
    return gdi::Encode_Dib_Rows(*format, pixels, int(start), Clamped_Lines(lines), bits);
}
