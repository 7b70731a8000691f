// bench-links: kelvo_editor
// Highlight marks in the demonstration editor assembled on the headless screen
// (test_support/Editor_Harness.h), over a drawing of 1,000 rectangles: marking 10, 100 and
// 1,000 of them (the behaviour control's HIGHLIGHTED_OBJECTS set at once) and the update
// that lays out and draws their outlines. The time should grow linearly with the number of
// marks (1,000 marks within about 12 times 100). "pool_records" counts the object system's
// records (slots, constraint entries, formulas, dependency nodes) the timed change takes.
//
// What was found on 2026-12-15 (Release, 8 cores shared, so times vary by a third):
// - The work is linear. Instructions of one marking (callgrind): 34.1 M for 100 marks,
//   280 M for 1,000 (8.2 times); pool records 451 a mark at every count.
// - The time is not: 100 marks 3.8 to 6.3 ms, 1,000 marks 85 to 190 ms (best of runs 14 to
//   22 times). Each mark makes some 450 records and the objects they belong to, tens of
//   kilobytes: the records of 100 marks, freed by the unmarking, are still in the
//   processor's caches when the next marking takes them again; those of 1,000 are not, and
//   every instruction costs about twice as much (the pool's allocation, which first reads a
//   freed record, alone takes 17% of the time at 1,000). The target is missed for that
//   reason only; fetching the next freed record ahead, or keeping freed records in a
//   separate stack, changed nothing measurable.
// - Not behind it, though an earlier profile of the whole program pointed there: a formula
//   told that a slot it read went away walked its own list of reads from the start, and
//   scanned that slot's list of dependents, for each slot. When this benchmark's drawing is
//   taken down, the parts go last read first and the drawing area's formula that reads all
//   of them (7,000 reads) walked them all each time: 123 M instructions. Now the slot tells
//   the formula before freeing the entry, which the formula recognises as unlinked, and a
//   long walk leaves an index of the formula's reads by slot: 1.2 M.
// - With the highlight groups sized by their parts rather than the window (an experiment,
//   not what the editor does): unmarking 1,000 measured the map of outlines again for each
//   outline dropped, 509 M instructions and 240 to 350 ms; once a group whose size waits to
//   be recomputed no longer measures itself to cut the area a part reports, 111 M and 90 to
//   110 ms (100: 16.7 M and 12.6 M), linear.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "Size_Ratios.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Highlight_Lists.h"
#include "objects/Ov_Fixed_Size_Pool.h"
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
    std::uint64_t records = 0;  // taken by the timed changes
    for (auto _ : state) {
        if (!timing_marking)
            state.PauseTiming();
        std::uint64_t before = Ov_Fixed_Size_Pool::Allocations_So_Far();
        control.Set(HIGHLIGHTED_OBJECTS, Ov_Value(marks.Copy().To_Wrapper()));
        Ov_Update_Windows();
        if (timing_marking) {
            records += Ov_Fixed_Size_Pool::Allocations_So_Far() - before;
            state.PauseTiming();
        } else {
            state.ResumeTiming();
        }
        before = Ov_Fixed_Size_Pool::Allocations_So_Far();
        control.Set(HIGHLIGHTED_OBJECTS, none);
        Ov_Update_Windows();
        if (timing_marking)
            state.ResumeTiming();
        else
            records += Ov_Fixed_Size_Pool::Allocations_So_Far() - before;
    }
    state.counters["pool_records"] = benchmark::Counter(double(records), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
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

BENCH_MAIN_WITH_SIZE_RATIOS()
