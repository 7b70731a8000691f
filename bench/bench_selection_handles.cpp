// bench-links: orvane_editing
// The selection-handles widget over a group of N rectangles (N = 1,000 and 10,000), after the
// toolkit's start on the headless display, each operation followed by the update that draws
// what changed:
//   - VALUE set to all N parts: N handle sets made, placed and drawn;
//   - with all parts but one selected, a shift-press on that one, which adds it;
//   - with the same selection, a plain press on that one, which replaces the selection by it;
//   - Plain_Floor: from the same selection, every slot each rectangle sees read once.
// Each is measured from the same selection, put back untimed after it; the time and the heap
// allocations per operation may grow with N as the selection does (ten times the objects
// about ten times the cost), never as its square: the handle map refills its sets in place,
// the widget keeps its selection clean in one walk of it, and a toggle walks it once.
// Measured on 2026-12-15, at 1,000 and 10,000: selecting all about 9 and 100 ms with 6 and 60
// thousand allocations (six per handle set made); the shift-press about 6 and 60 ms with one
// allocation per selected object (the copy of the selection it changes); the replacing press
// about 7 and 115 ms with 10 allocations whatever N. The last grows more than tenfold between
// the two as its objects outgrow the caches: at 2,000, 4,000, 8,000 and 16,000 it took 20, 38,
// 85 and 179 ms, doubling with N.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "Plain_Floor.h"
#include "Size_Ratios.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;

using ov_test::allocations;

constexpr int Grid_Columns = 100;
constexpr int Spacing = 8;
// The rectangle pressed on lies apart from the others, away from their handles.
constexpr int Apart_At = Grid_Columns * Spacing + 60;

// A window whose group holds the rectangles, bottom first: N - 1 small ones in rows of 100,
// then one apart; the selection widget over the group.
struct Scene {
    Ov_Object window, group, widget, apart;
    Ov_Value all_but_apart, all;

    explicit Scene(int count)
    {
        bench::Start_Toolkit();
        window = Ov_Window.Create();
        window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, Apart_At + 40).Set(Ov_HEIGHT, Apart_At + 40);
        Ov_Object top = Ov_Group.Create();
        top.Set(Ov_WIDTH, Apart_At + 40).Set(Ov_HEIGHT, Apart_At + 40);
        group = Ov_Group.Create();
        group.Set(Ov_WIDTH, Apart_At + 40).Set(Ov_HEIGHT, Apart_At + 40);
        Ov_Value_List parts = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < count - 1; ++i) {
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 10 + Spacing * (i % Grid_Columns)).Set(Ov_TOP, 10 + Spacing * (i / Grid_Columns));
            box.Set(Ov_WIDTH, 6).Set(Ov_HEIGHT, 6);
            group.Add_Part(box);
            parts.Add(Ov_Value(box.To_Wrapper()));
        }
        apart = Ov_Rectangle.Create();
        apart.Set(Ov_LEFT, Apart_At).Set(Ov_TOP, Apart_At).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
        group.Add_Part(apart);
        all_but_apart = Ov_Value(parts.To_Wrapper());
        parts = parts.Copy();
        parts.Add(Ov_Value(apart.To_Wrapper()));
        all = Ov_Value(parts.To_Wrapper());
        widget = Ov_Selection_Widget.Create();
        widget.Set(Ov_OPERATES_ON, group);
        top.Add_Part(group).Add_Part(widget);
        window.Add_Part(top);
        Ov_Screen.Add_Part(window);
        bench::Settle();
    }
    ~Scene()
    {
        window.Destroy();
        bench::Settle();
    }

    void Select(const Ov_Value& selection)
    {
        widget.Set(Ov_VALUE, selection);
        Ov_Update_Windows();
    }

    // A press and release on the rectangle apart, as the window system gives them.
    void Press_Apart(const char* down)
    {
        Ov_Input_Event event;
        event.input_char = Ov_Input_Char(down, true);
        event.x = Apart_At + 10;
        event.y = Apart_At + 10;
        event.user_id = 0;
        Ov_Dispatch_Window_Event(window, event);
        event.input_char = Ov_Input_Char("LEFT_UP", true);
        Ov_Dispatch_Window_Event(window, event);
        Ov_Update_Windows();
    }
};

// Runs the operation from the starting selection each time, the selection put back untimed;
// reports the heap allocations per operation.
template <typename Operation>
void Measure(benchmark::State& state, Scene& scene, const Ov_Value& start, Operation operation)
{
    std::uint64_t counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Select(start);
        state.ResumeTiming();
        std::uint64_t before = allocations;
        operation();
        counted += allocations - before;
    }
    state.counters["allocations_per_operation"] =
        benchmark::Counter(double(counted), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

void Select_All_Parts(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Value empty(Ov_Value_List::New_Empty_List().To_Wrapper());
    Measure(state, scene, empty, [&] { scene.Select(scene.all); });
}
BENCHMARK(Select_All_Parts)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);

void Shift_Press_Adds_One(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Measure(state, scene, scene.all_but_apart, [&] { scene.Press_Apart("SHIFT_LEFT_DOWN"); });
    if (Ov_Value_List(scene.widget.Get(Ov_VALUE)).Length() != state.range(0))
        state.SkipWithError("the shift-press did not add the object");
}
BENCHMARK(Shift_Press_Adds_One)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);

void Press_Replaces_By_One(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Measure(state, scene, scene.all_but_apart, [&] { scene.Press_Apart("LEFT_DOWN"); });
    if (Ov_Value_List(scene.widget.Get(Ov_VALUE)).Length() != 1)
        state.SkipWithError("the press did not replace the selection");
}
BENCHMARK(Press_Replaces_By_One)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);

// The floor under the press: every slot each rectangle sees read once, from the same selection.
void Plain_Floor(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Measure(state, scene, scene.all_but_apart, [&] { bench::Read_Every_Slot_Of_Parts(scene.group); });
}
BENCHMARK(Plain_Floor)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
