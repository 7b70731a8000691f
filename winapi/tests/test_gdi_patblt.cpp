/*
 * Draws with PatBlt on canvases a few pixels in size and compares the result with pictures in
 * letters or with single pixels. Selected_Brush keeps a brush in the context for the length of a
 * test, and Pattern_Brush makes the 8 x 8 monochrome brushes. The tests go from plain rectangles
 * and clipping through pattern alignment to the operation codes themselves, where the last one
 * works out each expected colour bit by bit. Clipping limits GetPixel as well as drawing, so a
 * clip has to be dropped before the whole canvas is read back.
 */
#include "Gdi_Test_Canvas.h"

#include <gmock/gmock.h>

using gdi_test::Basic_Legend;
using gdi_test::Canvas;
using testing::ElementsAre;

namespace {

// Selects a new brush for the life of the object.
class Selected_Brush {
public:
    // Takes over the brush: the caller must not delete it. Declare the object after its canvas, so
    // that it is destroyed first, while the context still exists.
    Selected_Brush(HDC dc, HBRUSH brush) : dc_(dc), brush_(brush), old_(SelectObject(dc, brush)) {}
    ~Selected_Brush()
    {
        // The old brush goes back first, because a brush should not be deleted while a context has
        // it selected.
        SelectObject(dc_, old_);
        DeleteObject(brush_);
    }

private:
    HDC dc_;
    HBRUSH brush_;
    HGDIOBJ old_;
};

HBRUSH Pattern_Brush(const BYTE (&rows)[8])
{
    // CreateBitmap expects each row of a monochrome bitmap to fill whole 16-bit words, hence one
    // WORD for a row of eight pixels. The highest bit of the byte is the leftmost pixel: 0xF0 sets
    // pixels 0 to 3.
    WORD words[8];
    for (int i = 0; i < 8; ++i)
        words[i] = rows[i];  // each row padded to 16 bits, the byte first
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, words);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);  // the brush keeps its own copy
    return brush;
}

}  // namespace

TEST(GdiPatBlt, SolidPatBltCoversExactlyItsRectangle)
{
    Canvas canvas(6, 4);
    canvas.Fill(gdi_test::White);
    Selected_Brush red(canvas.Dc(), CreateSolidBrush(gdi_test::Red));
    EXPECT_TRUE(PatBlt(canvas.Dc(), 1, 1, 3, 2, PATCOPY));
    // With negative sizes the rectangle runs back from the start pixel and includes it: columns 5
    // and 4, row 3. Swapping the sides alone would give [3, 5) x [2, 3) instead.
    EXPECT_TRUE(PatBlt(canvas.Dc(), 5, 3, -2, -1, BLACKNESS));  // covers [4, 6) x [3, 4)
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("......",
                                                            ".RRR..",
                                                            ".RRR..",
                                                            "....##"));
}

TEST(GdiPatBlt, ClipsToTheCanvasAndTheSelectedRegion)
{
    Canvas canvas(6, 4);
    canvas.Fill(gdi_test::White);
    HRGN left = CreateRectRgn(0, 0, 2, 2);
    HRGN right = CreateRectRgn(4, 1, 9, 3);
    CombineRgn(left, left, right, RGN_OR);
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), left), COMPLEXREGION);
    DeleteObject(left);  // the context holds a copy
    DeleteObject(right);
    // Asks for far more than the canvas holds. What remains is [0, 2) x [0, 2) and the second
    // rectangle cut at the canvas edge, [4, 6) x [1, 3).
    EXPECT_TRUE(PatBlt(canvas.Dc(), -100, -100, 1000, 1000, BLACKNESS));
    EXPECT_EQ(GetPixel(canvas.Dc(), 3, 0), CLR_INVALID);  // reading is clipped too
    SelectClipRgn(canvas.Dc(), nullptr);
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("##....",
                                                            "##..##",
                                                            "....##",
                                                            "......"));
}

