// Image file objects: drawing opaque, transparent and monochrome, the device bitmap, mask
// and DIB made from one another, copies, and shared records.

#include "Gif_Test_Writer.h"
#include "Image_Test_Support.h"
#include "platform_windows/Ov_Bmp_File.h"
#include "platform_windows/Ov_Gif_File.h"
#include "platform_windows/Ov_Image_Draw_internal.h"

namespace {

using image_test::Bytes;
using image_test::Canvas;
using image_test::Read_From_Bytes;

// The GIF used here has no green pixel, so in the pictures below G marks canvas that drawing left
// alone.
const std::vector<std::pair<COLORREF, char>> Image_File_Legend = {
    {image_test::Black, '#'}, {image_test::White, '.'}, {image_test::Red, 'R'}, {image_test::Green, 'G'},
    {image_test::Blue, 'B'}, {RGB(255, 255, 0), 'Y'}};

// A 3 x 2 GIF: red, white, blue / blue, white, red; index 1 (white) transparent if asked.
Bytes Three_By_Two(bool transparent_white)
{
    gif_test::Image image;
    image.width = 3;
    image.height = 2;
    image.indices = {0, 1, 2, 2, 1, 0};
    // -1 means that no index is transparent.
    image.transparent_index = transparent_white ? 1 : -1;
    // The fourth colour, black, is not used by a pixel; it fills the table up to four entries,
    // which the palette test counts.
    return gif_test::Gif_File({255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0}, {image});
}

// The structure starts zeroed, so a bitmap that GetObject cannot describe reads as zeros instead
// of leftover memory.
BITMAP Shape_Of(HBITMAP bitmap)
{
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    return shape;
}

TEST(ImageDrawing, OpaqueDrawingCopiesTheAskedRectangleWithTheOperation)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(false)), 1);
    Canvas canvas(5, 3, image_test::Green);
    // Source column 1..2 of both rows at 2, 1; a width of 0 means the picture's own.
    gif.Draw(canvas.dc, 1, 0, 2, 1, 2, 0, false, false, false, SRCCOPY);
    // Height 0 takes both rows. The two source columns, white and blue over white and red, land at
    // columns 2 and 3 of rows 1 and 2, and the rest of the canvas stays green.
    EXPECT_EQ(canvas.Picture(Image_File_Legend), (std::vector<std::string>{"GGGGG", "GG.BG", "GG.RG"}));
    // Exclusive or with red over the whole picture at 0, 0.
    Canvas xored(3, 2, image_test::Red);
    gif.Draw(xored.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCINVERT);
    // Red over red cancels to black; white, 255, 255, 255, over red, 255, 0, 0, leaves 0, 255,
    // 255.
    EXPECT_EQ(xored.At(0, 0), image_test::Black);
    EXPECT_EQ(xored.At(1, 0), RGB(0, 255, 255));
}

TEST(ImageDrawing, TransparentDrawingKeepsTheDestinationWhereTheMaskIsSet)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(true)), 1);
    Canvas canvas(3, 2, image_test::Green);
    gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, true, false, false, SRCCOPY);
    // The middle column is the transparent white, so its G is the canvas showing through, not a
    // colour of the picture.
    EXPECT_EQ(canvas.Picture(Image_File_Legend), (std::vector<std::string>{"RGB", "BGR"}));
    // With the mask inverted only the transparent pixels are drawn.
    Canvas inverted(3, 2, image_test::Green);
    gif.Draw(inverted.dc, 0, 0, 0, 0, 0, 0, true, false, true, SRCCOPY);
    EXPECT_EQ(inverted.Picture(Image_File_Legend), (std::vector<std::string>{"G.G", "G.G"}));
}

