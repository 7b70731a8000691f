/*
 * Makes pictures from files, fills, halftone patterns, monochrome bits or scaled copies of other
 * pictures, and passes drawing, size and bitmap requests on to them. Each constructor of the
 * handle builds an image file object and puts it into a new data object with a kind and a halftone
 * level. When the picture cannot be made, the data object is still created but holds a null image
 * file, so the data methods test for that before they forward a call. Handles may also have no
 * data at all, which the handle's own methods check first.
 */
#include "platform_windows/Ov_Image_Array.h"

#include <cstring>

#include "platform_windows/Ov_Bmp_File.h"
#include "platform_windows/Ov_Gif_File.h"
#include "platform_windows/Ov_Style.h"

namespace {

// The eight rows of each halftone level, the leftmost pixel in the top bit: level 16 has
// every bit cleared, level 0 every bit set. A pattern brush draws cleared bits in the text
// colour and set bits in the background colour.
constexpr BYTE Halftone_Rows[17][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 0
    {0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF, 0xFF},  // 1
    {0x77, 0xFF, 0xBB, 0xFF, 0x77, 0xFF, 0xBB, 0xFF},  // 2
    {0x55, 0xFF, 0xDD, 0xFF, 0x55, 0xFF, 0xDD, 0xFF},  // 3
    {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF},  // 4
    {0x55, 0xBB, 0x55, 0xFF, 0x55, 0xBB, 0x55, 0xFF},  // 5
    {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},  // 6
    {0x55, 0xAA, 0x55, 0xEE, 0x55, 0xAA, 0x55, 0xEE},  // 7
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  // 8
    {0x55, 0xAA, 0x55, 0x88, 0x55, 0xAA, 0x55, 0x88},  // 9
    {0x55, 0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88},  // 10
    {0x55, 0x22, 0x55, 0x00, 0x55, 0x22, 0x55, 0x00},  // 11
    {0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00},  // 12
    {0x55, 0x00, 0x44, 0x00, 0x55, 0x00, 0x44, 0x00},  // 13
    {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00},  // 14
    {0x11, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00},  // 15
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 16
};
// The pattern for a negative level, which has no row in Halftone_Rows; bits mean the same as
// there.
constexpr BYTE Diagonal_Rows[8] = {0x07, 0x13, 0x31, 0x70, 0x0E, 0x8C, 0xC8, 0xE0};

// The halftone level of a percentage.
int Halftone_Level_Of(int percent)
{
    // Negative percentages share the one level -1, and 100 or more is capped at 16, the last row
    // of the table. Between them the division rounds down: 6 gives 0, 7 gives 1, 50 gives 8 and 99
    // gives 15.
    if (percent < 0)
        return -1;
    if (percent >= 100)
        return 16;
    return percent * 16 / 100;
}

// A BMP-kind picture of an 8 x 8 pattern, each row padded to a 16-bit word as Windows
// bitmaps require.
std::unique_ptr<Ov_Image_File> Pattern_File(const BYTE (&rows)[8])
{
    // Each row fills the first byte of its word; the second stays zero as padding.
    BYTE words[16] = {};
    for (int i = 0; i < 8; ++i)
        words[2 * i] = rows[i];
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, words);
    return bitmap ? std::make_unique<Ov_Bmp_File>(bitmap, 8, 8) : nullptr;
}

bool Same_Ignoring_Case(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        char x = *a >= 'a' && *a <= 'z' ? char(*a - 'a' + 'A') : *a;
        char y = *b >= 'a' && *b <= 'z' ? char(*b - 'a' + 'A') : *b;
        if (x != y)
            return false;
    }
    // The loop stops at the end of the shorter text, so this holds only when both have ended: "GI"
    // does not match "GIF".
    return *a == *b;
}

// While it lives: the mouse captured for the window that has the keyboard focus and the
// wait cursor shown; then the previous cursor again and the capture released.
class Wait_Cursor {
public:
    Wait_Cursor()
    {
        SetCapture(GetFocus());
        previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    }
    ~Wait_Cursor()
    {
        SetCursor(previous);
        ReleaseCapture();
    }
    // A copy would restore the cursor and release the capture a second time.
    Wait_Cursor(const Wait_Cursor&) = delete;
    Wait_Cursor& operator=(const Wait_Cursor&) = delete;

private:
    HCURSOR previous;
};

