// bench-links: orvane_debug orvane_widgets orvane_animation orvane_interactors orvane_commands orvane_graphics orvane_platform_windows orvane_objects
// The debugging tools' cost. Tracing off: slot sets and formula updates with tracing on as
// the module leaves it (no tracer, no inspector window, so no hook installed) beside the
// same with the hooks empty (argument 0), which should cost the same and allocate nothing. The inspector: opening a window on
// an object of 200 slots up to its first redraw, a full relayout, and, with a window open
// or not (first argument) on an object of 50 to 400 slots (second), one step that sets X,
// reads LEFT, a formula of X, and updates the screen: one value text changes in place.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"

#include "debug/Ov_Inspector_Module.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

// The inspector's module starts with the toolkit.
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

const Ov_Slot_Key VALUE = Ov_Register_Slot_Name("BENCH_DEBUG_VALUE");
const Ov_Slot_Key PREVIOUS = Ov_Register_Slot_Name("BENCH_DEBUG_PREVIOUS");
const Ov_Slot_Key HEAD = Ov_Register_Slot_Name("BENCH_DEBUG_HEAD");
const Ov_Slot_Key X = Ov_Register_Slot_Name("BENCH_DEBUG_X");

const Ov_Formula next_formula([](Ov_Object& self) { return int(self.Get_Object(PREVIOUS).Get(VALUE)) + 1; },
                              "bench_debug_next");
const Ov_Formula head_formula([](Ov_Object& self) { return int(self.Get_Object(HEAD).Get(VALUE)) + 1; },
                              "bench_debug_head");
std::vector<Ov_Object> joined;
const Ov_Formula sum_formula([](Ov_Object&) {
    int sum = 0;
    for (const Ov_Object& node : joined)
        sum += int(node.Get(VALUE));
    return sum;
}, "bench_debug_sum");
const Ov_Formula left_of_x([](Ov_Object& self) { return int(self.Get(X)) * 2; }, "bench_debug_left_of_x");

// Tracing on as the inspector's module turns it on, or no hooks at all.
class Hooks_For {
public:
    explicit Hooks_For(const benchmark::State& state)
        : slot(Ov_Slot_Hook), object(Ov_Object_Hook), method(Ov_Method_Read_Hook)
    {
        if (state.range(0))
            Ov_Install_Trace_Hooks();
        else
            Ov_Slot_Hook = nullptr, Ov_Object_Hook = nullptr, Ov_Method_Read_Hook = nullptr;
    }
    ~Hooks_For()
    {
        Ov_Slot_Hook = slot;
        Ov_Object_Hook = object;
        Ov_Method_Read_Hook = method;
    }

private:
    Ov_Slot_Hook_Procedure* slot;
    Ov_Object_Hook_Procedure* object;
    Ov_Method_Read_Hook_Procedure* method;
};

template <typename Step>
void Measure(benchmark::State& state, Step step)
{
    int i = 0;
    for (int warm = 0; warm < 10; ++warm)
        step(++i);
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state)
        if (!step(++i)) {
            state.SkipWithError("a wrong value was read");
            break;
        }
    state.counters["heap_allocs"] =
        benchmark::Counter(double(ov_test::allocations - before), benchmark::Counter::kAvgIterations);
}

void Hooked_Set_Existing_Slot(benchmark::State& state)
{
    bench::Start_Toolkit();
    Hooks_For hooks(state);
    Ov_Object object = ROOT.Create();
    object.Add(VALUE, 0);
    Measure(state, [&](int i) {
        object.Set(VALUE, i);
        return true;
    });
    object.Destroy();
}
BENCHMARK(Hooked_Set_Existing_Slot)->Arg(0)->Arg(1);

void Hooked_Set_Existing_Slot_With_One_Dependent(benchmark::State& state)
{
    bench::Start_Toolkit();
    Hooks_For hooks(state);
    Ov_Object head = ROOT.Create();
    head.Add(VALUE, 0);
    Ov_Object dependent = ROOT.Create();
    dependent.Add(HEAD, head).Add(VALUE, head_formula);
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return int(dependent.Get(VALUE)) == i + 1;
    });
    dependent.Destroy();
    head.Destroy();
}
BENCHMARK(Hooked_Set_Existing_Slot_With_One_Dependent)->Arg(0)->Arg(1);

