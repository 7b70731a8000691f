// bench-links: kelvo_object_types
// A long computation with the progress window: 100,000 steps of a stand-in computation of
// about 10 microseconds each, calling update_progress_bar after every step (Progress), against
// the same loop without the window (Bare). The window handles events and redraws only when
// its bar grows by a pixel (250 times over the run) or 50 ms have passed, so Progress should
// take at most 10% more time than Bare.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Headless_Toolkit.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/types/Progress_Bar.h"
#include "objects/Ov_Module_Init_Entry.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;

constexpr std::int32_t Steps = 100000;

// About 10 microseconds of arithmetic that the compiler cannot fold away.
std::uint64_t Step_Of_Work(std::uint64_t seed)
{
    for (int i = 0; i < 8000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        benchmark::DoNotOptimize(seed);
    }
    return seed;
}

void Start_Window()
{
    static const bool made = [] {
        bench::Start_Toolkit();
        make_progress_bar();
        Ov_Screen.Add_Part(Progress_Bar);
        bench::Settle();
        return true;
    }();
    (void)made;
}

void Bare(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state)
        for (std::int32_t step = 0; step < Steps; ++step)
            seed = Step_Of_Work(seed);
    benchmark::DoNotOptimize(seed);
}
BENCHMARK(Bare)->Unit(benchmark::kMillisecond)->Iterations(3);

void Progress(benchmark::State& state)
{
    Start_Window();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        show_progress_bar(Steps);
        for (std::int32_t step = 0; step < Steps; ++step) {
            seed = Step_Of_Work(seed);
            if (progress_bar_at_top_level())
                update_progress_bar(Steps - step - 1);
        }
        hide_progress_bar();
    }
    benchmark::DoNotOptimize(seed);
}
BENCHMARK(Progress)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
