// bench-links: winapi
// The raster core's whole-row loops against plain memset and memcpy of the same bytes.

#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int Side = 1000;
// Four bytes a pixel gives 1000 * 1000 * 4 = 4,000,000 bytes, which the baselines and the
// whole-canvas blits all report per iteration, so their rates compare directly.
constexpr std::size_t Bytes = std::size_t(Side) * Side * 4;

struct Canvas {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;

    Canvas()
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and one
        // compatible with it would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, Side, Side);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        // The bitmap has to leave the DC before it is deleted, since GDI does not delete a bitmap
        // that is still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void Memset_Baseline(benchmark::State& state)
{
    std::vector<unsigned char> buffer(Bytes);
    for (auto _ : state) {
        std::memset(buffer.data(), 0x5A, Bytes);
        // Nothing reads the buffer, so without these two calls the compiler could drop the memset.
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes));
}
BENCHMARK(Memset_Baseline);

void PatBlt_Solid_1000x1000(benchmark::State& state)
{
    Canvas canvas;
    HBRUSH brush = CreateSolidBrush(RGB(90, 160, 30));
    SelectObject(canvas.dc, brush);
    for (auto _ : state)
        PatBlt(canvas.dc, 0, 0, Side, Side, PATCOPY);
    // A stock brush takes the place of `brush` so that it can be deleted while the canvas's DC
    // lives on.
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes));
}
BENCHMARK(PatBlt_Solid_1000x1000);

void Memcpy_Baseline(benchmark::State& state)
{
    std::vector<unsigned char> from(Bytes, 1), to(Bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), Bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes));
}
BENCHMARK(Memcpy_Baseline);

// SRCCOPY only overwrites the destination, while SRCINVERT must also read it, XORing in the white
// source.
void BitBlt_1000x1000(benchmark::State& state, DWORD rop)
{
    Canvas from, to;
    PatBlt(from.dc, 0, 0, Side, Side, WHITENESS);
    for (auto _ : state)
        BitBlt(to.dc, 0, 0, Side, Side, from.dc, 0, 0, rop);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes));
}
BENCHMARK_CAPTURE(BitBlt_1000x1000, SRCCOPY, DWORD(SRCCOPY));
BENCHMARK_CAPTURE(BitBlt_1000x1000, SRCINVERT, DWORD(SRCINVERT));

void PatBlt_10000_Small_Rectangles(benchmark::State& state)
{
    Canvas canvas;
    HBRUSH brush = CreateSolidBrush(RGB(200, 10, 10));
    SelectObject(canvas.dc, brush);
    // The remainder by 980 keeps each 20-pixel square inside the canvas: i = 27 gives x = 999 %
    // 980 = 19 and y = 1431 % 980 = 451.
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            PatBlt(canvas.dc, (i * 37) % (Side - 20), (i * 53) % (Side - 20), 20, 20, PATCOPY);
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}
BENCHMARK(PatBlt_10000_Small_Rectangles);

}  // namespace
