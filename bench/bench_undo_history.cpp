// bench-links: orvane_interactors
// An undo history of a window's multiple undo handler, after the toolkit's start on the
// headless display. Items are commands, each a chain of two, recorded as a copy of both:
//   - N executed, then all N undone and one redone, at N = 1,000 and 10,000;
//   - 1,000 executed and then 1,000 undone on a history already N long: the same work, with
//     only the history's length changing, so the time per item must not grow with N (no
//     step copies or walks the whole history);
//   - a selective undo of the newest and of the oldest of 10,000 entries, which must cost
//     the same.
// In the first pair the time per item grows somewhat from 1,000 to 10,000 as the objects
// made outgrow the caches; the second pair shows that the history itself costs nothing.

#include <benchmark/benchmark.h>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

namespace {

// What the commands do: nothing but be called.
void Nothing(Ov_Object) {}
Ov_Object_Method::Wrapper nothing_wrapper(Nothing, "bench_nothing");
const Ov_Object_Method nothing(&nothing_wrapper, Nothing);

// A window with a new multiple handler, an interactor of it, and a command below its parent,
// both doing nothing in every way.
struct Setting {
    Ov_Object window, interactor, handler, child;

    Setting()
    {
        bench::Start_Toolkit();
        window = Ov_Window.Create();
        interactor = ROOT.Create();
        interactor.Add(Ov_WINDOW, window);
        handler = Ov_Multiple_Undo_Object.Create();
        window.Set(Ov_UNDO_HANDLER, handler);
        Ov_Object parent = Command();
        child = Command();
        child.Set(Ov_IMPLEMENTATION_PARENT, parent);
    }
    ~Setting()
    {
        Ov_Object(child.Get_Object(Ov_IMPLEMENTATION_PARENT)).Destroy();
        for (Ov_Object* object : {&child, &handler, &interactor, &window})
            object->Destroy();
    }

    static Ov_Object Command()
    {
        Ov_Object command = Ov_Command.Create();
        for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD})
            command.Set(key, Ov_Value(nothing));
        return command;
    }

    void Execute(int count)
    {
        for (int i = 0; i < count; ++i)
            Ov_Execute_Command(child, interactor);
    }

    void Perform(Ov_Slot_Key key) { Ov_Object_Method(handler.Get(key))(handler); }

    Ov_Object Entry(int n) { return Ov_Object(Ov_Value_List(handler.Get(Ov_COMMAND)).Get_Nth(n)); }
};

void Registration(benchmark::State& state)
{
    int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Setting setting;
            state.ResumeTiming();
            setting.Execute(count);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Registration)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Undo(benchmark::State& state)
{
    int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Setting setting;
            setting.Execute(count);
            state.ResumeTiming();
            for (int i = 0; i < count; ++i)
                setting.Perform(Ov_PERFORM_UNDO);
            setting.Perform(Ov_PERFORM_REDO);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Undo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same work, 1,000 registrations and then 1,000 undos, on a history already N long: what
// changes with N is only the history's length, which no step may walk or copy.
void Registration_Into_History(benchmark::State& state)
{
    Setting setting;
    setting.Execute(int(state.range(0)));
    for (auto _ : state) {
        setting.Execute(1000);
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i)
            setting.Perform(Ov_PERFORM_UNDO);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Registration_Into_History)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Undo_Into_History(benchmark::State& state)
{
    Setting setting;
    setting.Execute(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setting.Execute(1000);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            setting.Perform(Ov_PERFORM_UNDO);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Undo_Into_History)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Of entry n of 10,000 (0 the newest). Each copy pushed is undone again outside the timing,
// so the history stays as long.
void Selective_Undo(benchmark::State& state)
{
    constexpr int count = 10000;
    Setting setting;
    setting.Execute(count);
    Ov_Object entry = setting.Entry(int(state.range(0)));
    for (auto _ : state) {
        handler_perform_selective_undo(setting.handler, entry);
        state.PauseTiming();
        setting.Perform(Ov_PERFORM_UNDO);
        state.ResumeTiming();
    }
}
BENCHMARK(Selective_Undo)->Arg(0)->Arg(9999)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
