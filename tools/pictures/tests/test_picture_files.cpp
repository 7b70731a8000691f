// The committed pictures: every file the program and the toolkit look for is there as the
// GIF writer writes it, loads as an image, decodes the same in giflib, and is exactly what
// the generator draws today.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "Giflib_Tools.h"
#include "Picture_Test.h"
#include "Rgba_Picture.h"
#include "Scoped_Environment_Variable.h"
#include "Scoped_Value.h"
#include "editor/System_Image.h"
#include "graphics/Ov_Measuring.h"
#include "pictures/Picture_Palette.h"
#include "pictures/Picture_Set.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

using picture_test::Expected_Pictures;

// Holds the committed picture files against three sources: the expected list of paths and sizes,
// the generator's own output, and the decoders that read them. One test checks the GIF structure
// and loading, one redraws everything and compares bytes and file names, one compares giflib's
// pixels with the drawn canvases, and the last looks the pictures up with no directories
// configured. That last test works on the global system_image_lookup, which it replaces for its
// own duration.
std::filesystem::path Committed(const std::string& path)
{
    return ov_test::Source_Dir() / path;
}

TEST(ProgramPictures, EachIsAGif89aOfItsSizeWithTheDrawnGreyAsItsOnlyTransparentColour)
{
    const COLORREF grey = Drawn_Motif_Gray();
    picture_test::Picture_Window window(40, 40);
    for (const picture_test::Expected_Picture& expected : Expected_Pictures()) {
        SCOPED_TRACE(expected.path);
        const std::vector<std::uint8_t> bytes = ov_test::Read_File_Bytes(Committed(expected.path));
        // An empty result ends the whole test, since there is no structure to read from it.
        ASSERT_FALSE(bytes.empty()) << "missing";
        const picture_test::Gif_Structure gif = picture_test::Read_Gif_Structure(bytes);
        EXPECT_EQ(gif.signature, "GIF89a");
        EXPECT_TRUE(gif.well_formed);
        EXPECT_EQ(gif.images, 1);
        EXPECT_EQ(gif.screen_width, expected.width);
        EXPECT_EQ(gif.screen_height, expected.height);
        EXPECT_EQ(gif.image_width, expected.width);
        EXPECT_EQ(gif.image_height, expected.height);
        // GIF does not allow a smaller code size than 2, even for two-colour images; two bits
        // address the four table entries required next.
        EXPECT_GE(gif.minimum_code_size, 2);
        EXPECT_GE(gif.table.size(), 4u);
        // The about picture is opaque, while every other picture reserves table entry 0 for its
        // background.
        if (picture_test::Is_About_Picture(expected.path)) {
            EXPECT_FALSE(gif.has_transparent);
        } else {
            EXPECT_TRUE(gif.has_transparent);
            EXPECT_EQ(gif.transparent_index, 0);
            // Guards the read of entry 0 below.
            ASSERT_FALSE(gif.table.empty());
            EXPECT_EQ(gif.table[0], grey);
            // A second entry of the same grey would be opaque yet look identical in the table, so
            // the colour must occur once.
            EXPECT_EQ(std::count(gif.table.begin(), gif.table.end(), grey), 1);
        }

        Ov_Image_Array image(Committed(expected.path).c_str());
        int width = 0, height = 0;
        image.Get_Size(width, height);
        EXPECT_EQ(width, expected.width);
        EXPECT_EQ(height, expected.height);
        EXPECT_TRUE(Ov_Image_Is_Loaded(window.Window(), image));
    }
}

