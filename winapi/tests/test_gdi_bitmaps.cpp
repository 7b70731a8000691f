/*
 * Checks how bitmaps are created and what they hold: row alignment, packed colour layouts, size
 * limits, the depth a compatible bitmap takes, and how SetPixel stores a colour. Each test makes a
 * bitmap with CreateBitmap or CreateCompatibleBitmap, or draws on a Canvas, then reads it back
 * through GetObjectA, GetBitmapBits, GetPixel or a picture of legend characters. In the pictures
 * '.' is white and '#' is black. A bitmap has to be selected out of its context before it is
 * deleted.
 */
#include "Gdi_Test_Canvas.h"

#include <gmock/gmock.h>

#include <vector>

using gdi_test::Canvas;
using testing::ElementsAre;

namespace {

std::vector<std::string> Picture_Of(HBITMAP bitmap, int width, int height)
{
    return gdi_test::Picture_Of(bitmap, width, height, gdi_test::Basic_Legend());
}

}  // namespace

TEST(GdiBitmaps, MonochromeRowsAreAlignedTo16Bits)
{
    // 17 pixels need 3 bytes, padded to 4: pixels 0, 15 and 16 set (white) on row 0, 1 on
    // row 1.
    const BYTE bits[] = {0x80, 0x01, 0x80, 0xFF, 0x40, 0x00, 0x00, 0xFF};
    HBITMAP bitmap = CreateBitmap(17, 2, 1, 1, bits);
    ASSERT_NE(bitmap, nullptr);
    BITMAP description{};
    ASSERT_TRUE(GetObjectA(bitmap, sizeof description, &description));
    // Rows round up to whole 16-bit words: (17 + 15) / 16 = 2 words, which is 4 bytes.
    EXPECT_EQ(description.bmWidthBytes, 4);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_THAT(Picture_Of(bitmap, 17, 2), ElementsAre(".##############..",
                                                       "#.###############"));
    BYTE back[8] = {};
    EXPECT_EQ(GetBitmapBits(bitmap, sizeof back, back), 8);
    // Bytes 2 and 4 hold real pixels. The padding bytes, given as 0xFF, are not compared.
    EXPECT_EQ(back[2], 0x80);
    EXPECT_EQ(back[4], 0x40);
    DeleteObject(bitmap);
}

TEST(GdiBitmaps, ColourBitmapsReadPackedRowsOfTheirDepth)
{
    // Pixels are stored blue first, so 0x30, 0x20, 0x10 reads back as RGB(0x10, 0x20, 0x30). The
    // fourth byte is unused.
    const BYTE rgb32[] = {0x30, 0x20, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0x00};
    const BYTE rgb24[] = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x09, 0x08, 0x07, 0xEE};  // padded to 10
    const BYTE rgb16[] = {0x1F, 0x7C};  // x1 r5 g5 b5: 0x7C1F is full red and blue
    HDC dc = CreateCompatibleDC(nullptr);
    struct Case {
        int width;
        UINT bits_per_pixel;
        const void* bits;
        std::vector<COLORREF> expected;
    } cases[] = {
        {2, 32, rgb32, {RGB(0x10, 0x20, 0x30), RGB(255, 255, 255)}},
        {3, 24, rgb24, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}},
        {1, 16, rgb16, {RGB(255, 0, 255)}},
    };
    for (const Case& c : cases) {
        HBITMAP bitmap = CreateBitmap(c.width, 1, 1, c.bits_per_pixel, c.bits);
        ASSERT_NE(bitmap, nullptr) << c.bits_per_pixel;
        HGDIOBJ old = SelectObject(dc, bitmap);
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(GetPixel(dc, x, 0), c.expected[std::size_t(x)]) << c.bits_per_pixel << " x " << x;
        // Putting the old bitmap back comes first, because DeleteObject refuses a bitmap that is
        // still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
}