TEST(GdiPatBlt, MonochromePatternTilesFromTheBrushOriginInTextAndBackgroundColours)
{
    Canvas canvas(8, 3);
    SetTextColor(canvas.Dc(), gdi_test::Red);
    SetBkColor(canvas.Dc(), gdi_test::Blue);
    const BYTE rows[8] = {0xF0, 0xCC, 0xAA, 0, 0, 0, 0, 0};
    Selected_Brush pattern(canvas.Dc(), Pattern_Brush(rows));
    // A set bit takes the background colour and a clear bit the text colour: 0xF0 is 11110000, so
    // the first row is four blue pixels, then four red.
    PatBlt(canvas.Dc(), 0, 0, 8, 3, PATCOPY);
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("BBBBRRRR",
                                                            "BBRRBBRR",
                                                            "BRBRBRBR"));
    // The brush origin moves the tiles; the brush need not be selected again.
    SetBrushOrgEx(canvas.Dc(), 2, 1, nullptr);
    // Pixel (x, y) now takes pattern bit (x - 2, y - 1), both modulo 8. Row 0 wraps to pattern row
    // 7, which is all clear and so red; row 1 shows 0xF0 moved two pixels right.
    PatBlt(canvas.Dc(), 0, 0, 8, 3, PATCOPY);
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("RRRRRRRR",
                                                            "RRBBBBRR",
                                                            "RRBBRRBB"));
}

TEST(GdiPatBlt, RefusesOperationsThatReadASource)
{
    Canvas canvas(2, 2);
    EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 2, 2, MERGECOPY));
    EXPECT_TRUE(PatBlt(canvas.Dc(), 0, 0, 2, 2, DSTINVERT));
}

TEST(GdiPatBlt, NullBrushLeavesPatternOperationsUndone)
{
    Canvas canvas(2, 1);
    canvas.Fill(gdi_test::Red);
    SelectObject(canvas.Dc(), GetStockObject(NULL_BRUSH));
    // Succeeds although nothing is painted. DSTINVERT does not use the brush, so it still turns
    // red into cyan.
    EXPECT_TRUE(PatBlt(canvas.Dc(), 0, 0, 1, 1, PATCOPY));
    EXPECT_TRUE(PatBlt(canvas.Dc(), 1, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), gdi_test::Red);
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), RGB(0, 255, 255));
}

TEST(GdiPatBlt, EveryPatternOperationFollowsItsTruthTable)
{
    // Bits of pattern and destination that cover all four combinations in each channel.
    const COLORREF pattern = RGB(0xF0, 0x0F, 0x3C), destination = RGB(0xCC, 0xAA, 0x5A);
    Canvas canvas(1, 1);
    Selected_Brush brush(canvas.Dc(), CreateSolidBrush(pattern));
    for (int rop = 0; rop < 256; ++rop) {
        // Bit (P << 2 | S << 1 | D) of the code is the result for those inputs. Mask 0x33 picks
        // the entries with S = 0, and the shift by 2 lays those with S = 1 over them; if the two
        // agree, the source has no effect. 0xF0 passes, while 0xCC, a plain source copy, is
        // skipped.
        if ((((rop >> 2) ^ rop) & 0x33) != 0)
            continue;  // reads the source
        SetPixel(canvas.Dc(), 0, 0, destination);
        // The low word, which the named constants fill, stays zero, so the operation has to be
        // found from bits 16 to 23 alone.
        ASSERT_TRUE(PatBlt(canvas.Dc(), 0, 0, 1, 1, DWORD(rop) << 16));
        COLORREF expected = 0;
        for (int bit = 0; bit < 24; ++bit) {
            int p = (pattern >> bit) & 1, d = (destination >> bit) & 1;
            // For code 0x5A, pattern XOR destination, p = 1 and d = 0 give index 6, where the bit
            // is set; p = d = 1 gives index 7, where it is clear.
            if ((rop >> (p << 2 | p << 1 | d)) & 1)  // S taken equal to P: it is not read
                expected |= COLORREF(1) << bit;
        }
        EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), expected) << "rop " << std::hex << rop;
    }
}
