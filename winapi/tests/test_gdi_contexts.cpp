/*
 * Checks device contexts and the objects selected into them: default state, the headless screen,
 * information contexts, object lifetimes, setters and palettes. Most tests take a context from
 * CreateCompatibleDC, GetDC, CreateICA or a Canvas, change it, and compare what the getters and
 * return values report. Selection ties the tests together, because SelectObject hands back the
 * replaced object, which must be put back before one's own object can go for good. Contexts from
 * GetDC end with ReleaseDC and created ones with DeleteDC.
 */
#include "Gdi_Test_Canvas.h"

#include <winapi_testing.h>

#include <gmock/gmock.h>

#include "Winapi_Test_State.h"

using gdi_test::Canvas;

TEST(GdiContexts, FreshMemoryContextHasWindowsDefaults)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    // The point starts away from zero, so a call that reports success without writing it would be
    // noticed.
    POINT origin{5, 5};
    ASSERT_TRUE(GetBrushOrgEx(dc, &origin));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    BITMAP bitmap{};
    // On success GetObjectA returns the number of bytes it wrote, here the whole BITMAP.
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap), int(sizeof bitmap));
    EXPECT_EQ(bitmap.bmWidth, 1);
    EXPECT_EQ(bitmap.bmHeight, 1);
    EXPECT_EQ(bitmap.bmBitsPixel, 1);
    EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_MEMDC));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(GdiContexts, ScreenIsAHeadless1280By1024TrueColourDisplay)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1280);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 1024);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    // With 32 bits per pixel every RGB colour can be shown, so the nearest colour is the colour
    // itself.
    EXPECT_EQ(GetNearestColor(screen, RGB(1, 2, 3)), RGB(1, 2, 3));

    HBITMAP bitmap = CreateCompatibleBitmap(screen, 10, 3);
    BITMAP description{};
    ASSERT_TRUE(GetObjectA(bitmap, sizeof description, &description));
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(description.bmPlanes, 1);
    // 10 pixels of 4 bytes make 40 bytes, which needs no padding.
    EXPECT_EQ(description.bmWidthBytes, 40);
    DeleteObject(bitmap);

    // The last pixel of the screen is (1279, 1023). Column 1280 is the first one outside, and
    // reading it gives CLR_INVALID.
    EXPECT_EQ(SetPixel(screen, 1279, 1023, RGB(9, 8, 7)), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(screen, 1279, 1023), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(screen, 1280, 0), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

TEST(GdiContexts, InformationContextAnswersQueriesButDrawsNothing)
{
    HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(info, nullptr);
    // The colour depth is the product of bits per pixel and planes, so neither value is enough
    // alone.
    EXPECT_EQ(GetDeviceCaps(info, BITSPIXEL) * GetDeviceCaps(info, PLANES), 32);
    EXPECT_FALSE(PatBlt(info, 0, 0, 5, 5, PATCOPY));
    EXPECT_EQ(GetPixel(info, 0, 0), CLR_INVALID);
    // The display is the one device these tests find; another driver name gives no context.
    EXPECT_EQ(CreateICA("PRINTER", nullptr, nullptr, nullptr), nullptr);
    // The refused release leaves the context alive, which is why DeleteDC below still succeeds.
    EXPECT_EQ(ReleaseDC(nullptr, info), 0);  // not from GetDC
    EXPECT_TRUE(DeleteDC(info));
}

TEST(GdiContexts, SelectObjectReturnsWhatItReplaces)
{
    Canvas canvas(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HGDIOBJ old_pen = SelectObject(canvas.Dc(), pen);
    HGDIOBJ old_brush = SelectObject(canvas.Dc(), brush);
    EXPECT_EQ(old_pen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(old_brush, GetStockObject(WHITE_BRUSH));
    // Putting the old pen back returns our own pen and frees it from the context, so that
    // DeleteObject below really destroys it.
    EXPECT_EQ(SelectObject(canvas.Dc(), old_pen), pen);
    EXPECT_EQ(SelectObject(canvas.Dc(), old_brush), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiContexts, BitmapLivesInOneMemoryContextAndIsNotDeletedThere)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    // The bitmap has one bit per pixel, which suits any memory context, so its depth cannot be why
    // the second one refuses it.
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(first, bitmap);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    // A selected bitmap is not deleted and its handle stays valid. Only after the first context
    // has its old bitmap back does the same call succeed.
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(first, old), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    DeleteDC(first);
    DeleteDC(second);
}

TEST(GdiContexts, ObjectDeletedWhileSelectedGoesWhenLetGo)
{
    Canvas canvas(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    HGDIOBJ old = SelectObject(canvas.Dc(), brush);
    // Unlike a bitmap, a brush may be deleted while selected: the call succeeds and the handle
    // dies at once, but the brush itself lives on until the context lets it go.
    EXPECT_TRUE(DeleteObject(brush));
    // The context keeps drawing with it, though the handle is already gone.
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_TRUE(PatBlt(canvas.Dc(), 0, 0, 2, 2, PATCOPY));
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), RGB(10, 20, 30));
    SelectObject(canvas.Dc(), old);  // frees it; the sanitizers watch for any later use
    // The handle cannot be selected again, and null tells the caller that the context kept its
    // current brush.
    EXPECT_EQ(SelectObject(canvas.Dc(), brush), nullptr);
}

TEST(GdiContexts, StaleAndForeignHandlesFailLikeWindows)
{
    Canvas canvas(2, 2);
    // The address of a local variable plays a handle that no GDI call ever gave out.
    int not_an_object = 0;
    EXPECT_EQ(SelectObject(canvas.Dc(), &not_an_object), nullptr);
    EXPECT_FALSE(DeleteObject(&not_an_object));
    EXPECT_FALSE(DeleteObject(canvas.Dc()));  // contexts go through DeleteDC
    EXPECT_EQ(GetObjectType(nullptr), 0u);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    // After the first DeleteDC the handle is dead, and each function reports that with its own
    // failure value: FALSE here, CLR_INVALID from GetPixel and 0 from SetROP2.
    EXPECT_FALSE(DeleteDC(gone));
    EXPECT_EQ(GetPixel(gone, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetROP2(gone, R2_XORPEN), 0);
    // Success here means only that the request was accepted; the next line shows the brush is
    // still there.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));  // stock objects stay
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), DWORD(OBJ_BRUSH));
}

TEST(GdiContexts, SettersReturnThePreviousValueAndRefuseUnknownOnes)
{
    Canvas canvas(1, 1);
    HDC dc = canvas.Dc();
    EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
    // The valid codes run from R2_BLACK, 1, to R2_WHITE, 16, so 17 and 0 lie just outside. Since 0
    // is no valid mode it can mean failure, and GetROP2 below shows that refused values change
    // nothing.
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(GetROP2(dc), R2_XORPEN);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 3), 0);
    EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 1, 1)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(dc, RGB(2, 2, 2)), RGB(255, 255, 255));
    POINT previous{};
    EXPECT_TRUE(SetBrushOrgEx(dc, 3, 4, &previous));
    // The second call is the one that matters: it overwrites previous with the origin set by the
    // first, (3, 4), and restores (0, 0).
    EXPECT_TRUE(SetBrushOrgEx(dc, 0, 0, &previous));
    EXPECT_EQ(previous.x, 3);
    EXPECT_EQ(previous.y, 4);
}

