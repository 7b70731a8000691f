// bench-links: kelvo_object_types kelvo_editor
// What the user waits for in the demonstrate-and-learn cycle, in the editor with its tools
// assembled on the headless screen (test_support/Editor_Tools_Harness.h), with the ball
// among 99 and 999 rectangles (a drawing of 100 and of 1,000 objects):
//   - from the press on "Done" after a demonstrated move of the ball to the end of the
//     redraw that shows the behaviour learnt (1,000 objects should take about 12 times 100
//     at most), and the same for the "Done" and the "Learn" after the ball was stopped where
//     it must not move;
//   - the same Done and its answer (Learn, Replace or Wrong) with 5, 10, 20 and 40 objects
//     highlighted (the ball and a row of small rectangles apart from one another) before the
//     Done and again before the answer, in drawings of 100 and 1,000 objects: one family per
//     answer and drawing, its ratios (Size_Ratios.h) over the 5 highlighted. The time may grow
//     at most with the square of the highlighted objects (ratio_per_size at most about the
//     ratio of the sizes) and at most linearly with the drawing;
//   - the same Done and Learn beside a pile of 10 to 80 rectangles lying on each other, in a
//     drawing of 100 objects: the time may grow at most linearly with the pile;
//   - the same Done and Learn with the ball and 10 to 80 bricks highlighted, laid as a wall of
//     touching bricks, as the same wall with gaps, and as a pile fanned out, with the
//     process's peak memory during the Learn;
//   - a drag of one selected rectangle across the drawing with 50 ghosts among the 1,000
//     objects: the time and allocations of each mouse move (which should be none), with the
//     program's drop-target test and with the toolkit's, and that test alone.

#include <benchmark/benchmark.h>

#include <time.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Counting_Allocation.h"
#include "Editor_Program.h"
#include "Editor_Tools_Harness.h"
#include "Size_Ratios.h"
#include "descriptions/Description_Slot_Keys.h"
#include "commands/editing/Ov_Drop_Targets.h"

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

// A new editor each time; only the press on "Done" and its redraw are timed.
void BM_DoneAfterAMoveOfTheBall(benchmark::State& state)
{
    bench::Start_Editor_Program();
    for (auto _ : state) {
        Editor_Tools_Harness editor;
        Fill_Drawing(editor, int(state.range(0)) - 1);
        Ball_With_Click(editor);
        editor.Click_Button("Do Something!");
        editor.Click(editor.In_Window({130, 130}));
        editor.Drag({130, 130}, {190, 130});
        auto start = std::chrono::steady_clock::now();
        editor.Click_Button("Done");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!editor.Drop_Command().Get_Object(CLICK_EVENT).Get_Object(ACTIONS).Is_Valid())
            state.SkipWithError("Done did not learn a behaviour");
    }
}
BENCHMARK(BM_DoneAfterAMoveOfTheBall)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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

// Step d of the cycle: the ball, after a first behaviour that moves it 60 to the right, is
// stopped at (300, 120) where a click must not move it; timed are the press on "Done" and the
// press on "Learn" that answers the question (each to the end of the redraw), reported
// apart as done_ms and learn_ms. A new editor each time; the rest is not timed.
// The ball, after a first behaviour that moves it 60 to the right, clicked at (300, 120) in
// mouse mode and stopped there with Stop That!: Done is the next press.
void Stop_The_Ball(Editor_Tools_Harness& editor, const Ov_Object& ball)
{
    editor.Click_Button("Do Something!");
    editor.Click(editor.In_Window({130, 130}));
    editor.Drag({130, 130}, {190, 130});
    editor.Click_Button("Done");
    editor.Click(editor.In_Window({190, 130}));
    editor.Drag({190, 130}, {310, 130});
    editor.Click_Mode(true);
    editor.Click(editor.In_Window({310, 130}));
    editor.Click_Button("Stop That!");
    editor.Click(editor.Centre_Of(ball));
    editor.Click_Button("Stop");
}

