// bench-links: orvane_debug orvane_widgets orvane_animation orvane_interactors orvane_commands orvane_graphics orvane_platform_windows orvane_objects
// The inspector's commands. Why-not recording: a slot set on an object no check watches,
// with a slot check waiting (argument 1) or none (0), which should cost about the same and
// allocate nothing; explaining 100,000 records over 10,000 objects. The Break/Trace menu
// opened after the selection changed, to its pop-up drawn. F1 over a window of 1,000
// objects, to the inspector window drawn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"

#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Module.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer_List.h"
#include "debug/Ov_Why_Not.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The inspector's module starts with the toolkit.
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

// The recording benchmark puts these two slots on separate objects, so a write to OTHER never
// touches the watched slot. The explaining benchmark gives every object both.
const Ov_Slot_Key WATCHED = Ov_Register_Slot_Name("BENCH_WHY_WATCHED");
const Ov_Slot_Key OTHER = Ov_Register_Slot_Name("BENCH_WHY_OTHER");

// The standard output thrown away for the life of the guard.
class Quiet_Output {
public:
    // sink is declared before saved, so it already exists when this initializer hands its buffer
    // to std::cout. The destructor body puts the old buffer back before the members are destroyed,
    // so std::cout never points at a dead buffer.
    Quiet_Output() : saved(std::cout.rdbuf(sink.rdbuf())) {}
    ~Quiet_Output() { std::cout.rdbuf(saved); }

private:
    std::ostringstream sink;
    std::streambuf* saved;
};

void Why_Not_Recording_Unwatched_Set(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Install_Trace_Hooks();
    Ov_Object watched = ROOT.Create();
    watched.Add(WATCHED, 0);
    Ov_Object other = ROOT.Create();
    other.Add(OTHER, 0);
    if (state.range(0))
        Ov_Start_Why_Not_Slot(watched, WATCHED);
    int i = 0;
    // Ten sets before the counter is read keep whatever the first writes allocate out of
    // heap_allocs. The value rises on every set, so no set repeats the one before.
    for (int warm = 0; warm < 10; ++warm)
        other.Set(OTHER, ++i);
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state)
        other.Set(OTHER, ++i);
    // kAvgIterations divides the difference by the number of iterations, so the counter shows
    // allocations per set.
    state.counters["heap_allocs"] =
        benchmark::Counter(double(ov_test::allocations - before), benchmark::Counter::kAvgIterations);
    Ov_Cancel_Why_Not_Slot();
    other.Destroy();
    watched.Destroy();
}
BENCHMARK(Why_Not_Recording_Unwatched_Set)->Arg(0)->Arg(1);

void Why_Not_Explain_100000_Records_Over_10000_Objects(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Install_Trace_Hooks();
    std::vector<Ov_Object> objects;
    for (int n = 0; n < 10000; ++n)
        objects.push_back(ROOT.Create());
    for (Ov_Object& object : objects)
        object.Add(WATCHED, 0).Add(OTHER, 0);
    Ov_Object watched = objects.front();
    for (auto _ : state) {
        state.PauseTiming();
        // The check is started again in every round, untimed and ahead of the writes, so that they
        // happen while it is waiting.
        Ov_Start_Why_Not_Slot(watched, WATCHED);
        for (int n = 0; n < 100000; ++n) {
            Ov_Object& object = objects[std::size_t(n) % objects.size()];
            // Every third write goes to OTHER, the rest to WATCHED. The watched object,
            // objects[0], is written at n = 0, 10000, ..., 90000: four of these (0, 30000, 60000,
            // 90000) are multiples of 3 and set OTHER, the other six set WATCHED.
            object.Set(n % 3 ? WATCHED : OTHER, n);
        }
        // A new guard each round starts with an empty buffer, so the explanations do not pile up
        // from round to round.
        Quiet_Output quiet;
        state.ResumeTiming();
        Ov_Explain_Why_Not();
    }
    for (Ov_Object& object : objects)
        object.Destroy();
}
BENCHMARK(Why_Not_Explain_100000_Records_Over_10000_Objects)->Unit(benchmark::kMillisecond);

void Break_Trace_Menu_Opened_After_A_Selection(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object object = ROOT.Create();
    // The registry keeps the texts of the names it is given.
    static std::list<std::string> names;
    // A std::list never moves its elements, so each c_str() stays valid while later names are
    // added; a growing vector could move them.
    for (int n = 0; n < 20; ++n)
        object.Add(Ov_Register_Slot_Name(names.emplace_back("BENCH_MENU_SLOT_" + std::to_string(n)).c_str()), n);
    Ov_Object window = make_inspector_window(object, 504, 45, 0);
    bench::Settle();
    Ov_Object group(window.Get(Ov_GROUP_OBJECT));
    std::vector<Ov_Object> slot_names;
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object text(parts.Get());
        // Only parts with a valid slot key are kept, as these are the texts the loop selects in
        // turn.
        if (text.Get(Ov_INSPECTING_SLOT_KEY, Ov_GET_ERROR_VALUE).Is_Valid())
            slot_names.push_back(text);
    }
    Ov_Object bar;
    Ov_Value_List window_parts(window.Get(Ov_GRAPHICAL_PARTS));
    for (window_parts.Start(); !window_parts.Past_Last(); window_parts.Next())
        if (Ov_Object(window_parts.Get()).Is_Instance_Of(Menu_Bar))
            bar = Ov_Object(window_parts.Get());
    // Get_Nth counts from 0, so this is the fourth entry of the bar.
    Ov_Object break_menu(Ov_Value_List(bar.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(3));
    Ov_Object pop_up(break_menu.Get(Ov_SUB_MENU));
    std::size_t n = 0;
    for (auto _ : state) {
        select_display_text(window, slot_names[n++ % slot_names.size()]);
        pop_up.Set(Ov_VISIBLE, true);
        bench::Settle();
        // Closing the pop-up is left out of the time, and each round starts with it hidden.
        state.PauseTiming();
        pop_up.Set(Ov_VISIBLE, false);
        bench::Settle();
        state.ResumeTiming();
    }
    Ov_Kill_Inspector_Window(window);
    object.Destroy();
}
BENCHMARK(Break_Trace_Menu_Opened_After_A_Selection)->Unit(benchmark::kMillisecond);

void F1_Over_A_Window_Of_1000_Objects(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 500).Set(Ov_HEIGHT, 500);
    for (int n = 0; n < 1000; ++n) {
        Ov_Object box = Ov_Rectangle.Create();
        // The boxes form 40 columns and 25 rows, 12 apart, reaching 478 across and 298 down,
        // within the window's 500.
        box.Set(Ov_LEFT, (n % 40) * 12).Set(Ov_TOP, (n / 40) * 12).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        window.Add_Part(box);
    }
    Ov_Screen.Add_Part(window);
    bench::Settle();
    Quiet_Output quiet;
    Ov_Input_Char f1("F1", true);
    for (auto _ : state) {
        // The point 245, 245 lies in column 20, row 20, whose box covers 240 to 250 both ways: box
        // 820 of the loop above.
        bench::Send_At(window, f1, 245, 245);
        bench::Settle();
        state.PauseTiming();
        // The loop ends only when the list is empty, so each F1 starts with no inspector window
        // open.
        while (Inspector_Window_List.Is_Valid())
            Ov_Kill_Inspector_Window(Ov_Object(Inspector_Window_List.Get_First()));
        bench::Settle();
        state.ResumeTiming();
    }
    window.Destroy();
}
BENCHMARK(F1_Over_A_Window_Of_1000_Objects)->Unit(benchmark::kMillisecond);

}  // namespace
