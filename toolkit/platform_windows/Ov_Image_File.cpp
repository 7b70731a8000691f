/*
 * Keeps a picture in two interchangeable forms, a DIB block and a device bitmap, inside a
 * reference-counted record that several image file objects may share. A picture read from a stream
 * enters as a DIB through Take_Dib, which checks it before the other methods rely on it. The
 * device bitmap, palette and mask are made from it when first asked for and then stay in the
 * record. A picture that starts as a device bitmap gets its DIB when its bits are needed or its
 * bitmap is dropped. Draw works from the device bitmap and mask, Write_Stream from the DIB.
 */
#include "platform_windows/Ov_Image_File.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <vector>

#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Image_Dib_internal.h"
#include "platform_windows/Ov_Image_Draw_internal.h"

// Index:
// [SECTION] The shared record
// [SECTION] Construction
// [SECTION] Reading the picture
// [SECTION] Device bitmap, palette and mask
// [SECTION] DIB from the device bitmap
// [SECTION] Drawing
// [SECTION] Writing

namespace {

// The destination stays as it is.
constexpr DWORD Keep_Destination = 0xAA0029;
// Destination AND NOT source.
constexpr DWORD Destination_And_Not_Source = 0x220326;

// A memory context compatible with `dc` holding `bitmap`; gives the bitmap back on release.
class Memory_Context {
public:
    Memory_Context(HDC dc, HBITMAP bitmap) : context(CreateCompatibleDC(dc))
    {
        // When no context could be made, Get returns null and the bitmap stays unselected.
        if (context)
            old_bitmap = SelectObject(context, bitmap);
    }
    ~Memory_Context()
    {
        if (context) {
            // The bitmap must leave the context first: Windows does not delete a selected bitmap,
            // nor select one into two contexts at once.
            SelectObject(context, old_bitmap);
            DeleteDC(context);
        }
    }
    Memory_Context(const Memory_Context&) = delete;
    Memory_Context& operator=(const Memory_Context&) = delete;

    HDC Get() const { return context; }

private:
    HDC context;
    HGDIOBJ old_bitmap = nullptr;
};

// The screen's context while the object lives, unless the caller gave one.
class Context_Or_Screen {
public:
    // A context given by the caller is borrowed: `own` stays false and the destructor leaves it
    // alone.
    explicit Context_Or_Screen(HDC dc) : context(dc ? dc : GetDC(nullptr)), own(!dc) {}
    ~Context_Or_Screen()
    {
        if (own && context)
            ReleaseDC(nullptr, context);
    }
    Context_Or_Screen(const Context_Or_Screen&) = delete;
    Context_Or_Screen& operator=(const Context_Or_Screen&) = delete;

    HDC Get() const { return context; }

private:
    HDC context;
    bool own;
};

// The header of an OS/2 2.x DIB as a 40-byte info header (its first 40 bytes are laid out
// as one, and the short form's missing fields are 0), followed by the colour table.
std::vector<BYTE> Info_Header_Form(const BYTE* dib, const Ov_Dib_Layout& layout)
{
    // The table must lie inside the block, which Take_Dib has checked. A 16-byte header with 4-bit
    // pixels has 16 entries of 4 bytes, so the form takes 40 + 64 = 104 bytes.
    const std::size_t table_bytes = layout.table_entries * layout.entry_size;
    std::vector<BYTE> form(sizeof(BITMAPINFOHEADER) + table_bytes, 0);
    std::memcpy(form.data(), dib, std::min<std::size_t>(layout.header_size, sizeof(BITMAPINFOHEADER)));
    // The copied size field still says 16 or 64. It must say 40, since the table now follows at
    // offset 40.
    Ov_Write_32(form.data(), sizeof(BITMAPINFOHEADER));
    std::memcpy(form.data() + sizeof(BITMAPINFOHEADER), dib + layout.table_offset, table_bytes);
    return form;
}

// Tells by the platform id alone, so the version number reported has no influence. A failed call
// counts as not NT, which sends Draw to the method without MaskBlt.
bool Is_Windows_NT()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

// [SECTION] The shared record

struct Ov_Image_Record {
    // Set together with layout and rows_offset by Take_Dib, so code that finds a block may use the
    // layout without testing it.
    Ov_Dib_Block dib;
    std::optional<Ov_Dib_Layout> layout;  // of the DIB, when there is one
    std::size_t rows_offset = 0;
    // The record owns the palette, bitmap and mask. Each stays null until it is made or handed
    // over, and a failed attempt leaves it null, so the next request tries again.
    HPALETTE palette = nullptr;
    HBITMAP bitmap = nullptr;
    HBITMAP mask = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;
    // Starts at 1 for the object that creates the record; each sharing object adds 1.
    std::int32_t reference_count = 1;
    // Get_Mask looks at the transparent colour when it first makes the mask; a mask already made
    // does not follow a later change.
    bool has_transparent_color = false;
    int transparent_index = 0;
    bool told_not_drawn = false;  // the user was told that no bitmap could be made to draw