TEST(GdiContexts, GetObjectDescribesPensBrushesAndPalettes)
{
    HPEN pen = CreatePen(PS_INSIDEFRAME, 5, RGB(1, 2, 3));
    LOGPEN logpen{};
    // With a null buffer the call returns the size needed, so callers can ask before they
    // allocate.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), int(sizeof logpen));
    ASSERT_EQ(GetObjectA(pen, sizeof logpen, &logpen), int(sizeof logpen));
    EXPECT_EQ(logpen.lopnStyle, UINT(PS_INSIDEFRAME));
    EXPECT_EQ(logpen.lopnWidth.x, 5);
    EXPECT_EQ(logpen.lopnColor, RGB(1, 2, 3));
    // A buffer one byte short gets nothing, not a partial description.
    EXPECT_EQ(GetObjectA(pen, sizeof logpen - 1, &logpen), 0);
    EXPECT_EQ(CreatePen(42, 1, 0), nullptr);
    DeleteObject(pen);

    LOGBRUSH logbrush{};
    ASSERT_TRUE(GetObjectA(GetStockObject(NULL_BRUSH), sizeof logbrush, &logbrush));
    EXPECT_EQ(logbrush.lbStyle, UINT(BS_NULL));

    // For a palette GetObjectA writes a single WORD, the number of entries, and not a LOGPALETTE.
    WORD entries = 0;
    ASSERT_TRUE(GetObjectA(GetStockObject(DEFAULT_PALETTE), sizeof entries, &entries));
    EXPECT_EQ(entries, 20);
}

TEST(GdiContexts, PalettesChangeNothingOnTrueColour)
{
    Canvas canvas(1, 1);
    // LOGPALETTE has room for one entry, so the second one follows it directly in memory. The
    // count of 2 in the header covers both.
    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } logical{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    HPALETTE palette = CreatePalette(&logical.header);
    ASSERT_NE(palette, nullptr);
    HPALETTE old = SelectPalette(canvas.Dc(), palette, FALSE);
    EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
    // Zero entries were mapped, because a true colour surface shows colours without a palette.
    EXPECT_EQ(RealizePalette(canvas.Dc()), 0u);
    SetPixel(canvas.Dc(), 0, 0, RGB(7, 8, 9));
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), RGB(7, 8, 9));
    // The old palette goes back first, so that ours is no longer in use when it is deleted.
    EXPECT_EQ(SelectPalette(canvas.Dc(), old, FALSE), palette);
    EXPECT_TRUE(DeleteObject(palette));
    // The version has to be 0x300. The rest of the structure stays valid, so the version alone
    // causes the refusal.
    logical.header.palVersion = 0x200;
    EXPECT_EQ(CreatePalette(&logical.header), nullptr);
}

TEST(GdiContexts, TestsMayChooseAnotherScreenSize)
{
    // The size is chosen before the screen context is fetched. The edges move with it: column 639
    // is the last one and 640 is outside.
    ov_test::Scoped_Screen_Size smaller(640, 480);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 480);
    EXPECT_EQ(GetPixel(screen, 640, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(screen, 639, 479), RGB(0, 0, 0));
    ReleaseDC(nullptr, screen);
}
