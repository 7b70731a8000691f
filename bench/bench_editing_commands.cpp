// bench-links: orvane_editing
// The editing commands over a group of N rectangles (N = 1,000 and 10,000), all selected,
// each run as an interactor runs it and recorded by the window's history:
//   - Clear, and the undo that puts every part back in its place;
//   - Group, and the undo that puts the parts back in the enclosing group;
//   - Duplicate;
//   - Plain_Floor: every slot each rectangle sees read once, the floor under the others.
// The commands' own walks grow with N: each object's neighbour in the group comes from an
// index of the parts' positions taken once, the selection is emptied before the objects move
// (its handles would otherwise follow each one out), parts leave a group front first and
// arrive on top without restacking, and undo adds a run of parts ending at the front in one
// pass, and a group finds a part leaving it at its rank instead of walking its list. Here, at
// 1,000 and 10,000 (a loaded machine, 2026-12-15): Clear 9 and 66 ms, its undo 7 and 99 ms,
// Group 7 and 136 ms, its undo 13 and 183 ms, Duplicate 15 and 235 ms (before parts were found
// at their rank: Clear 224, Group 596 and its undo 772 ms at 10,000).

#include <benchmark/benchmark.h>

#include "Headless_Toolkit.h"
#include "Plain_Floor.h"
#include "Size_Ratios.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;

// A window with a history, whose group holds the rectangles in rows of 100, the selection
// widget over it, and an interactor of the window that runs the commands.
struct Scene {
    Ov_Object window, group, widget, runner, history;
    Ov_Value all;

    explicit Scene(int count)
    {
        bench::Start_Toolkit();
        window = Ov_Window.Create();
        window.Set(Ov_WIDTH, 900).Set(Ov_HEIGHT, 900);
        history = Ov_Multiple_Undo_Object.Create();
        window.Set(Ov_UNDO_HANDLER, history);
        Ov_Object top = Ov_Group.Create();
        top.Set(Ov_WIDTH, 900).Set(Ov_HEIGHT, 900);
        group = Ov_Group.Create();
        group.Set(Ov_WIDTH, 900).Set(Ov_HEIGHT, 900);
        Ov_Value_List parts = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < count; ++i) {
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 10 + 8 * (i % 100)).Set(Ov_TOP, 10 + 8 * (i / 100)).Set(Ov_WIDTH, 6).Set(Ov_HEIGHT, 6);
            group.Add_Part(box);
            parts.Add(Ov_Value(box.To_Wrapper()));
        }
        all = Ov_Value(parts.To_Wrapper());
        widget = Ov_Selection_Widget.Create();
        widget.Set(Ov_OPERATES_ON, group);
        top.Add_Part(group).Add_Part(widget);
        window.Add_Part(top);
        Ov_Screen.Add_Part(window);
        runner = Ov_Interactor.Create();
        runner.Set(Ov_WINDOW, window);
        bench::Settle();
    }
    ~Scene()
    {
        runner.Destroy();
        window.Destroy();
        history.Destroy();
        bench::Settle();
    }

    void Select_All()
    {
        widget.Set(Ov_VALUE, Ov_Value(Ov_Value_List(all).Copy().To_Wrapper()));
        Ov_Update_Windows();
    }
    Ov_Object Command(const Ov_Object& prototype)
    {
        Ov_Object command = prototype.Create();
        command.Set(Ov_SELECTION_WIDGET, widget);
        command.Set(Ov_SAVED_OLD_OWNER, runner, Ov_SET_MAY_CREATE);
        return command;
    }
    void Run(const Ov_Object& command) { Ov_Execute_Command(command, runner); }
    void Undo()
    {
        Ov_Object_Method undo = history.Get(Ov_PERFORM_UNDO);
        undo(history);
    }
};

// Times `timed` after `before`, each iteration from all parts selected; `after` and the
// window's update are not timed.
template <typename Before, typename Timed, typename After>
void Measure(benchmark::State& state, Scene& scene, Before before, Timed timed, After after)
{
    for (auto _ : state) {
        state.PauseTiming();
        scene.Select_All();
        before();
        state.ResumeTiming();
        timed();
        state.PauseTiming();
        after();
        Ov_Update_Windows();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void Clear_All_Selected(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Object clear = scene.Command(Delete_Objects_Command);
    Measure(state, scene, [] {}, [&] { scene.Run(clear); }, [&] { scene.Undo(); });
}

void Undo_Clear(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Object clear = scene.Command(Delete_Objects_Command);
    Measure(state, scene, [&] { scene.Run(clear); }, [&] { scene.Undo(); }, [] {});
}

void Group_All_Selected(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Object group = scene.Command(Group_Objects_Command);
    Measure(state, scene, [] {}, [&] { scene.Run(group); }, [&] { scene.Undo(); });
}

void Undo_Group(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Object group = scene.Command(Group_Objects_Command);
    Measure(state, scene, [&] { scene.Run(group); }, [&] { scene.Undo(); }, [] {});
}

void Duplicate_All_Selected(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Ov_Object duplicate = scene.Command(Duplicate_Objects_Command);
    Measure(state, scene, [] {}, [&] { scene.Run(duplicate); }, [&] { scene.Undo(); });
}

// The floor: every slot each rectangle sees read once, between the same untimed steps.
void Plain_Floor(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    Measure(state, scene, [] {}, [&] { bench::Read_Every_Slot_Of_Parts(scene.group); }, [] {});
}

BENCHMARK(Clear_All_Selected)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Undo_Clear)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Group_All_Selected)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Undo_Group)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Plain_Floor)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Duplicate_All_Selected)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
