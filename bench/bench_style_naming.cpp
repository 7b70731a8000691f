// bench-links: kelvo_object_types_base
// The colour dialog and the explanation texts look styles up in the style tables all the
// time. Each benchmark makes 100,000 calls per iteration and reports the time per call
// ("per_call"):
//   - combining the 64 palette colours with 12 patterns and line styles (combinations made
//     before), and describing those combinations, with the global tables holding about 1,000
//     and about 10,000 combinations: the time per call should not grow with the tables, and
//     a combination that exists allocates nothing ("heap_allocs" per call, which must be 0);
//   - finding existing keys in a table of 100 and of 10,000 entries;
//   - describing 100,000 newly made styles, as a style animation makes them, which must add
//     no entry to any table ("entries_added", which must be 0), so memory stays flat.

#include <benchmark/benchmark.h>

#include <vector>

#include "Counting_Allocation.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "object_types/base/Style_Naming.h"
#include "object_types/base/Style_Tables.h"

namespace {

constexpr int Calls = 100000;

void Enter_Dialog_Styles()
{
    Ov_Make_Graphics_Styles();
    enter_color_dialog_styles();
    enter_highlight_dialog_styles();
}

// The 64 palette colours with each of 12 patterns and line styles.
std::vector<Style_Pair> Dialog_Choices()
{
    Enter_Dialog_Styles();
    std::vector<Style_Pair> choices;
    for (const Ov_Style* pattern :
         {&Ov_Diamond_Stipple, &Checker_Style, &Circle_Style, &Ov_Gray_Stipple, &Ov_Light_Gray_Stipple,
          &Ov_Dark_Gray_Stipple, &Ov_Opaque_Gray_Stipple, &Ov_Line_2, &Ov_Line_4, &Ov_Line_8, &Ov_Dotted_Line,
          &Ov_Dashed_Line})
        for (int square = 0; square < Palette_Size; ++square)
            choices.push_back({*pattern, palette_style(square)});
    for (const Style_Pair& choice : choices)
        combine_styles(choice.style, choice.color);
    return choices;
}

// Combines other colours with a line style until the combined-style table holds `entries`.
void Grow_Combined_Table_To(int entries)
{
    for (int made = 0; combined_style_table().Count() < entries; ++made)
        combine_styles(Ov_Line_2, Ov_Style((made % 997) / 997.0, (made % 991) / 991.0, 0.5));
}

void Report_Per_Call(benchmark::State& state)
{
    state.counters["per_call"] =
        benchmark::Counter(double(Calls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Combine_Palette_With_Patterns(benchmark::State& state)
{
    std::vector<Style_Pair> choices = Dialog_Choices();
    Grow_Combined_Table_To(int(state.range(0)));
    // One pass over the combinations, which all exist, outside the timing (the benchmark
    // library may allocate between iterations).
    std::uint64_t heap_before = ov_test::allocations;
    for (const Style_Pair& choice : choices)
        benchmark::DoNotOptimize(combine_styles(choice.style, choice.color).Get_Data());
    std::uint64_t heap_allocs = ov_test::allocations - heap_before;
    for (auto _ : state)
        for (int call = 0; call < Calls; ++call) {
            const Style_Pair& choice = choices[std::size_t(call) % choices.size()];
            benchmark::DoNotOptimize(combine_styles(choice.style, choice.color).Get_Data());
        }
    Report_Per_Call(state);
    state.counters["heap_allocs"] = double(heap_allocs) / double(choices.size());
    state.counters["entries"] = combined_style_table().Count();
}

void Describe_Palette_With_Patterns(benchmark::State& state)
{
    std::vector<Style_Pair> choices = Dialog_Choices();
    Grow_Combined_Table_To(int(state.range(0)));
    std::vector<Ov_Style> combined;
    for (const Style_Pair& choice : choices)
        combined.push_back(combine_styles(choice.style, choice.color));
    for (auto _ : state)
        for (int call = 0; call < Calls; ++call)
            benchmark::DoNotOptimize(describe_style(combined[std::size_t(call) % combined.size()]).Get_Data());
    Report_Per_Call(state);
    state.counters["entries"] = style_part_table().Count();
}

// The tables only grow, so both benchmarks run at the smaller size first.
BENCHMARK(Combine_Palette_With_Patterns)->ArgName("entries")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Describe_Palette_With_Patterns)->ArgName("entries")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Combine_Palette_With_Patterns)->ArgName("entries")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Describe_Palette_With_Patterns)->ArgName("entries")->Arg(10000)->Unit(benchmark::kMillisecond);

// A table of its own, of exactly that many combinations, searched for each of them in turn.
void Find_In_Table(benchmark::State& state)
{
    Enter_Dialog_Styles();
    Combined_Style_Table table;
    std::vector<Style_Pair> keys;
    for (int made = 0; made < state.range(0); ++made) {
        Style_Pair key{Ov_Line_2, Ov_Style(made / 10000.0, 0.5, 0.5)};
        table.Find_Or_Add(key) = key.color;
        keys.push_back(key);
    }
    for (auto _ : state)
        for (int call = 0; call < Calls; ++call)
            benchmark::DoNotOptimize(table.Find_Or_Add(keys[std::size_t(call) % keys.size()]).Get_Data());
    Report_Per_Call(state);
}
BENCHMARK(Find_In_Table)->ArgName("entries")->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void Describe_New_Styles(benchmark::State& state)
{
    Enter_Dialog_Styles();
    int entries_before =
        style_name_table().Count() + combined_style_table().Count() + style_part_table().Count();
    for (auto _ : state)
        for (int call = 0; call < Calls; ++call) {
            Ov_Style frame(call / double(Calls), 0.25, 0.75);
            benchmark::DoNotOptimize(describe_style(frame).Get_Data());
        }
    Report_Per_Call(state);
    state.counters["entries_added"] =
        style_name_table().Count() + combined_style_table().Count() + style_part_table().Count() - entries_before;
}
BENCHMARK(Describe_New_Styles)->Unit(benchmark::kMillisecond);

}  // namespace
