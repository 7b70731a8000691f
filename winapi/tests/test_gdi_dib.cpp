/*
 * Checks conversion between device-independent bitmaps, a header with a colour table and packed
 * rows, and GDI bitmaps in both directions. Most tests build a Dib with Palette_Dib, adjust its
 * header, turn it into a bitmap with Create or Create_Checked, and compare the result as rows of
 * legend characters. Create goes through CreateDIBitmap, which is told no sizes, while
 * Create_Checked also passes how many bytes there are. The last tests go the other way with
 * GetDIBits, and one feeds its output back through SetDIBits.
 */
#include "Gdi_Test_Canvas.h"

#include "gdi/gdi_internal.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

using gdi_test::Canvas;
using testing::ElementsAre;

namespace {

// A BITMAPINFO with up to 16 colours and its rows, built field by field.
struct Dib {
    // Planes are preset to 1, while width, height and bit count start at 0 and have to be filled
    // in before the header is usable.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 0, 0, 1, 0, BI_RGB, 0, 0, 0, 0, 0};
    // This must stay directly behind header: Info() presents the two as one BITMAPINFO, whose
    // colour table follows the 40-byte header. Bit-field masks go in the same place.
    RGBQUAD colors[16] = {};
    std::vector<BYTE> bits;

    // The pointer leads into this Dib, so it is valid only as long as the Dib lives and stays
    // where it is.
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&header); }
    HBITMAP Create(HDC dc) const
    {
        // No byte count is passed for the rows, so bits must hold everything the header describes
        // unless the header is one that gets refused.
        return CreateDIBitmap(dc, &header, CBM_INIT, bits.data(), Info(), DIB_RGB_COLORS);
    }
    HBITMAP Create_Checked(HDC dc) const
    {
        // The header block is given as 40 + 16 * 4 = 104 bytes, all of it really present, so a
        // refusal for missing bytes comes from the rows.
        return gdi::Create_Dib_Bitmap_Checked(dc, &header, sizeof header + sizeof colors,
                                              bits.data(), bits.size());
    }
};

// Builds an uncompressed DIB from rows that already carry their padding to 4 bytes. A positive
// height means that the first row given is the bottom one. The four colours match the legend:
// index 0 is '#', 1 is '.', 2 is 'R' and 3 is 'B'.
Dib Palette_Dib(int width, int height, WORD bits_per_pixel, std::vector<BYTE> rows)
{
    Dib dib;
    dib.header.biWidth = width;
    dib.header.biHeight = height;
    dib.header.biBitCount = bits_per_pixel;
    // RGBQUAD lists blue, green, red and a reserved byte, so the 255 in third place below is red.
    dib.colors[0] = RGBQUAD{0, 0, 0, 0};          // black
    dib.colors[1] = RGBQUAD{255, 255, 255, 0};    // white
    dib.colors[2] = RGBQUAD{0, 0, 255, 0};        // red
    dib.colors[3] = RGBQUAD{255, 0, 0, 0};        // blue
    // The count must be set: with 0, an 8-bit DIB would stand for a full table of 256 entries, far
    // more than the 16 stored here.
    dib.header.biClrUsed = bits_per_pixel == 1 ? 2 : 4;
    dib.bits = std::move(rows);
    return dib;
}

std::vector<std::string> Bitmap_Picture(HBITMAP bitmap, int width, int height)
{
    return gdi_test::Picture_Of(bitmap, width, height, gdi_test::Basic_Legend());
}

}  // namespace

TEST(GdiDib, RowsRunBottomUpUnlessTheHeightIsNegative)
{
    HDC screen = GetDC(nullptr);
    // 8 bits: rows of 3 indices, padded to 4 bytes.
    Dib dib = Palette_Dib(3, 2, 8, {2, 0, 1, 0, 3, 3, 2, 0});
    // The first stored row is 2, 0, 1, or red, black, white, and becomes the bottom row "R#.". The
    // second, 3, 3, 2, becomes the top row "BBR".
    HBITMAP bottom_up = dib.Create(screen);
    EXPECT_THAT(Bitmap_Picture(bottom_up, 3, 2), ElementsAre("BBR", "R#."));
    // Only the sign changes. The same bytes now start at the top, so the two rows swap places.
    dib.header.biHeight = -2;
    HBITMAP top_down = dib.Create(screen);
    EXPECT_THAT(Bitmap_Picture(top_down, 3, 2), ElementsAre("R#.", "BBR"));
    DeleteObject(bottom_up);
    DeleteObject(top_down);
    ReleaseDC(nullptr, screen);
}

