#pragma once

// Reviewed reference pictures: what a window should show, kept as a 24-bit BMP file beside
// the test that draws it, and compared pixel for pixel. A picture is made only on purpose:
// run the test with ORVANE_UPDATE_REFERENCE_PICTURES=1 (it writes the picture it drew and
// skips), look at the file, and commit it. A failing comparison saves what was drawn as
// NAME_shown.bmp in the working folder of the test, for a person to look at.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ov_test {

// A picture as rows of colours, top row first; each colour packed as Windows packs it
// (0x00BBGGRR, red in the low byte).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Picture() = default;
    // A picture of that size, every pixel black.
    Picture(int width, int height);
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The picture as a 24-bit BMP file, bottom row first, rows padded to 4 bytes.
std::string Bmp_Of(const Picture& picture);
// A 24-bit uncompressed BMP file as Bmp_Of writes it; an empty picture for anything else.
Picture Picture_Of_Bmp(const std::string& bmp);

// What a comparison with a reference picture found.
struct Reference_Check {
    bool matches = false;
    bool updated = false;  // the reference was written anew (ORVANE_UPDATE_REFERENCE_PICTURES=1)
    std::string message;   // what differs and where the drawn picture went; or what was written
};

// Compares the picture with the reference file `reference`, pixel for pixel, or writes the
// reference when asked to (see the top of this file).
Reference_Check Check_Reference_Picture(const Picture& shown, const std::filesystem::path& reference);

}  // namespace ov_test

// In a test body: the picture must be the reviewed reference; in the update mode the test
// writes it and skips.
#define EXPECT_REFERENCE_PICTURE(shown, reference_path)                                   \
  do {                                                                                    \
    ::ov_test::Reference_Check reference_check_ =                                         \
        ::ov_test::Check_Reference_Picture((shown), (reference_path));                    \
    if (reference_check_.updated)                                                         \
      GTEST_SKIP() << reference_check_.message;                                           \
    EXPECT_TRUE(reference_check_.matches) << reference_check_.message;                    \
  } while (0)