    Ov_Image_Record() = default;
    Ov_Image_Record(const Ov_Image_Record&) = delete;
    Ov_Image_Record& operator=(const Ov_Image_Record&) = delete;
    ~Ov_Image_Record()
    {
        assert(reference_count == 0 && "image record freed while image file objects still share it");
        if (mask)
            DeleteObject(mask);
        if (bitmap)
            DeleteObject(bitmap);
        if (palette)
            DeleteObject(palette);
    }

    // Gives up one object's share. The last one deletes the record, so the caller must not touch
    // its pointer afterwards.
    void Drop_Reference()
    {
        if (--reference_count == 0)
            delete this;
    }
};

// With destination 1100 and source 1010, the first step gives 0110. Where the mask is 1 the AND
// keeps 0110, and the last step turns it back into 1100, the old destination. Where the mask is 0
// the AND leaves 0000, and the last step gives 1010, the source.
void Ov_Draw_Through_Mask_By_Inversion(HDC dc, int x, int y, int width, int height, HDC source, HDC mask,
                                       int source_x, int source_y, bool inverted_mask)
{
    BitBlt(dc, x, y, width, height, source, source_x, source_y, SRCINVERT);
    // A monochrome bitmap drawn on a colour context takes the text colour for 0 and the background
    // colour for 1. Black and white make these all zeros and all ones, which the AND needs.
    COLORREF old_background = SetBkColor(dc, RGB(255, 255, 255));
    COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
    int old_mode = SetBkMode(dc, OPAQUE);
    BitBlt(dc, x, y, width, height, mask, source_x, source_y, inverted_mask ? Destination_And_Not_Source : SRCAND);
    // The caller's colours return before the last step: a monochrome source must be coloured alike
    // in both exclusive-ors, or they would not cancel out.
    SetBkColor(dc, old_background);
    SetTextColor(dc, old_text);
    SetBkMode(dc, old_mode);
    BitBlt(dc, x, y, width, height, source, source_x, source_y, SRCINVERT);
}

// [SECTION] Construction

Ov_Image_File::Ov_Image_File() : record(new Ov_Image_Record) {}

// Takes ownership of the bitmap, which the record deletes. The size is taken as given, and there
// is no DIB until Get_Bits or Drop_Bitmap makes one.
Ov_Image_File::Ov_Image_File(HBITMAP bitmap, int width, int height) : record(new Ov_Image_Record)
{
    record->bitmap = bitmap;
    record->width = width;
    record->height = height;
}

Ov_Image_File::Ov_Image_File(Ov_Image_File& source, int x, int y, int width, int height)
    : record(new Ov_Image_Record)
{
    Copy_From(source, x, y, width, height, 0, 0, false);
}

// A destination side of 0 keeps the size of the copied part; a negative side mirrors the picture
// along that axis.
Ov_Image_File::Ov_Image_File(Ov_Image_File& source, int x, int y, int width, int height, int destination_width,
                             int destination_height)
    : record(new Ov_Image_Record)
{
    Copy_From(source, x, y, width, height, destination_width, destination_height, true);
}

// Both objects then use one record, so a bitmap, palette or mask made through one is there for the
// other.
Ov_Image_File::Ov_Image_File(Ov_Image_File& other, Share_Tag) : record(other.record)
{
    ++record->reference_count;
}

Ov_Image_File::~Ov_Image_File()
{
    record->Drop_Reference();
}

// Leaves this object with a fresh, empty record; objects that shared the old one keep it.
void Ov_Image_File::Release_Record()
{
    record->Drop_Reference();
    record = new Ov_Image_Record;
}

void Ov_Image_File::Copy_From(Ov_Image_File& source, int x, int y, int width, int height, int destination_width,
                              int destination_height, bool stretch)
{
    // This may make the source's bitmap, in the screen's format, and store it in the source's
    // record, hence the non-const source. If a step fails, this object's record stays empty.
    HBITMAP from = source.Get_Bitmap(nullptr);
    BITMAP shape{};
    if (!from || !GetObjectA(from, sizeof shape, &shape))
        return;
    x = std::max(x, 0);
    y = std::max(y, 0);
    // What is left to the right of and below the start limits the copy. In a bitmap 100 wide with
    // x at 30, a width of 0 or 90 becomes 70. A start beyond the edge leaves nothing, and no copy
    // is made.
    int rest_x = shape.bmWidth - x, rest_y = shape.bmHeight - y;
    width = width == 0 ? rest_x : std::min(width, rest_x);
    height = height == 0 ? rest_y : std::min(height, rest_y);
    if (width <= 0 || height <= 0)
        return;
    if (!stretch || destination_width == 0)
        destination_width = width;
    if (!stretch || destination_height == 0)
        destination_height = height;

    // The sign gives the direction only; the new bitmap has the absolute size.
    int new_width = std::abs(destination_width), new_height = std::abs(destination_height);
    // The same planes and depth as the original, so a monochrome picture stays monochrome.
    HBITMAP copy = CreateBitmap(new_width, new_height, shape.bmPlanes, shape.bmBitsPixel, nullptr);
    if (!copy)
        return;
    Context_Or_Screen screen(nullptr);
    {
        // The block around these contexts ends before the copy is stored, so both bitmaps are free
        // to be selected elsewhere again.
        Memory_Context to(screen.Get(), copy), in(screen.Get(), from);
        if (!stretch) {
            BitBlt(to.Get(), 0, 0, width, height, in.Get(), x, y, SRCCOPY);
        } else {
            // A negative source extent covers the same pixels from the other end: mirrored.
            int from_x = destination_width < 0 ? x + width - 1 : x;
            // With y at 10 and a height of 4, a mirrored copy starts at row 13 and runs up to row
            // 10.
            int from_y = destination_height < 0 ? y + height - 1 : y;
            StretchBlt(to.Get(), 0, 0, new_width, new_height, in.Get(), from_x, from_y,
                       destination_width < 0 ? -width : width, destination_height < 0 ? -height : height, SRCCOPY);
        }
    }
    record->bitmap = copy;
    record->width = new_width;
    record->height = new_height;
}

// [SECTION] Reading the picture

int Ov_Image_File::Read_File(const char* file_name)
{
    std::ifstream stream;
    // A file that cannot be opened also costs this object the picture it held before.
    if (!Ov_Open_Regular_File(stream, file_name)) {
        Release_Record();
        return 0;
    }
    return Read_Stream(stream, Ov_Image_Max_Pixels);
}

bool Ov_Image_File::Has_Dib() const
{
    return bool(record->dib);
}

bool Ov_Image_File::Has_Transparent_Color() const
{
    return record->has_transparent_color;
}

int Ov_Image_File::Transparent_Index() const
{
    return record->transparent_index;
}

const BYTE* Ov_Image_File::Dib_Bytes() const
{
    return record->dib.Bytes();
}

std::size_t Ov_Image_File::Dib_Size() const
{
    return record->dib.Size();
}

std::size_t Ov_Image_File::Rows_Offset() const
{
    return record->rows_offset;
}

// Takes the block over only when it passes the checks; on false the caller still has it.
// `rows_offset` counts from the start of the block, not of the file. A bitmap already in the
// record stays, which Make_Dib_From_Bitmap depends on.
bool Ov_Image_File::Take_Dib(Ov_Dib_Block&& dib, std::size_t rows_offset)
{
    auto layout = Ov_Read_Dib_Layout(dib.Bytes(), dib.Size());
    // Every later reader of the block relies on these: header, masks, table and rows inside.
    if (!layout || layout->Table_End() > dib.Size() || rows_offset < layout->header_size ||
        rows_offset > dib.Size() || (!layout->Is_Run_Length() && layout->Rows_Size() > dib.Size() - rows_offset))
        return false;
    record->dib = std::move(dib);
    record->layout = layout;
    record->rows_offset = rows_offset;
    record->width = layout->width;
    record->height = layout->Rows();
    record->stride = std::int32_t(layout->stride);
    return true;
}

void Ov_Image_File::Set_Transparent_Index(int index)
{
    record->has_transparent_color = true;
    record->transparent_index = index;
}

int Ov_Image_File::Color_Count() const
{
    if (!record->layout)
        return 0;
    const Ov_Dib_Layout& layout = *record->layout;
    // A count in the header wins, in the limited form the layout holds: an 8-bit DIB that claims
    // 300 colours gives 256, one that claims 2 gives 2.
    if (layout.colors_used)
        return int(layout.table_entries);
    switch (layout.bit_count) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

// Without a DIB, Color_Count is 0 and the answer is 24, whatever the depth of the device bitmap.
int Ov_Image_File::Bits_Per_Pixel() const
{
    if (record->layout && record->layout->bit_count)
        return record->layout->bit_count;
    switch (Color_Count()) {
    case 2:
        return 1;
    case 16:
        return 4;
    case 256:
        return 8;
    default:
        return 24;
    }
}

void Ov_Image_File::Get_Size(int& width, int& height) const
{
    // The layout's height can be negative for rows stored from the top; Rows gives it without the
    // sign.
    if (record->layout) {
        width = record->layout->width;
        height = record->layout->Rows();
    } else {
        width = record->width;
        height = record->height;
    }
}

// [SECTION] Device bitmap, palette and mask

HPALETTE Ov_Image_File::Get_Palette()
{
    // Returns the palette made earlier, or null when there is no colour table to make one from, as
    // with most 24-bit pictures.
    if (record->palette || !record->layout || record->layout->table_entries == 0)
        return record->palette;
    const Ov_Dib_Layout& layout = *record->layout;
    std::size_t entries = layout.table_entries;
    // LOGPALETTE already contains one entry, so this holds one more than is filled.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = WORD(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        COLORREF color = layout.Table_Color(record->dib.Bytes(), i);
        palette->palPalEntry[i] = PALETTEENTRY{GetRValue(color), GetGValue(color), GetBValue(color), 0};
    }
    record->palette = CreatePalette(palette);
    return record->palette;
}

// The context matters on the call that makes the bitmap, which is then kept in a format suited to
// it; later calls return the same bitmap whatever context they pass.
HBITMAP Ov_Image_File::Get_Bitmap(HDC dc)
{
    if (!record->bitmap && record->dib)
        record->bitmap = Make_Bitmap_From_Dib(dc);
    return record->bitmap;
}

// Needs a DIB in the record, which Get_Bitmap tests first.
HBITMAP Ov_Image_File::Make_Bitmap_From_Dib(HDC dc)
{
    const Ov_Dib_Layout& layout = *record->layout;
    const BYTE* dib = record->dib.Bytes();
    // Taken from the block before `dib` may move to the patched copy, which holds no rows.
    const BYTE* bits = dib + record->rows_offset;

    // Windows reads an OS/2 2.x header as the info header it begins with, the fields the
    // short form lacks being 0.
    std::vector<BYTE> patched;
    if (layout.Is_Os2_V2()) {
        patched = Info_Header_Form(dib, layout);
        dib = patched.data();
    }
    // Windows reads compressed rows up to the header's byte count: never past the block.
    if (layout.Is_Run_Length()) {
        // With a block of 5000 bytes and rows from 1064, a count of 0 or above 3936 is replaced by
        // 3936. The change goes into a copy of the header and table, at offset 20 where the byte
        // count stands, so the block is still written out as it was read.
        std::size_t available = record->dib.Size() - record->rows_offset;
        if (layout.image_size == 0 || layout.image_size > available) {
            if (patched.empty()) {
                patched.assign(dib, dib + layout.Table_End());
                dib = patched.data();
            }
            Ov_Write_32(patched.data() + 20, std::uint32_t(available));
        }
    }
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib);