// The picture of the file by the text after its name's last '.', or null when there is no
// such text, it names neither format, or the file cannot be read.
std::unique_ptr<Ov_Image_File> Read_Image_File(const char* file_name, int& kind)
{
    // Without a dot the function leaves before the wait cursor is shown.
    const char* dot = file_name ? std::strrchr(file_name, '.') : nullptr;
    if (!dot)
        return nullptr;
    Wait_Cursor waiting;
    std::unique_ptr<Ov_Image_File> reader;
    // The kind is set before reading, so a file that fails to read still reports the kind its name
    // stands for. An unknown ending leaves the caller's value alone.
    if (Same_Ignoring_Case(dot + 1, "BMP")) {
        reader = std::make_unique<Ov_Bmp_File>();
        kind = Ov_Image_Array_Data::Bmp_Kind;
    } else if (Same_Ignoring_Case(dot + 1, "GIF")) {
        reader = std::make_unique<Ov_Gif_File>();
        kind = Ov_Image_Array_Data::Gif_Kind;
    }
    if (reader && !reader->Read_File(file_name))
        reader.reset();
    return reader;
}

}  // namespace

// Initialized at compile time, so constructors of other static objects can use it whatever order
// they run in.
constinit const Ov_Image_Array Ov_Null_Image_Array;

// [SECTION] Data

Ov_Image_Array_Data::Ov_Image_Array_Data(int kind, std::unique_ptr<Ov_Image_File> image_file, int halftone_level)
    : kind(kind), image_file(std::move(image_file)), halftone_level(halftone_level)
{
}

// The copy's picture is made as an Ov_Bmp_File even from a GIF, so its kind is Bmp_Kind and not
// the source's; Write_To_File relies on the two agreeing. Hot spot and halftone level carry over.
Ov_Image_Array_Data::Ov_Image_Array_Data(const Ov_Image_Array_Data& other)
    : Ov_Wrapper_Data(other),
      kind(Bmp_Kind),
      image_file(other.image_file ? std::make_unique<Ov_Bmp_File>(*other.image_file, 0, 0, 0, 0) : nullptr),
      hot_spot_x(other.hot_spot_x),
      hot_spot_y(other.hot_spot_y),
      halftone_level(other.halftone_level)
{
}

int Ov_Image_Array_Data::Read_At(int, int) const
{
    return 0;
}

void Ov_Image_Array_Data::Write_At(int, int, int) {}

void Ov_Image_Array_Data::Set_Hot_Spot(int x, int y)
{
    hot_spot_x = x;
    hot_spot_y = y;
}

void Ov_Image_Array_Data::Get_Hot_Spot(int& x, int& y) const
{
    x = hot_spot_x;
    y = hot_spot_y;
}

void Ov_Image_Array_Data::Get_Size(int& width, int& height) const
{
    // Zeros remain when there is no picture. The scaling constructor takes a zero size as the sign
    // of that.
    width = height = 0;
    if (image_file)
        image_file->Get_Size(width, height);
}

int Ov_Image_Array_Data::Write_To_File(const char* file_name, int)
{
    // Having no picture counts as success, and no file is made.
    if (!image_file)
        return 1;
    // A GIF object must not be asked itself: its Write_File reports success without writing, and
    // the picture would be lost unnoticed.
    if (kind == Bmp_Kind)
        return image_file->Write_File(file_name);
    // A GIF's picture goes out as a BMP file, through a BMP-kind object sharing its DIB.
    std::unique_ptr<Ov_Bmp_File> writer(Ov_Bmp_File::Sharing(*image_file));
    return writer->Write_File(file_name);
}

void Ov_Image_Array_Data::Draw(HDC dc, int source_x, int source_y, int x, int y, int width, int height,
                               bool transparent, bool monochrome, bool inverted_mask, DWORD rop)
{
    if (image_file)
        image_file->Draw(dc, source_x, source_y, x, y, width, height, transparent, monochrome, inverted_mask, rop);
}

HBITMAP Ov_Image_Array_Data::Get_Bitmap(HDC dc)
{
    return image_file ? image_file->Get_Bitmap(dc) : nullptr;
}

HPALETTE Ov_Image_Array_Data::Get_Palette()
{
    return image_file ? image_file->Get_Palette() : nullptr;
}

// [SECTION] Handle

Ov_Image_Array::Ov_Image_Array(const char* file_name)
{
    // Stays Bmp_Kind when the name has no known ending. The level -1 passed below marks a picture
    // that is not one of the seventeen halftones; the diagonal pattern carries the same value, so
    // the level cannot tell those two apart.
    int kind = Ov_Image_Array_Data::Bmp_Kind;
    std::unique_ptr<Ov_Image_File> file = Read_Image_File(file_name, kind);
    data = new Ov_Image_Array_Data(kind, std::move(file), -1);
}

