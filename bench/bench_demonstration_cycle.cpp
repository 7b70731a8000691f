// bench-links: kelvo_object_types kelvo_editor
// What the user waits for in the demonstrate-and-learn cycle, in the editor with its tools
// assembled on the headless screen (test_support/Editor_Tools_Harness.h), with the ball
// among 99 and 999 rectangles (a drawing of 100 and of 1,000 objects):
//   - from the press on "Done" after a demonstrated move of the ball to the end of the
//     redraw that shows the behaviour learnt (1,000 objects should take about 12 times 100
//     at most);
//   - a drag of one selected rectangle across the drawing with 50 ghosts among the 1,000
//     objects: the time and allocations of each mouse move (which should be none), with the
//     program's drop-target test and with the toolkit's, and that test alone.

#include <benchmark/benchmark.h>

#include "Counting_Allocation.h"
#include "Editor_Program.h"
#include "Editor_Tools_Harness.h"
#include "editing/Ov_Drop_Targets.h"

namespace {

using ov_editor::Editor_Tools_Harness;

void Fill_Drawing(Editor_Tools_Harness& editor, int rectangles)
{
    for (int i = 0; i < rectangles; ++i) {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, 110 + (i * 13) % 280)
            .Set(Ov_TOP, 200 + (i * 7) % 240)
            .Set(Ov_WIDTH, 12)
            .Set(Ov_HEIGHT, 9);
        editor.drawing_area.Add_Part(rectangle);
    }
    editor.Settle();
}

// The ball, with a click arrow dropped on it.
Ov_Object Ball_With_Click(Editor_Tools_Harness& editor)
{
    editor.Choose("Circle");
    editor.Drag({120, 120}, {160, 160});
    Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
    Ov_Object ball(parts.Get_Nth(parts.Length() - 1));
    editor.Choose("Click");
    editor.Click(editor.In_Window({140, 140}));
    return ball;
}

void BM_DoneAfterAMoveOfTheBall(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Editor_Tools_Harness editor;
    editor.menubar.Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE);
    Fill_Drawing(editor, int(state.range(0)) - 1);
    Ov_Object ball = Ball_With_Click(editor);
    Ov_Object click_event = editor.Drop_Command().Get_Object(CLICK_EVENT);
    int learnt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        click_event.Set(ACTIONS, Ov_Object());
        editor.Click_Button("Do Something!");
        editor.Click(editor.In_Window({140, 140}));
        editor.Drag({140, 140}, {200, 140});
        state.ResumeTiming();
        editor.Click_Button("Done");
        state.PauseTiming();
        learnt += click_event.Get_Object(ACTIONS).Is_Valid() ? 1 : 0;
        ball.Set(Ov_LEFT, 120);
        editor.Settle();
        state.ResumeTiming();
    }
    if (learnt != int(state.iterations()))
        state.SkipWithError("Done did not learn a behaviour each time");
}
BENCHMARK(BM_DoneAfterAMoveOfTheBall)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// With range 0 the program's drop-target test (in_drop_target) runs at each move; with 1
// the toolkit's own (Ov_In_Target), for comparison.
// 950 rectangles, 50 ghosts over the first of them and the rectangle to drag.
Ov_Object Drawing_With_Ghosts(Editor_Tools_Harness& editor)
{
    Fill_Drawing(editor, 950);
    for (int i = 0; i < 50; ++i) {
        Ov_Object ghost = Ghost_Group.Create();
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        ghost.Get_Object(Ov_OPERATES_ON).Add(Ov_OPERATES_ON, parts.Get_Nth(i + 2));
        editor.drawing_area.Add_Part(ghost);
    }
    Ov_Object moved = Ov_Rectangle.Create();
    moved.Set(Ov_LEFT, 110).Set(Ov_TOP, 120).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    editor.drawing_area.Add_Part(moved);
    editor.Settle();
    return moved;
}

void BM_SelectionDragWithGhosts(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Editor_Tools_Harness editor;
    if (state.range(0) == 1)
        editor.selection_widget.Set(Ov_DROP_TARGET_TEST, Ov_Value(Ov_In_Target));
    Drawing_With_Ghosts(editor);
    editor.Click(editor.In_Window({120, 130}));
    editor.Press(editor.In_Window({120, 130}));
    int step = 0;
    // The first moves start the drag.
    for (int warm = 0; warm < 3; ++warm)
        editor.Move(editor.In_Window({121 + warm, 130}));
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state) {
        ++step;
        editor.Move(editor.In_Window({125 + step % 200, 130 + step % 150}));
    }
    state.counters["allocations_per_move"] =
        benchmark::Counter(double(ov_test::allocations - before) / double(state.iterations()));
    editor.Release(editor.In_Window({125 + step % 200, 130 + step % 150}));
}
BENCHMARK(BM_SelectionDragWithGhosts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The drop-target test alone, as a drag asks it at each move over that drawing.
void BM_DropTargetTestWithGhosts(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Editor_Tools_Harness editor;
    Drawing_With_Ghosts(editor);
    Ov_Object interactor = editor.selection_widget.Get_Object(Ov_MOVE_INTERACTOR);
    int step = 0;
    in_drop_target(interactor, editor.window, editor.window, 130, 140);
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state) {
        ++step;
        const POINT at = editor.In_Window({110 + step % 280, 120 + step % 300});
        benchmark::DoNotOptimize(in_drop_target(interactor, editor.window, editor.window, at.x, at.y));
    }
    state.counters["allocations_per_test"] =
        benchmark::Counter(double(ov_test::allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_DropTargetTestWithGhosts)->Unit(benchmark::kMicrosecond);

}  // namespace