    Context_Or_Screen context(dc);
    HPALETTE palette = Get_Palette();
    HPALETTE old_palette = nullptr;
    // On a palette device the colours are matched against the selected palette, so it must be in
    // place before the bitmap is made.
    if (palette) {
        old_palette = SelectPalette(context.Get(), palette, FALSE);
        RealizePalette(context.Get());
    }
    HBITMAP bitmap = nullptr;
    int colors = Color_Count();
    if (colors > 0 && colors < 3) {
        // Two colours make a monochrome bitmap: the colour of the background becomes 1.
        bitmap = CreateBitmap(layout.width, layout.Rows(), 1, 1, nullptr);
        HBITMAP colored = CreateDIBitmap(context.Get(), header, CBM_INIT, bits, info, DIB_RGB_COLORS);
        if (bitmap && colored) {
            // A new memory context has a white background, so white pixels become 1 and the others
            // 0. When the result is drawn, the target's background and text colours take their
            // places.
            Memory_Context to(context.Get(), bitmap), in(context.Get(), colored);
            BitBlt(to.Get(), 0, 0, layout.width, layout.Rows(), in.Get(), 0, 0, SRCCOPY);
        } else if (bitmap) {
            // Without the coloured bitmap there is nothing to copy, and the new bitmap's pixels
            // are undefined, so the caller gets null instead.
            DeleteObject(bitmap);
            bitmap = nullptr;
        }
        if (colored)
            DeleteObject(colored);
    } else {
        bitmap = CreateDIBitmap(context.Get(), header, CBM_INIT, bits, info, DIB_RGB_COLORS);
    }
    // The palette belongs to the record and must not stay selected in a context that may outlive
    // it.
    if (palette)
        SelectPalette(context.Get(), old_palette, FALSE);
    if (bitmap) {
        record->width = layout.width;
        record->height = layout.Rows();
    }
    return bitmap;
}

