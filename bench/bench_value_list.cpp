// bench-links: orvane_objects
// Value lists of 10,000 items: building by appending, walking with the current item, and the
// copy on write that the first change of a shared list pays. Each reports its time per item
// (the "per_item" counter).

#include <benchmark/benchmark.h>

#include "objects/Ov_Value_List.h"

namespace {

constexpr int Items = 10000;

Ov_Value_List Numbers()
{
    Ov_Value_List list;
    for (int i = 0; i < Items; ++i)
        list.Add(i);
    return list;
}

void Report_Per_Item(benchmark::State& state)
{
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(Items),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void Append_10000(benchmark::State& state)
{
    for (auto _ : state) {
        Ov_Value_List list = Numbers();
        benchmark::DoNotOptimize(list.Get_Data());
    }
    Report_Per_Item(state);
}
BENCHMARK(Append_10000);

void Walk_10000(benchmark::State& state)
{
    Ov_Value_List list = Numbers();
    for (auto _ : state) {
        long sum = 0;
        for (list.Start(); !list.Past_Last(); list.Next())
            sum += static_cast<int>(list.Get());
        benchmark::DoNotOptimize(sum);
    }
    Report_Per_Item(state);
}
BENCHMARK(Walk_10000);

// A shared list changed once: the change copies all items (keeping the current item's
// index) before it adds one.
void Copy_On_Write_10000(benchmark::State& state)
{
    Ov_Value_List original = Numbers();
    original.Move_Nth(Items / 2);
    for (auto _ : state) {
        Ov_Value_List sharer = original;
        sharer.Add(-1);
        benchmark::DoNotOptimize(sharer.Get_Data());
    }
    Report_Per_Item(state);
}
BENCHMARK(Copy_On_Write_10000);

// Copying a list handle (and a value holding a list) shares the data: one count increment.
void Copy_List_Handle(benchmark::State& state)
{
    Ov_Value_List list = Numbers();
    Ov_Value value(list.To_Wrapper());
    for (auto _ : state) {
        Ov_Value_List copy = list;
        Ov_Value value_copy = value;
        benchmark::DoNotOptimize(copy.Get_Data());
        benchmark::DoNotOptimize(value_copy);
    }
}
BENCHMARK(Copy_List_Handle);

}  // namespace
