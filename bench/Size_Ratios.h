#pragma once

// A main for the benchmarks judged by how their time grows with the size they are given:
// every size of a benchmark after its first is printed with "ratio", its CPU time over the
// CPU time of the first size of the same benchmark in the same run (so both are measured
// under the same load), and "ratio_per_size", that ratio over the ratio of the sizes (1 when
// the time grows as the size does). From the third size on, "step_ratio" is the CPU time over
// the previous size's, for rows judged by one step (100 to 1,000 of 10, 100 and 1,000). Only
// benchmarks that give their size with SetComplexityN have them.
// A program uses it with BENCH_MAIN_WITH_SIZE_RATIOS() in place of the library's main; the
// console is its only output format.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <map>
#include <vector>

namespace bench {

class Size_Ratio_Reporter : public benchmark::ConsoleReporter {
public:
    Size_Ratio_Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        std::vector<Run> runs = reports;
        for (Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.complexity_n <= 0)
                continue;
            Measured_Size here{run.GetAdjustedCPUTime(), double(run.complexity_n)};
            auto first = first_sizes.find(run.family_index);
            if (run.per_family_instance_index == 0) {
                first_sizes[run.family_index] = here;
            } else if (first != first_sizes.end() && first->second.time > 0) {
                double ratio = here.time / first->second.time;
                run.counters["ratio"] = benchmark::Counter(ratio);
                run.counters["ratio_per_size"] = benchmark::Counter(ratio * first->second.size / here.size);
            }
            auto previous = previous_sizes.find(run.family_index);
            if (run.per_family_instance_index >= 2 && previous != previous_sizes.end() && previous->second.time > 0)
                run.counters["step_ratio"] = benchmark::Counter(here.time / previous->second.time);
            previous_sizes[run.family_index] = here;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    struct Measured_Size {
        double time;
        double size;
    };
    std::map<std::int64_t, Measured_Size> first_sizes;
    std::map<std::int64_t, Measured_Size> previous_sizes;
};

inline int Run_With_Size_Ratios(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Size_Ratio_Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

#define BENCH_MAIN_WITH_SIZE_RATIOS()                            \
    int main(int argc, char** argv)                              \
    {                                                            \
        return bench::Run_With_Size_Ratios(argc, argv);          \
    }