// Gives the mask in which 1 marks the transparent pixels. It is made by comparing indices where
// the rows allow it, otherwise by comparing colours in the device bitmap.
HBITMAP Ov_Image_File::Get_Mask(HDC dc)
{
    if (record->mask)
        return record->mask;
    HBITMAP bitmap = Get_Bitmap(dc);
    if (!bitmap)
        return nullptr;
    const std::optional<Ov_Dib_Layout>& layout = record->layout;
    // Run-length rows have no fixed place for a pixel, so they take the colour comparison below,
    // where another table entry of the same colour turns transparent too.
    if (record->has_transparent_color && layout && layout->bit_count <= 8 && !layout->Is_Run_Length()) {
        record->mask = Make_Mask_From_Indices();
        return record->mask;
    }
    int width = 0, height = 0;
    Get_Size(width, height);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    if (!mask)
        return nullptr;
    Context_Or_Screen context(dc);
    {
        Memory_Context to(context.Get(), mask), in(context.Get(), bitmap);
        // Colour to monochrome: the pixels of the source's background colour become 1.
        if (record->has_transparent_color && layout &&
            std::size_t(record->transparent_index) < layout->table_entries)
            SetBkColor(in.Get(), layout->Table_Color(record->dib.Bytes(), std::size_t(record->transparent_index)));
        // Without a transparent colour from the table, the context keeps its default white
        // background, and white pixels of a colour bitmap become 1.
        SetBkMode(in.Get(), OPAQUE);
        BitBlt(to.Get(), 0, 0, width, height, in.Get(), 0, 0, SRCCOPY);
    }
    record->mask = mask;
    return mask;
}

