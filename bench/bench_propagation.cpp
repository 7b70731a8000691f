// bench-links: orvane_objects
// Sets of a prototype's slot pass down to its instances: a walk over every instance below
// when they read the slot through the chain, and a new value into each inherited copy when
// they hold copies (as formulas reading the slot make them). Measured per set for a
// prototype with 10, 100 and 1000 direct instances.

#include <benchmark/benchmark.h>

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

const Ov_Slot_Key A = Ov_Register_Slot_Name("BENCH_A");

struct Family {
    Family(int instances, bool with_copies)
    {
        Ov_Start_Object_System();
        proto = ROOT.Create("Bench_Proto");
        proto.Add(A, 0);
        for (int i = 0; i < instances; ++i) {
            made.push_back(proto.Create());
            if (with_copies)
                made.back().Get_Slot(A);
        }
    }
    ~Family() { proto.Destroy(); }
    Ov_Object proto;
    std::vector<Ov_Object> made;
};

void Set_Prototype_Slot_Read_Through_By_Instances(benchmark::State& state)
{
    Family family(static_cast<int>(state.range(0)), false);
    int i = 0;
    for (auto _ : state)
        family.proto.Set(A, ++i);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Set_Prototype_Slot_Read_Through_By_Instances)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

void Set_Prototype_Slot_Copied_By_Instances(benchmark::State& state)
{
    Family family(static_cast<int>(state.range(0)), true);
    int i = 0;
    for (auto _ : state)
        family.proto.Set(A, ++i);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Set_Prototype_Slot_Copied_By_Instances)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

}  // namespace
