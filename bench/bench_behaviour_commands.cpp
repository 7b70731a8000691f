// bench-links: kelvo_editor
// The behaviour commands in the assembled editor (test_support/Editor_Harness.h):
//   - showing a behaviour of 1,000 and 10,000 actions in the behaviour display, from the
//     show to the end of the first redraw with every row open (the printing, the tree's
//     rows and their layout; linear in the actions);
//   - a behaviour of 1,000 uses of one action: printed once thanks to the memo;
//   - Cancel and its undo over a demonstration of 1,000 and 10,000 steps (linear; the steps
//     are walked once each way, and nothing is allocated per step beyond the lists);
//   - the ACTIVE formulas of Back Up and Advance read after each new entry of a history of
//     1,000 and 10,000 entries (linear in the entries over the whole run: each read stops
//     at the newest entry).

#include <benchmark/benchmark.h>

#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "Plain_Revision_Prototypes.h"
#include "behaviour_data/Context_Nodes.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Behavior_Display.h"
#include "editor/Dialog_Buttons.h"
#include "editor/History_Stepping.h"
#include "events/Event_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "interactors/Ov_Inter_Basics.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

void nothing(Ov_Object) {}
Ov_Object_Method::Wrapper nothing_wrapper(nothing, "bench_nothing");

// The editor (with the behaviour commands and the behaviour control), and the shell's file
// command and the line made bare.
struct Behaviour_Editor {
    Behaviour_Editor()
    {
        make_plain_revision_prototypes();
        control = editor.behaviour_control;
        editor.menubar.Add(PAUSED, false);
    }
    ~Behaviour_Editor() { destroy_plain_revision_prototypes(); }
    Ov_Object Handler() const { return editor.window.Get_Object(Ov_UNDO_HANDLER); }

    ov_editor::Editor_Harness editor;
    Ov_Object control;
};

// A behaviour of that many actions, each its own, or one action used that many times.
Ov_Object Behaving_Event(int actions, bool shared)
{
    Ov_Value_List keys = Ov_Value_List::New_Empty_List();
    keys.Add(int{Ov_OBJECT_MODIFIED});
    Ov_Value_List description = Ov_Value_List::New_Empty_List();
    Ov_Object one;
    for (int i = 0; i < actions; ++i) {
        if (!shared || !one.Is_Valid()) {
            one = Action_Command.Create();
            one.Set(Ov_LABEL, "Move").Set(Ov_OBJECT_MODIFIED, i).Set(PRINT_SLOTS, Ov_Value(keys.To_Wrapper()));
        }
        description.Add(Ov_Value_Of(one));
    }
    Ov_Object holder = Behavior_Holder.Create();
    holder.Set(ACTIONS, Ov_Value(description.To_Wrapper()));
    Ov_Object event = Event_Command.Create();
    event.Set(ACTIONS, holder);
    return event;
}

void Open_Every_Row(const Ov_Object& map)
{
    Ov_Value_List rows(map.Get(Ov_GRAPHICAL_PARTS));
    for (rows.Start(); !rows.Past_Last(); rows.Next()) {
        Ov_Object row(rows.Get());
        Ov_Object arrow = row.Get_Object(PART).Get_Object(PART);
        if (arrow.Get(Ov_VISIBLE) == true)
            arrow.Set(Ov_SELECTED, true);
    }
}

void BM_ShowingABehaviour(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Behaviour_Editor setup;
    bool shared = state.range(1) != 0;
    Ov_Object event = Behaving_Event(int(state.range(0)), shared);
    for (auto _ : state) {
        show_behavior_display("Behaviour", event);
        Ov_Object window(behavior_display_pool().Get_First());
        Ov_Object map(Ov_Value_List(Ov_Object(Ov_Value_List(window.Get(Ov_GRAPHICAL_PARTS)).Get_First())
                                        .Get(Ov_GRAPHICAL_PARTS))
                          .Get_First());
        Ov_Update_Windows();
        Open_Every_Row(map);
        Ov_Update_Windows();
        state.PauseTiming();
        behavior_destroy_do(window);
        Ov_Update_Windows();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ShowingABehaviour)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CancelAndItsUndo(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Behaviour_Editor setup;
    Ov_Object start = Do_Something_Command.Create();
    start.Set(Ov_OPERATES_ON, setup.control);
    Ov_Push_History_Entry(setup.Handler(), start, false);
    for (int i = 0; i < state.range(0); ++i) {
        Ov_Object step = Event_Command.Create();
        step.Set(Ov_UNDO_METHOD, Ov_Value(&nothing_wrapper)).Set(Ov_REDO_METHOD, Ov_Value(&nothing_wrapper));
        Ov_Push_History_Entry(setup.Handler(), step, false);
    }
    Ov_Object cancel = Behavior_Command.Create();
    cancel.Set(Ov_OPERATES_ON, setup.control, Ov_SET_MAY_CREATE)
        .Set(Ov_LAST_UNDONE_COMMAND, Ov_Object(), Ov_SET_MAY_CREATE)
        .Add(ACTIONS, Empty_List());
    for (auto _ : state) {
        cancel_do(cancel);
        cancel_undo(cancel);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CancelAndItsUndo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SteppingActiveAfterEachNewEntry(benchmark::State& state)
{
    bench::Start_Editor_Program();
    for (auto _ : state) {
        state.PauseTiming();
        Behaviour_Editor setup;
        Ov_Object back_up = Back_Up_Command.Create();
        back_up.Set(Ov_UNDO_HANDLER, setup.Handler()).Set(BEHAVIOR_CONTROL, setup.control);
        Ov_Object advance = Advance_Command.Create();
        advance.Set(Ov_UNDO_HANDLER, setup.Handler()).Set(BEHAVIOR_CONTROL, setup.control);
        state.ResumeTiming();
        int active = 0;
        for (int i = 0; i < state.range(0); ++i) {
            Ov_Push_History_Entry(setup.Handler(), Event_Command.Create(), false);
            active += bool(back_up.Get(Ov_ACTIVE)) + bool(advance.Get(Ov_ACTIVE));
        }
        benchmark::DoNotOptimize(active);
        state.PauseTiming();
        back_up.Destroy();
        advance.Destroy();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SteppingActiveAfterEachNewEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