// A mask with 1 exactly at the pixels whose colour index is the transparent one (an index
// test: another table entry of the same colour stays opaque).
HBITMAP Ov_Image_File::Make_Mask_From_Indices()
{
    const Ov_Dib_Layout& layout = *record->layout;
    int width = layout.width, height = layout.Rows(), bits = layout.bit_count;
    // CreateBitmap expects rows of whole 16-bit words, unlike the DIB's 32-bit ones: 16 pixels
    // take 2 bytes, 17 take 4.
    std::size_t mask_stride = (std::size_t(width) + 15) / 16 * 2;
    std::vector<BYTE> rows(mask_stride * std::size_t(height));
    const BYTE* dib_rows = record->dib.Bytes() + record->rows_offset;
    // A negative index becomes a huge number that matches no pixel, so the whole picture stays
    // opaque.
    unsigned wanted = unsigned(record->transparent_index);
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom unless the height is negative.
        const BYTE* row = dib_rows + layout.stride * std::size_t(layout.height > 0 ? height - 1 - y : y);
        BYTE* out = rows.data() + mask_stride * std::size_t(y);
        for (int x = 0; x < width; ++x) {
            std::size_t bit = std::size_t(x) * std::size_t(bits);
            // The leftmost pixel is in the high bits. For pixel 3 of a 4-bit row, `bit` is 12:
            // byte 1, shifted by 8 - 4 - 4 = 0 and masked with 15, gives the low half.
            unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index == wanted)
                out[x / 8] |= BYTE(0x80 >> (x % 8));
        }
    }
    return CreateBitmap(width, height, 1, 1, rows.data());
}