TEST(ProgramPictures, DrawingThemAgainGivesTheCommittedFilesByteForByte)
{
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("pictures-" + std::to_string(getpid()));
    // Clears what an earlier run with the same id may have left, so that only files written now
    // are compared.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Picture_Set::Write_All(folder), std::vector<std::string>{});
    for (const Program_Picture& picture : Picture_Set::All()) {
        SCOPED_TRACE(picture.path);
        // The comparison is wrapped in EXPECT_TRUE so that a mismatch prints the advice below and
        // not two long byte lists.
        EXPECT_TRUE(ov_test::Read_File_Bytes(folder / picture.path) == ov_test::Read_File_Bytes(Committed(picture.path)))
            << "the committed file differs from what the generator draws: run scripts/draw-pictures";
    }
    // Failed expectations do not leave the test, so the folder is removed after a mismatch too.
    std::filesystem::remove_all(folder);

    // The generator makes exactly the pictures looked for, and nothing else lies among them.
    std::set<std::string> expected, made, committed;
    for (const picture_test::Expected_Picture& picture : Expected_Pictures())
        expected.insert(picture.path);
    for (const Program_Picture& picture : Picture_Set::All())
        made.insert(picture.path);
    EXPECT_EQ(made, expected);
    // Entries are rebuilt as folder, slash and file name to match the form of the expected paths.
    // Every directory entry counts, so a stray file of any kind fails the comparison.
    for (const char* images : {"samples/kelvo/images", "lib/images"})
        for (const auto& entry : std::filesystem::directory_iterator(Committed(images)))
            committed.insert(std::string(images) + "/" + entry.path().filename().string());
    EXPECT_EQ(committed, expected);
}

TEST(ProgramPictures, GiflibDecodesEachFileToThePixelsTheGeneratorDrew)
{
    OV_SKIP_WITHOUT_GIFLIB_TOOLS();
    const std::vector<COLORREF> palette = Picture_Palette();
    for (const Program_Picture& picture : Picture_Set::All()) {
        SCOPED_TRACE(picture.path);
        const Picture_Canvas canvas = picture.draw();
        std::vector<std::uint8_t> expected;
        // Each pixel becomes three bytes in red, green, blue order. Background pixels take their
        // palette colour here, as transparency has no place in plain RGB; a 640 x 320 picture
        // gives 614400 bytes.
        for (Ink ink : canvas.Pixels()) {
            const COLORREF color = palette[std::size_t(ink)];
            expected.insert(expected.end(), {GetRValue(color), GetGValue(color), GetBValue(color)});
        }
        EXPECT_TRUE(ov_test::Giflib_Rgb_Pixels(Committed(picture.path)) == expected);
    }
}

TEST(ProgramPictures, WithNoSettingsEveryPictureLoadsFromBelowTheToolkitsDefaultDirectory)
{
    // Both variables are overridden so that directories set on the developer's machine cannot
    // steer the search.
    ov_test::Scoped_Environment_Variable no_program_directory("KELVO_DIR", nullptr);
    ov_test::Scoped_Environment_Variable no_toolkit_directory("ORVANE_DIR", nullptr);
    // Starts with no remembered directory, so a folder cached by an earlier test cannot help the
    // first lookup.
    ov_test::Scoped_Value<System_Image_Lookup> fresh_lookup(system_image_lookup, {});
    for (const picture_test::Expected_Picture& expected : Expected_Pictures()) {
        SCOPED_TRACE(expected.path);
        if (picture_test::Is_About_Picture(expected.path)) {
            const std::string path = Ov_Toolkit_File_Path("lib/images/aboutorvane.gif");
            EXPECT_TRUE(Ov_Image_Is_Loaded(Ov_Screen, Ov_Image_Array(path.c_str()))) << path;
            continue;
        }
        // The program asks for its own pictures by bare name.
        const std::string name = expected.path.substr(expected.path.rfind('/') + 1);
        // Each capture is closed by GetCapturedStdout before the next round starts another, as
        // only one may be active at a time.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(Ov_Image_Is_Loaded(Ov_Screen, find_system_image(name.c_str())));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "found in the folder that served the last one";
        // The fallback text makes an unset directory an ordinary mismatch instead of an access to
        // an empty optional.
        EXPECT_EQ(system_image_lookup.cached_directory.value_or(""),
                  Ov_Get_Toolkit_Directory() + "/samples/kelvo/images");
    }
}

}  // namespace
