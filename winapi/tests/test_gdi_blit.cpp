#include "Gdi_Test_Canvas.h"

#include <gmock/gmock.h>

using gdi_test::Basic_Legend;
using gdi_test::Canvas;
using testing::ElementsAre;

namespace {

// Paints a picture given as rows of legend characters.
void Paint(const Canvas& canvas, const std::vector<std::string>& rows)
{
    std::map<char, COLORREF> colors;
    for (auto [color, c] : Basic_Legend())
        colors[c] = color;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[std::size_t(y)].size()); ++x)
            SetPixel(canvas.Dc(), x, y, colors[rows[std::size_t(y)][std::size_t(x)]]);
}

}  // namespace

TEST(GdiBlit, EveryOperationFollowsItsTruthTableOverPatternSourceAndDestination)
{
    const COLORREF pattern = RGB(0xF0, 0xF0, 0x0F), source = RGB(0xCC, 0x33, 0xCC),
                   destination = RGB(0xAA, 0xAA, 0x55);
    Canvas from(1, 1), to(1, 1);
    SetPixel(from.Dc(), 0, 0, source);
    HBRUSH brush = CreateSolidBrush(pattern);
    SelectObject(to.Dc(), brush);
    for (int rop = 0; rop < 256; ++rop) {
        SetPixel(to.Dc(), 0, 0, destination);
        ASSERT_TRUE(BitBlt(to.Dc(), 0, 0, 1, 1, from.Dc(), 0, 0, DWORD(rop) << 16));
        COLORREF expected = 0;
        for (int bit = 0; bit < 24; ++bit) {
            int p = (pattern >> bit) & 1, s = (source >> bit) & 1, d = (destination >> bit) & 1;
            if ((rop >> (p << 2 | s << 1 | d)) & 1)
                expected |= COLORREF(1) << bit;
        }
        EXPECT_EQ(GetPixel(to.Dc(), 0, 0), expected) << "rop " << std::hex << rop;
    }
    SelectObject(to.Dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(GdiBlit, CopiesClipToTheDestinationRegionAndTheSourceBitmap)
{
    Canvas from(3, 2), to(6, 4);
    Paint(from, {"RGB", "#.R"});
    to.Fill(gdi_test::White);
    HRGN clip = CreateRectRgn(0, 0, 6, 3);
    SelectClipRgn(to.Dc(), clip);
    DeleteObject(clip);
    // Asks for 5 x 5 from (1, 0): only the 2 x 2 the source has arrive, and row 3 is clipped.
    EXPECT_TRUE(BitBlt(to.Dc(), 3, 1, 5, 5, from.Dc(), 1, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(to.Dc(), 0, 2, 3, 2, from.Dc(), 0, 0, SRCCOPY));
    SelectClipRgn(to.Dc(), nullptr);
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("......",
                                                        "...GB.",
                                                        "RGB.R.",
                                                        "......"));
}

TEST(GdiBlit, OverlappingCopyWithinOneBitmapReadsThePixelsBeforeTheCopy)
{
    Canvas canvas(5, 2);
    Paint(canvas, {"RGB..", "#...."});
    EXPECT_TRUE(BitBlt(canvas.Dc(), 1, 0, 3, 2, canvas.Dc(), 0, 0, SRCCOPY));
    EXPECT_THAT(canvas.Picture(Basic_Legend()), ElementsAre("RRGB.", "##..."));
    // Downwards too: rows are not read after they were written.
    Canvas column(1, 3);
    Paint(column, {"R", "G", "B"});
    EXPECT_TRUE(BitBlt(column.Dc(), 0, 1, 1, 2, column.Dc(), 0, 0, SRCCOPY));
    EXPECT_THAT(column.Picture(Basic_Legend()), ElementsAre("R", "R", "G"));
}

TEST(GdiBlit, ColourToMonochromeMakesTheSourceBackgroundWhite)
{
    Canvas colour(4, 1), mask(4, 1, true);
    Paint(colour, {"RGRB"});
    SetBkColor(colour.Dc(), gdi_test::Red);
    EXPECT_TRUE(BitBlt(mask.Dc(), 0, 0, 4, 1, colour.Dc(), 0, 0, SRCCOPY));
    EXPECT_THAT(mask.Picture(Basic_Legend()), ElementsAre(".#.#"));
}

TEST(GdiBlit, MonochromeToColourTakesTheDestinationsTextAndBackgroundColours)
{
    Canvas mask(4, 1, true), colour(4, 1);
    Paint(mask, {".#.#"});
    SetTextColor(colour.Dc(), gdi_test::Blue);  // 0 bits
    SetBkColor(colour.Dc(), gdi_test::Green);   // 1 bits
    EXPECT_TRUE(BitBlt(colour.Dc(), 0, 0, 4, 1, mask.Dc(), 0, 0, SRCCOPY));
    EXPECT_THAT(colour.Picture(Basic_Legend()), ElementsAre("GBGB"));
    // Monochrome to monochrome copies the bits, whatever the colours.
    Canvas other(4, 1, true);
    SetTextColor(other.Dc(), gdi_test::White);
    SetBkColor(other.Dc(), gdi_test::Black);
    BitBlt(other.Dc(), 0, 0, 4, 1, mask.Dc(), 0, 0, SRCCOPY);
    EXPECT_THAT(other.Picture(Basic_Legend()), ElementsAre(".#.#"));
}

TEST(GdiBlit, StretchScalesAndNegativeExtentsMirror)
{
    Canvas from(2, 2), to(4, 4);
    Paint(from, {"RG", "B#"});
    EXPECT_TRUE(StretchBlt(to.Dc(), 0, 0, 4, 4, from.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("RRGG", "RRGG", "BB##", "BB##"));
    // A negative source width takes columns [x - 1, x + 1) read right to left.
    EXPECT_TRUE(StretchBlt(to.Dc(), 0, 0, 2, 2, from.Dc(), 1, 0, -2, 2, SRCCOPY));
    // A negative destination height mirrors the other way: rows [3 - 2 + 1, 3 + 1).
    EXPECT_TRUE(StretchBlt(to.Dc(), 2, 3, 2, -2, from.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("GRGG", "#BGG", "BBB#", "BBRG"));
}

TEST(GdiBlit, ShrinkingCombinesOrDropsPixelsByTheStretchMode)
{
    Canvas from(4, 2), to(2, 1);
    Paint(from, {"R.#.", "..B."});
    struct Case {
        int mode;
        const char* expected;
    } cases[] = {
        {BLACKONWHITE, "R#"},  // the default: and-ing keeps the dark
        {WHITEONBLACK, ".."},  // or-ing keeps the light
        {COLORONCOLOR, "R#"},  // the first pixel of each block, the rest dropped
    };
    EXPECT_EQ(GetStretchBltMode(to.Dc()), BLACKONWHITE);
    for (const Case& c : cases) {
        SetStretchBltMode(to.Dc(), c.mode);
        to.Fill(gdi_test::Blue);
        EXPECT_TRUE(StretchBlt(to.Dc(), 0, 0, 2, 1, from.Dc(), 0, 0, 4, 2, SRCCOPY));
        EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre(c.expected)) << "mode " << c.mode;
    }
    SetStretchBltMode(to.Dc(), COLORONCOLOR);
    Paint(from, {".R.#", "..B."});
    StretchBlt(to.Dc(), 0, 0, 2, 1, from.Dc(), 0, 0, 4, 2, SRCCOPY);
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre(".."));
}

TEST(GdiBlit, MaskBltUsesTheForegroundOperationWhereTheMaskIsSet)
{
    Canvas from(4, 1), to(4, 1);
    Paint(from, {"RRRR"});
    Paint(to, {"BBBB"});
    BYTE mask_bytes[2] = {0x60, 0x00};  // pixels 1 and 2 set
    HBITMAP mask = CreateBitmap(4, 1, 1, 1, mask_bytes);
    // Foreground keeps the destination (0xAA0029), background copies the source.
    EXPECT_TRUE(MaskBlt(to.Dc(), 0, 0, 4, 1, from.Dc(), 0, 0, mask, 0, 0,
                        MAKEROP4(0x00AA0029, SRCCOPY)));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("RBBR"));
    // Without a mask it is BitBlt with the foreground operation.
    EXPECT_TRUE(MaskBlt(to.Dc(), 0, 0, 4, 1, from.Dc(), 0, 0, nullptr, 0, 0,
                        MAKEROP4(SRCCOPY, 0x00AA0029)));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("RRRR"));
    // A colour mask is refused.
    EXPECT_FALSE(MaskBlt(to.Dc(), 0, 0, 4, 1, from.Dc(), 0, 0, from.Bitmap(), 0, 0, SRCCOPY));
    DeleteObject(mask);
}

