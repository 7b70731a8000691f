// bench-links: kelvo_pictures orvane_graphics
// Loading the program's icons and system pictures as it does at start-up: each committed
// file read and decoded, and its device bitmap made for the screen (the image lookup's
// loaded test). All of them together, and single pictures of growing size.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Measuring.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "pictures/Picture_Set.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

// The committed file of each picture, below the project's root.
const std::vector<std::string>& Picture_Paths()
{
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> list;
        for (const Program_Picture& picture : Picture_Set::All())
            list.push_back(Ov_Toolkit_File_Path(picture.path));
        return list;
    }();
    return paths;
}

// Reads the picture and makes its bitmap; its pixels, or 0 when it did not load.
std::int64_t Load(const std::string& path)
{
    Ov_Image_Array image(path.c_str());
    if (!Ov_Image_Is_Loaded(Ov_Screen, image))
        return 0;
    int width = 0, height = 0;
    image.Get_Size(width, height);
    return std::int64_t(width) * height;
}

void Load_Every_System_Picture(benchmark::State& state)
{
    bench::Start_Toolkit();
    std::int64_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& path : Picture_Paths())
            pixels += Load(path);
    }
    if (pixels == 0)
        state.SkipWithError("the pictures did not load: run from the project's build folder");
    state.counters["pictures"] = double(Picture_Paths().size());
    state.counters["pixels"] = double(pixels);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * pixels);
}
BENCHMARK(Load_Every_System_Picture)->Unit(benchmark::kMillisecond);

// One picture, named by its file: an icon, the clock, the empty deck, the about picture.
void Load_One_Picture(benchmark::State& state, const char* path)
{
    bench::Start_Toolkit();
    const std::string file = Ov_Toolkit_File_Path(path);
    std::int64_t pixels = 0;
    for (auto _ : state)
        pixels = Load(file);
    if (pixels == 0)
        state.SkipWithError("the picture did not load");
    state.counters["pixels"] = double(pixels);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * pixels);
}
BENCHMARK_CAPTURE(Load_One_Picture, arrow_16x16, "samples/kelvo/images/arrow.gif")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load_One_Picture, clock_32x32, "samples/kelvo/images/clock.gif")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load_One_Picture, empty_100x150, "samples/kelvo/images/empty.gif")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load_One_Picture, about_640x320, "lib/images/aboutorvane.gif")->Unit(benchmark::kMicrosecond);

}  // namespace
