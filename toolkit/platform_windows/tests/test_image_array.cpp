// Image values: halftone patterns, the reader chosen by the file name, scaled and private
// copies, bitmaps made from bits and styles, writing, and handle misuse.

#include <sstream>

#include "Gif_Test_Writer.h"
#include "Image_Test_Support.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Style.h"

namespace {

using image_test::Bytes;
using image_test::Canvas;

// The letters for the colours that canvases are compared by, so that an expected picture can be
// written as rows of text.
const std::vector<std::pair<COLORREF, char>> Image_Array_Legend = {
    {image_test::Black, '#'}, {image_test::White, '.'}, {image_test::Red, 'R'}, {image_test::Green, 'G'},
    {image_test::Blue, 'B'}};

// The image drawn at 0, 0 of a canvas of its size (monochrome: 0 black, 1 white).
std::vector<std::string> Picture_Of(const Ov_Image_Array& image)
{
    int width = 0, height = 0;
    image.Get_Size(width, height);
    // The canvas starts green, so a pixel that drawing leaves out shows as G instead of passing
    // for black or white.
    Canvas canvas(width, height, image_test::Green);
    // The zero width and height stand for the picture's own size; the three flags turn off
    // transparency, monochrome drawing and the inverted mask.
    image.Get_Data()->Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    return canvas.Picture(Image_Array_Legend);
}

// A 4 x 2 BMP file of red, green, blue and white.
Bytes Four_Color_Bmp()
{
    image_test::Bmp_Builder bmp(4, 2, 8);
    // Without this count an 8-bit BMP is taken to have 256 table entries, and the pixel rows would
    // be looked for in the wrong place.
    bmp.header.biClrUsed = 4;
    // BMP table entries are blue, green, red and a reserved byte, so 0, 0, 255 is red.
    bmp.table = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    // BMP rows run from the bottom up: 3, 2, 1, 0 is the lower row, and the picture reads RGB.
    // above .BGR. Four bytes to a row need no padding.
    bmp.rows = {3, 2, 1, 0, 0, 1, 2, 3};
    return bmp.File();
}

TEST(ImageHalftones, PercentagesGiveTheirLevelsAndPatterns)
{
    struct Case {
        int percent;
        int level;
        const char* first_rows[2];
    };
    // The levels agree with percent * 16 / 100 rounded down, held at 16: 99 gives 15.84 and so 15,
    // and 250 gives 16. A negative percentage is no grey level but asks for the diagonal pattern,
    // with level -1. Set bits are white, so its first byte 07, or 00000111, reads as #####... in
    // the picture.
    const Case cases[] = {
        {50, 8, {"#.#.#.#.", ".#.#.#.#"}},
        {-5, -1, {"#####...", "###.##.."}},  // the diagonal pattern 07 13 ...
        {99, 15, {"###.###.", "########"}},
        {100, 16, {"########", "########"}},
        {250, 16, {"########", "########"}},
        {0, 0, {"........", "........"}},
        {25, 4, {"#.#.#.#.", "........"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        Ov_Image_Array halftone(c.percent);
        EXPECT_EQ(halftone.Get_Data()->Get_Halftone_Level(), c.level);
        auto picture = Picture_Of(halftone);
        // Rows 0 and 1 are indexed next, so a picture of another height has to end the test here.
        ASSERT_EQ(picture.size(), 8u);
        EXPECT_EQ(picture[0], c.first_rows[0]);
        EXPECT_EQ(picture[1], c.first_rows[1]);
    }
    EXPECT_EQ(Picture_Of(Ov_Image_Array::Diagonal_Pattern()), Picture_Of(Ov_Image_Array(-1)));
}

TEST(ImageFiles, TheExtensionChoosesTheReaderWithoutRegardToCase)
{
    Bytes bmp = Four_Color_Bmp();
    Bytes gif = gif_test::Gif_File({255, 0, 0, 0, 0, 255, 0, 255, 0, 255, 255, 255}, [] {
        gif_test::Image image;
        image.width = 2;
        image.height = 1;
        image.indices = {1, 2};
        return std::vector<gif_test::Image>{image};
    }());
    struct Case {
        const char* name;
        const Bytes* content;
        int kind;  // -1: no image
        int width, height;
    };
    // The names that must give no image hold bytes of a good BMP, so the name alone is what turns
    // them away. In wrong.gif the ending picks the GIF reader, which refuses the BMP bytes; no
    // other reader is tried by content.
    const Case cases[] = {
        {"lower.bmp", &bmp, Ov_Image_Array_Data::Bmp_Kind, 4, 2},
        {"upper.BMP", &bmp, Ov_Image_Array_Data::Bmp_Kind, 4, 2},
        {"mixed.Bmp", &bmp, Ov_Image_Array_Data::Bmp_Kind, 4, 2},
        {"picture.GIF", &gif, Ov_Image_Array_Data::Gif_Kind, 2, 1},
        {"photo.jpg", &bmp, -1, 0, 0},
        {"no_dot", &bmp, -1, 0, 0},
        {"dotted.dir.bmpx", &bmp, -1, 0, 0},
        {"wrong.gif", &bmp, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = image_test::Temp_Path(c.name);
        image_test::Write_Bytes(path, *c.content);
        Ov_Image_Array image(path.c_str());
        // An image whose file gave no picture is still valid: it has data, but its image file is
        // null. Callers have to check both.
        ASSERT_TRUE(image.Is_Valid());
        EXPECT_EQ(image.Get_Data()->Get_Image_File() != nullptr, c.kind >= 0);
        if (c.kind >= 0) {
            EXPECT_EQ(image.Get_Data()->Get_Kind(), c.kind);
        }
        // Starting from -1 shows that Get_Size writes 0 for an image without a picture instead of
        // leaving the variables alone.
        int width = -1, height = -1;
        image.Get_Size(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(image.Get_Data()->Get_Halftone_Level(), -1);
    }
    Ov_Image_Array missing(image_test::Temp_Path("missing.bmp").c_str());
    EXPECT_EQ(missing.Get_Data()->Get_Image_File(), nullptr);
    // Reads a file that the loop above wrote, so this check has to come after it.
    EXPECT_EQ(Picture_Of(Ov_Image_Array(image_test::Temp_Path("upper.BMP").c_str())),
              (std::vector<std::string>{"RGB.", ".BGR"}));
}

TEST(ImageFiles, ReadingAFileGivesTheCursorAndTheMouseBack)
{
    auto path = image_test::Temp_Path("cursor.bmp");
    image_test::Write_Bytes(path, Four_Color_Bmp());
    // A known cursor is set first, so that a busy cursor left behind by the reading would show as
    // a difference.
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
    Ov_Image_Array image(path.c_str());
    EXPECT_NE(image.Get_Data()->Get_Image_File(), nullptr);
    EXPECT_EQ(GetCursor(), arrow);
    // Null means that no window of this thread holds the mouse capture after the reading.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ImageCopies, AScaledCopyStretchesThePictureAndMovesTheHotSpot)
{
    // 16 x 16, the left 4 columns set (white), rows of one 16-bit word.
    Bytes rows;
    for (int y = 0; y < 16; ++y)
        rows.insert(rows.end(), {0xF0, 0x00});
    Ov_Image_Array source(rows.data(), 16, 16);
    source.Get_Data()->Set_Hot_Spot(6, 10);
    // The hot spot scales with the picture: from 16 to 8 pixels, 6 becomes 3 and 10 becomes 5. The
    // four white columns shrink to two in the same way.
    Ov_Image_Array scaled(*source.Get_Data(), 8, 8);
    int x = 0, y = 0;
    scaled.Get_Data()->Get_Hot_Spot(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(Picture_Of(scaled)[0], "..######");
    // A halftone keeps its level through a scaled copy, although the 8 x 8 pattern is now 4 x 4.
    // The temporary source lives until the end of the statement, so its data is still there while
    // it is copied.
    EXPECT_EQ(Ov_Image_Array(*Ov_Image_Array(50).Get_Data(), 4, 4).Get_Data()->Get_Halftone_Level(), 8);

    // A mirrored copy reads from the other side.
    Ov_Image_Array mirrored(*source.Get_Data(), -8, 8);
    // A negative width mirrors as well as scales, so the two white columns that were at the left
    // end up at the right.
    EXPECT_EQ(Picture_Of(mirrored)[0], "######..");

    // A source without a picture gives a copy without one.
    Ov_Image_Array empty(*Ov_Image_Array("nothing.jpg").Get_Data(), 8, 8);
    EXPECT_EQ(empty.Get_Data()->Get_Image_File(), nullptr);
}

TEST(ImageCopies, WritingToSharedDataMakesAPrivateBmpCopyFirst)
{
    auto path = image_test::Temp_Path("shared.gif");
    gif_test::Image image;
    image.width = 3;
    image.height = 1;
    image.indices = {0, 1, 2};
    image_test::Write_Bytes(path, gif_test::Gif_File({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}, {image}));
    Ov_Image_Array first(path.c_str());
    first.Get_Data()->Set_Hot_Spot(2, 1);
    // Copying the image shares the data; the first write through either copy is what separates
    // them.
    Ov_Image_Array second = first;
    second.Write_At(0, 0, 1);
    ASSERT_NE(first.Get_Data(), second.Get_Data());
    EXPECT_EQ(first.Get_Data()->Get_Kind(), Ov_Image_Array_Data::Gif_Kind);
    // The private copy is a BMP whatever the source was, while the other image keeps its GIF data.
    EXPECT_EQ(second.Get_Data()->Get_Kind(), Ov_Image_Array_Data::Bmp_Kind);
    // On this colour picture the write leaves the pixels as they were, and Read_At answers 0
    // below; what shows here is the copy that the write forced.
    EXPECT_EQ(Picture_Of(second), Picture_Of(first));
    int x = 0, y = 0;
    second.Get_Data()->Get_Hot_Spot(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(second.Read_At(0, 0), 0);
    // Data nobody shares stays itself.
    Ov_Image_Array_Data* own = second.Get_Data();
    // `second` is now the sole user of its data, so another copy would be wasted and pointers
    // already taken to the data would go stale.
    second.Write_At(1, 0, 1);
    EXPECT_EQ(second.Get_Data(), own);
}

TEST(ImageMaking, BitmapsFromBitsAndFromStylesHoldThosePixels)
{
    const BYTE bits[] = {0xA0, 0x00, 0x40, 0x00};  // 3 x 2: #.# / .#. (set bits are white)
    // 0xA0 starts with the bits 101, which draw as white, black, white. The second byte of each
    // row fills it up to the 16 bits that a row takes.
    EXPECT_EQ(Picture_Of(Ov_Image_Array(bits, 3, 2)), (std::vector<std::string>{".#.", "#.#"}));

    EXPECT_EQ(Picture_Of(Ov_Image_Array(3, 2, 32, Ov_Style("red"))), (std::vector<std::string>{"RRR", "RRR"}));
    EXPECT_EQ(Picture_Of(Ov_Image_Array(3, 2, 32, Ov_Null_Style)), (std::vector<std::string>{"...", "..."}));
    // A stippled style's pattern: cleared bits black, set bits white.
    EXPECT_EQ(Picture_Of(Ov_Image_Array(4, 2, 1, Ov_Style::Halftone_Stippled_Black(50, 2))),
              (std::vector<std::string>{"#.#.", ".#.#"}));
    Ov_Image_Array too_big(20000, 20000, 32, Ov_Null_Style);  // 1.6 GB: more memory than there is
    // Running out of memory ends like an unreadable file does: a valid image without an image
    // file, not a stopped program.
    ASSERT_TRUE(too_big.Is_Valid());
    EXPECT_EQ(too_big.Get_Data()->Get_Image_File(), nullptr);
}

TEST(ImageWriting, ImagesWriteBmpFilesAndImagesWithoutPicturesWriteNothing)
{
    // An image without data answers 0. One with data but no picture answers 1 below and yet
    // creates no file, so a result of 1 does not prove that a file exists.
    EXPECT_EQ(Ov_Image_Array().Write_To_File(image_test::Temp_Path("none.bmp").c_str()), 0);
    auto nothing = image_test::Temp_Path("nothing_written.bmp");
    // A file left by an earlier run would make the check for its absence fail.
    std::filesystem::remove(nothing);
    EXPECT_EQ(Ov_Image_Array("no_dot").Write_To_File(nothing.c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(nothing));

    auto gif_path = image_test::Temp_Path("written.gif");
    gif_test::Image image;
    image.width = 3;
    image.height = 2;
    image.indices = {0, 1, 2, 2, 1, 0};
    image_test::Write_Bytes(gif_path, gif_test::Gif_File({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}, {image}));
    Ov_Image_Array gif(gif_path.c_str());
    auto bmp_path = image_test::Temp_Path("from_gif.bmp");
    EXPECT_EQ(gif.Write_To_File(bmp_path.c_str()), 1);
    Bytes written = image_test::Read_File_Bytes(bmp_path);
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[0], 'B');
    Ov_Image_Array back(bmp_path.c_str());
    EXPECT_EQ(back.Get_Data()->Get_Kind(), Ov_Image_Array_Data::Bmp_Kind);
    EXPECT_EQ(Picture_Of(back), Picture_Of(gif));
    // The two pictures could agree and both be wrong, so the rows are also compared with fixed
    // text: indices 0, 1, 2 are red, green and blue.
    EXPECT_EQ(Picture_Of(back), (std::vector<std::string>{"RGB", "BGR"}));
}

TEST(ImageHandles, ImagesWithoutDataOrPictureAnswerEmpty)
{
    Ov_Image_Array none;
    // The start value 5 shows that Get_Size sets both to 0 when there is no data.
    int width = 5, height = 5;
    none.Get_Size(width, height);
    EXPECT_EQ(width + height, 0);
    EXPECT_EQ(none.Read_At(1, 1), 0);
    none.Write_At(1, 1, 1);
    EXPECT_FALSE(none.Is_Valid());
    std::ostringstream printed;
    none.Print(printed);
    EXPECT_EQ(printed.str(), "(Ov_Image_Array)NULL");
    EXPECT_FALSE(Ov_Null_Image_Array.Is_Valid());

    // This image differs from `none`: it has data, so its methods can be called, but with no
    // picture behind them they answer null and draw nothing.
    Ov_Image_Array no_picture("nothing.jpg");
    EXPECT_EQ(no_picture.Get_Data()->Get_Bitmap(nullptr), nullptr);
    EXPECT_EQ(no_picture.Get_Data()->Get_Palette(), nullptr);
    Canvas canvas(2, 2);
    no_picture.Get_Data()->Draw(canvas.dc, 0, 0, 0, 0, 0, 0, true, true, false, SRCCOPY);
    EXPECT_EQ(canvas.At(0, 0), image_test::White);
}

TEST(ImageHandles, AValueOfAnotherTypeStopsTheProgram)
{
    Ov_Value style(Ov_Style("red").To_Wrapper());
    // The constructor stops at a foreign wrapper and prints the value it was given, whereas Narrow
    // below ends its message without it.
    EXPECT_OV_FATAL_THAT(Ov_Image_Array image(style),
                         testing::StartsWith("** Tried to set a Ov_Image_Array with a non Ov_Image_Array wrapper: "
                                             "Ov_Style("));
    EXPECT_OV_FATAL(Ov_Image_Array::Narrow(Ov_Style("red").To_Wrapper()),
                    ov_test::Fatal_Text("** Tried to set a Ov_Image_Array with a non Ov_Image_Array wrapper."));
    Ov_Image_Array halftone(50);
    Ov_Value value(halftone.To_Wrapper());
    Ov_Image_Array from_value(value);
    // Going through a wrapper and a value and back gives the same data object, not a copy of it.
    EXPECT_EQ(from_value.Get_Data(), halftone.Get_Data());
}

}  // namespace
