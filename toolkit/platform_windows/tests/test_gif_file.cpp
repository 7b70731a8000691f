// GIF files: the first image's pixels, colour tables and transparency, interlacing, the
// LZW data, broken files, and the conformance suite of the shared test data.

#include <algorithm>
#include <map>

#include "Gif_Test_Writer.h"
#include "Image_Test_Support.h"
#include "platform_windows/Ov_Gif_File.h"

namespace {

using gif_test::Gif_File;
using gif_test::Grey_Table;
using image_test::Bytes;
using image_test::Read_From_Bytes;

// The indices run row by row from the top left. The default code size of 2 is the smallest that
// GIF data may declare, and serves tables of up to four colours.
gif_test::Image Image_Of(int width, int height, std::vector<std::uint8_t> indices, int minimum_code_size = 2)
{
    gif_test::Image image;
    image.width = width;
    image.height = height;
    image.indices = std::move(indices);
    image.minimum_code_size = minimum_code_size;
    return image;
}

int Bits_Of(const Ov_Image_File& file)
{
    // The DIB's bytes start with its BITMAPINFOHEADER, so this may be called only after a
    // successful read.
    return reinterpret_cast<const BITMAPINFOHEADER*>(file.Dib_Bytes())->biBitCount;
}

TEST(GifFile, TheFirstImageBecomesABottomUpDibOfItsTableColors)
{
    const std::vector<std::uint8_t> table = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // A second image must not change the first.
    Bytes file = Gif_File(table, {Image_Of(3, 2, {0, 1, 2, 3, 2, 1}), Image_Of(3, 2, {3, 3, 3, 3, 3, 3})});
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, file), 1);
    int width = 0, height = 0;
    gif.Get_Size(width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // Dib_Pixels lists the rows from the top, though the DIB stores them from the bottom, so the
    // result follows the order of the indices: 0, 1, 2, then 3, 2, 1.
    EXPECT_EQ(image_test::Dib_Pixels(gif),
              (std::vector<COLORREF>{image_test::Red, image_test::Green, image_test::Blue, image_test::White,
                                     image_test::Blue, image_test::Green}));
    EXPECT_FALSE(gif.Has_Transparent_Color());

    image_test::Canvas canvas(3, 2, image_test::Black);
    // With all six numbers zero the whole picture appears at its own size from the canvas's top
    // left corner.
    gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    EXPECT_EQ(canvas.Picture({{image_test::Red, 'R'}, {image_test::Green, 'G'}, {image_test::Blue, 'B'},
                              {image_test::White, 'W'}}),
              (std::vector<std::string>{"RGB", "WBG"}));
}

TEST(GifFile, TheTableSizeChoosesOneFourOrEightBitsPerPixel)
{
    struct Case {
        int colors;
        int bits;
    };
    // Four colours would fit in 2 bits, but the DIB goes from 1 straight to 4 bits per pixel. From
    // 32 colours on it takes 8.
    const Case cases[] = {{2, 1}, {4, 4}, {8, 4}, {16, 4}, {32, 8}, {64, 8}, {256, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        std::vector<std::uint8_t> indices;
        for (int i = 0; i < 20; ++i)
            indices.push_back(std::uint8_t(i * 7 % c.colors));
        Ov_Gif_File gif;
        // The code size follows the table's size, except that two colours still use 2, because GIF
        // data allows nothing smaller.
        ASSERT_EQ(Read_From_Bytes(gif, Gif_File(Grey_Table(c.colors), {Image_Of(5, 4, indices, c.colors < 4 ? 2 : gif_test::Table_Size_Field(std::size_t(c.colors)) + 1)})), 1);
        EXPECT_EQ(Bits_Of(gif), c.bits);
        EXPECT_EQ(gif.Color_Count(), c.colors);
        EXPECT_EQ(gif.Bits_Per_Pixel(), c.bits);
        // Five pixels do not fill whole bytes at 1 or 4 bits, and DIB rows are padded to four
        // bytes, so a wrong row length or bit position shows up here.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(image_test::Dib_Index(gif, i % 5, i / 5), indices[std::size_t(i)]);
    }
}

TEST(GifFile, AnInterlacedImageFillsItsRowsInTheFourPasses)
{
    // Row k of the data holds index k: the DIB shows which row each went to.
    gif_test::Image image = Image_Of(1, 10, {});
    image.minimum_code_size = 4;
    image.raw_data.clear();
    std::vector<std::uint8_t> stored = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The rows are encoded here in stored order and passed as raw data, so the expected order
    // below does not depend on the writer's own interlacing.
    image.raw_data = gif_test::Lzw_Encode(stored, 4);
    image.interlaced = true;
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File(Grey_Table(16), {image})), 1);
    // The passes take every eighth row from 0, every eighth from 4, every fourth from 2 and every
    // second from 1. With ten rows that is 0 8, then 4, then 2 6, then 1 3 5 7 9, so data row 1
    // lands in row 8.
    const int order[] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(image_test::Dib_Index(gif, 0, order[k]), unsigned(k)) << "data row " << k;
    // The test writer's own row order is held to the same list, so that files it interlaces can be
    // relied on in other tests.
    EXPECT_EQ(gif_test::Interlaced_Row_Order(10), std::vector<int>(std::begin(order), std::end(order)));
}

