// The GIF writer: what it writes reads back through the GIF reader (and through giflib's
// decoder, where the machine has it) to the same pixels, colours and transparency; what
// it cannot write it refuses without touching the file.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Giflib_Tools.h"
#include "Image_Test_Support.h"
#include "platform_windows/Ov_Gif_File.h"
#include "platform_windows/Ov_Gif_Writer.h"

namespace {

// A picture whose indices run through every colour in a pattern that repeats little;
// `noise` draws them from the Windows C runtime's generator instead.
Ov_Gif_Image Picture_Of(int width, int height, int colors, bool noise = false)
{
    Ov_Gif_Image image;
    image.width = width;
    image.height = height;
    // The green part, 255 - i, differs for each i below 256, so two indices never share a colour
    // and a wrong index shows as a wrong colour when pictures are compared.
    for (int i = 0; i < colors; ++i)
        image.colors.push_back(RGB(i * 7 % 256, 255 - i, i * 131 % 256));
    std::uint32_t state = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps around on overflow, so the sequence is the same in each
            // run. From 1 the first step gives 2745024, whose bits from 16 up are 41.
            state = state * 214013 + 2531011;
            // Without noise, pixel 7, 0 gets 21 + 0 + 1 = 22, which becomes index 2 of four
            // colours.
            int value = noise ? int(state >> 16 & 0x7fff) : x * 3 + y * 5 + x / 7;
            image.indices.push_back(BYTE(value % colors));
        }
    return image;
}

// The picture's colour of each pixel, rows from the top.
std::vector<COLORREF> Colors_Of(const Ov_Gif_Image& image)
{
    std::vector<COLORREF> pixels;
    for (BYTE index : image.indices)
        pixels.push_back(image.colors[index]);
    return pixels;
}

// Takes three bytes for each pixel. Testing i + 2 against the size drops an incomplete group at
// the end and ends the loop at once for an empty vector.
std::vector<COLORREF> Colors_Of_Rgb(const std::vector<std::uint8_t>& rgb)
{
    std::vector<COLORREF> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    return pixels;
}

TEST(GifWriter, WhatItWritesReadsBackToTheSamePixels)
{
    struct Case {
        int width;
        int height;
        int colors;
        bool noise;
    };
    std::vector<Case> cases;
    for (int width : {1, 7, 255, 640})
        for (int colors : {4, 16, 256})
            cases.push_back({width, 3, colors, false});
    // Noise fills the code table again and again: the encoder must clear it in step with
    // the decoder.
    cases.push_back({256, 256, 256, true});
    // Four colours give the smallest code size, 2, so codes start at 3 bits and widen through the
    // sizes up to GIF's limit of 12.
    cases.push_back({256, 256, 4, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + std::to_string(c.colors) +
                     " colours" + (c.noise ? ", noise" : ""));
        const Ov_Gif_Image image = Picture_Of(c.width, c.height, c.colors, c.noise);
        const std::vector<BYTE> bytes = Ov_Gif_Writer::File_Bytes(image);
        ASSERT_GE(bytes.size(), 14u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
        // The low three bits n of byte 10 stand for a table of 2 to the power n + 1 entries: for
        // 16 colours n is 3.
        EXPECT_EQ(1 << ((bytes[10] & 7) + 1), c.colors);

        Ov_Gif_File gif;
        ASSERT_EQ(image_test::Read_From_Bytes(gif, bytes), 1);
        int width = 0, height = 0;
        gif.Get_Size(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(gif.Color_Count(), Ov_Gif_Writer::Table_Entries(std::size_t(c.colors)));
        EXPECT_FALSE(gif.Has_Transparent_Color());
        EXPECT_EQ(image_test::Dib_Pixels(gif), Colors_Of(image));

        // A second decoder catches a mistake that the project's writer and reader share, which the
        // comparison above would let through.
        if (!ov_test::Gif2rgb_Program().empty()) {
            const std::filesystem::path path = image_test::Temp_Path("writer-" + std::to_string(getpid()) + ".gif");
            image_test::Write_Bytes(path, bytes);
            EXPECT_EQ(Colors_Of_Rgb(ov_test::Giflib_Rgb_Pixels(path)), Colors_Of(image));
            std::filesystem::remove(path);
        }
    }
    // Skipping after the loop lets the reader's checks run first. A failure recorded there still
    // fails the test, because GoogleTest ranks a failure above a skip.
    if (ov_test::Gif2rgb_Program().empty())
        GTEST_SKIP() << "giflib's gif2rgb is not installed (package giflib-tools): checked by the project's reader only";
}

TEST(GifWriter, TablesArePaddedToAPowerOfTwoOfAtLeastFourAndTheCodeSizeIsAtLeastTwo)
{
    struct Case {
        int colors;
        int entries;
    };
    // Counts just above a power of two, such as 5, 17 and 129, must go up to the next one; 1 to 3
    // stop at the minimum of 4.
    const Case cases[] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 8}, {17, 32}, {129, 256}, {256, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colors) + " colours");
        Ov_Gif_Image image = Picture_Of(5, 2, c.colors);
        const std::vector<BYTE> bytes = Ov_Gif_Writer::File_Bytes(image);
        // The table starts at byte 13 with three bytes an entry, so 5 colours, padded to 8
        // entries, end it at 13 + 24 = 37.
        const std::size_t table_end = 13 + 3 * std::size_t(c.entries);
        ASSERT_GT(bytes.size(), table_end + 10);
        EXPECT_EQ(1 << ((bytes[10] & 7) + 1), c.entries);
        // The padding is black.
        for (std::size_t i = 13 + 3 * std::size_t(c.colors); i < table_end; ++i)
            EXPECT_EQ(bytes[i], 0) << "table byte " << i;
        EXPECT_EQ(bytes[table_end], ',');
        // Without a transparent index the image descriptor follows the table directly. It is ten
        // bytes long, comma included, so for 5 colours the code size is at byte 47 and must be 3.
        int minimum_code_size = bytes[table_end + 10];
        EXPECT_EQ(1 << minimum_code_size, std::max(4, c.entries));

        Ov_Gif_File gif;
        ASSERT_EQ(image_test::Read_From_Bytes(gif, bytes), 1);
        EXPECT_EQ(image_test::Dib_Pixels(gif), Colors_Of(image));
    }
}