TEST(GdiBitmaps, BitmapsAreLimitedByMemoryNotBySideAndAnEmptyOneIsTheDefaultBitmap)
{
    struct Case {
        int width, height, bits_per_pixel;
        bool made;
    };
    // The limit is on bytes and not on either side: (2^26 + 1) pixels of 4 bytes are 4 bytes more
    // than 256 MiB, while 100000 x 10 at 1 bit is tiny.
    const Case cases[] = {
        {65535, 1, 32, true},
        {1, 100000, 32, true},
        {100000, 10, 1, true},
        {(1 << 26) + 1, 1, 32, false},   // a pixel more than the 256 MiB there are
        {16384, 16384, 32, false},       // 1 GiB
        {(1 << 27) + 1, 1, 1, false},    // 16 MiB, but wider than coordinates reach
        {-1, 5, 32, false},
        {4, 4, 7, false},
    };
    for (const Case& c : cases) {
        // No initial bits are passed, so the checks below look at the dimensions and leave the
        // pixels alone.
        HBITMAP bitmap = CreateBitmap(c.width, c.height, 1, UINT(c.bits_per_pixel), nullptr);
        EXPECT_EQ(bitmap != nullptr, c.made) << c.width << " x " << c.height << " x " << c.bits_per_pixel;
        BITMAP description{};
        if (bitmap) {
            ASSERT_TRUE(GetObjectA(bitmap, sizeof description, &description));
            EXPECT_EQ(description.bmWidth, c.width);
            EXPECT_EQ(description.bmHeight, c.height);
            DeleteObject(bitmap);
        }
    }
    HDC screen = GetDC(nullptr);
    HBITMAP wide = CreateCompatibleBitmap(screen, 100000, 10);
    EXPECT_NE(wide, nullptr);
    DeleteObject(wide);
    // A zero side gives the 1 x 1 monochrome stock bitmap instead of a failure, so a caller gets a
    // handle that DeleteObject accepts but does not destroy.
    HBITMAP empty = CreateCompatibleBitmap(screen, 0, 10);
    ReleaseDC(nullptr, screen);
    BITMAP description{};
    ASSERT_TRUE(GetObjectA(empty, sizeof description, &description));
    EXPECT_EQ(description.bmWidth, 1);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(empty));
    EXPECT_EQ(GetObjectType(empty), DWORD(OBJ_BITMAP));  // the stock bitmap stays
}

TEST(GdiBitmaps, CompatibleBitmapFollowsTheMemoryContextsBitmap)
{
    HDC dc = CreateCompatibleDC(nullptr);  // holds the 1 x 1 monochrome bitmap
    // The depth comes from the bitmap selected in the context, here 1 bit. Code that wants a
    // colour bitmap has to pass a screen context.
    HBITMAP mono = CreateCompatibleBitmap(dc, 4, 4);
    BITMAP description{};
    GetObjectA(mono, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    DeleteObject(mono);
    DeleteDC(dc);
}

TEST(GdiBitmaps, SetPixelTakesTheNearestColourAndIgnoresTheRop2)
{
    Canvas mono(4, 1, true);
    SetROP2(mono.Dc(), R2_NOT);
    // The return value is the colour really stored, so 200 grey comes back as white. Had R2_NOT
    // applied, the result would depend on the old pixel.
    EXPECT_EQ(SetPixel(mono.Dc(), 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(SetPixel(mono.Dc(), 1, 0, RGB(90, 20, 10)), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(mono.Dc(), 0, 0), RGB(255, 255, 255));
    // x = 4 is one past the right edge of a canvas 4 wide, so nothing is drawn and the call
    // reports failure.
    EXPECT_EQ(SetPixel(mono.Dc(), 4, 0, RGB(255, 255, 255)), COLORREF(-1));
    EXPECT_FALSE(SetPixelV(mono.Dc(), -1, 0, 0));

    Canvas colour(2, 1);
    SetROP2(colour.Dc(), R2_XORPEN);
    EXPECT_EQ(SetPixel(colour.Dc(), 1, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(colour.Dc(), 1, 0), RGB(1, 2, 3));
}