TEST(GifFile, TheMaskIsSetExactlyAtTheTransparentIndex)
{
    // Entries 0 and 1 are both red; only index 1 is transparent.
    const std::vector<std::uint8_t> table = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0};
    gif_test::Image image = Image_Of(4, 2, {0, 1, 2, 1, 1, 0, 3, 2});
    image.transparent_index = 1;
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File(table, {image})), 1);
    ASSERT_TRUE(gif.Has_Transparent_Color());
    EXPECT_EQ(gif.Transparent_Index(), 1);
    HBITMAP mask = gif.Get_Mask(nullptr);
    ASSERT_NE(mask, nullptr);
    image_test::Canvas view(4, 2);
    HDC mask_dc = CreateCompatibleDC(view.dc);
    HGDIOBJ old = SelectObject(mask_dc, mask);
    // Copying a monochrome bitmap to a colour context paints its 1 bits in the background colour
    // and its 0 bits in the text colour. These are white and black by default, hence the letters
    // below.
    BitBlt(view.dc, 0, 0, 4, 2, mask_dc, 0, 0, SRCCOPY);
    // A bitmap can be selected into just one context at a time, so the mask is let go before the
    // picture is drawn below.
    SelectObject(mask_dc, old);
    DeleteDC(mask_dc);
    EXPECT_EQ(view.Picture({{image_test::White, '1'}, {image_test::Black, '0'}}),
              (std::vector<std::string>{"0101", "1000"}));

    // Drawn transparent, the destination shows through at the transparent pixels only.
    image_test::Canvas canvas(4, 2, image_test::Green);
    gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, true, false, false, SRCCOPY);
    // Index 0 is painted red while index 1, the same red, leaves the green showing, so
    // transparency goes by index and not by colour.
    EXPECT_EQ(canvas.Picture({{image_test::Red, 'R'}, {image_test::Green, '.'}, {image_test::Blue, 'B'},
                              {image_test::Black, 'K'}}),
              (std::vector<std::string>{"R.B.", ".RKB"}));
}

TEST(GifFile, SignaturesOfVersionEightAreAcceptedAndOthersRefused)
{
    const std::vector<std::uint8_t> table = Grey_Table(2);
    const std::vector<gif_test::Image> images = {Image_Of(1, 1, {1})};
    struct Case {
        Bytes file;
        int result;
    };
    Bytes other_signature = Gif_File(table, images);
    other_signature[0] = 'P';
    const Case cases[] = {
        {Gif_File(table, images, "87a"), 1},
        {Gif_File(table, images, "89a"), 1},
        {Gif_File(table, images, "7a9"), 0},
        {other_signature, 0},
        {Bytes{'G', 'I', 'F'}, 0},
        {Bytes{}, 0},
    };
    for (const Case& c : cases) {
        Ov_Gif_File gif;
        EXPECT_EQ(Read_From_Bytes(gif, c.file), c.result);
        // A refused file must also leave the object without a DIB, not with a half-built one.
        EXPECT_EQ(gif.Has_Dib(), c.result == 1);
    }
}

TEST(GifFile, IndicesWiderThanTheDibKeepTheirLowBits)
{
    // Two colours make a 1-bit DIB, but the data holds indices up to 7.
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File(Grey_Table(2), {Image_Of(8, 1, {0, 1, 2, 3, 4, 5, 6, 7}, 3)})), 1);
    EXPECT_EQ(Bits_Of(gif), 1);
    // One bit is kept of each index: 6 (binary 110) becomes 0 and 7 (binary 111) becomes 1.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(image_test::Dib_Index(gif, x, 0), unsigned(x & 1));
    // The row's padding stays zero.
    EXPECT_EQ(gif.Dib_Bytes()[gif.Rows_Offset() + 1], 0);
}