Ov_Image_Array::Ov_Image_Array(int width, int height, int bits_per_pixel, const Ov_Style& fill_style)
{
    std::unique_ptr<Ov_Image_File> file;
    // Without initial bits the bitmap's contents are undefined, so the whole area has to be
    // painted below.
    if (HBITMAP bitmap = CreateBitmap(width, height, 1, UINT(bits_per_pixel), nullptr)) {
        HBRUSH brush = fill_style.Is_Valid() ? fill_style.Get_Data()->Get_Brush(nullptr)
                                             : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
        // When the style yields no brush, the memory context keeps its default one, which is
        // white, and the fill comes out white.
        HGDIOBJ old_brush = brush ? SelectObject(memory, brush) : nullptr;
        PatBlt(memory, 0, 0, width, height, PATCOPY);
        // The brush and the bitmap both outlive this context, so they are taken out of it before
        // it is deleted. GDI lets a bitmap be selected into only one context at a time, and the
        // image file object made below must find it free.
        if (old_brush)
            SelectObject(memory, old_brush);
        SelectObject(memory, old_bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        file = std::make_unique<Ov_Bmp_File>(bitmap, width, height);
    }
    data = new Ov_Image_Array_Data(Ov_Image_Array_Data::Bmp_Kind, std::move(file), -1);
}

Ov_Image_Array::Ov_Image_Array(int percent)
{
    // A percentage of 50 picks level 8; a negative one picks the diagonal rows, since -1 cannot
    // index the table.
    int level = Halftone_Level_Of(percent);
    data = new Ov_Image_Array_Data(Ov_Image_Array_Data::Bmp_Kind,
                                   Pattern_File(level < 0 ? Diagonal_Rows : Halftone_Rows[level]), level);
}

Ov_Image_Array::Ov_Image_Array(const void* bits, int width, int height)
{
    // The rows in `bits` must be padded to 16-bit words: a row 17 pixels wide takes 4 bytes.
    HBITMAP bitmap = CreateBitmap(width, height, 1, 1, bits);
    data = new Ov_Image_Array_Data(Ov_Image_Array_Data::Bmp_Kind,
                                   bitmap ? std::make_unique<Ov_Bmp_File>(bitmap, width, height) : nullptr, -1);
}

Ov_Image_Array::Ov_Image_Array(const Ov_Image_Array_Data& source, int width, int height)
{
    int source_width = 0, source_height = 0;
    source.Get_Size(source_width, source_height);
    std::unique_ptr<Ov_Image_File> file;
    int hot_x = 0, hot_y = 0;
    // A size other than zero can only come from an image file, so the pointer dereferenced below
    // is not null and the divisions have a divisor. Otherwise the result has no picture and its
    // hot spot is (0, 0).
    if (source_width != 0 && source_height != 0) {
        file = std::make_unique<Ov_Bmp_File>(*source.Get_Image_File(), 0, 0, 0, 0, width, height);
        source.Get_Hot_Spot(hot_x, hot_y);
        // The hot spot moves in proportion, rounded down: at 10 in a source 32 wide, it lands at
        // 15 when the width becomes 48. Multiplying first keeps the fraction that dividing first
        // would lose.
        hot_x = width * hot_x / source_width;
        hot_y = height * hot_y / source_height;
    }
    data = new Ov_Image_Array_Data(Ov_Image_Array_Data::Bmp_Kind, std::move(file), source.Get_Halftone_Level());
    data->Set_Hot_Spot(hot_x, hot_y);
}

Ov_Image_Array Ov_Image_Array::Diagonal_Pattern()
{
    // Any negative percentage would select the same rows.
    return Ov_Image_Array(-1);
}

void Ov_Image_Array::Get_Size(int& width, int& height) const
{
    width = height = 0;
    if (data)
        data->Get_Size(width, height);
}

int Ov_Image_Array::Read_At(int x, int y) const
{
    return data ? data->Read_At(x, y) : 0;
}

void Ov_Image_Array::Write_At(int x, int y, int value)
{
    // Changes go through the pointer from Unshared_Data, not through `data` as reads do; when it
    // is null nothing is written.
    if (Ov_Image_Array_Data* own = Unshared_Data())
        own->Write_At(x, y, value);
}

int Ov_Image_Array::Write_To_File(const char* file_name, int unused) const
{
    // A handle without data gives 0, while data without a picture gives 1.
    return data ? data->Write_To_File(file_name, unused) : 0;
}
