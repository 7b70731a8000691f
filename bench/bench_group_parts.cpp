// bench-links: orvane_widgets
// The parts of a group of 100, 1,000 and 10,000 rectangles, with the update after each change:
//   - Move_Next_To_Neighbour: the middle part put right above its upper neighbour and back
//     again (Ov_Move_Object), the group in no window (a redraw would walk all the parts).
//     Only the two parts' ranks change, so the time should not grow with the number of
//     parts.
//   - Destroy_Parts_Of_A_Group_Sized_By_Them: every part of a group in a window whose width
//     and height are those of its parts (Ov_Width_Of_Parts, Ov_Height_Of_Parts) destroyed,
//     top first (so that no part left changes rank), while the demons wait, as they do when
//     a map drops its parts from its formula; the update included. Each destroyed part
//     reports its area to the group at once, while the group's size waits to be computed
//     again; the time should grow linearly with the parts.
//
// Figures of 2026-12-15 (Release, CPU time on a loaded machine, 100 / 1,000 / 10,000 parts):
//   - Move_Next_To_Neighbour: 5.9 / 52 / 1,050 us when every move renumbered all the parts;
//     0.9 / 4.2 / 19 us now that only the parts between the old and the new place are. What
//     still grows is the walk along the list to the part.
//   - Destroy_Parts_Of_A_Group_Sized_By_Them: 0.42 / 34 / 3,900 ms when each report measured
//     the group again and each slot that went away was looked for along the group's formula's
//     list of reads; 0.19 / 3.2 / 80 ms now.

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Demon_Queue.h"

namespace {

// A group of `count` rectangles; the rectangles bottom first.
Ov_Object Group_Of(int count, std::vector<Ov_Object>& parts, bool sized_by_parts)
{
    Ov_Object group = Ov_Group.Create();
    if (sized_by_parts)
        group.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    else
        group.Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 300);
    for (int i = 0; i < count; ++i) {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, (i * 13) % 380).Set(Ov_TOP, (i * 7) % 280).Set(Ov_WIDTH, 12).Set(Ov_HEIGHT, 9);
        group.Add_Part(rectangle);
        parts.push_back(rectangle);
    }
    return group;
}

// The group in a window shown on the screen.
Ov_Object Window_With_Group(int count, std::vector<Ov_Object>& parts)
{
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 300);
    window.Add_Part(Group_Of(count, parts, true));
    Ov_Screen.Add_Part(window);
    bench::Settle();
    return window;
}

void Move_Next_To_Neighbour(benchmark::State& state)
{
    bench::Start_Toolkit();
    std::vector<Ov_Object> parts;
    Ov_Object group = Group_Of(int(state.range(0)), parts, false);
    Ov_Update_Windows();
    std::size_t middle = parts.size() / 2;
    for (auto _ : state) {
        Ov_Move_Object(parts[middle], parts[middle + 1], true);
        Ov_Update_Windows();
        Ov_Move_Object(parts[middle + 1], parts[middle], true);
        Ov_Update_Windows();
    }
    state.SetComplexityN(state.range(0));
    group.Destroy();
    Ov_Update_Windows();
}
BENCHMARK(Move_Next_To_Neighbour)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Destroy_Parts_Of_A_Group_Sized_By_Them(benchmark::State& state)
{
    bench::Start_Toolkit();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Ov_Object> parts;
        Ov_Object window = Window_With_Group(int(state.range(0)), parts);
        state.ResumeTiming();
        {
            Ov_Prevent_Invoke_Guard demons_wait(Ov_Graphics_Demon_Queue());
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                part->Destroy();
        }
        Ov_Update_Windows();
        state.PauseTiming();
        window.Destroy();
        bench::Settle();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Destroy_Parts_Of_A_Group_Sized_By_Them)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