TEST(GifWriter, ATransparentIndexGoesIntoAGraphicControlExtension)
{
    Ov_Gif_Image image = Picture_Of(4, 4, 6);
    image.transparent_index = 5;
    const std::vector<BYTE> bytes = Ov_Gif_Writer::File_Bytes(image);
    // Six colours are padded to eight entries, so the extension begins at 13 + 24 = 37, before the
    // image descriptor.
    const std::size_t extension = 13 + 3 * 8;
    ASSERT_GT(bytes.size(), extension + 8);
    // The fourth byte, 1, is the flag that makes the index count; the two zeros after it are the
    // delay, then come the index 5 and the terminator.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + std::ptrdiff_t(extension), bytes.begin() + std::ptrdiff_t(extension + 8)),
              (std::vector<BYTE>{'!', 0xF9, 4, 1, 0, 0, 5, 0}));
    Ov_Gif_File gif;
    ASSERT_EQ(image_test::Read_From_Bytes(gif, bytes), 1);
    EXPECT_TRUE(gif.Has_Transparent_Color());
    EXPECT_EQ(gif.Transparent_Index(), 5);
    EXPECT_EQ(Ov_Gif_Writer::File_Bytes(image), bytes) << "the same picture gives the same bytes";
}

TEST(GifWriter, APictureItCannotWriteIsRefusedAndTheFileLeftAlone)
{
    // Builds a 3 x 2 picture of four colours that could be written and lets `change` spoil it, so
    // a case states just what is wrong with it.
    auto changed = [](auto change) {
        Ov_Gif_Image image = Picture_Of(3, 2, 4);
        change(image);
        return image;
    };
    struct Case {
        const char* what;
        Ov_Gif_Image image;
    };
    // The bad values sit right at the limits: 65536 is one more than a 16-bit width holds, 257 one
    // more than the largest table, and index 4 one more than the last of four colours.
    const Case cases[] = {
        {"no width", changed([](Ov_Gif_Image& i) { i.width = 0; })},
        {"too wide", changed([](Ov_Gif_Image& i) { i.width = 65536; })},
        {"fewer indices than pixels", changed([](Ov_Gif_Image& i) { i.indices.pop_back(); })},
        {"no colours", changed([](Ov_Gif_Image& i) { i.colors.clear(); })},
        {"257 colours", changed([](Ov_Gif_Image& i) { i.colors.resize(257); })},
        {"an index past the colours", changed([](Ov_Gif_Image& i) { i.indices[4] = 4; })},
        {"a transparent index past the colours", changed([](Ov_Gif_Image& i) { i.transparent_index = 4; })},
    };
    const std::filesystem::path path = image_test::Temp_Path("refused-" + std::to_string(getpid()) + ".gif");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old content is written again for each case, so damage done by one case cannot carry
        // over into the next.
        image_test::Write_Bytes(path, {'o', 'l', 'd'});
        EXPECT_FALSE(Ov_Gif_Writer::Can_Write(c.image));
        EXPECT_TRUE(Ov_Gif_Writer::File_Bytes(c.image).empty());
        EXPECT_FALSE(Ov_Gif_Writer::Write_File(path.c_str(), c.image));
        EXPECT_EQ(image_test::Read_File_Bytes(path), (image_test::Bytes{'o', 'l', 'd'}));
    }
    std::filesystem::remove(path);
    // This picture can be written, so the refusal comes from the folder that does not exist.
    EXPECT_FALSE(Ov_Gif_Writer::Write_File("/nonexistent-folder/picture.gif", Picture_Of(3, 2, 4)));
}

}  // namespace
