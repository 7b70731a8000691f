// bench-links: kelvo_editor
// The demonstration editor assembled on the headless screen (test_support/Editor_Harness.h)
// with 100 and 1,000 rectangles in the drawing:
//   - a click in mouse mode whose behaviour moves one rectangle, from the injected press to
//     the end of the redraw after the release (it should grow at most linearly with the
//     drawing: 1,000 rectangles within about 12 times 100);
//   - the update after a change of the drawing area's parts with 100 ghosts among them,
//     which runs the ghost indentation (linear in parts plus ghosts);
//   - gridding a point (allocations per point, which should be 0);
//   - looking up a program picture once the folder that serves it is known.

#include <benchmark/benchmark.h>

#include "Counting_Allocation.h"
#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Grid_Methods.h"
#include "editor/System_Image.h"
#include "events/Event_Prototypes.h"
#include "interactors/Ov_Inter_Basics.h"
#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// The rectangle the click's behaviour moves.
Ov_Object moved;
int move_count = 0;

void move_rectangle(Ov_Object)
{
    ++move_count;
    moved.Set(Ov_LEFT, 40 + move_count % 50);
}
Ov_Object_Method::Wrapper move_rectangle_wrapper(move_rectangle, "bench_move_rectangle");

void Fill_Drawing(ov_editor::Editor_Harness& editor, int rectangles)
{
    for (int i = 0; i < rectangles; ++i) {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, ov_editor::View_At.x + 10 + (i * 13) % 360)
            .Set(Ov_TOP, ov_editor::View_At.y + 10 + (i * 7) % 260)
            .Set(Ov_WIDTH, 12)
            .Set(Ov_HEIGHT, 9);
        editor.drawing_area.Add_Part(rectangle);
    }
}

void BM_MouseModeClickMovingOneRectangle(benchmark::State& state)
{
    bench::Start_Editor_Program();
    ov_editor::Editor_Harness editor;
    Fill_Drawing(editor, int(state.range(0)));
    moved = Ov_Rectangle.Create();
    moved.Set(Ov_LEFT, 40).Set(Ov_TOP, 200).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    editor.drawing_area.Add_Part(moved);
    Ov_Object action = Action_Command.Create();
    action.Set(Ov_DO_METHOD, Ov_Value(&move_rectangle_wrapper));
    Ov_Object holder = Behavior_Holder.Create();
    holder.Set(ACTIONS, action);
    editor.mouse_events.Get_Object(CLICK_EVENT).Set(ACTIONS, holder);
    editor.Set_Mouse_Mode(true);
    POINT at = editor.In_Window({ov_editor::View_At.x + 200, ov_editor::View_At.y + 150});
    int before = move_count;
    for (auto _ : state)
        editor.Click(at);
    if (move_count - before != int(state.iterations()))
        state.SkipWithError("the click did not run its behaviour once");
    moved = Ov_Object();
    action.Destroy();
    holder.Destroy();
}
BENCHMARK(BM_MouseModeClickMovingOneRectangle)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UpdateAfterAPartChangeWithGhosts(benchmark::State& state)
{
    bench::Start_Editor_Program();
    ov_editor::Editor_Harness editor;
    Fill_Drawing(editor, int(state.range(0)));
    // 100 ghosts of lines, half of them on a real line.
    for (int i = 0; i < 100; ++i) {
        Ov_Object line = Ov_Line.Create();
        line.Set(Ov_X1, 50 + i).Set(Ov_Y1, 70).Set(Ov_X2, 90 + i).Set(Ov_Y2, 120).Add(TOOL_ITEM_VALUE, 5);
        editor.drawing_area.Add_Part(line);
        Ov_Object shown = line;
        if (i % 2) {
            shown = line.Copy();
            shown.Set(Ov_X1, 300 + i);
        }
        Ov_Object ghost = Ghost_Group.Create();
        ghost.Get_Object(Ov_OPERATES_ON).Add(Ov_OPERATES_ON, shown);
        editor.drawing_area.Add_Part(ghost);
    }
    editor.Settle();
    for (auto _ : state) {
        Ov_Object added = Ov_Rectangle.Create();
        added.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 5);
        editor.drawing_area.Add_Part(added);
        Ov_Update_Windows();
        state.PauseTiming();
        added.Destroy();
        Ov_Update_Windows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateAfterAPartChangeWithGhosts)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_GriddingAPoint(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Ov_Object window = Ov_Window.Create();
    Ov_Object drawing = Ov_Group.Create();
    drawing.Set(Ov_LEFT, 7).Set(Ov_TOP, 3).Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, 150);
    window.Add_Part(drawing);
    Ov_Object interactor = ROOT.Create();
    interactor.Add(Ov_OPERATES_ON, drawing);
    int x = 0, y = 0, n = 0;
    gridder10(interactor, window, 21, 19, x, y);
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state) {
        gridder10(interactor, window, 21 + n % 40, 19 + n % 30, x, y);
        ++n;
        benchmark::DoNotOptimize(x);
    }
    state.counters["allocations_per_point"] =
        benchmark::Counter(double(ov_test::allocations - before) / double(state.iterations()));
    interactor.Destroy();
    window.Destroy();
}
BENCHMARK(BM_GriddingAPoint);

void BM_CachedSystemImageLookup(benchmark::State& state)
{
    bench::Start_Editor_Program();
    find_system_image("arrow.gif");
    for (auto _ : state)
        benchmark::DoNotOptimize(find_system_image("arrow.gif"));
}
BENCHMARK(BM_CachedSystemImageLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