void BM_StopDoneAndLearn(benchmark::State& state)
{
    bench::Start_Editor_Program();
    double done_total = 0, learn_total = 0;
    for (auto _ : state) {
        Editor_Tools_Harness editor;
        Fill_Drawing(editor, int(state.range(0)) - 1);
        Ov_Object ball = Ball_With_Click(editor);
        Stop_The_Ball(editor, ball);
        auto start = std::chrono::steady_clock::now();
        editor.Click_Button("Done");
        auto done = std::chrono::steady_clock::now();
        editor.Right_Click(editor.Centre_Of(ball));
        auto learn_start = std::chrono::steady_clock::now();
        editor.Click_Button("Learn");
        auto learnt = std::chrono::steady_clock::now();
        const double done_s = std::chrono::duration<double>(done - start).count();
        const double learn_s = std::chrono::duration<double>(learnt - learn_start).count();
        done_total += done_s;
        learn_total += learn_s;
        state.SetIterationTime(done_s + learn_s);
        if (editor.Dialog() != 0)
            state.SkipWithError("Learn did not end the dialog");
    }
    state.counters["done_ms"] = 1000 * done_total / double(state.iterations());
    state.counters["learn_ms"] = 1000 * learn_total / double(state.iterations());
}
BENCHMARK(BM_StopDoneAndLearn)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The thread's CPU time in seconds: the machine the benchmarks run on is shared.
double Cpu_Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// How the highlighted rectangles lie: 7 pixels apart, each told apart by little, or side by
// side, each touching the next, which the learner describes through its neighbours.
enum Row_Kind { Apart, Touching };
const char* const row_names[] = {"apart", "touching"};

// The row of `count` rectangles 12 by 9 as the Rect tool makes them (with the properties a
// description may read), 20 a line, clear of the ball's way.
std::vector<Ov_Object> Row_Of_Rectangles(Editor_Tools_Harness& editor, int count, Row_Kind kind)
{
    const int step = kind == Apart ? 19 : 12;
    std::vector<Ov_Object> row;
    for (int i = 0; i < count; ++i) {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, 50 + (i % 20) * step).Set(Ov_TOP, 72 + (i / 20) * 20).Set(Ov_WIDTH, 12).Set(Ov_HEIGHT, 9);
        editor.drawing_area.Add_Part(rectangle);
        row.push_back(rectangle);
    }
    editor.Settle();
    return row;
}

// Objects to highlight, each with where the user right-clicks it in the drawing area (its
// centre when no place is given: an object of a fanned pile shows only its edge).
struct To_Highlight {
    Ov_Object object;
    std::optional<POINT> at;
};

std::vector<To_Highlight> At_Centres(const std::vector<Ov_Object>& objects)
{
    std::vector<To_Highlight> highlighted;
    for (const Ov_Object& object : objects)
        highlighted.push_back({object, std::nullopt});
    return highlighted;
}

// The user's right clicks on the ball and the objects; false when one of them was not marked.
bool Highlight(Editor_Tools_Harness& editor, const std::vector<To_Highlight>& objects)
{
    // Clear of the click arrow over the ball's middle.
    editor.Right_Click(editor.In_Window({335, 140}));
    for (const To_Highlight& highlighted : objects)
        editor.Right_Click(highlighted.at ? editor.In_Window(*highlighted.at) : editor.Centre_Of(highlighted.object));
    return Ov_Value_List(editor.behaviour_control.Get(HIGHLIGHTED_OBJECTS)).Length() == int(objects.size()) + 1;
}

// A line of the process's status in MB ("VmRSS:" its resident size now, "VmHWM:" its peak).
double Status_MB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}

// Starts the peak of the process's resident size afresh, the memory freed before handed back
// first; its resident size now, in MB. What earlier rows of the same run kept for reuse (the
// object pools keep their blocks) stays resident: the peak of a row run alone is the
// program's, the peak over the size at the start what the work itself needs.
double Restart_Peak_Memory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return Status_MB("VmRSS:");
}

double Peak_Memory_MB()
{
    return Status_MB("VmHWM:");
}

enum Answer_Button { Learn, Replace, Wrong };
const char* const answer_labels[] = {"Learn", "Replace", "Wrong"};

