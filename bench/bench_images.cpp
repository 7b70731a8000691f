// bench-links: orvane_platform_windows
// Reading pictures: a 1000 x 1000 GIF decoded into its DIB (256 colours of a noisy
// gradient, and 4 colours in long runs, whose codes follow long chains), and the first
// drawing that turns the DIB into a device bitmap. With KELVO_BENCH_GIF_OUT set, the noisy
// file is also written there, so that scripts/bench-peers can have giflib decode the same
// bytes.

#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../toolkit/platform_windows/tests/Gif_Test_Writer.h"
#include "platform_windows/Ov_Gif_File.h"

namespace {

constexpr int Side = 1000;

std::string Gif_Of(int colors, bool runs)
{
    std::vector<std::uint8_t> indices(std::size_t(Side) * Side);
    std::uint32_t seed = 1;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            seed = seed * 1664525 + 1013904223;
            int value = runs ? (x / 97 + y / 89) % colors : ((x + y) * colors / (2 * Side) + int(seed >> 29)) % colors;
            indices[std::size_t(y) * Side + std::size_t(x)] = std::uint8_t(value);
        }
    gif_test::Image image;
    image.width = Side;
    image.height = Side;
    image.indices = std::move(indices);
    image.minimum_code_size = colors > 4 ? 8 : 2;
    auto bytes = gif_test::Gif_File(gif_test::Grey_Table(colors), {image});
    return std::string(bytes.begin(), bytes.end());
}

void Decode(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        std::istringstream in(file);
        Ov_Gif_File gif;
        benchmark::DoNotOptimize(gif.Read_Stream(in, std::int64_t(Side) * Side));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * Side * Side);
}

void Decode_Gif_1000_Noisy_256_Colors(benchmark::State& state)
{
    static const std::string file = Gif_Of(256, false);
    if (const char* path = std::getenv("KELVO_BENCH_GIF_OUT"))
        std::ofstream(path, std::ios::binary) << file;
    Decode(state, file);
}
BENCHMARK(Decode_Gif_1000_Noisy_256_Colors)->Unit(benchmark::kMillisecond);

void Decode_Gif_1000_Runs_Of_4_Colors(benchmark::State& state)
{
    static const std::string file = Gif_Of(4, true);
    Decode(state, file);
}
BENCHMARK(Decode_Gif_1000_Runs_Of_4_Colors)->Unit(benchmark::kMillisecond);

void Decode_And_Make_Bitmap_1000(benchmark::State& state)
{
    static const std::string file = Gif_Of(256, false);
    HDC screen = GetDC(nullptr);
    for (auto _ : state) {
        std::istringstream in(file);
        Ov_Gif_File gif;
        gif.Read_Stream(in, std::int64_t(Side) * Side);
        benchmark::DoNotOptimize(gif.Get_Bitmap(screen));
    }
    ReleaseDC(nullptr, screen);
}
BENCHMARK(Decode_And_Make_Bitmap_1000)->Unit(benchmark::kMillisecond);

}  // namespace
