// bench-links: kelvo_behaviour
// Descriptions that find and place objects, evaluated as a running application evaluates
// them on every mouse move, over a drawing group standing for the card the user sees
// (Drawing_Of_Squares.h).
//
// - Connected/N: a connection description selecting the objects that overlap one square of
//   a drawing of N objects. It should grow linearly: ten times the objects, at most twelve
//   times the time.
// - Connected/1000 should stay within three times Translated_Locations/1000 of
//   bench_geometry, a loop that only builds the 1,000 translated locations.
// - Chain/N: a chain description of length 5 along a row (MID_RIGHT to MID_LEFT), within six
//   times Connected/N.
// - Align/N: an alignment placing an object between two guides, which should not depend on
//   the size of the drawing.
// - Connected_Pile/k: a connection of a connection of a connection of one of k squares lying
//   on each other (the pile a behaviour makes that creates an object at one place, run k
//   times) beside the 100-object drawing, each level connected by overlapping, as the learner
//   describes objects in such a pile. Each object is found once, where first found, so it
//   should grow at most linearly with the pile: 80 at most about eight times 10. On
//   2026-12-18: 0.11, 0.13, 0.16 and 0.24 ms for 10, 20, 40 and 80; while every guide of a
//   list gave its objects again, 3.9 ms, 16 ms, 74 ms and 0.39 s (512,000 objects found).

#include <benchmark/benchmark.h>

#include <vector>

#include "Drawing_Of_Squares.h"
#include "Headless_Toolkit.h"
#include "Plain_Editor_Prototypes.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using enum Point_Name;

void Start()
{
    bench::Start_Toolkit();
    Make_Editor_Prototypes();
    Make_Deck_Prototype();
    init_connects();
    init_descriptions();
}

Ov_Value Names_Value(std::initializer_list<Point_Name> names)
{
    return Ov_Value(Name_List_Of(names).To_Wrapper());
}

using Drawing = bench::Drawing_Of_Squares;

// Computes the description once per iteration, counting the objects its value holds.
void Evaluate(benchmark::State& state, const Ov_Object& description, int count)
{
    Evaluation_Environment environment;
    Ov_Value value = Ov_Value_Of(description);
    std::int32_t found = 0;
    for (auto _ : state) {
        Ov_Value result = evaluate_description(environment, value);
        found = Ov_Value_List::Holds_Type(result) ? Ov_Value_List(result).Length() : result.Is_Valid();
        benchmark::DoNotOptimize(result);
    }
    state.counters["found"] = found;
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(count),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void Connected(benchmark::State& state)
{
    Start();
    int count = static_cast<int>(state.range(0));
    Drawing drawing(count);
    Ov_Object description = Connect_Command.Create();
    description.Set(GUIDE_OBJECT, Ov_Value_Of(drawing.squares[drawing.squares.size() / 2]))
        .Set(GUIDE_POINTS, Names_Value({OVERLAPS}))
        .Set(OBJECT_POINTS, Names_Value({OVERLAPS}));
    Evaluate(state, description, count);
    description.Destroy();
}
BENCHMARK(Connected)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Chain(benchmark::State& state)
{
    Start();
    int count = static_cast<int>(state.range(0));
    Drawing drawing(count);
    Ov_Object description = Chain_Command.Create();
    description.Set(GUIDE_OBJECT, Ov_Value_Of(drawing.squares.front()))
        .Set(GUIDE_POINTS, Names_Value({MID_RIGHT}))
        .Set(NEXT_POINTS, Names_Value({MID_RIGHT}))
        .Set(OBJECT_POINTS, Names_Value({MID_LEFT}))
        .Set(Ov_PATH_LENGTH, 5);
    Evaluate(state, description, count);
    description.Destroy();
}
BENCHMARK(Chain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Align(benchmark::State& state)
{
    Start();
    int count = static_cast<int>(state.range(0));
    Drawing drawing(count);
    Ov_Value_List actions = Ov_Value_List::New_Empty_List();
    actions.Add(Connect(Ov_Value_Of(drawing.squares[0]), Name_List_Of({TOP_LEFT}), Name_List_Of({TOP_LEFT}), false)
                    .To_Value());
    actions.Add(Connect(Ov_Value_Of(drawing.squares[40]), Name_List_Of({BOTTOM_RIGHT}), Name_List_Of({BOTTOM_RIGHT}),
                        false)
                    .To_Value());
    Ov_Object description = Align_Command.Create();
    description.Set(ACTIONS, Ov_Value(actions.To_Wrapper()));
    Evaluate(state, description, count);
    description.Destroy();
}
BENCHMARK(Align)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Connected_Pile(benchmark::State& state)
{
    Start();
    int pile = static_cast<int>(state.range(0));
    Drawing drawing(100);
    Ov_Value guide;
    for (int i = 0; i < pile; ++i) {
        Ov_Object square = Ov_Rectangle.Create();
        square.Set(Ov_LEFT, 300).Set(Ov_TOP, 300).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
        drawing.group.Add_Part(square);
        guide = Ov_Value_Of(square);
    }
    std::vector<Ov_Object> levels;
    for (int level = 0; level < 3; ++level) {
        Ov_Object description = Connect_Command.Create();
        description.Set(GUIDE_OBJECT, guide)
            .Set(GUIDE_POINTS, Names_Value({OVERLAPS}))
            .Set(OBJECT_POINTS, Names_Value({OVERLAPS}));
        levels.push_back(description);
        guide = Ov_Value_Of(description);
    }
    Evaluate(state, levels.back(), pile);
    for (Ov_Object& description : levels)
        description.Destroy();
}
BENCHMARK(Connected_Pile)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
