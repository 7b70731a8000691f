// bench-links: kelvo_editor
// Highlight marks in the demonstration editor assembled on the headless screen
// (test_support/Editor_Harness.h), over a drawing of 1,000 rectangles: marking 10, 100 and
// 1,000 of them (the behaviour control's HIGHLIGHTED_OBJECTS set at once) and the update
// that lays out and draws their outlines. The time should grow linearly with the number of
// marks (1,000 marks within about 12 times 100).

#include <benchmark/benchmark.h>

#include <vector>

#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Highlight_Lists.h"
#include "objects/Ov_Value_List.h"

namespace {

// Marks (range 0) rectangles of a drawing of 1,000 in turn, with the update after each
// change; the timed change is the marking when `timing_marking`, else the unmarking.
void Mark_And_Unmark(benchmark::State& state, bool timing_marking)
{
    bench::Start_Editor_Program();
    ov_editor::Editor_Harness editor;
    std::vector<Ov_Object> rectangles;
    for (int i = 0; i < 1000; ++i) {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, ov_editor::View_At.x + 10 + (i * 13) % 360)
            .Set(Ov_TOP, ov_editor::View_At.y + 10 + (i * 7) % 260)
            .Set(Ov_WIDTH, 12)
            .Set(Ov_HEIGHT, 9);
        editor.drawing_area.Add_Part(rectangle);
        rectangles.push_back(rectangle);
    }
    Ov_Value_List marks = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < int(state.range(0)); ++i)
        add_highlighted_object(rectangles[std::size_t(i) * 1000 / std::size_t(state.range(0))], marks);
    Ov_Object control = editor.behaviour_control;
    Ov_Value none(Ov_Value_List::New_Empty_List().To_Wrapper());
    editor.Settle();
    for (auto _ : state) {
        if (!timing_marking)
            state.PauseTiming();
        control.Set(HIGHLIGHTED_OBJECTS, Ov_Value(marks.Copy().To_Wrapper()));
        Ov_Update_Windows();
        if (timing_marking)
            state.PauseTiming();
        else
            state.ResumeTiming();
        control.Set(HIGHLIGHTED_OBJECTS, none);
        Ov_Update_Windows();
        if (timing_marking)
            state.ResumeTiming();
    }
}

void BM_MarkingObjectsAndTheRedraw(benchmark::State& state)
{
    Mark_And_Unmark(state, true);
}
BENCHMARK(BM_MarkingObjectsAndTheRedraw)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UnmarkingObjectsAndTheRedraw(benchmark::State& state)
{
    Mark_And_Unmark(state, false);
}
BENCHMARK(BM_UnmarkingObjectsAndTheRedraw)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