TEST(ImageDrawing, MonochromeDrawingDrawsTheMaskInTheContextsColors)
{
    // Without a transparent colour the mask is set at the white pixels.
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(false)), 1);
    Canvas canvas(3, 2, image_test::Green);
    // Windows draws the 0 bits of a monochrome bitmap in the text colour and the 1 bits in the
    // background colour. The mask is set in the middle column, so that column comes out yellow and
    // its neighbours red.
    SetTextColor(canvas.dc, image_test::Red);
    SetBkColor(canvas.dc, RGB(255, 255, 0));
    gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, true, false, SRCCOPY);
    EXPECT_EQ(canvas.Picture(Image_File_Legend), (std::vector<std::string>{"RYR", "RYR"}));
    // Monochrome and transparent: the mask drawn through itself.
    Canvas both(3, 2, image_test::Green);
    // The background colour is not set here because the mask keeps its own set pixels from being
    // drawn; the middle column stays green.
    SetTextColor(both.dc, image_test::Red);
    gif.Draw(both.dc, 0, 0, 0, 0, 0, 0, true, true, false, SRCCOPY);
    EXPECT_EQ(both.Picture(Image_File_Legend), (std::vector<std::string>{"RGR", "RGR"}));
}

TEST(ImageDrawing, DrawingThroughInversionsMatchesTheMaskedBlit)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(true)), 1);
    HBITMAP mask = gif.Get_Mask(nullptr);
    HBITMAP picture = gif.Get_Bitmap(nullptr);
    ASSERT_TRUE(mask && picture);
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        Canvas masked(3, 2, image_test::Green), by_inversion(3, 2, image_test::Green);
        // The reference is drawn before the bitmaps are selected below, since Windows lets a
        // bitmap be selected into one device context at a time.
        gif.Draw(masked.dc, 0, 0, 0, 0, 0, 0, true, false, inverted, SRCCOPY);
        // Picture and mask need a memory context each, because a context holds one bitmap.
        HDC source = CreateCompatibleDC(by_inversion.dc), mask_dc = CreateCompatibleDC(by_inversion.dc);
        HGDIOBJ old_source = SelectObject(source, picture), old_mask = SelectObject(mask_dc, mask);
        // Blue is neither a default nor a colour the inversions need, so finding it again at the
        // end shows that the function restores the text colour it found.
        SetTextColor(by_inversion.dc, image_test::Blue);
        Ov_Draw_Through_Mask_By_Inversion(by_inversion.dc, 0, 0, 3, 2, source, mask_dc, 0, 0, inverted);
        // The old objects go back before the contexts are deleted. That frees the picture and the
        // mask for the next pass, which draws from the same GIF again.
        SelectObject(source, old_source);
        SelectObject(mask_dc, old_mask);
        DeleteDC(source);
        DeleteDC(mask_dc);
        EXPECT_EQ(by_inversion.Picture(Image_File_Legend), masked.Picture(Image_File_Legend));
        EXPECT_EQ(GetTextColor(by_inversion.dc), image_test::Blue);
    }
}

