// bench-links: orvane_interactors
// The long random run over the interaction scene (test_support/Random_Interactions.h), which
// ./test runs only a few thousand steps per seed: many seeds of input as a new user gives it,
// objects destroyed meanwhile and the undo history worked, each seed in a child process. A
// failing seed prints its steps, shortened, and fails the run. Reported per step.
// ORVANE_RANDOM_SEEDS and ORVANE_RANDOM_STEPS set the number of seeds and of steps per seed
// (16 and 250,000 when unset: four million steps); seeds count up from 1001, apart from the tests' own.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "Headless_Toolkit.h"
#include "Random_Interactions.h"

namespace {

std::size_t Setting(const char* name, std::size_t unset)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : unset;
}

void BM_RandomInteractions(benchmark::State& state)
{
    bench::Start_Toolkit();
    std::size_t seeds = Setting("ORVANE_RANDOM_SEEDS", 16);
    std::size_t per_seed = Setting("ORVANE_RANDOM_STEPS", 250000);
    double steps_run = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1001; seed < 1001 + seeds; ++seed) {
            std::vector<ov_scene::Step> steps = ov_scene::Step_Generator(seed).Steps(per_seed);
            ov_scene::Run_Outcome outcome = ov_scene::Run_In_Child(steps);
            if (!outcome.passed) {
                std::cerr << ov_scene::Failure_Report(seed, steps, outcome);
                state.SkipWithError("a seed failed");
                return;
            }
            steps_run += double(steps.size());
        }
    }
    state.counters["per_step"] =
        benchmark::Counter(steps_run, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RandomInteractions)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