// [SECTION] DIB from the device bitmap

bool Ov_Image_File::Make_Dib_From_Bitmap()
{
    BITMAP shape{};
    if (!record->bitmap || !GetObjectA(record->bitmap, sizeof shape, &shape))
        return false;
    int bit_count = shape.bmPlanes * shape.bmBitsPixel;
    // The same rounding as in Ov_Read_Dib_Layout, so that Take_Dib finds the rows where GetDIBits
    // puts them. A 32-bit bitmap of 10 x 5 has rows of 40 bytes and no table, hence a block of 40
    // + 200 bytes.
    std::size_t stride = (std::size_t(bit_count) * std::size_t(shape.bmWidth) + 31) / 32 * 4;
    std::size_t table_entries = bit_count == 1 ? 2 : bit_count == 4 ? 16 : bit_count == 8 ? 256 : 0;
    std::size_t rows_offset = sizeof(BITMAPINFOHEADER) + table_entries * sizeof(RGBQUAD);
    Ov_Dib_Block dib(rows_offset + stride * std::size_t(shape.bmHeight));
    if (!dib)
        return false;
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.Bytes());
    // The block comes zero-filled, so the header fields not set here are 0. The positive height
    // asks for rows from the bottom up.
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = shape.bmWidth;
    header->biHeight = shape.bmHeight;
    header->biPlanes = 1;
    header->biBitCount = WORD(bit_count);
    header->biCompression = BI_RGB;
    Context_Or_Screen screen(nullptr);
    int lines = GetDIBits(screen.Get(), record->bitmap, 0, UINT(shape.bmHeight), dib.Bytes() + rows_offset,
                          reinterpret_cast<BITMAPINFO*>(dib.Bytes()), DIB_RGB_COLORS);
    // The record changes only if rows were delivered and the DIB passes Take_Dib's checks, which
    // also refuse a depth that the layout does not know.
    return lines > 0 && Take_Dib(std::move(dib), rows_offset);
}

// The pointer is borrowed from the record's block. A device bitmap already made does not follow
// changes to these bytes; after Drop_Bitmap the next Get_Bitmap makes it anew from them.
BYTE* Ov_Image_File::Get_Bits()
{
    if (!record->dib && !Make_Dib_From_Bitmap())
        return nullptr;
    return record->dib.Bytes() + record->rows_offset;
}

void Ov_Image_File::Drop_Bitmap()
{
    // The DIB must exist before the bitmap goes, or the picture would be lost; if none can be
    // made, the bitmap stays.
    if (!record->dib && !Make_Dib_From_Bitmap())
        return;
    if (record->bitmap) {
        DeleteObject(record->bitmap);
        record->bitmap = nullptr;
    }
}

// [SECTION] Drawing

