// bench-links: orvane_objects
// The object system's hottest paths: every redraw and every interactor reads and writes
// slots through them. Reads of a local slot and of one inherited three prototypes up,
// sets of an existing slot with and without a dependent, making and destroying objects,
// and making many objects with generated names (which must stay linear). The reads and
// sets are measured beside a std::unordered_map find and assignment of a key among as many
// as the object sees, the container a program would otherwise keep such values in.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

const Ov_Slot_Key A = Ov_Register_Slot_Name("BENCH_A");
const Ov_Slot_Key INHERITED = Ov_Register_Slot_Name("BENCH_INHERITED");

Ov_Slot_Key Key(int i)
{
    static std::vector<Ov_Slot_Key> keys = [] {
        std::vector<Ov_Slot_Key> made;
        static const char* const names[] = {"BENCH_0", "BENCH_1", "BENCH_2", "BENCH_3", "BENCH_4",
                                            "BENCH_5", "BENCH_6", "BENCH_7", "BENCH_8", "BENCH_9"};
        for (const char* name : names)
            made.push_back(Ov_Register_Slot_Name(name));
        return made;
    }();
    return keys[i];
}

// A dependent that does the least a dependent can: it counts what it is told.
class Counting_Dependent final : public Ov_Constraint {
public:
    Ov_ID_Tag Get_Tag() const override { return 0x3FF1; }
    bool Get(Ov_Slot, Ov_Value&, bool&) override { return false; }
    void Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&) override { ++told; }
    void Changed(Ov_Slot, Ov_Constraint*) override { ++told; }
    void Changed(Ov_Slot, Ov_Constraint*, const Ov_Value&, const Ov_Value&) override { ++told; }
    void Slot_Event(int, Ov_Slot) override {}
    Ov_Constraint* Get_Prototype() override { return nullptr; }
    bool Is_Instance_Of(Ov_Constraint* other) override { return other == this; }
    Ov_Constraint* Constraint_Added(Ov_Slot) override { return this; }
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return this; }
    void Removed(Ov_Slot) override {}
    void Dependency_Removed(Ov_Slot) override {}
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return true; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override { return nullptr; }
    Ov_Constraint* Copy(Ov_Slot, Ov_Slot) override { return nullptr; }
    const char* Get_Name() override { return "counting dependent"; }

    long told = 0;
};

// A chain ROOT <- great-grandparent <- grandparent <- parent <- object, each level with a
// few slots of its own like real prototypes, the read slot held three prototypes up.
struct Chain {
    Chain()
    {
        Ov_Start_Object_System();
        top = ROOT.Create("Bench_Top");
        top.Add(INHERITED, 7);
        Ov_Object level = top;
        for (int depth = 0; depth < 3; ++depth) {
            level = level.Create();
            for (int i = 0; i < 6; ++i)
                level.Add(Key(i), i, Ov_SET_MAY_EXIST);
        }
        object = level;
        object.Add(A, 1);
    }
    ~Chain() { top.Destroy(); }
    Ov_Object top;
    Ov_Object object;
};

void Get_Local_Slot(benchmark::State& state)
{
    Chain chain;
    for (auto _ : state)
        benchmark::DoNotOptimize(chain.object.Get(A));
}
BENCHMARK(Get_Local_Slot);

void Get_Slot_Inherited_Three_Prototypes_Up(benchmark::State& state)
{
    Chain chain;
    for (auto _ : state)
        benchmark::DoNotOptimize(chain.object.Get(INHERITED));
}
BENCHMARK(Get_Slot_Inherited_Three_Prototypes_Up);

// The keys and values the chain's object sees, in a hash map.
std::unordered_map<std::uint16_t, std::int64_t> Map_Like_Chain()
{
    std::unordered_map<std::uint16_t, std::int64_t> map;
    map[A] = 1;
    map[INHERITED] = 7;
    for (int i = 0; i < 6; ++i)
        map[Key(i)] = i;
    return map;
}

void Unordered_Map_Find(benchmark::State& state)
{
    std::unordered_map<std::uint16_t, std::int64_t> map = Map_Like_Chain();
    std::uint16_t key = A;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(map.find(key)->second);
    }
}
BENCHMARK(Unordered_Map_Find);

void Unordered_Map_Assign(benchmark::State& state)
{
    std::unordered_map<std::uint16_t, std::int64_t> map = Map_Like_Chain();
    std::uint16_t key = A;
    std::int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        map[key] = ++i;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Unordered_Map_Assign);

void Set_Existing_Slot(benchmark::State& state)
{
    Chain chain;
    int i = 0;
    for (auto _ : state)
        chain.object.Set(A, ++i);
}
BENCHMARK(Set_Existing_Slot);

void Set_Existing_Slot_With_One_Dependent(benchmark::State& state)
{
    Counting_Dependent dependent;
    Chain chain;
    chain.object.Get_Slot(A).Add_Dependency(&dependent);
    int i = 0;
    for (auto _ : state)
        chain.object.Set(A, ++i);
    benchmark::DoNotOptimize(dependent.told);
    chain.top.Destroy();
}
BENCHMARK(Set_Existing_Slot_With_One_Dependent);

void Create_And_Destroy_Instance_With_Ten_Slots(benchmark::State& state)
{
    Ov_Start_Object_System();
    Ov_Object proto = ROOT.Create("Bench_Proto");
    for (auto _ : state) {
        Ov_Object instance = proto.Create();
        for (int i = 0; i < 10; ++i)
            instance.Add(Key(i), i);
        instance.Destroy();
    }
    proto.Destroy();
}
BENCHMARK(Create_And_Destroy_Instance_With_Ten_Slots);

void Create_And_Destroy_Instance_Of_Ten_Slot_Prototype(benchmark::State& state)
{
    Ov_Start_Object_System();
    Ov_Object proto = ROOT.Create("Bench_Ten");
    for (int i = 0; i < 10; ++i)
        proto.Add(Key(i), i);
    for (auto _ : state) {
        Ov_Object instance = proto.Create();
        instance.Destroy();
    }
    proto.Destroy();
}
BENCHMARK(Create_And_Destroy_Instance_Of_Ten_Slot_Prototype);

// Many live objects with generated names ("Bench_Many_N"): the time per object must not
// grow with their number.
void Create_Many_Objects_With_Default_Names(benchmark::State& state)
{
    Ov_Start_Object_System();
    Ov_Object proto = ROOT.Create("Bench_Many");
    std::vector<Ov_Object> made;
    made.reserve(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (std::int64_t i = 0; i < state.range(0); ++i)
            made.push_back(proto.Create());
        state.PauseTiming();
        for (Ov_Object& object : made)
            object.Destroy();
        made.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    proto.Destroy();
}
BENCHMARK(Create_Many_Objects_With_Default_Names)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
