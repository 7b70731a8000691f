#pragma once

// A second opinion on GIF files: giflib's gif2rgb, when the machine has giflib's tools
// (the Debian package giflib-tools, which the dependency script installs).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ov_test {

// The path of gif2rgb found on PATH; empty when it is not installed.
std::filesystem::path Gif2rgb_Program();

// The pixels of the GIF file as gif2rgb decodes them: red, green and blue bytes per pixel,
// rows from the top, over the file's whole logical screen. Empty when gif2rgb is missing or
// refuses the file.
std::vector<std::uint8_t> Giflib_Rgb_Pixels(const std::filesystem::path& gif_file);

}  // namespace ov_test

// Skips the current test with a message when gif2rgb is not installed.
#define OV_SKIP_WITHOUT_GIFLIB_TOOLS()                                                     \
  do {                                                                                     \
    if (::ov_test::Gif2rgb_Program().empty())                                              \
      GTEST_SKIP() << "giflib's gif2rgb is not installed (package giflib-tools); skipped"; \
  } while (0)