void Ov_Image_File::Draw(HDC dc, int source_x, int source_y, int x, int y, int width, int height,
                         bool transparent, bool monochrome, bool inverted_mask, DWORD rop)
{
    HBITMAP mask = nullptr;
    // Called for what they leave in the record, which the lines below read directly. A record
    // without a DIB draws the bitmap it was given.
    if (record->dib) {
        Get_Palette();
        Get_Bitmap(dc);
    }
    if (transparent || monochrome)
        mask = Get_Mask(dc);
    if (!record->bitmap || ((transparent || monochrome) && !mask)) {
        Tell_Not_Drawn();
        return;
    }
    // A side of 0 stands for the picture's own: a width of 0 draws a 200 x 100 picture 200 wide.
    if (width == 0 || height == 0) {
        int own_width = 0, own_height = 0;
        Get_Size(own_width, own_height);
        if (width == 0)
            width = own_width;
        if (height == 0)
            height = own_height;
    }
    // In monochrome the mask itself is the picture, shown on a colour target in the text colour
    // where it is 0 and the background colour where it is 1.
    Memory_Context source(dc, monochrome ? mask : record->bitmap);
    if (!transparent) {
        BitBlt(dc, x, y, width, height, source.Get(), source_x, source_y, rop);
    } else if (Is_Windows_NT()) {
        // The first operation of MAKEROP4 applies where the mask is 1, the second where it is 0.
        // Normally 1 keeps the destination; an inverted mask swaps the two.
        DWORD rop4 = inverted_mask ? MAKEROP4(rop, Keep_Destination) : MAKEROP4(Keep_Destination, rop);
        MaskBlt(dc, x, y, width, height, source.Get(), source_x, source_y, mask, source_x, source_y, rop4);
    } else {
        Memory_Context mask_context(dc, mask);
        Ov_Draw_Through_Mask_By_Inversion(dc, x, y, width, height, source.Get(), mask_context.Get(), source_x,
                                          source_y, inverted_mask);
    }
}

// A picture read whole that cannot be drawn (Windows had no memory for its bitmap, or would
// not take its DIB) says so, once: nothing on the screen would show why it is missing.
void Ov_Image_File::Tell_Not_Drawn()
{
    if (!record->dib || record->told_not_drawn)
        return;
    // The flag is in the shared record, so objects sharing a picture give one message between
    // them.
    record->told_not_drawn = true;
    int width = 0, height = 0;
    Get_Size(width, height);
    std::cerr << "** Could not make a Windows bitmap of the " << width << " x " << height
              << " image, so it is not drawn." << std::endl;
}

// [SECTION] Writing

int Ov_Image_File::Write_Stream(std::ostream& stream)
{
    // A picture held only as a device bitmap is not converted here and gives 0; Get_Bits makes the
    // DIB beforehand.
    if (!record->dib)
        return 0;
    // The rows start where they start in the block: past a larger header, bit-field masks
    // or a gap kept from the file read, the offset is still the true one.
    std::size_t size = 14 + record->dib.Size();
    // For an 8-bit picture with a 40-byte header and full table directly before the rows, this is
    // 14 + 1064 = 1078.
    std::size_t offset = 14 + record->rows_offset;
    // The file header has 32 bits for the size. The offset then fits as well, since Take_Dib keeps
    // rows_offset within the block.
    if (size > 0xFFFFFFFFu)
        return 0;
    // 19778 is 0x4D42, stored low byte first as the letters BM that begin a BMP file.
    Ov_Write_16(file_header.data(), 19778);
    Ov_Write_32(file_header.data() + 2, std::uint32_t(size));
    Ov_Write_16(file_header.data() + 6, 0);
    Ov_Write_16(file_header.data() + 8, 0);
    Ov_Write_32(file_header.data() + 10, std::uint32_t(offset));
    stream.write(reinterpret_cast<const char*>(file_header.data()), 14);
    constexpr std::size_t Chunk = 30720;
    // A block of 70000 bytes goes out as 30720, 30720 and 8560. A stream failure ends the loop and
    // gives 0, with the part already written left in place.
    for (std::size_t done = 0; done < record->dib.Size() && stream; done += Chunk) {
        std::size_t count = std::min(Chunk, record->dib.Size() - done);
        stream.write(reinterpret_cast<const char*>(record->dib.Bytes() + done), std::streamsize(count));
    }
    return stream ? 1 : 0;
}
