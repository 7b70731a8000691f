/*
 * Finds gif2rgb by walking PATH, runs it through the shell and reads back the file it writes. The
 * search is repeated for each decoding, and an empty result stands for a missing program as well
 * as a failed run.
 */
#include "Giflib_Tools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "Rgba_Picture.h"

namespace ov_test {

std::filesystem::path Gif2rgb_Program()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // The middle entry of "/usr/bin::/bin" is empty; a shell would take it for the current
        // folder, but here it is skipped.
        if (folder.empty())
            continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / "gif2rgb";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::vector<std::uint8_t> Giflib_Rgb_Pixels(const std::filesystem::path& gif_file)
{
    const std::filesystem::path program = Gif2rgb_Program();
    if (program.empty())
        return {};
    // The output goes beside the test's other temporary files, named after the process so
    // that tests running at once do not share it.
    const std::filesystem::path output =
        std::filesystem::path(::testing::TempDir()) / ("gif2rgb-" + std::to_string(getpid()) + ".rgb");
    // Calls in one process share this name, so an earlier output must not pass for this run's.
    std::filesystem::remove(output);
    const std::string command = "'" + program.string() + "' -1 -o '" + output.string() + "' '" +
                                gif_file.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // With a status other than 0, whatever was written is dropped unread.
    std::vector<std::uint8_t> pixels = status == 0 ? Read_File_Bytes(output) : std::vector<std::uint8_t>{};
    std::filesystem::remove(output);
    return pixels;
}

}  // namespace ov_test
