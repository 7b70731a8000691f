// The internal drawing API that shapes, text and windows draw through.

#include "Gdi_Test_Canvas.h"

#include "gdi/gdi_internal.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Reads the buffer straight through Get, so x and y are framebuffer coordinates and no context
// origin or clip applies. A Pixel holds red in its high byte, 0xFF0000, the reverse of a COLORREF.
// A colour other than black, red or blue becomes '?', so an unexpected value breaks the comparison
// instead of passing as background.
std::vector<std::string> Picture_Of(const gdi::Pixel_Buffer& buffer)
{
    std::vector<std::string> rows;
    for (int y = 0; y < buffer.Height(); ++y) {
        std::string row;
        for (int x = 0; x < buffer.Width(); ++x) {
            gdi::Pixel p = buffer.Get(x, y);
            row += p == 0 ? '.' : p == 0xFF0000 ? 'R' : p == 0x0000FF ? 'B' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(GdiInternalApi, SurfaceContextDrawsAtItsOriginInsideItsBaseClip)
{
    auto framebuffer = gdi::Pixel_Buffer::Create(10, 5, 32);
    // A child window at (3, 1) whose visible part is [2, 8) x [2, 5) of the framebuffer.
    HDC child = gdi::Create_Surface_Dc(framebuffer.get(), POINT{3, 1},
                                       gdi::Region(RECT{2, 2, 8, 5}));
    HDC__* dc = gdi::Find<HDC__>(child);
    ASSERT_NE(dc, nullptr);
    HBRUSH red = CreateSolidBrush(gdi_test::Red);
    SelectObject(child, red);
    // The arguments are left, top, right and bottom in the context's coordinates, the last two
    // exclusive. [-1, 3) x [0, 3) moves by the origin (3, 1) to columns 2 to 5 and rows 1 to 3;
    // the base clip starts at row 2, so rows 2 and 3 are painted.
    gdi::Span_Painter::For_Brush(*dc).Fill_Rect(-1, 0, 3, 3);
    EXPECT_THAT(Picture_Of(*framebuffer), ElementsAre("..........",
                                                      "..........",
                                                      "..RRRR....",
                                                      "..RRRR....",
                                                      ".........."));
    // (-1, 1) is framebuffer pixel (2, 2), the first one inside the base clip; one step further
    // left falls outside it.
    EXPECT_EQ(GetPixel(child, -1, 1), gdi_test::Red);
    EXPECT_EQ(GetPixel(child, -2, 1), CLR_INVALID);  // outside the visible region
    RECT box{};
    GetClipBox(child, &box);
    // The base clip {2, 2, 8, 5} less the origin (3, 1): the clip box is reported in the context's
    // own coordinates.
    RECT visible{-1, 1, 5, 4};
    EXPECT_TRUE(EqualRect(&box, &visible));
    EXPECT_EQ(ReleaseDC(nullptr, child), 0);  // not from GetDC
    EXPECT_TRUE(DeleteDC(child));
    DeleteObject(red);
}

TEST(GdiInternalApi, PatternsAlignToTheContextsOriginNotTheFramebuffers)
{
    auto framebuffer = gdi::Pixel_Buffer::Create(6, 1, 32);
    HDC child = gdi::Create_Surface_Dc(framebuffer.get(), POINT{3, 0}, std::nullopt);
    WORD rows[8] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};  // one set bit at x 0
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    SelectObject(child, pattern);
    SetTextColor(child, gdi_test::Black);
    SetBkColor(child, gdi_test::Blue);
    // Starts three pixels left of the origin to cover the whole framebuffer. The set bit takes the
    // background colour, blue, at context x 0, which is framebuffer column 3. Tiles counted from
    // the framebuffer's edge would put it in column 0.
    PatBlt(child, -3, 0, 6, 1, PATCOPY);
    EXPECT_THAT(Picture_Of(*framebuffer), ElementsAre("...B.."));
    DeleteDC(child);
    DeleteObject(pattern);
    DeleteObject(bits);
}

TEST(GdiInternalApi, EveryBinaryRasterOperationCombinesPenAndDestination)
{
    using P = gdi::Pixel;
    // The two values differ so that both pen bits meet both destination bits. Complements are
    // masked to keep bits outside Pixel_Mask out of the comparison. The table is in R2_ order,
    // starting at R2_BLACK, which is 1: R2_MASKPEN is 9, so entry 8 holds pen & dst, here
    // 0xC00A18.
    const P pen = 0xF00F3C, dst = 0xCCAA5A, m = gdi::Pixel_Mask;
    const P expected[16] = {0,           ~(pen | dst) & m, dst & ~pen, ~pen & m,
                            pen & ~dst,  ~dst & m,         pen ^ dst,  ~(pen & dst) & m,
                            pen & dst,   ~(pen ^ dst) & m, dst,        (dst | ~pen) & m,
                            pen,         (pen | ~dst) & m, pen | dst,  m};
    auto buffer = gdi::Pixel_Buffer::Create(1, 1, 32);
    HDC surface = gdi::Create_Surface_Dc(buffer.get(), POINT{0, 0}, std::nullopt);
    HDC__* dc = gdi::Find<HDC__>(surface);
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        // Put back on every pass, because the previous operation has overwritten it.
        buffer->Put(0, 0, dst);
        gdi::Span_Painter::For_Color(*dc, gdi::Colorref_From_Pixel(pen), rop2).Fill_Pixel(0, 0);
        EXPECT_EQ(buffer->Get(0, 0), expected[rop2 - 1]) << "rop2 " << rop2;
    }
    DeleteDC(surface);
}

TEST(GdiInternalApi, PenPainterUsesTheContextsRop2AndNullPenPaintsNothing)
{
    gdi_test::Canvas canvas(3, 1);
    canvas.Fill(gdi_test::Red);
    HDC__* dc = gdi::Find<HDC__>(canvas.Dc());
    SetROP2(canvas.Dc(), R2_XORPEN);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
    SelectObject(canvas.Dc(), pen);
    // Row 0 from column 1, so pixel 0 keeps its red as a control. Yellow XOR red, (255, 255, 0) ^
    // (255, 0, 0), leaves (0, 255, 0).
    gdi::Span_Painter::For_Pen(*dc).Fill_Span(0, 1, 3);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), gdi_test::Red);
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), gdi_test::Green);
    // This also takes the yellow pen out of the context, so that it can be deleted below.
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    EXPECT_TRUE(gdi::Span_Painter::For_Pen(*dc).Paints_Nothing());
    DeleteObject(pen);
}