TEST(ImageDrawing, APictureWhoseBitmapCannotBeMadeDrawsNothingAndSaysSoOnce)
{
    // 65536 x 2048 two-colour pixels: within the readers' budget, and 16 MiB as a
    // monochrome DIB, but 512 MiB as the colour bitmap its DIB is decoded through.
    image_test::Bmp_Builder builder(65536, 2048, 1);
    builder.table = {{0, 0, 255, 0}, {255, 255, 255, 0}};
    Ov_Bmp_File bmp;
    ASSERT_EQ(Read_From_Bytes(bmp, builder.File()), 1);
    Canvas canvas(4, 4, image_test::Green);
    testing::internal::CaptureStderr();
    // Three draws that differ in size and transparency all need the same bitmap. The failure has
    // to be remembered with the picture, or each draw would try again and repeat the message.
    bmp.Draw(canvas.dc, 0, 0, 0, 0, 4, 4, false, false, false, SRCCOPY);
    bmp.Draw(canvas.dc, 0, 0, 0, 0, 4, 4, true, false, false, SRCCOPY);
    bmp.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Could not make a Windows bitmap of the 65536 x 2048 image, so it is not drawn.\n");
    EXPECT_EQ(canvas.Picture(Image_File_Legend), std::vector<std::string>(4, "GGGG"));
    // A picture that was never read has nothing to tell.
    Ov_Bmp_File empty;
    testing::internal::CaptureStderr();
    empty.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ImageBitmaps, TwoColorPicturesBecomeMonochromeAndOthersKeepTheirColors)
{
    Ov_Gif_File two;
    ASSERT_EQ(Read_From_Bytes(two, gif_test::Gif_File(gif_test::Grey_Table(2), [] {
                  gif_test::Image image;
                  image.width = 2;
                  image.indices = {0, 1};
                  return std::vector<gif_test::Image>{image};
              }())),
              1);
    // Two table colours, here black and white, are enough for a bitmap of one bit a pixel, which
    // Windows draws in the colours of the target context.
    EXPECT_EQ(Shape_Of(two.Get_Bitmap(nullptr)).bmBitsPixel, 1);
    Canvas drawn(2, 1, image_test::Green);
    two.Draw(drawn.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(drawn.Picture(Image_File_Legend)[0], "#.");

    // A true-colour picture has no table (no colour count) and stays in colour.
    image_test::Bmp_Builder rgb(2, 1, 24);
    // Pixels are blue, green, red, so these are red and blue; the last two bytes fill the row from
    // 6 up to a multiple of four.
    rgb.rows = {0, 0, 255, 255, 0, 0, 0, 0};
    Ov_Bmp_File bmp;
    ASSERT_EQ(Read_From_Bytes(bmp, rgb.File()), 1);
    EXPECT_EQ(bmp.Color_Count(), 0);
    EXPECT_EQ(bmp.Bits_Per_Pixel(), 24);
    EXPECT_EQ(bmp.Get_Palette(), nullptr);
    // The depth of a colour bitmap depends on the screen, so the test asks just that it is not
    // monochrome.
    EXPECT_NE(Shape_Of(bmp.Get_Bitmap(nullptr)).bmBitsPixel, 1);
    Canvas colored(2, 1, image_test::Green);
    bmp.Draw(colored.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(colored.Picture(Image_File_Legend)[0], "RB");
}

TEST(ImageBitmaps, ThePaletteHoldsTheTableColors)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(false)), 1);
    HPALETTE palette = gif.Get_Palette();
    ASSERT_NE(palette, nullptr);
    // The second call gives the same handle, so the palette is kept by the picture and a caller
    // must not delete it.
    EXPECT_EQ(gif.Get_Palette(), palette);
    // For a palette GetObject fills in a single WORD, the number of entries.
    WORD entries = 0;
    GetObjectA(palette, sizeof entries, &entries);
    EXPECT_EQ(entries, 4);
}