TEST(GifFile, AFileWithoutColorTableGivesATableOfBlack)
{
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File({}, {Image_Of(2, 1, {1, 0})})), 1);
    EXPECT_EQ(Bits_Of(gif), 1);
    // With no table both indices are black, so the picture still has defined colours to draw with.
    EXPECT_EQ(image_test::Dib_Pixels(gif), (std::vector<COLORREF>{image_test::Black, image_test::Black}));

    // A local table replaces the global one.
    gif_test::Image local = Image_Of(2, 1, {1, 0});
    local.local_table = {0, 0, 255, 255, 0, 0};
    // The same object is read into again, so the new picture must replace the old one. The local
    // table has blue at 0 and red at 1, and indices 1, 0 therefore give red, blue.
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File(Grey_Table(4), {local})), 1);
    EXPECT_EQ(image_test::Dib_Pixels(gif), (std::vector<COLORREF>{image_test::Red, image_test::Blue}));
}

TEST(GifFile, BrokenDataIsRefusedAndShortDataLeavesTheRestAtIndexZero)
{
    const std::vector<std::uint8_t> table = Grey_Table(4);
    // Builds a one-row file from hand-picked LZW codes, 3 bits each. GIF codes grow to 4 bits only
    // once entry 7 has been made, and these lists are too short for that. The image gets no
    // indices, since the packed codes stand in for them.
    auto with_codes = [&](std::vector<int> codes, int width = 4) {
        gif_test::Code_Packer packer;
        for (int code : codes)
            packer.Put(code, 3);
        gif_test::Image image = Image_Of(width, 1, {});
        image.raw_data = packer.Sub_Blocks();
        return Gif_File(table, {image});
    };
    struct Case {
        const char* what;
        Bytes file;
        int result;
    };
    // Minimum code size 2: clear 4, end 5, the first free code 6.
    const Case cases[] = {
        {"a code above the next free code", with_codes({4, 1, 7}), 0},
        {"a table code right after a clear", with_codes({4, 6}), 0},
        {"the code about to be made", with_codes({4, 1, 6, 5}), 1},
        {"data ending before the pixels do", with_codes({4, 2, 5}), 1},
        {"no clear code first", with_codes({3, 3, 5}, 2), 1},
    };
    // A code equal to the next free one is legal and means the previous string plus its own first
    // pixel, so 6 after 1 is accepted. In the same place 7 is one too high. Right after a clear
    // there is no previous string, so even 6 is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Gif_File gif;
        EXPECT_EQ(Read_From_Bytes(gif, c.file), c.result);
    }
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, with_codes({4, 1, 6, 5})), 1);
    EXPECT_EQ(image_test::Dib_Index(gif, 2, 0), 1u);  // 1, then 1 1 from the new code 6
    // Code 1 gives one pixel and code 6 two, which leaves the fourth pixel of the row at index 0.
    EXPECT_EQ(image_test::Dib_Index(gif, 3, 0), 0u);
    ASSERT_EQ(Read_From_Bytes(gif, with_codes({4, 2, 5})), 1);
    EXPECT_EQ(image_test::Dib_Index(gif, 0, 0), 2u);
    // The earlier read left a 1 in this place, so a 0 shows that the reused object starts from a
    // cleared picture.
    EXPECT_EQ(image_test::Dib_Index(gif, 1, 0), 0u);

    // A file cut inside a data sub-block fails; one cut after the image's data does not
    // need its trailer.
    Bytes whole = Gif_File(table, {Image_Of(4, 4, std::vector<std::uint8_t>(16, 3))});
    // A file ends with the zero that closes the image's data and then the trailer byte, so
    // dropping four bytes also takes two from the last data sub-block.
    Bytes cut(whole.begin(), whole.end() - 4);
    EXPECT_EQ(Read_From_Bytes(gif, cut), 0);
    // Only the trailer is missing here, and the image is complete before it.
    Bytes without_trailer(whole.begin(), whole.end() - 1);
    EXPECT_EQ(Read_From_Bytes(gif, without_trailer), 1);
}