void Hooked_Deep(benchmark::State& state)
{
    bench::Start_Toolkit();
    Hooks_For hooks(state);
    Ov_Object head = ROOT.Create();
    head.Add(VALUE, 0);
    std::vector<Ov_Object> chain{head};
    for (int n = 0; n < 1000; ++n) {
        Ov_Object node = ROOT.Create();
        node.Add(PREVIOUS, chain.back()).Add(VALUE, next_formula);
        chain.push_back(node);
    }
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return int(chain.back().Get(VALUE)) == i + 1000;
    });
    for (auto node = chain.rbegin(); node != chain.rend(); ++node)
        node->Destroy();
}
BENCHMARK(Hooked_Deep)->Arg(0)->Arg(1);

void Hooked_Broad(benchmark::State& state)
{
    bench::Start_Toolkit();
    Hooks_For hooks(state);
    Ov_Object head = ROOT.Create();
    head.Add(VALUE, 0);
    std::vector<Ov_Object> nodes;
    for (int n = 0; n < 1000; ++n) {
        Ov_Object node = ROOT.Create();
        node.Add(HEAD, head).Add(VALUE, head_formula);
        nodes.push_back(node);
    }
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        long sum = 0;
        for (const Ov_Object& node : nodes)
            sum += int(node.Get(VALUE));
        return sum == 1000L * (i + 1);
    });
    for (Ov_Object& node : nodes)
        node.Destroy();
    head.Destroy();
}
BENCHMARK(Hooked_Broad)->Arg(0)->Arg(1);

void Hooked_Diamond(benchmark::State& state)
{
    bench::Start_Toolkit();
    Hooks_For hooks(state);
    Ov_Object head = ROOT.Create();
    head.Add(VALUE, 0);
    joined.clear();
    for (int n = 0; n < 1000; ++n) {
        Ov_Object node = ROOT.Create();
        node.Add(HEAD, head).Add(VALUE, head_formula);
        joined.push_back(node);
    }
    Ov_Object sink = ROOT.Create();
    sink.Add(VALUE, sum_formula);
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return int(sink.Get(VALUE)) == 1000 * (i + 1);
    });
    sink.Destroy();
    for (Ov_Object& node : joined)
        node.Destroy();
    joined.clear();
    head.Destroy();
}
BENCHMARK(Hooked_Diamond)->Arg(0)->Arg(1);

// The registry keeps the texts of the names it is given.
std::list<std::string> slot_names;

// An object of that many slots (besides its own X and LEFT, a formula of X).
Ov_Object Object_Of_Slots(int slots)
{
    Ov_Object object = ROOT.Create();
    for (int n = 0; n < slots; ++n)
        object.Add(Ov_Register_Slot_Name(slot_names.emplace_back("BENCH_DEBUG_SLOT_" + std::to_string(n)).c_str()), n);
    object.Add(X, 0).Add(Ov_LEFT, left_of_x);
    return object;
}

void Inspect_Object_Of_200_Slots(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object object = Object_Of_Slots(200);
    for (auto _ : state) {
        Ov_Object window = make_inspector_window(object, 504, 45, 0);
        bench::Settle();
        state.PauseTiming();
        Ov_Kill_Inspector_Window(window);
        bench::Settle();
        state.ResumeTiming();
    }
    object.Destroy();
}
BENCHMARK(Inspect_Object_Of_200_Slots)->Unit(benchmark::kMillisecond);

void Inspector_Relayout_200_Slots(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object object = Object_Of_Slots(200);
    Ov_Object window = make_inspector_window(object, 504, 45, 0);
    bench::Settle();
    for (auto _ : state) {
        refill_inspector_window(window, object, 0);
        bench::Settle();
    }
    Ov_Kill_Inspector_Window(window);
    object.Destroy();
}
BENCHMARK(Inspector_Relayout_200_Slots)->Unit(benchmark::kMillisecond);

void Inspected_Set_And_Read_Step(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object object = Object_Of_Slots(int(state.range(1)));
    Ov_Object window;
    if (state.range(0))
        window = make_inspector_window(object, 504, 45, 0);
    bench::Settle();
    Measure(state, [&](int i) {
        object.Set(X, i);
        bool right = int(object.Get(Ov_LEFT)) == 2 * i;
        bench::Settle();
        return right;
    });
    if (window.Is_Valid())
        Ov_Kill_Inspector_Window(window);
    object.Destroy();
}
BENCHMARK(Inspected_Set_And_Read_Step)
    ->ArgsProduct({{0, 1}, {50, 200, 400}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
