// bench-links: kelvo_behaviour
// The geometry that connection descriptions run on every mouse move, on a drawing group
// standing for the card the user sees: touching 20-pixel squares in rows of 30 (900 of
// them, a 30-by-30 grid, in the 1,000-object drawing) and one line for every nine squares.
//
// - Points_Of_A_Location and Points_Connected: one call each (ns per call); "allocations" counts
//   heap allocations per call, which must be 0 (fixed arrays of 10 points and 8 measures).
// - Find_Connected_Objects/N: the objects overlapping one square of a drawing of N objects.
//   It should grow linearly: ten times the objects, at most twelve times the time.
// - Translated_Locations/1000: a loop that only builds the 1,000 translated locations, the
//   floor under the search; Find_Connected_Objects/1000 should stay within three times it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Counting_Allocation.h"
#include "Drawing_Of_Squares.h"
#include "Headless_Toolkit.h"
#include "Plain_Editor_Prototypes.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Location_Points.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using ov_test::allocations;

void Start()
{
    bench::Start_Toolkit();
    Make_Editor_Prototypes();
    Make_Deck_Prototype();
    init_connects();
}

using Drawing = bench::Drawing_Of_Squares;

void Points_Of_A_Location(benchmark::State& state)
{
    Start();
    Ov_Inter_Location rectangle(false, Ov_Object(), 10, 20, 30, 40);
    std::uint64_t before = allocations;
    for (auto _ : state) {
        Location_Points points = location_points(rectangle);
        benchmark::DoNotOptimize(points);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Points_Of_A_Location);

void Points_Connected(benchmark::State& state)
{
    Start();
    Ov_Inter_Location square(false, Ov_Object(), 0, 0, 20, 20);
    Ov_Inter_Location line(true, Ov_Object(), -5, 3, 30, 25);
    Ov_Inter_Location neighbour(false, Ov_Object(), 20, 0, 20, 20);
    std::uint64_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(points_connected(square, Point_Name::OVERLAPS, line, Point_Name::OVERLAPS, false));
        benchmark::DoNotOptimize(
            points_connected(square, Point_Name::NOT_LEFT, neighbour, Point_Name::LEFT, false));
        benchmark::DoNotOptimize(
            points_connected(square, Point_Name::TOP_RIGHT, neighbour, Point_Name::TOP_LEFT, false));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Points_Connected);

void Find_Connected_Objects(benchmark::State& state)
{
    Start();
    int count = static_cast<int>(state.range(0));
    Drawing drawing(count);
    Ov_Inter_Location guide = Get_Translated_Location(drawing.parts[drawing.parts.size() / 2]);
    Ov_Value_List overlaps = Name_List_Of({Point_Name::OVERLAPS});
    std::int32_t found = 0;
    for (auto _ : state) {
        Ov_Value_List objects = find_connected_objects(guide, overlaps, overlaps, false);
        found = objects.Length();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["found"] = found;
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(count),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(Find_Connected_Objects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Translated_Locations(benchmark::State& state)
{
    Start();
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Ov_Object& part : drawing.parts) {
            Ov_Inter_Location location = Get_Translated_Location(part);
            benchmark::DoNotOptimize(location);
        }
    }
}
BENCHMARK(Translated_Locations)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