TEST(GdiInternalApi, ColoursOnAMonochromeTargetFollowTheBackgroundRule)
{
    gdi_test::Canvas mask(4, 1, true);
    HDC__* dc = gdi::Find<HDC__>(mask.Dc());
    SetBkColor(mask.Dc(), RGB(200, 0, 0));  // nearest to black
    // Exact black and white stay; the background colour takes its nearest; any other
    // colour takes the opposite.
    gdi::Span_Painter::For_Color(*dc, RGB(255, 255, 255)).Fill_Pixel(0, 0);
    gdi::Span_Painter::For_Color(*dc, RGB(0, 0, 0)).Fill_Pixel(1, 0);
    gdi::Span_Painter::For_Color(*dc, RGB(200, 0, 0)).Fill_Pixel(2, 0);
    // Dark grey is nearer to black, yet it comes out white: it is not the background colour, and
    // the background maps to black here.
    gdi::Span_Painter::For_Color(*dc, RGB(20, 20, 20)).Fill_Pixel(3, 0);
    EXPECT_THAT(mask.Picture(gdi_test::Basic_Legend()), ElementsAre(".##."));
}

TEST(GdiInternalApi, FarCoordinatesAreClippedWithoutOverflow)
{
    gdi_test::Canvas canvas(4, 2);
    HDC__* dc = gdi::Find<HDC__>(canvas.Dc());
    auto painter = gdi::Span_Painter::For_Color(*dc, gdi_test::Red);
    // The arguments are row, left and right. Only this call reaches the canvas: the next one names
    // a row far below it, and the rectangle ends at INT32_MIN + 5, far to the left. Row 0
    // therefore keeps the black of a new canvas.
    painter.Fill_Span(1, INT32_MIN, INT32_MAX);
    painter.Fill_Span(INT32_MAX, 0, 4);
    painter.Fill_Rect(INT32_MIN, INT32_MIN, INT32_MIN + 5, INT32_MAX);
    EXPECT_THAT(canvas.Picture(gdi_test::Basic_Legend()), ElementsAre("####", "RRRR"));
}