TEST(GdiDib, EveryPixelDepthReadsItsOwnLayout)
{
    HDC screen = GetDC(nullptr);
    struct Case {
        WORD bits_per_pixel;
        DWORD compression;
        // Used only with BI_BITFIELDS, in the order red, green, blue. The last case puts red in
        // the low byte, the reverse of the plain 32-bit layout.
        DWORD masks[3];
        // Indexed pixels start at the high bits: 0x21, 0x30 gives the indices 2, 1, 3. Wider
        // pixels are little-endian: 0x00, 0x7C is 0x7C00, full red in 5-5-5. At 24 bits the 9
        // bytes of pixels are padded to 12.
        std::vector<BYTE> row;  // one row of 3 pixels: red, white, blue
    } cases[] = {
        {1, BI_RGB, {}, {0x40, 0, 0, 0}},  // index 0 black... see the palette below
        {4, BI_RGB, {}, {0x21, 0x30, 0, 0}},
        {8, BI_RGB, {}, {2, 1, 3, 0}},
        {16, BI_RGB, {}, {0x00, 0x7C, 0xFF, 0x7F, 0x1F, 0x00, 0, 0}},
        {16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xFF, 0xFF, 0x1F, 0x00, 0, 0}},
        {24, BI_RGB, {}, {0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0}},
        {32, BI_RGB, {}, {0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0}},
        {32, BI_BITFIELDS, {0x000000FF, 0x0000FF00, 0x00FF0000}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        Dib dib = Palette_Dib(3, 1, c.bits_per_pixel, c.row);
        dib.header.biCompression = c.compression;
        // With a 40-byte header the masks sit where the colour table would start, so they
        // overwrite the first three entries. At 16 and 32 bits the pixels do not index the table,
        // so no colour is lost.
        if (c.compression == BI_BITFIELDS)
            std::memcpy(dib.colors, c.masks, sizeof c.masks);
        std::string expected = "R.B";
        // 0x40 is 010 in its top three bits, so the indices are 0, 1, 0.
        if (c.bits_per_pixel == 1) {
            // Two colours only: black, white, black.
            expected = "#.#";
        }
        HBITMAP bitmap = dib.Create(screen);
        ASSERT_NE(bitmap, nullptr) << c.bits_per_pixel;
        EXPECT_THAT(Bitmap_Picture(bitmap, 3, 1), ElementsAre(expected))
            << c.bits_per_pixel << " bits, compression " << c.compression;
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
}

TEST(GdiDib, HeadersWindowsRefusesGiveNoBitmap)
{
    HDC screen = GetDC(nullptr);
    struct Case {
        const char* what;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        void (*spoil)(Dib&);
    } cases[] = {
        {"unknown header size", [](Dib& d) { d.header.biSize = 41; }},
        {"two planes", [](Dib& d) { d.header.biPlanes = 2; }},
        {"3 bits per pixel", [](Dib& d) { d.header.biBitCount = 3; }},
        {"0 bits per pixel", [](Dib& d) { d.header.biBitCount = 0; }},
        {"zero width", [](Dib& d) { d.header.biWidth = 0; }},
        {"negative width", [](Dib& d) { d.header.biWidth = -3; }},
        {"zero height", [](Dib& d) { d.header.biHeight = 0; }},
        {"height past any bitmap's", [](Dib& d) { d.header.biHeight = (1 << 27) + 1; }},
        {"more pixels than a colour bitmap holds", [](Dib& d) { d.header.biHeight = 1 << 26; }},
        {"RLE8 with 4 bits", [](Dib& d) { d.header.biCompression = BI_RLE8, d.header.biBitCount = 4; }},
        {"top-down RLE", [](Dib& d) { d.header.biCompression = BI_RLE8, d.header.biHeight = -2; }},
        {"JPEG", [](Dib& d) { d.header.biCompression = BI_JPEG; }},
        {"bit fields on 8 bits", [](Dib& d) { d.header.biCompression = BI_BITFIELDS; }},
        {"a mask with a hole", [](Dib& d) {
             // The first mask, 0xF0F0, has two separate groups of set bits, while a channel has to
             // be one unbroken run.
             d.header.biBitCount = 16, d.header.biCompression = BI_BITFIELDS;
             DWORD masks[3] = {0xF0F0, 0x0F00, 0x000F};
             std::memcpy(d.colors, masks, sizeof masks);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh DIB, so no change carries over to the next. The base needs
        // 2 rows of 4 bytes, and 64 are given so that cases of ordinary size do not run short of
        // rows.
        Dib dib = Palette_Dib(3, 2, 8, std::vector<BYTE>(64, 1));
        c.spoil(dib);
        // This call cannot know how many bytes there are, so it has to refuse from the header
        // alone, before it reads rows that may not exist.
        EXPECT_EQ(dib.Create(screen), nullptr) << c.what;
        EXPECT_EQ(dib.Create_Checked(screen), nullptr) << c.what;
    }
    ReleaseDC(nullptr, screen);
}

// Both limits are tested right at their edge. Two rows of 3 indices padded to 4 need 8 bytes, so 7
// are refused and 8 accepted. In the last check the header block has 8 bytes after the header,
// room for two colours, while biClrUsed asks for four.
TEST(GdiDib, CheckedReadRefusesRowsOrTablesPastItsBytes)
{
    HDC screen = GetDC(nullptr);
    Dib dib = Palette_Dib(3, 2, 8, {2, 0, 1, 0, 3, 3, 2});  // one byte short
    EXPECT_EQ(dib.Create_Checked(screen), nullptr);
    // The added byte is mere padding of the last row, yet the read insists on it: rows count with
    // their full padded length.
    dib.bits.push_back(0);
    HBITMAP whole = dib.Create_Checked(screen);
    EXPECT_NE(whole, nullptr);
    DeleteObject(whole);
    // A header whose table runs past the bytes given.
    EXPECT_EQ(gdi::Create_Dib_Bitmap_Checked(screen, &dib.header, sizeof dib.header + 8,
                                             dib.bits.data(), dib.bits.size()),
              nullptr);
    ReleaseDC(nullptr, screen);
}

// Follows a position through the encoded data: runs and literals move it right, escapes move it up
// or end the line, and whatever would land past the right edge is dropped. Pixels that are skipped
// come out black.
TEST(GdiDib, RunLengthDataSetsOnlyThePixelsItNames)
{
    HDC screen = GetDC(nullptr);
    // RLE8, 5 x 3 from the bottom: a run, a literal, a move, the end.
    Dib rle8 = Palette_Dib(5, 3, 8, {3, 2,           // three red
                                     0, 3, 1, 3, 1, 0,  // literal white blue white, padded
                                     0, 2, 1, 1,        // move right 1 (cut at the edge), up 1
                                     0, 0,              // end of line: the middle row stays unset
                                     2, 3, 9, 3,        // two blue, then a run cut at the edge
                                     0, 1});
    rle8.header.biCompression = BI_RLE8;
    // Encoded rows have no fixed length, so biSizeImage is what tells the decoder where the data
    // ends.
    rle8.header.biSizeImage = DWORD(rle8.bits.size());
    HBITMAP bitmap = rle8.Create(screen);
    ASSERT_NE(bitmap, nullptr);
    // The bottom row is three red, then white and blue, with the third literal cut at x = 5. The
    // move goes up to the middle row, and the end of line leaves it untouched. The top row gets
    // two blue, and the run of 9 fills only the 3 places left.
    EXPECT_THAT(Bitmap_Picture(bitmap, 5, 3), ElementsAre("BBBBB", "#####", "RRR.B"));
    DeleteObject(bitmap);

    // RLE4: runs alternate the two nibbles; a literal of 3 takes 2 bytes, padded to 2.
    Dib rle4 = Palette_Dib(4, 1, 4, {3, 0x23, 0, 1});
    rle4.header.biCompression = BI_RLE4;
    rle4.header.biSizeImage = DWORD(rle4.bits.size());
    bitmap = rle4.Create(screen);
    // The run of 3 from 0x23 gives the indices 2, 3, 2. The end marker comes before the fourth
    // pixel, which stays black.
    EXPECT_THAT(Bitmap_Picture(bitmap, 4, 1), ElementsAre("RBR#"));
    DeleteObject(bitmap);

    // Without biSizeImage nothing says where the data ends: refused.
    rle4.header.biSizeImage = 0;
    EXPECT_EQ(rle4.Create(screen), nullptr);
    ReleaseDC(nullptr, screen);
}

TEST(GdiDib, MonochromeBitmapsTakeTheNearestOfBlackAndWhite)
{
    // A 1-bit DIB whose table is white, black: the bits flip on the way in.
    Dib dib = Palette_Dib(3, 1, 1, {0x40, 0, 0, 0});
    // The two table entries are swapped after Palette_Dib has set them. The indices 0, 1, 0 now
    // mean white, black, white, so the colour decides what is stored, and not the value of the
    // bit.
    dib.colors[0] = RGBQUAD{255, 255, 255, 0};
    dib.colors[1] = RGBQUAD{0, 0, 0, 0};
    HBITMAP mono = dib.Create(nullptr);  // no context: monochrome
    BITMAP description{};
    GetObjectA(mono, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_THAT(Bitmap_Picture(mono, 3, 1), ElementsAre(".#."));
    DeleteObject(mono);
}

// One canvas, "R.." over "..B", is read in several formats. The same info structure serves every
// call, so each step depends on the header fields left by the step before and changes just what it
// needs.
TEST(GdiDib, GetDIBitsDescribesTheBitmapThenCopiesItsRows)
{
    Canvas canvas(3, 2);
    canvas.Fill(gdi_test::White);
    SetPixel(canvas.Dc(), 0, 0, gdi_test::Red);
    SetPixel(canvas.Dc(), 2, 1, gdi_test::Blue);
    SelectObject(canvas.Dc(), GetStockObject(DEFAULT_PALETTE));

    // The table has room for 256 colours, because GetDIBits writes one behind the header for
    // indexed formats.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    // With biBitCount still 0 and no buffer for the rows, the call below fills in the header to
    // describe the bitmap and copies no pixels.
    info.header.biSize = sizeof info.header;
    EXPECT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, nullptr,
                        reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              2);
    EXPECT_EQ(info.header.biWidth, 3);
    EXPECT_EQ(info.header.biHeight, 2);
    EXPECT_EQ(info.header.biBitCount, 32);
    // 3 pixels of 4 bytes in 2 rows make 24 bytes.
    EXPECT_EQ(info.header.biSizeImage, 24u);

    // 24 bits, bottom-up: the last row comes first, each padded to 12 bytes.
    info.header.biBitCount = 24;
    // The buffer is filled with 0xEE so that the zeros expected in the padding prove it was
    // written. A row is 9 bytes padded to 12, and there are two.
    std::vector<BYTE> rows(24, 0xEE);
    EXPECT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, rows.data(),
                        reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              2);
    // The bottom row: white, white, then blue as 255, 0, 0, then 3 bytes of padding.
    EXPECT_THAT(std::vector<BYTE>(rows.begin(), rows.begin() + 12),
                ElementsAre(255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0));
    EXPECT_THAT(std::vector<BYTE>(rows.begin() + 12, rows.end()),
                ElementsAre(0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0));

    // One scan line of a top-down 32-bit copy, starting at scan line 1.
    info.header.biBitCount = 32;
    info.header.biHeight = -2;
    std::vector<BYTE> line(12);
    EXPECT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 1, 5, line.data(),
                        reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              1);
    EXPECT_THAT(line, ElementsAre(255, 255, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0));

    // What GetDIBits writes, SetDIBits reads back.
    HDC screen = GetDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(screen, 3, 2);
    // The height turns positive again for the round trip, so the rows are written and read
    // bottom-up.
    info.header.biHeight = 2;
    info.header.biBitCount = 4;
    // 3 pixels of 4 bits take 2 bytes, padded to 4, and there are 2 rows.
    std::vector<BYTE> nibbles(8);
    // This call also writes the colour table into info, and SetDIBits below needs it to turn the
    // indices back into colours. If it failed, the rest would compare nothing meaningful, hence
    // the ASSERT.
    ASSERT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, nibbles.data(),
                        reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              2);
    EXPECT_EQ(SetDIBits(screen, copy, 0, 2, nibbles.data(), reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    EXPECT_THAT(Bitmap_Picture(copy, 3, 2), ElementsAre("R..", "..B"));
    DeleteObject(copy);
    ReleaseDC(nullptr, screen);
}

TEST(GdiDib, GetDIBitsOfAMaskIsOneBitBlackAndWhite)
{
    // CreateBitmap aligns rows to 16 bits, so one WORD is one row. The low byte comes first in
    // memory: 0x00A0 starts with 0xA0, or 101 in its top three bits.
    WORD rows[2] = {0x00A0, 0x0040};  // row 0: pixels 0 and 2 set; row 1: pixel 1
    HBITMAP mask = CreateBitmap(3, 2, 1, 1, rows);
    HDC screen = GetDC(nullptr);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{};
    // The header is complete this time and asks for 1 bit per pixel, bottom-up, with no
    // compression.
    info.header = BITMAPINFOHEADER{sizeof info.header, 3, 2, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
    // DIB rows are padded to 32 bits, not 16, so each row takes a DWORD here where the source used
    // a WORD.
    DWORD bits[2] = {};
    ASSERT_EQ(GetDIBits(screen, mask, 0, 2, bits, reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    // The table started as zeros, so the 255 in entry 1 shows that GetDIBits wrote it: a clear bit
    // is black and a set bit white.
    EXPECT_EQ(info.colors[0].rgbRed, 0);
    EXPECT_EQ(info.colors[1].rgbRed, 255);
    // Masking with 0xFF takes the first byte in memory, which holds all three pixels, and leaves
    // the padding out.
    EXPECT_EQ(bits[0] & 0xFF, 0x40u);  // bottom row first
    EXPECT_EQ(bits[1] & 0xFF, 0xA0u);
    ReleaseDC(nullptr, screen);
    DeleteObject(mask);
}
