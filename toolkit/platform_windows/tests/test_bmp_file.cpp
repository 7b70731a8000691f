// BMP files: reading every header the stand-in draws, refusing damaged headers without
// trusting their sizes, writing back what was read, and the BMP suite of the shared data.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "Image_Test_Support.h"
#include "platform_windows/Ov_Bmp_File.h"

namespace {

using image_test::Bmp_Builder;
using image_test::Bytes;
using image_test::Read_From_Bytes;

// The picture's DIB decoded into a colour bitmap, as a canvas of its size.
std::unique_ptr<image_test::Canvas> Decoded(const Ov_Image_File& file)
{
    // Get_Size fills its arguments by reference, and the canvas takes the same size so that each
    // picture pixel lands on one canvas pixel.
    int width = 0, height = 0;
    file.Get_Size(width, height);
    auto canvas = std::make_unique<image_test::Canvas>(width, height);
    // The block opens with its info header, directly followed by any masks and colour table, so
    // one pointer serves as header and table at once. The rows are found through Rows_Offset
    // instead, because a gap or masks may lie before them.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.Dib_Bytes());
    // CBM_INIT has GDI convert the rows while it makes the bitmap, independently of the class's
    // own Draw. DIB_RGB_COLORS says that the table holds colours and not indices into a palette.
    HBITMAP bitmap = CreateDIBitmap(canvas->dc, &info->bmiHeader, CBM_INIT, file.Dib_Bytes() + file.Rows_Offset(),
                                    info, DIB_RGB_COLORS);
    EXPECT_NE(bitmap, nullptr);
    HDC source = CreateCompatibleDC(canvas->dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(canvas->dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // The bitmap has to leave the device context before it is deleted, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
    return canvas;
}

// The bytes that Write_Stream puts out, for comparison with the file that was read. A refused
// write is reported here but does not end the test, so the comparison that follows fails as well.
Bytes Written(Ov_Image_File& file)
{
    std::ostringstream out;
    EXPECT_EQ(file.Write_Stream(out), 1);
    std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// Reads four bytes with the lowest first, so 46 00 00 00 gives 70. The last byte is widened to
// unsigned before its shift, as a value of 0x80 or more would otherwise reach the sign bit of int.
// There is no range check: at + 3 must lie within the file.
std::uint32_t Field32(const Bytes& file, std::size_t at)
{
    return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (std::uint32_t(file[at + 3]) << 24);
}

// A 4 x 2 picture of 8 bits: palette red, green, blue, white; rows from the bottom.
Bmp_Builder Four_Colors()
{
    // Table entries are stored blue, green, red, reserved, so {0, 0, 255, 0} is red. Each row is 4
    // bytes wide, already a multiple of four, and needs no padding. Seen from the top the picture
    // reads RGBW, then WBGR.
    Bmp_Builder bmp(4, 2, 8);
    // A count of 0 would stand for a full table of 256 entries at 8 bits, while only four are
    // stored.
    bmp.header.biClrUsed = 4;
    bmp.table = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    bmp.rows = {3, 2, 1, 0, 0, 1, 2, 3};  // bottom row first
    return bmp;
}

// The counterpart of Field32. It overwrites four bytes that must already exist and keeps just the
// low 32 bits of the value.
void Put32(Bytes& bytes, std::size_t at, std::size_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// The picture of a BMP file with a 40-byte header and no bit fields as an OS/2 2.x file
// whose header has `header_size` bytes: 64 (the 40 bytes, then OS/2's own fields, here 0)
// or 16 (up to the bit count: no compression, and a table of every colour the pixels index).
Bytes Os2_V2_Of(const Bytes& file, std::size_t header_size)
{
    // The file header takes 14 bytes and holds the rows' offset at 10. Within the info header that
    // follows, the bit count is at 14 and the number of colours used at 32.
    const std::uint32_t rows_at = Field32(file, 10);
    const int bits = file[14 + 14];
    const std::size_t colors_used = Field32(file, 14 + 32);
    // A stated count of 0 means a full table up to 8 bits, such as 16 entries for 4 bits, and no
    // table above that.
    const std::size_t entries = bits > 8 || colors_used ? colors_used : std::size_t(1) << bits;
    Bytes header(file.begin() + 14, file.begin() + 54);
    // One call serves both sizes: it cuts the 40 bytes down to 16 or fills them up to 64 with
    // zeros.
    header.resize(header_size, 0);
    // The copied header still states 40, and the reader tells the header kinds apart by this
    // field.
    Put32(header, 0, header_size);
    Bytes table(file.begin() + 54, file.begin() + 54 + std::ptrdiff_t(entries * 4));
    // The short header has no field for the number of colours, so a reader has to expect the full
    // table. Four colours at 8 bits therefore grow from 16 bytes to 1024, the rest being zeros.
    if (header_size == 16)
        table.resize(bits <= 8 ? (std::size_t(1) << bits) * 4 : 0, 0);
    Bytes out(file.begin(), file.begin() + 14);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), table.begin(), table.end());
    // At this moment the output ends exactly where the rows will begin, so its size is their
    // offset: 14 + 64 + 16 = 94 for the four colours with the whole header, 14 + 16 + 1024 = 1054
    // with the short one.
    Put32(out, 10, out.size());
    // Copying from the stated offset leaves out whatever lay between the old table and the rows,
    // masks included.
    out.insert(out.end(), file.begin() + rows_at, file.end());
    Put32(out, 2, out.size());
    return out;
}

// The letters in which the expected pictures are written. Canvases that are drawn on usually start
// black, so a pixel that Draw leaves out shows as K.
const std::vector<std::pair<COLORREF, char>> Legend = {
    {image_test::Red, 'R'}, {image_test::Green, 'G'}, {image_test::Blue, 'B'}, {image_test::White, 'W'},
    {image_test::Black, 'K'}};

// Checks the same picture along two paths: GDI decoding the stored block, and the class's own
// Draw.
TEST(BmpFile, APaletteFileReadsIntoItsDibAndDraws)
{
    Ov_Bmp_File bmp;
    ASSERT_EQ(Read_From_Bytes(bmp, Four_Colors().File()), 1);
    int width = 0, height = 0;
    bmp.Get_Size(width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(bmp.Color_Count(), 4);
    EXPECT_EQ(bmp.Bits_Per_Pixel(), 8);
    EXPECT_EQ(Decoded(bmp)->Picture(Legend), (std::vector<std::string>{"RGBW", "WBGR"}));
    image_test::Canvas canvas(4, 2, image_test::Black);
    // A width and height of 0 ask for the whole picture, as the full 4 x 2 result shows.
    bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(canvas.Picture(Legend), (std::vector<std::string>{"RGBW", "WBGR"}));
}

TEST(BmpFile, AFileNotBeginningWithBmFailsAtOnce)
{
    Bytes file = Four_Colors().File();
    file[1] = 'A';
    std::istringstream stream(std::string(file.begin(), file.end()));
    Ov_Bmp_File bmp;
    EXPECT_EQ(bmp.Read_Stream(stream, 1 << 20), 0);
    // Only the 14 bytes of the file header have been consumed, so the refusal comes before the
    // info header is touched.
    EXPECT_EQ(stream.tellg(), 14);
    EXPECT_FALSE(bmp.Has_Dib());
    // The right signature alone is not enough when the rest of the file header is missing.
    EXPECT_EQ(Read_From_Bytes(bmp, Bytes{'B', 'M'}), 0);
    EXPECT_EQ(bmp.Read_File("/no/such/folder/picture.bmp"), 0);
}

// Each case damages one aspect of a picture that reads well otherwise, so a refusal can be put
// down to that aspect.
TEST(BmpFile, HeadersThatDescribeNoDrawablePictureAreRefused)
{
    struct Case {
        const char* what;
        void (*damage)(Bmp_Builder&);
    };
    // The lambdas capture nothing and so convert to plain function pointers. They change the
    // builder before File() lays out the bytes. The size limits are probed one step past 1 << 27,
    // on the height with a negative value, which means rows stored from the top.
    const Case cases[] = {
        {"an unknown header size", [](Bmp_Builder& b) { b.header.biSize = 20; }},
        {"a header larger than any", [](Bmp_Builder& b) { b.header.biSize = 0xFFFFFFF0; }},
        {"width 0", [](Bmp_Builder& b) { b.header.biWidth = 0; }},
        {"a negative width", [](Bmp_Builder& b) { b.header.biWidth = -4; }},
        {"height 0", [](Bmp_Builder& b) { b.header.biHeight = 0; }},
        {"a width past any bitmap's", [](Bmp_Builder& b) { b.header.biWidth = (1 << 27) + 1; }},
        {"a height past any bitmap's", [](Bmp_Builder& b) { b.header.biHeight = -(1 << 27) - 1; }},
        {"the lowest height", [](Bmp_Builder& b) { b.header.biHeight = INT32_MIN; }},
        {"3 bits per pixel", [](Bmp_Builder& b) { b.header.biBitCount = 3; }},
        {"two planes", [](Bmp_Builder& b) { b.header.biPlanes = 2; }},
        {"a JPEG inside", [](Bmp_Builder& b) { b.header.biCompression = BI_JPEG; }},
        {"run lengths of 8 bits on 4-bit pixels", [](Bmp_Builder& b) {
             b.header.biBitCount = 4;
             b.header.biCompression = BI_RLE8;
         }},
        {"run lengths stored from the top", [](Bmp_Builder& b) {
             // A negative height stores rows from the top, which the format allows only without
             // compression.
             b.header.biCompression = BI_RLE8;
             b.header.biHeight = -2;
         }},
        {"bit fields of 24 bits", [](Bmp_Builder& b) {
             // Bit-field masks belong to 16 and 32 bits per pixel only.
             b.header.biBitCount = 24;
             b.header.biCompression = BI_BITFIELDS;
         }},
        {"rows inside the header", [](Bmp_Builder& b) { b.rows_at = 30; }},
        {"rows far past the table", [](Bmp_Builder& b) { b.rows_at = 0x7FFFFFFF; }},
        {"rows far beyond what the file holds (256 MiB claimed in a few bytes)", [](Bmp_Builder& b) {
             // 8192 x 8192 pixels of 4 bytes come to 268,435,456 bytes, against the 8 bytes of
             // rows that the builder still holds.
             b.header.biWidth = 8192;
             b.header.biHeight = 8192;
             b.header.biBitCount = 32;
             b.header.biClrUsed = 0;
         }},
        {"a header cut short", [](Bmp_Builder& b) {
             // With table and rows gone, the file ends well before the 124 bytes that the header
             // claims for itself.
             b.table.clear();
             b.rows.clear();
             b.header.biSize = 124;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh builder for each case keeps the damages from adding up.
        Bmp_Builder builder = Four_Colors();
        c.damage(builder);
        Ov_Bmp_File bmp;
        EXPECT_EQ(Read_From_Bytes(bmp, builder.File()), 0);
        EXPECT_FALSE(bmp.Has_Dib());
    }
}

TEST(BmpFile, SizesTheHeaderMisstatesNeitherAllocateNorReadBeyondTheFile)
{
    // A file size of 2 GB on a small file: the block is what the file holds.
    Bmp_Builder huge_size = Four_Colors();
    huge_size.file_size = 0x7FFFFF00;
    Ov_Bmp_File bmp;
    ASSERT_EQ(Read_From_Bytes(bmp, huge_size.File()), 1);
    // The block is everything after the 14-byte file header: here 40 bytes of header, 16 of table
    // and 8 of rows, 64 in all.
    EXPECT_EQ(bmp.Dib_Size(), huge_size.File().size() - 14);

    // A colour count far above what 8 bits index is capped at 256 (the table is zeros).
    Bmp_Builder many_colors = Four_Colors();
    many_colors.header.biClrUsed = 0x12345678;
    ASSERT_EQ(Read_From_Bytes(bmp, many_colors.File()), 1);
    EXPECT_EQ(bmp.Color_Count(), 256);
    // The capped table alone needs 1024 bytes while the file holds only 64 after its file header,
    // so the block has to be larger than the file's contents.
    EXPECT_GE(bmp.Dib_Size(), 40u + 256 * 4);
    EXPECT_NE(bmp.Get_Palette(), nullptr);

    // A file cut short keeps its rows zero: here index 0, red.
    Bmp_Builder cut = Four_Colors();
    Bytes file = cut.File();
    // Rows are stored from the bottom, so the last four bytes are the top row. Left at zero it
    // shows index 0 four times, while the bottom row is intact.
    file.erase(file.end() - 4, file.end());
    ASSERT_EQ(Read_From_Bytes(bmp, file), 1);
    EXPECT_EQ(Decoded(bmp)->Picture(Legend), (std::vector<std::string>{"RRRR", "WBGR"}));

    // The header's row byte count means nothing for uncompressed rows.
    Bmp_Builder rows_size = Four_Colors();
    rows_size.header.biSizeImage = 0x7FFFFFFF;
    ASSERT_EQ(Read_From_Bytes(bmp, rows_size.File()), 1);
    EXPECT_EQ(Decoded(bmp)->Picture(Legend), (std::vector<std::string>{"RGBW", "WBGR"}));

    // A picture above the reader's pixel limit is refused.
    EXPECT_EQ(Read_From_Bytes(bmp, Four_Colors().File(), 7), 0);
}

// In run-length rows a pair is a count and an index; 0, 0 ends a row and 0, 1 ends the picture, so
// the decoder can find the end without a stated size.
TEST(BmpFile, RunLengthRowsDecodeWhateverTheHeaderSaysOfTheirSize)
{
    Bmp_Builder rle = Four_Colors();
    rle.header.biCompression = BI_RLE8;
    // Bottom row: 2 x index 1, 2 x index 2; top row: 4 x index 3; then the end.
    rle.rows = {2, 1, 2, 2, 0, 0, 4, 3, 0, 1};
    // The rows take 10 bytes. The three values stand for a size left unstated, the right size and
    // one far beyond the file.
    for (std::uint32_t stated : {0u, 10u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(stated);
        rle.header.biSizeImage = stated;
        Ov_Bmp_File bmp;
        ASSERT_EQ(Read_From_Bytes(bmp, rle.File()), 1);
        image_test::Canvas canvas(4, 2, image_test::Black);
        bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
        EXPECT_EQ(canvas.Picture(Legend), (std::vector<std::string>{"WWWW", "GGBB"}));
        // The DIB is written back as it was read.
        EXPECT_EQ(Written(bmp), rle.File());
    }
}

TEST(BmpFile, WritingKeepsTheRowsWhereTheyAreAfterMasksLargerHeadersAndGaps)
{
    // 16-bit pixels with bit-field masks after a 40-byte header: rows at 14 + 40 + 12.
    Bmp_Builder masks(2, 1, 16);
    masks.header.biCompression = BI_BITFIELDS;
    // Three masks of 32 bits, lowest byte first: 0xF800 for red, 0x07E0 for green and 0x001F for
    // blue. The pixels 0xF800 and 0x001F below are thus pure red and pure blue.
    masks.extra = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0x00, 0, 0};
    masks.rows = {0x00, 0xF8, 0x1F, 0x00};  // red, blue
    // 8 bits after a 124-byte header and a table of 4.
    Bmp_Builder large = Four_Colors();
    // This changes only the size the header states; the builder still lays out 40 bytes, and the
    // missing ones are put in by hand further down.
    large.header.biSize = 124;
    large.extra.clear();
    Bmp_Builder large_file = large;
    // A gap of 6 bytes between the table and the rows.
    Bmp_Builder gap = Four_Colors();
    // The gap holds values other than zero, so a writer that dropped it or filled it with zeros
    // would fail the byte comparison.
    gap.extra = {1, 2, 3, 4, 5, 6};

    struct Case {
        const char* what;
        Bytes file;
        std::uint32_t rows_at;
        std::vector<std::string> picture;
    };
    // A 124-byte header: the builder's 40 bytes and 84 more before the table.
    Bytes v5 = large_file.File();
    // Offset 54 is the end of the 40-byte header: 14 + 40. The added bytes bring it to the 124 it
    // states and push table and rows back by 84.
    v5.insert(v5.begin() + 54, 84, 0);
    // Offset 2 holds the file size and offset 10 the start of the rows. Both moved by the 84
    // inserted bytes, so both are raised, which puts the rows at 14 + 124 + 16 = 154.
    for (std::size_t at : {std::size_t(2), std::size_t(10)}) {
        std::uint32_t value = Field32(v5, at) + 84;
        for (int i = 0; i < 4; ++i)
            v5[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    }
    const Case cases[] = {
        {"bit-field masks", masks.File(), 14 + 40 + 12, {"RB"}},
        {"a version 5 header", v5, 14 + 124 + 16, {"RGBW", "WBGR"}},
        {"a gap before the rows", gap.File(), 14 + 40 + 16 + 6, {"RGBW", "WBGR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Bmp_File bmp;
        ASSERT_EQ(Read_From_Bytes(bmp, c.file), 1);
        EXPECT_EQ(Decoded(bmp)->Picture(Legend), c.picture);
        Bytes written = Written(bmp);
        // Checked apart from the full comparison, so that a wrong rows offset is reported as a
        // number.
        EXPECT_EQ(Field32(written, 10), c.rows_at);
        EXPECT_EQ(written, c.file);
        // The object keeps the file header it read, since Dib_Bytes starts only after it.
        EXPECT_EQ(std::vector<BYTE>(bmp.File_Header().begin(), bmp.File_Header().end()),
                  Bytes(c.file.begin(), c.file.begin() + 14));
        // A second object reads the written bytes, which shows that they stand on their own.
        Ov_Bmp_File again;
        ASSERT_EQ(Read_From_Bytes(again, written), 1);
        EXPECT_EQ(Decoded(again)->Picture(Legend), c.picture);
    }
}

TEST(BmpFile, Os2BitmapsOfTheWholeAndTheShortHeaderReadDrawAndWriteBack)
{
    Bmp_Builder rle = Four_Colors();
    rle.header.biCompression = BI_RLE8;
    rle.rows = {2, 1, 2, 2, 0, 0, 4, 3, 0, 1};
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> picture;
    };
    // Only the uncompressed picture appears with the short header, which ends before the
    // compression field.
    const Case cases[] = {
        {"the whole header", Os2_V2_Of(Four_Colors().File(), 64), {"RGBW", "WBGR"}},
        {"the short header and its table of 256", Os2_V2_Of(Four_Colors().File(), 16), {"RGBW", "WBGR"}},
        {"run lengths after the whole header", Os2_V2_Of(rle.File(), 64), {"WWWW", "GGBB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Bmp_File bmp;
        ASSERT_EQ(Read_From_Bytes(bmp, c.file), 1);
        EXPECT_EQ(bmp.Bits_Per_Pixel(), 8);
        image_test::Canvas canvas(4, 2, image_test::Black);
        bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
        EXPECT_EQ(canvas.Picture(Legend), c.picture);
        // The OS/2 header has to come back at its own length, not as a 40-byte Windows header.
        EXPECT_EQ(Written(bmp), c.file);
    }

    // OS/2's codes 3 and 4 are Huffman and 24-bit run lengths, which Windows does not
    // decode (3 is not bit fields here).
    Bmp_Builder one_bit(8, 1, 1);
    one_bit.table = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    // In a 40-byte Windows header 3 is BI_BITFIELDS and 4, used below, is BI_JPEG. The meaning of
    // the code thus depends on the header size, which has to be looked at first.
    one_bit.header.biCompression = 3;
    Bmp_Builder true_color(2, 1, 24);
    true_color.header.biCompression = 4;
    Bmp_Builder bit_fields(2, 1, 16);
    // The conversion copies just header, table and rows, so the masks between them are lost and
    // the result carries code 3 without any masks.
    bit_fields.header.biCompression = BI_BITFIELDS;
    bit_fields.extra = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0x00, 0, 0};
    for (const Bytes& refused : {Os2_V2_Of(one_bit.File(), 64), Os2_V2_Of(true_color.File(), 64),
                                 Os2_V2_Of(bit_fields.File(), 64)}) {
        Ov_Bmp_File bmp;
        EXPECT_EQ(Read_From_Bytes(bmp, refused), 0);
    }
}

TEST(BmpFile, PicturesAreLimitedByThePixelBudgetNotByASide)
{
    // The width exceeds 65535, the most that 16 bits can hold, while a single row keeps the pixel
    // count equal to the width.
    Bmp_Builder wide(70000, 1, 8);
    wide.header.biClrUsed = 4;
    wide.table = Four_Colors().table;
    for (std::size_t x = 0; x < wide.rows.size(); ++x)
        wide.rows[x] = std::uint8_t(x % 4);
    Ov_Bmp_File bmp;
    // The limit is inclusive: 69999 refuses the 70000 pixels and 70000 accepts them.
    EXPECT_EQ(Read_From_Bytes(bmp, wide.File(), 69999), 0);
    ASSERT_EQ(Read_From_Bytes(bmp, wide.File(), 70000), 1);
    image_test::Canvas canvas(8, 1, image_test::Black);
    // The first two numbers choose the source position, here the last eight columns. 69992 is
    // divisible by 4, so the colours start again with index 0, red.
    bmp.Draw(canvas.dc, 69992, 0, 0, 0, 8, 1, false, false, false, SRCCOPY);
    EXPECT_EQ(canvas.Picture(Legend), std::vector<std::string>{"RGBWRGBW"});
}

TEST(BmpFile, WritingFailsWithoutADibOrAFileToWriteTo)
{
    // An object that has read nothing has no block to write, whether to a stream or to a file.
    Ov_Bmp_File empty;
    std::ostringstream out;
    EXPECT_EQ(empty.Write_Stream(out), 0);
    EXPECT_EQ(empty.Write_File(image_test::Temp_Path("empty.bmp").c_str()), 0);
    // This object has a bitmap and a size but no DIB, and writing needs the DIB.
    Ov_Bmp_File over_bitmap(CreateBitmap(2, 2, 1, 1, nullptr), 2, 2);
    EXPECT_EQ(over_bitmap.Write_File(image_test::Temp_Path("bitmap_only.bmp").c_str()), 0);

    Ov_Bmp_File bmp;
    ASSERT_EQ(Read_From_Bytes(bmp, Four_Colors().File()), 1);
    EXPECT_EQ(bmp.Write_File("/no/such/folder/picture.bmp"), 0);
    auto path = image_test::Temp_Path("four_colors.bmp");
    EXPECT_EQ(bmp.Write_File(path.c_str()), 1);
    EXPECT_EQ(image_test::Read_File_Bytes(path), Four_Colors().File());
}

// [SECTION] The BMP suite

int Differing_Pixels(const image_test::Canvas& canvas, const ov_test::Rgba_Picture& expected, int tolerance)
{
    // Covers the canvas's area, so the expected picture must be at least as large. Counting every
    // mismatch shows whether a failure touches a few pixels or the whole picture.
    int differing = 0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            COLORREF got = canvas.At(x, y);
            if (!expected.Near(x, y, GetRValue(got), GetGValue(got), GetBValue(got), tolerance))
                ++differing;
        }
    return differing;
}

TEST(BmpSuite, EveryGoodFileReadsToItsReferencePixelsAndWritesBackUnchanged)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    auto folder = ov_test::Test_Data_Dir() / "bmp" / "good";
    auto pictures = ov_test::Expected_Bmp_Pictures(folder);
    // An empty list would let the loop below pass without checking a single file.
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const auto& path = picture.bmp_file;
        Ov_Bmp_File bmp;
        ASSERT_EQ(bmp.Read_File(path.c_str()), 1);
        int width = 0, height = 0;
        bmp.Get_Size(width, height);
        // Fatal checks, because the pixel comparison below looks up the reference at every
        // position of a canvas of this size.
        ASSERT_EQ(width, picture.width);
        ASSERT_EQ(height, picture.height);
        const ov_test::Rgba_Picture expected = picture.Read_Expected();
        ASSERT_TRUE(expected.Has_Every_Pixel());
        const int tolerance = picture.tolerance;
        auto decoded = Decoded(bmp);
        int differing = Differing_Pixels(*decoded, expected, tolerance);
        // The streamed message is evaluated only when the check fails, so the picture is saved for
        // failures alone.
        EXPECT_EQ(differing, 0) << "decoded picture saved as " << decoded->Save(picture.name);
        // Pictures of more than two colours draw the same through their device bitmap.
        if (bmp.Color_Count() == 0 || bmp.Color_Count() > 2) {
            // A colour count of 0 takes this path as well, not being a picture of two colours.
            image_test::Canvas drawn(width, height);
            bmp.Draw(drawn.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
            EXPECT_EQ(Differing_Pixels(drawn, expected, tolerance), 0);
        }
        EXPECT_EQ(Written(bmp), image_test::Read_File_Bytes(path));
    }
}

// Either outcome is accepted for a file. The test asks that reading, drawing and fetching the bits
// come to an end, and it compares no pixels.
TEST(BmpSuite, EveryBadFileIsRefusedOrReadAndDrawnWithinItsBytes)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    const auto files = ov_test::Bmp_Files_In(ov_test::Test_Data_Dir() / "bmp" / "bad");
    std::ostringstream outcome;
    for (const auto& file : files) {
        Ov_Bmp_File bmp;
        int read = bmp.Read_File(file.c_str());
        if (read) {
            // The canvas stays 16 x 16 whatever size the file claims, so GDI clips larger
            // pictures.
            image_test::Canvas canvas(16, 16);
            bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
            // Starts inside the picture at (3, 3) and asks for 16 x 16 pixels, which reaches past
            // the edge of a picture narrower or lower than 19.
            bmp.Draw(canvas.dc, 3, 3, 0, 0, 16, 16, true, false, false, SRCCOPY);
            bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, true, false, SRCCOPY);
            bmp.Get_Bits();
        }
        // The outcome of each file is collected and printed, so a change from read to refused can
        // be noticed although it fails nothing.
        outcome << file.filename().string() << (read ? " read" : " refused") << "\n";
    }
    EXPECT_FALSE(files.empty());
    std::cout << outcome.str();
}

TEST(BmpSuite, SuitePicturesAsOs2FilesReadToTheirReferencePixels)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    const std::vector<std::string> chosen = {"pal4", "pal4rle", "pal8", "pal8rle", "pal8topdown", "rgb24"};
    int converted = 0;
    for (const auto& picture : ov_test::Expected_Bmp_Pictures(ov_test::Test_Data_Dir() / "bmp" / "good")) {
        if (std::find(chosen.begin(), chosen.end(), picture.name) == chosen.end())
            continue;
        const Bytes file = image_test::Read_File_Bytes(picture.bmp_file);
        // Os2_V2_Of relies on a 40-byte header; with any other, its offset of 54 for the table
        // would be wrong.
        ASSERT_EQ(Field32(file, 14), 40u) << picture.name;
        // The compression field lies 16 bytes into the info header, just past the end of the short
        // one.
        const bool compressed = Field32(file, 14 + 16) != BI_RGB;
        const ov_test::Rgba_Picture expected = picture.Read_Expected();
        // The first 16 bytes include the signed height, so pal8topdown keeps its row order with
        // the short header too.
        for (std::size_t header_size : {std::size_t(64), std::size_t(16)}) {
            if (compressed && header_size == 16)
                continue;  // the short header cannot say so
            SCOPED_TRACE(picture.name + " with a header of " + std::to_string(header_size));
            const Bytes os2 = Os2_V2_Of(file, header_size);
            Ov_Bmp_File bmp;
            ASSERT_EQ(Read_From_Bytes(bmp, os2), 1);
            image_test::Canvas drawn(picture.width, picture.height);
            bmp.Draw(drawn.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
            const std::string name = picture.name + "-os2-" + std::to_string(header_size);
            EXPECT_EQ(Differing_Pixels(drawn, expected, picture.tolerance), 0) << "saved as " << drawn.Save(name);
            EXPECT_EQ(Written(bmp), os2);
            ++converted;
        }
    }
    // Four uncompressed pictures with two headers each and two run-length ones with the whole
    // header make 4 x 2 + 2 = 10. A chosen picture missing from the folder would lower the count.
    EXPECT_EQ(converted, 10);
}

}  // namespace
