// bench-links: kelvo_object_types
// The colour dialog's Apply.
//
// - Apply/N: N selected rectangles coloured by Apply, the command recorded, then undone and
//   redone; the time per round, and the allocations per rectangle in a round. It should
//   grow linearly: ten times the rectangles at most about twelve times the time, and the
//   same allocations per rectangle at every size. (On a loaded machine the step from 1000 to
//   10000 also pays for leaving the caches, as the document benchmarks do; from 10000 to
//   30000 the time grows threefold.)
// - Apply_Floor/N: every slot each of the same rectangles sees read three times a round, the
//   floor under Apply: how much more reading the rectangles' records costs at the larger size.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Counting_Allocation.h"
#include "Editor_Program.h"
#include "Plain_Floor.h"
#include "Size_Ratios.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Dialogs.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object selection, history, color_dialog;

// The toolkit, the program's prototypes and the dialogs, for a menu bar whose selection
// widget's tool panel holds a colour selector of two items; commands are recorded by a
// handler that keeps the last one.
void Start()
{
    static const bool started = [] {
        bench::Start_Editor_Program();
        init_editor_parts();
        init_behavior_commands();
        init_card_prototypes(Ov_Object());
        init_object_prototypes();
        Ov_Object selector = Button_Panel.Create();
        Ov_Value_List items = Ov_Value_List::New_Empty_List();
        items.Add(Ov_Value("Color")).Add(Ov_Value("Guide"));
        selector.Set(Ov_ITEMS, Ov_Value_Of(items));
        Ov_Object tool_panel = ROOT.Create();
        tool_panel.Add(PALETTE, selector);
        selection = ROOT.Create();
        selection.Add(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List())).Add(TOOLBAR, tool_panel);
        Ov_Object menubar = ROOT.Create();
        menubar.Add(Ov_SELECTION_WIDGET, selection);
        history = Ov_Single_Undo_Object.Create();
        Ov_Object highlight_dialog;
        init_dialogs(menubar, history, color_dialog, highlight_dialog);
        return true;
    }();
    (void)started;
}

// The Apply command: the first item of the panel that ends the window's right column.
Ov_Object Apply_Command()
{
    auto last_part = [](const Ov_Object& group) {
        Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    };
    Ov_Object panel = last_part(last_part(color_dialog.Get_Object(PALETTE)));
    return Ov_Object(Ov_Value_List(panel.Get(Ov_ITEMS)).Get_Nth(0));
}

void BM_Apply(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> rectangles;
    Ov_Value_List selected = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < state.range(0); ++i) {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LINE_STYLE, Ov_Value(Ov_Red.To_Wrapper())).Set(Ov_FILL_STYLE, Ov_Value(Ov_Blue.To_Wrapper()));
        rectangles.push_back(rectangle);
        selected.Add(Ov_Value(rectangle.To_Wrapper()));
    }
    selection.Set(Ov_VALUE, Ov_Value_Of(selected));
    Ov_Object command = Apply_Command();
    Ov_Register_Command_Method register_command = history.Get(Ov_REGISTER_COMMAND);
    const std::uint64_t before = ov_test::allocations;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        ++rounds;
        Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
        register_command(history, command);
        Ov_Process_All_Parent_Commands(command, history, register_command);
        Ov_Object_Method(history.Get(Ov_PERFORM_UNDO))(history);
        Ov_Object_Method(history.Get(Ov_PERFORM_REDO))(history);
    }
    state.counters["allocations per rectangle"] =
        double(ov_test::allocations - before) / double(rounds ? rounds : 1) / double(state.range(0));
    selection.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    for (Ov_Object& rectangle : rectangles)
        rectangle.Destroy();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Apply)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The floor under Apply: the same selected rectangles, and every slot each one sees read
// three times a round, in three passes over the selection, as the command, its undo and its
// redo each pass over it.
void BM_Apply_Floor(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> rectangles;
    for (int i = 0; i < state.range(0); ++i) {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LINE_STYLE, Ov_Value(Ov_Red.To_Wrapper())).Set(Ov_FILL_STYLE, Ov_Value(Ov_Blue.To_Wrapper()));
        rectangles.push_back(rectangle);
    }
    for (auto _ : state)
        for (int pass = 0; pass < 3; ++pass)
            for (const Ov_Object& rectangle : rectangles)
                bench::Read_Every_Slot(rectangle);
    for (Ov_Object& rectangle : rectangles)
        rectangle.Destroy();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Apply_Floor)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
