// The draw functions as Windows raster operations, checked by drawing over known pixels.

#include "Image_Test_Support.h"
#include "platform_windows/Ov_Draw_Function.h"
#include "platform_windows/Ov_Style.h"

namespace {

using image_test::Black;
using image_test::Canvas;
using image_test::White;

// Destination pixels D = 0 0 1 1 against source or pen pixels S = 0 1 0 1 (white is 1).
const COLORREF Destination[4] = {Black, Black, White, White};
const COLORREF Source[4] = {Black, White, Black, White};

std::string Bits_Of(const Canvas& canvas)
{
    return canvas.Picture({{Black, '0'}, {White, '1'}})[0];
}

TEST(DrawFunctions, BlitsCombineSourceAndDestinationByTheDrawFunction)
{
    struct Case {
        int draw_function;
        const char* result;  // over D = 0011, S = 0101
    };
    const Case cases[] = {
        {0, "0101"},  // copy
        {7, "0101"},
        {1, "0111"},  // or
        {3, "0111"},
        {2, "0110"},  // exclusive or
        {4, "0110"},
        {5, "0001"},  // and
        {6, "0010"},  // D AND NOT S
        {8, "0000"},  // anything else: black
        {-1, "0000"},
    };
    Canvas source(4, 1);
    for (int x = 0; x < 4; ++x)
        SetPixel(source.dc, x, 0, Source[x]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw_function);
        Canvas target(4, 1);
        for (int x = 0; x < 4; ++x)
            SetPixel(target.dc, x, 0, Destination[x]);
        BitBlt(target.dc, 0, 0, 4, 1, source.dc, 0, 0, Ov_Draw_Function_To_Raster_Op(c.draw_function));
        EXPECT_EQ(Bits_Of(target), c.result);
    }
}

TEST(DrawFunctions, PensCombineTheirColorWithTheDestinationByTheDrawFunction)
{
    struct Case {
        int draw_function;
        const char* result;  // over D = 0011 with pens P = 0101
    };
    const Case cases[] = {
        {0, "0101"}, {7, "0101"},  // copy
        {1, "0111"}, {3, "0111"},  // or
        {2, "0110"}, {4, "0110"},  // exclusive or
        {5, "0001"},               // and
        {6, "0100"},               // P AND NOT D
        {9, "0000"},               // anything else: black
    };
    Ov_Style black("black"), white("white");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw_function);
        Canvas target(4, 1);
        for (int x = 0; x < 4; ++x)
            SetPixel(target.dc, x, 0, Destination[x]);
        SetROP2(target.dc, Ov_Draw_Function_To_ROP2(c.draw_function));
        for (int x = 0; x < 4; ++x) {
            // One pixel: a line leaves out its end point.
            HGDIOBJ old = SelectObject(target.dc, (Source[x] == White ? white : black).Get_Data()->Get_Pen());
            MoveToEx(target.dc, x, 0, nullptr);
            LineTo(target.dc, x + 1, 0);
            SelectObject(target.dc, old);
        }
        EXPECT_EQ(Bits_Of(target), c.result);
    }
}

TEST(DrawFunctions, FillRuleOneIsWindingAndEveryOtherAlternate)
{
    EXPECT_EQ(Ov_Fill_Rule_To_Poly_Fill_Mode(1), WINDING);
    EXPECT_EQ(Ov_Fill_Rule_To_Poly_Fill_Mode(0), ALTERNATE);
    EXPECT_EQ(Ov_Fill_Rule_To_Poly_Fill_Mode(2), ALTERNATE);
}

}  // namespace
