// bench-links: orvane_widgets
// The widget foundation after the toolkit's start on the headless display:
// - the look cycle: control-shift-alt-L dispatched to a window of 250, 1,000 and 4,000
//   border rectangles, until the window is redrawn in the new look (linear in the widgets);
// - the edge colours of 1,000 widgets over 10 fill styles (10 records in the cache), and the
//   lookup of a cached record, which allocates nothing;
// - a key in a window whose accelerator list holds 100 commands: the search that finds the
//   last one, and a key that matches none dispatched through the window with its update;
//   neither allocates.
// Allocations are counted by the replaced global operator new.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

using ov_test::allocations;

namespace {

Ov_Object Shown_Window(int width, int height)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    Ov_Screen.Add_Part(window);
    bench::Settle();
    return window;
}

Ov_Input_Event Key(const char* name)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(name, true);
    event.user_id = 0;
    return event;
}

void Look_Cycle(benchmark::State& state)
{
    const int count = int(state.range(0));
    Ov_Object window = Shown_Window(800, 800);
    // Rows of 10 x 10 frames, 80 to a row.
    for (int i = 0; i < count; ++i) {
        Ov_Object frame = Border_Rectangle.Create();
        frame.Set(Ov_LEFT, 10 * (i % 80)).Set(Ov_TOP, 10 * (i / 80)).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        window.Add_Part(frame);
    }
    bench::Settle();
    Ov_Input_Event cycle = Key("CONTROL_SHIFT_META_L");
    for (auto _ : state) {
        Ov_Dispatch_Window_Event(window, cycle);
        Ov_Update_Windows();
    }
    state.SetComplexityN(count);
    window.Destroy();
    bench::Settle();
}
BENCHMARK(Look_Cycle)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void Colours_Of_A_Thousand_Widgets(benchmark::State& state)
{
    bench::Start_Toolkit();
    std::vector<Ov_Style> fills;
    for (int i = 0; i < 10; ++i)
        fills.emplace_back(0.1 * i, 0.5, 1.0 - 0.1 * i);
    int cached_before = Ov_Computed_Colors_Cache_Count();
    std::vector<Ov_Object> widgets;
    for (int i = 0; i < 1000; ++i) {
        Ov_Object widget = Border_Rectangle.Create();
        widget.Set(Ov_FILL_STYLE, fills[std::size_t(i % 10)].To_Wrapper());
        widget.Get(Ov_STYLE_RECORD);
        widgets.push_back(widget);
    }
    state.counters["records"] = double(Ov_Computed_Colors_Cache_Count() - cached_before);
    std::uint64_t before = allocations;
    int next = 0;
    for (auto _ : state) {
        Computed_Colors_Record record(fills[std::size_t(next++ % 10)]);
        benchmark::DoNotOptimize(record.Get_Data());
    }
    state.counters["allocations_per_lookup"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    for (Ov_Object& widget : widgets)
        widget.Destroy();
}
BENCHMARK(Colours_Of_A_Thousand_Widgets)->Unit(benchmark::kNanosecond);

// A window whose list holds 100 commands, CONTROL_a .. CONTROL_z, then META_a .. and so on.
Ov_Object Window_Of_A_Hundred_Accelerators()
{
    static Ov_Object window = [] {
        Ov_Object made = Shown_Window(200, 200);
        const char* prefixes[] = {"CONTROL_", "META_", "CONTROL_META_", "SHIFT_CONTROL_"};
        for (int i = 0; i < 100; ++i) {
            std::string name = std::string(prefixes[i / 26]) + char('a' + i % 26);
            Ov_Object command = Ov_Command.Create();
            command.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char(name.c_str(), true)));
            Ov_Add_Accelerator_Command(command, made);
        }
        bench::Settle();
        return made;
    }();
    return window;
}

void Accelerator_Search_Of_A_Hundred(benchmark::State& state)
{
    Ov_Object window = Window_Of_A_Hundred_Accelerators();
    Ov_Input_Char last("SHIFT_CONTROL_v", true);
    std::uint64_t before = allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(Ov_Find_Accelerator_Command(window, last));
    state.counters["allocations_per_key"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Accelerator_Search_Of_A_Hundred)->Unit(benchmark::kNanosecond);

void Unmatched_Key_Through_A_Hundred(benchmark::State& state)
{
    Ov_Object window = Window_Of_A_Hundred_Accelerators();
    Ov_Input_Event key = Key("F5");
    Ov_Dispatch_Window_Event(window, key);
    Ov_Update_Windows();
    std::uint64_t before = allocations;
    for (auto _ : state) {
        Ov_Dispatch_Window_Event(window, key);
        Ov_Update_Windows();
    }
    state.counters["allocations_per_key"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Unmatched_Key_Through_A_Hundred)->Unit(benchmark::kNanosecond);

}  // namespace
