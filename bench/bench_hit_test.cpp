// bench-links: orvane_graphics
// Hit tests in a window of 1,000 overlapping parts, after the toolkit's start on the
// headless display: a point over every part (the topmost answers at once), a point over the
// bottom part only (every part is asked), and a point over none; for the direct part and
// for the leaf searched through the screen.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Point_In.h"
#include "objects/Ov_Object.h"

namespace {

constexpr int Part_Count = 1000;

// A window at (100, 100) with 1,000 parts of 20 x 20, each 1 pixel right of the one before:
// (10, 10) lies in the first part only, (1015, 15) in the last seven.
Ov_Object Crowded_Window()
{
    static Ov_Object window = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Initialize();
        Ov_Object made = Ov_Window.Create("Crowded");
        made.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 1100).Set(Ov_HEIGHT, 100);
        Ov_Screen.Add_Part(made);
        for (int i = 0; i < Part_Count; ++i) {
            Ov_Object part = Ov_Graphical_Object.Create();
            part.Set(Ov_LEFT, 10 + i).Set(Ov_TOP, 10).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
            made.Add_Part(part);
        }
        return made;
    }();
    return window;
}

// The point asked: over the top part, over the bottom part only, over no part.
void Point_Of(const benchmark::State& state, int& x, int& y)
{
    static constexpr int points[][2] = {{Part_Count + 15, 15}, {10, 10}, {5, 5}};
    x = points[state.range(0)][0];
    y = points[state.range(0)][1];
}

void Part_Hit_In_Window(benchmark::State& state)
{
    Ov_Object window = Crowded_Window();
    int x, y;
    Point_Of(state, x, y);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ov_Point_In_Part(window, x, y, window, false, true));
}
BENCHMARK(Part_Hit_In_Window)->ArgName("top_bottom_none")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Leaf_Hit_From_The_Screen(benchmark::State& state)
{
    Crowded_Window();
    int x, y;
    Point_Of(state, x, y);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ov_Point_In_Leaf(Ov_Screen, x + 100, y + 100, Ov_Screen, true, true));
}
BENCHMARK(Leaf_Hit_From_The_Screen)->ArgName("top_bottom_none")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