TEST(GifFile, BlocksBeforeTheImageAreSkippedOrRefused)
{
    const std::vector<std::uint8_t> table = Grey_Table(2);
    Bytes plain = Gif_File(table, {Image_Of(1, 1, {1})});
    // The 13 bytes are the 6 of the signature and version and the 7 of the screen description. Two
    // table entries of 3 bytes make the other 6.
    const std::size_t image_at = 13 + 6;  // after the header and the 2-entry table
    // Works on a copy of plain, so a case sees just its own block, placed between the colour table
    // and the image.
    auto inserted = [&](Bytes block) {
        Bytes file = plain;
        file.insert(file.begin() + std::ptrdiff_t(image_at), block.begin(), block.end());
        return file;
    };
    struct Case {
        const char* what;
        Bytes file;
        int result;
    };
    // An extension is '!', a label byte, and sub-blocks that each start with their length, up to a
    // length of zero. The application extension has two of them, 3 and 2 bytes long, so a reader
    // that skipped just the first would stop in the wrong place. The last case holds nothing after
    // the colour table.
    const Case cases[] = {
        {"a comment", inserted({'!', 0xFE, 3, 'a', 'b', 'c', 0}), 1},
        {"an application extension", inserted({'!', 0xFF, 3, 'x', 'y', 'z', 2, 1, 1, 0}), 1},
        {"an extension without data", inserted({'!', 0x01, 0}), 1},
        {"a graphic control extension of size 0", inserted({'!', 0xF9, 0}), 1},
        {"the trailer before any image", inserted({';'}), 0},
        {"a byte that starts no block", inserted({'x'}), 0},
        {"an extension cut short", Bytes(plain.begin(), plain.begin() + std::ptrdiff_t(image_at)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Gif_File gif;
        EXPECT_EQ(Read_From_Bytes(gif, c.file), c.result);
    }
}

TEST(GifFile, ImagesOfNoPixelsOrTooManyAndBadCodeSizesAreRefused)
{
    const std::vector<std::uint8_t> table = Grey_Table(4);
    gif_test::Image empty = Image_Of(0, 3, {});
    gif_test::Image code_size_one = Image_Of(2, 2, {0, 1, 1, 0});
    // The data is encoded for a code size of 2 and only the declared size is changed afterwards,
    // to 1 here and to 9 in the copy below.
    code_size_one.raw_data = gif_test::Lzw_Encode({0, 1, 1, 0}, 2);
    code_size_one.minimum_code_size = 1;
    gif_test::Image code_size_nine = code_size_one;
    code_size_nine.minimum_code_size = 9;
    Ov_Gif_File gif;
    EXPECT_EQ(Read_From_Bytes(gif, Gif_File(table, {empty})), 0);
    EXPECT_EQ(Read_From_Bytes(gif, Gif_File(table, {code_size_one})), 0);
    EXPECT_EQ(Read_From_Bytes(gif, Gif_File(table, {code_size_nine})), 0);
    Bytes big = Gif_File(table, {Image_Of(100, 100, std::vector<std::uint8_t>(10000, 1))});
    // The last argument limits the number of pixels, and the limit itself is allowed: 100 * 100 =
    // 10000 fails against 9999 and passes against 10000.
    EXPECT_EQ(Read_From_Bytes(gif, big, 9999), 0);
    EXPECT_EQ(Read_From_Bytes(gif, big, 10000), 1);
}

TEST(GifFile, ImagesOfTheLargestSidesReadAndDraw)
{
    // A GIF's sides are 16-bit numbers: 65535 pixels wide or high is a picture like any other.
    const std::vector<std::uint8_t> table = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // These follow the order of the table above, so an index picks its expected colour directly.
    const COLORREF colors[] = {image_test::Red, image_test::Green, image_test::Blue, image_test::White};
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{65535, 1}, Case{1, 65535}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<std::uint8_t> indices(65535);
        // The sequence starts 0, 1, 2, 0, 1, 3, uneven enough that pixels shifted by one place do
        // not match.
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = std::uint8_t(i * 7 / 5 % 4);
        Ov_Gif_File gif;
        ASSERT_EQ(Read_From_Bytes(gif, Gif_File(table, {Image_Of(c.width, c.height, indices)})), 1);
        image_test::Canvas canvas(c.width, c.height, image_test::Black);
        // A drawing call that fails on such a long side may only report it, so anything written to
        // the error stream fails the test too. The capture must end right after the call, or it
        // would swallow later messages.
        testing::internal::CaptureStderr();
        gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Mismatches are counted and checked once, because a check per pixel could print 65535
        // failures.
        int differing = 0;
        for (int i = 0; i < 65535; ++i)
            if (canvas.At(c.width > 1 ? i : 0, c.height > 1 ? i : 0) != colors[indices[std::size_t(i)]])
                ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(GifFile, LongDataThroughAFullTableDecodesExactly)
{
    // Enough varied pixels to fill the 4096 codes several times over.
    std::vector<std::uint8_t> indices(300 * 200);
    std::uint32_t seed = 12345;
    for (auto& index : indices) {
        // A fixed seed and unsigned arithmetic, which wraps around, give the same pixels on each
        // run.
        seed = seed * 1103515245 + 12345;
        // About one pixel in seven takes a value from 0 to 255 and the others one from 0 to 3.
        // Short repeats make longer table strings while the rare values keep breaking them off.
        index = std::uint8_t((seed >> 16) % 7 == 0 ? (seed >> 8) & 0xFF : (seed >> 20) & 3);
    }
    Ov_Gif_File gif;
    ASSERT_EQ(Read_From_Bytes(gif, Gif_File(Grey_Table(256), {Image_Of(300, 200, indices, 8)})), 1);
    int wrong = 0;
    for (int i = 0; i < 300 * 200; ++i)
        wrong += image_test::Dib_Index(gif, i % 300, i / 300) != indices[std::size_t(i)];
    EXPECT_EQ(wrong, 0);
}

// [SECTION] The conformance suite

struct Suite_Case {
    std::map<std::string, std::string> config;  // the [config] section
    std::string frame0_pixels;                   // the first frame's .rgba file, if any
};

// Reads sections of "key = value" lines and keeps what the suite test needs. A file that cannot be
// opened gives no lines, and so an empty case.
Suite_Case Read_Case(const std::filesystem::path& conf)
{
    Suite_Case result;
    std::ifstream in(conf);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            // The header is stored whole, brackets included, which is why the comparisons below
            // contain them. It applies until the next header.
            section = line;
            continue;
        }
        // The line is split at its first '=', so a value may contain more of them. Blank lines and
        // others without one are skipped.
        auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // Strips spaces but not tabs. For text of spaces alone the first erase removes everything,
        // and the second then gets npos + 1, which is 0, and has nothing left to remove.
        auto trim = [](std::string text) {
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        std::string key = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));
        if (section == "[config]")
            result.config[key] = value;
        else if (section == "[frame0]" && key == "pixels")
            result.frame0_pixels = value;
    }
    return result;
}