// Step d of the cycle as above, in a drawing that `draw` lays out; the ball and the objects
// `draw` gives are highlighted before the press on "Done" and again before the answer's press.
// Timed (CPU) are the two presses, each to the end of its redraw, reported apart as done_ms
// and answer_ms, with the process's peak resident size during the answer (answer_peak_mb)
// and that peak over its size when the answer began (answer_growth_mb); a new editor each
// time, the rest not timed.
template <typename Draw>
void Time_Stop_Done_And_Answer(benchmark::State& state, Answer_Button answer, Draw draw)
{
    bench::Start_Editor_Program();
    // The revision's trace goes to the standard output; it is not what is measured.
    std::ostringstream trace;
    std::streambuf* standard_output = std::cout.rdbuf(trace.rdbuf());
    double done_total = 0, answer_total = 0, answer_peak = 0, answer_growth = 0;
    // Everything but the two presses is left out of the time; a step that went otherwise
    // than the user expects gives its reason.
    auto cycle = [&]() -> std::string {
        state.PauseTiming();
        Editor_Tools_Harness editor;
        const std::vector<To_Highlight> highlighted = draw(editor);
        Ov_Object ball = Ball_With_Click(editor);
        Stop_The_Ball(editor, ball);
        trace.str("");
        if (!Highlight(editor, highlighted))
            return "the objects were not all highlighted before Done";
        state.ResumeTiming();
        const double done_start = Cpu_Seconds();
        editor.Click_Button("Done");
        done_total += Cpu_Seconds() - done_start;
        state.PauseTiming();
        if (editor.Dialog() != 4)
            return "Done asked no question: dialog " + std::to_string(editor.Dialog());
        if (answer == Learn && !Highlight(editor, highlighted))
            return "the objects were not all highlighted before Learn";
        const double resident = Restart_Peak_Memory();
        state.ResumeTiming();
        const double answer_start = Cpu_Seconds();
        editor.Click_Button(answer_labels[answer]);
        answer_total += Cpu_Seconds() - answer_start;
        state.PauseTiming();
        answer_peak = std::max(answer_peak, Peak_Memory_MB());
        answer_growth = std::max(answer_growth, Peak_Memory_MB() - resident);
        if (editor.Dialog() != 0 && editor.Dialog() != 4)
            return "the answer ended in dialog " + std::to_string(editor.Dialog());
        return "";
    };
    for (auto _ : state) {
        const std::string failure = cycle();
        state.ResumeTiming();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    std::cout.rdbuf(standard_output);
    state.counters["done_ms"] = 1000 * done_total / double(state.iterations());
    state.counters["answer_ms"] = 1000 * answer_total / double(state.iterations());
    state.counters["answer_peak_mb"] = answer_peak;
    state.counters["answer_growth_mb"] = answer_growth;
}

// With a row of range(0) - 1 rectangles highlighted beside the ball, in a drawing of
// `objects` objects.
void BM_StopDoneAndAnswerHighlighted(benchmark::State& state, Answer_Button answer, Row_Kind kind, int objects)
{
    const int highlighted = int(state.range(0));
    Time_Stop_Done_And_Answer(state, answer, [&](Editor_Tools_Harness& editor) {
        Fill_Drawing(editor, objects - highlighted);
        return At_Centres(Row_Of_Rectangles(editor, highlighted - 1, kind));
    });
    state.SetComplexityN(highlighted);
}

// One family per answer, row and drawing, so that the ratios compare numbers of highlighted
// objects in the same drawing. Learn with a touching row is the longest: 31 ms, 0.11 s, 0.25 s
// and 0.84 s for 5, 10, 20 and 40 of 100 objects, and 33 ms, 54 ms, 0.22 s and 0.83 s of 1,000
// (answer_ms, one run on 2026-12-16 at load about 12).
const bool registered_answers = [] {
    for (Answer_Button answer : {Learn, Replace, Wrong})
        for (Row_Kind kind : {Apart, Touching})
            for (int objects : {100, 1000}) {
                const std::string name = std::string("BM_StopDoneAnd") + answer_labels[answer] + "Highlighted/row:" +
                                         row_names[kind] + "/objects:" + std::to_string(objects);
                benchmark::internal::Benchmark* family = benchmark::RegisterBenchmark(
                    name.c_str(), BM_StopDoneAndAnswerHighlighted, answer, kind, objects);
                for (int highlighted : {5, 10, 20, 40})
                    family->Arg(highlighted);
                family->ArgName("highlighted")->Iterations(objects < 1000 ? 3 : 1)->Unit(benchmark::kMillisecond);
            }
    return true;
}();

// Step d of the cycle, answered with Learn, with a pile of range(0) rectangles lying on each
// other where the ball is stopped, touching its right side (a behaviour that creates an object
// at a fixed place, run again and again, makes such piles), in a drawing of 100 objects; the
// ball and the top of the pile are highlighted. The time may grow at most linearly with the
// pile.
void BM_StopDoneAndLearnBesideAPile(benchmark::State& state)
{
    const int piled = int(state.range(0));
    Time_Stop_Done_And_Answer(state, Learn, [&](Editor_Tools_Harness& editor) {
        Fill_Drawing(editor, 100 - piled - 1);
        Ov_Object top;
        for (int i = 0; i < piled; ++i) {
            top = Rectangle_Proto.Create();
            top.Set(Ov_LEFT, 340).Set(Ov_TOP, 130).Set(Ov_WIDTH, 12).Set(Ov_HEIGHT, 9);
            editor.drawing_area.Add_Part(top);
        }
        editor.Settle();
        return At_Centres({top});
    });
}
BENCHMARK(BM_StopDoneAndLearnBesideAPile)->ArgName("piled")->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Iterations(3)->Unit(benchmark::kMillisecond);

// Step d of the cycle, answered with Learn, with the ball and range(0) bricks highlighted, in
// the layouts people draw for a breakout game: a wall of bricks 40 by 15, ten a row, each
// touching its neighbours; the same wall with 3 pixels between the bricks; and a pile fanned
// out, bricks 90 by 85 each a pixel right of and below the one before, each highlighted on
// its visible edge. Bricks as the rectangle tool makes them. Touching bricks are described
// through one another, and every selection the step learns for one of them counts the others'
// (about the square of the bricks in references): the wall's time may grow with that square,
// at most; apart or piled they cost little more than the ball alone.
enum Brick_Layout { Wall, Gapped_Wall, Fanned_Pile };
const char* const layout_names[] = {"wall", "gapped_wall", "fanned_pile"};

std::vector<To_Highlight> Lay_Bricks(Editor_Tools_Harness& editor, int count, Brick_Layout layout)
{
    std::vector<To_Highlight> bricks;
    for (int i = 0; i < count; ++i) {
        Ov_Object brick = Rectangle_Proto.Create();
        if (layout == Fanned_Pile) {
            brick.Set(Ov_LEFT, 60 + i).Set(Ov_TOP, 180 + i).Set(Ov_WIDTH, 90).Set(Ov_HEIGHT, 85);
            bricks.push_back({brick, POINT{60 + i, 180 + i + 42}});
        } else {
            const int gap = layout == Gapped_Wall ? 3 : 0;
            brick.Set(Ov_LEFT, 40 + (i % 10) * (40 + gap))
                .Set(Ov_TOP, 200 + (i / 10) * (15 + gap))
                .Set(Ov_WIDTH, 40)
                .Set(Ov_HEIGHT, 15);
            bricks.push_back({brick, std::nullopt});
        }
        editor.drawing_area.Add_Part(brick);
    }
    editor.Settle();
    return bricks;
}

void BM_StopDoneAndLearnBricks(benchmark::State& state, Brick_Layout layout)
{
    const int count = int(state.range(0));
    Time_Stop_Done_And_Answer(state, Learn, [&](Editor_Tools_Harness& editor) { return Lay_Bricks(editor, count, layout); });
    state.SetComplexityN(count);
}

const bool registered_bricks = [] {
    for (Brick_Layout layout : {Wall, Gapped_Wall, Fanned_Pile}) {
        const std::string name = std::string("BM_StopDoneAndLearnBricks/layout:") + layout_names[layout];
        benchmark::internal::Benchmark* family =
            benchmark::RegisterBenchmark(name.c_str(), BM_StopDoneAndLearnBricks, layout);
        for (int bricks : {10, 20, 40, 80})
            family->Arg(bricks);
        family->ArgName("bricks")->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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

BENCH_MAIN_WITH_SIZE_RATIOS()