TEST(ImageBitmaps, ADibIsMadeFromTheDeviceBitmapWhenAskedFor)
{
    const BYTE bits[] = {0x40, 0x00, 0xA0, 0x00};  // 3 x 2: .#. / #.#  (1 bits white)
    Ov_Bmp_File bmp(CreateBitmap(3, 2, 1, 1, bits), 3, 2);
    // A picture built on a device bitmap has no DIB until something asks for its bits, as Get_Bits
    // does next.
    EXPECT_FALSE(bmp.Has_Dib());
    BYTE* rows = bmp.Get_Bits();
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(bmp.Has_Dib());
    EXPECT_EQ(bmp.Bits_Per_Pixel(), 1);
    EXPECT_EQ(bmp.Color_Count(), 2);
    // Rows from the bottom: the last row first.
    EXPECT_EQ(rows[0], 0xA0);
    // CreateBitmap takes rows of two bytes, but DIB rows fill up to four, so the upper row 0x40
    // starts at byte 4 and not at byte 2.
    EXPECT_EQ(rows[4], 0x40);

    // Without its device bitmap it draws the same, made again from the DIB.
    Canvas before(3, 2, image_test::Green);
    bmp.Draw(before.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    // Once the DIB exists the device bitmap can be dropped to free its memory; the next Draw makes
    // it again.
    bmp.Drop_Bitmap();
    Canvas after(3, 2, image_test::Green);
    bmp.Draw(after.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(after.Picture(Image_File_Legend), before.Picture(Image_File_Legend));
    EXPECT_EQ(after.Picture(Image_File_Legend), (std::vector<std::string>{"#.#", ".#."}));

    // A picture that holds nothing answers null for its bits and its mask, and drawing it leaves
    // the canvas alone.
    Ov_Bmp_File nothing;
    EXPECT_EQ(nothing.Get_Bits(), nullptr);
    EXPECT_EQ(nothing.Get_Mask(nullptr), nullptr);
    Canvas untouched(1, 1, image_test::Green);
    nothing.Draw(untouched.dc, 0, 0, 0, 0, 0, 0, true, false, false, SRCCOPY);
    EXPECT_EQ(untouched.At(0, 0), image_test::Green);
}

TEST(ImageCopies, RectangleCopiesClipToThePictureAndKeepItsDepth)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Three_By_Two(false)), 1);
    struct Case {
        int x, y, width, height;
        std::vector<std::string> picture;
    };
    // A width or height of 0 reaches to the picture's edge. A negative x is moved to 0, so -5, 1
    // gives the whole lower row, and from x = 1 a width of 9 is cut to the 2 columns left.
    const Case cases[] = {
        {0, 0, 0, 0, {"R.B", "B.R"}},
        {-5, 1, 0, 0, {"B.R"}},
        {1, 0, 9, 1, {".B"}},
        {2, 1, 1, 1, {"R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Ov_Bmp_File copy(gif, c.x, c.y, c.width, c.height);
        int width = 0, height = 0;
        copy.Get_Size(width, height);
        // The size is asserted first, because the canvas is made from it and the rows are compared
        // with it.
        ASSERT_EQ(height, int(c.picture.size()));
        ASSERT_EQ(width, int(c.picture[0].size()));
        Canvas canvas(width, height, image_test::Green);
        copy.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
        EXPECT_EQ(canvas.Picture(Image_File_Legend), c.picture);
        EXPECT_EQ(Shape_Of(copy.Get_Bitmap(nullptr)).bmBitsPixel, Shape_Of(gif.Get_Bitmap(nullptr)).bmBitsPixel);
    }
    // Column 3 is the first one past a picture 3 wide, so nothing is left after clipping and there
    // is no bitmap.
    Ov_Bmp_File outside(gif, 3, 0, 0, 0);
    EXPECT_EQ(outside.Get_Bitmap(nullptr), nullptr);

    // Stretched and mirrored both ways.
    Ov_Bmp_File turned(gif, 0, 0, 0, 0, -6, -2);
    Canvas canvas(6, 2, image_test::Green);
    turned.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    // Negative sizes mirror and 6 doubles the width. Turning R.B over B.R upside down and then
    // left to right gives the same two rows again, each pixel now two wide.
    EXPECT_EQ(canvas.Picture(Image_File_Legend), (std::vector<std::string>{"RR..BB", "BB..RR"}));
}

TEST(ImageCopies, ASharingObjectKeepsTheRecordAfterTheOtherIsGone)
{
    auto gif = std::make_unique<Ov_Gif_File>();
    ASSERT_EQ(Read_From_Bytes(*gif, Three_By_Two(true)), 1);
    // The caller owns the object that Sharing returns, while the pixels stay in a record that both
    // objects hold.
    std::unique_ptr<Ov_Bmp_File> shared(Ov_Bmp_File::Sharing(*gif));
    EXPECT_EQ(shared->Dib_Bytes(), gif->Dib_Bytes());
    EXPECT_TRUE(shared->Has_Transparent_Color());
    // With the GIF gone the record must live on through `shared`; otherwise the Draw below would
    // read freed memory.
    gif.reset();
    Canvas canvas(3, 2, image_test::Green);
    shared->Draw(canvas.dc, 0, 0, 0, 0, 0, 0, true, false, false, SRCCOPY);
    EXPECT_EQ(canvas.Picture(Image_File_Legend), (std::vector<std::string>{"RGB", "BGR"}));
    // Reading again starts a record of its own.
    Ov_Gif_File reader;
    ASSERT_EQ(Read_From_Bytes(reader, Three_By_Two(false)), 1);
    std::unique_ptr<Ov_Bmp_File> second(Ov_Bmp_File::Sharing(reader));
    // A failed read also leaves the shared record: the reader ends up without a DIB, while
    // `second` keeps the picture. Reading into the old record would have changed it for both.
    ASSERT_EQ(Read_From_Bytes(reader, Bytes{'x'}), 0);
    EXPECT_TRUE(second->Has_Dib());
    EXPECT_FALSE(reader.Has_Dib());
}

}  // namespace