// The places of the images that make the file's first frame: the first image and those
// after it up to the first that a graphic control extension gives a delay.
struct Placed_Image {
    int left, top, width, height;
    // The right and bottom edges are outside: left 2 and width 3 cover x = 2, 3 and 4.
    bool Covers(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

// Walks the file's blocks without decoding pixels. The suite's frame shows these images laid over
// one another while the reader keeps the first one, so the test must know where later ones cover
// it.
std::vector<Placed_Image> First_Frame_Images(const Bytes& file)
{
    std::vector<Placed_Image> images;
    // Takes the position of a length byte and returns the one after the closing zero: a length of
    // 3 at position 20 leads on to 24. In a cut file the result lies past the end, which stops the
    // main loop.
    auto skip_sub_blocks = [&file](std::size_t at) {
        while (at < file.size() && file[at] != 0)
            at += file[at] + 1u;
        return at + 1;
    };
    auto at16 = [&file](std::size_t at) { return file[at] | (file[at + 1] << 8); };
    std::size_t at = 13;
    // Bit 0x80 says that a table follows and the low three bits n give 2 << n entries of 3 bytes:
    // n = 1 means 4 entries, 12 bytes.
    if (file.size() > 10 && (file[10] & 0x80))
        at += 3 * (std::size_t(2) << (file[10] & 7));
    int delay = 0;
    // The reads below reach at most at + 9 before the position moves on, so this condition keeps
    // them inside the file.
    while (at + 10 < file.size()) {
        if (file[at] == ',') {
            images.push_back({at16(at + 1), at16(at + 3), at16(at + 5), at16(at + 7)});
            int flags = file[at + 9];
            at += 10;
            if (flags & 0x80)
                at += 3 * (std::size_t(2) << (flags & 7));
            // The extra 1 steps over the minimum code size, which stands between the table and the
            // data.
            at = skip_sub_blocks(at + 1);
            // The image that carries the delay still belongs to the first frame, so it is added
            // before the loop ends.
            if (delay > 0)
                break;
        } else if (file[at] == '!') {
            if (file[at + 1] == 0xF9)
                delay = at16(at + 4);
            // The sub-blocks start after '!' and the label. The delay read above sits at offset 4,
            // behind the block's length and its flags.
            at = skip_sub_blocks(at + 2);
        } else {
            break;
        }
    }
    return images;
}

TEST(GifSuite, FirstImagesMatchTheirFramesAndInvalidFilesAreReadSafely)
{
    OV_SKIP_WITHOUT_TEST_DATA("gif");
    auto folder = ov_test::Test_Data_Dir() / "gif";
    std::ifstream list(folder / "TESTS");
    std::string name;
    std::vector<std::string> matched, refused, invalid_refused, invalid_read, differing;
    while (list >> name) {
        SCOPED_TRACE(name);
        Suite_Case c = Read_Case(folder / (name + ".conf"));
        Bytes bytes = image_test::Read_File_Bytes(folder / c.config["input"]);
        Ov_Gif_File gif;
        int read = gif.Read_File((folder / c.config["input"]).c_str());
        // A missing key reads as empty text, so a case without a frame count is one the suite
        // calls invalid. Either result is accepted for it, but a picture that was read must
        // survive being drawn.
        if (c.config["frames"].empty()) {
            if (read) {
                // Whatever it read must draw without leaving its bytes.
                image_test::Canvas canvas(8, 8);
                gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
                gif.Draw(canvas.dc, 0, 0, 0, 0, 0, 0, true, true, false, SRCCOPY);
            }
            (read ? invalid_read : invalid_refused).push_back(name);
            continue;
        }
        if (!read) {
            refused.push_back(name);
            continue;
        }
        int screen_width = std::stoi(c.config["width"]), screen_height = std::stoi(c.config["height"]);
        // The expected frame has the size of the logical screen, which may differ from the first
        // image's size, so positions are converted below.
        const auto frame = ov_test::Rgba_Picture::Read(folder / c.frame0_pixels, screen_width, screen_height);
        ASSERT_TRUE(frame.Has_Every_Pixel());
        std::vector<Placed_Image> placed = First_Frame_Images(bytes);
        // The search for later images starts at the second entry, which needs at least one to be
        // there.
        ASSERT_FALSE(placed.empty());
        int left = placed[0].left, top = placed[0].top;
        int width = 0, height = 0;
        gif.Get_Size(width, height);
        std::vector<COLORREF> pixels = image_test::Dib_Pixels(gif);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int sx = left + x, sy = top + y;
                bool covered_later = std::any_of(placed.begin() + 1, placed.end(),
                                                 [&](const Placed_Image& p) { return p.Covers(sx, sy); });
                // Pixels off the screen have no counterpart in the frame, and those under a later
                // image show that image's colours, so neither can be compared.
                if (sx >= screen_width || sy >= screen_height || covered_later)
                    continue;
                const std::uint8_t* want = frame.At(sx, sy);
                // Alpha 0 in the frame means that nothing was painted, so the pixel must hold the
                // transparent index whatever its table colour is. Otherwise the colours must
                // agree.
                bool ok = want[3] == 0 ? gif.Has_Transparent_Color() &&
                                             image_test::Dib_Index(gif, x, y) == unsigned(gif.Transparent_Index())
                                       : pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] ==
                                             RGB(want[0], want[1], want[2]);
                wrong += !ok;
            }
        (wrong ? differing : matched).push_back(name);
        EXPECT_EQ(wrong, 0) << "pixels differing from the first frame";
    }
    auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (const auto& n : names)
            text += (text.empty() ? "" : " ") + n;
        return text;
    };
    // The invalid files have no fixed expectation, so this report is where a change in which of
    // them are read or refused can be noticed.
    std::cout << "GIF suite: " << matched.size() << " first images match; refused valid files: " << joined(refused)
              << "; invalid files refused: " << joined(invalid_refused) << "; invalid files read: "
              << joined(invalid_read) << std::endl;
    EXPECT_TRUE(differing.empty()) << joined(differing);
    // A minimum code size above 8 and an image of no rows are refused on purpose.
    EXPECT_EQ(joined(refused), "image-zero-height max-codes");
}

}  // namespace