TEST(GdiBlit, OperationsThatReadASourceNeedOne)
{
    Canvas canvas(2, 2);
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), gdi_test::Black);
    HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, info, 0, 0, SRCCOPY));
    DeleteDC(info);
}

TEST(GdiBlit, TransparentDrawingThroughInvertAndMaskMatchesMaskBlt)
{
    // The three-step transparent drawing of systems without MaskBlt: invert the source in,
    // cut the mask's shape, invert again. Where the mask is 1 the destination survives.
    Canvas image(3, 1), mask(3, 1, true), screen(3, 1);
    Paint(image, {"RGB"});
    Paint(mask, {".#."});
    Paint(screen, {"###"});
    Canvas masked(3, 1);
    Paint(masked, {"###"});
    BitBlt(screen.Dc(), 0, 0, 3, 1, image.Dc(), 0, 0, SRCINVERT);
    SetBkColor(screen.Dc(), gdi_test::White);
    SetTextColor(screen.Dc(), gdi_test::Black);
    BitBlt(screen.Dc(), 0, 0, 3, 1, mask.Dc(), 0, 0, SRCAND);
    BitBlt(screen.Dc(), 0, 0, 3, 1, image.Dc(), 0, 0, SRCINVERT);
    HGDIOBJ bits = GetCurrentObject(mask.Dc(), OBJ_BITMAP);
    MaskBlt(masked.Dc(), 0, 0, 3, 1, image.Dc(), 0, 0, static_cast<HBITMAP>(bits), 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
    EXPECT_THAT(screen.Picture(Basic_Legend()), ElementsAre("#G#"));
    EXPECT_EQ(screen.Picture(Basic_Legend()), masked.Picture(Basic_Legend()));
}

TEST(GdiBlit, MirroredStretchPastTheSourceDrawsOnlyWhatTheSourceHas)
{
    Canvas from(2, 2), to(6, 2);
    Paint(from, {"RG", "B#"});
    to.Fill(gdi_test::White);
    // Columns [0, 6) read the source from the right at twice its scale, past its left edge.
    EXPECT_TRUE(StretchBlt(to.Dc(), 5, 0, -6, 2, from.Dc(), -1, 0, 3, 2, SRCCOPY));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("GGRR..", "##BB.."));
    // Unmirrored, the columns without a source come first.
    EXPECT_TRUE(StretchBlt(to.Dc(), 0, 0, 6, 2, from.Dc(), -1, 0, 3, 2, SRCCOPY));
    EXPECT_THAT(to.Picture(Basic_Legend()), ElementsAre("GGRRGG", "##BB##"));
}
