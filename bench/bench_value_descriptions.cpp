// bench-links: kelvo_behaviour
// Value and test descriptions over a card of many objects: a drawing group holding squares
// (nine in ten) and lines, every object listing FILL_STYLE among its fetchable properties.
// Each benchmark runs at 100, 1,000 and 10,000 objects; per_object is the time per object and
// should stay flat as the card grows (linear growth of the whole).
//
// - Fetch: a fetch of FILL_STYLE from every object of the card, one list of values.
// - Plain_Loop: the floor of the fetch, a loop appending each object's FILL_STYLE to a new
//   list; the fetch should take at most three times as long.
// - Count: a numeric test of the number of objects against 3.
// - Equal: the fetched styles against three other values (no item is shared, so every item
//   is compared with all three).
// - Connect: whether one square meets any object of the card at its bottom right corner
//   with their top left corner (none does: every object is located and tested).

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "Plain_Editor_Prototypes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Number_Op.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

void Start()
{
    bench::Start_Toolkit();
    init_descriptions();
    init_connects();
    Make_Global_Key_Holders();
    Make_Drawing_Group_Prototype();
}

// The card: a drawing group of `count` objects, and the list of them.
struct Card {
    explicit Card(int count)
    {
        Start();
        group = Drawing_Group.Create();
        Ov_Value_List slots = Ov_Value_List::New_Empty_List();
        slots.Add(Ov_Value(FILL_STYLE_Holder.To_Wrapper()));
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < count; ++i) {
            int x = 20 * (i % 100);
            int y = 20 * (i / 100);
            Ov_Object object = i % 10 == 9 ? Ov_Line.Create() : Ov_Rectangle.Create();
            // Lines have no fill of their own; the card gives them one to fetch.
            if (i % 10 == 9)
                object.Set(Ov_X1, x).Set(Ov_Y1, y).Set(Ov_X2, x + 10).Set(Ov_Y2, y + 10).Add(Ov_FILL_STYLE, 0);
            else
                object.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
            object.Add(VALUE_SLOTS, Ov_Value(slots.To_Wrapper()));
            group.Add_Part(object);
            list.Add(Ov_Value_Of(object));
        }
        objects = Ov_Value(list.To_Wrapper());
        square = Ov_Rectangle.Create();
        square.Set(Ov_LEFT, 5000).Set(Ov_TOP, 5000).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        group.Add_Part(square);
    }
    ~Card()
    {
        for (Ov_Object& description : descriptions)
            description.Destroy();
        group.Destroy();
    }

    Ov_Object Made(const Ov_Object& kind)
    {
        descriptions.push_back(kind.Create());
        return descriptions.back();
    }
    Ov_Object Fetch()
    {
        Ov_Object fetch = Made(Fetch_Command);
        fetch.Set(Ov_OBJECT_MODIFIED, objects).Set(Ov_SLOT_FOR_VALUE, Ov_Value(FILL_STYLE_Holder.To_Wrapper()));
        return fetch;
    }

    Ov_Object group;
    Ov_Object square;
    Ov_Value objects;
    std::vector<Ov_Object> descriptions;
};

// Times computing the description; per_object is the time per object of the card.
void Time_Computing(benchmark::State& state, const Ov_Object& description, const Ov_Value& expected)
{
    Evaluation_Environment environment;
    Ov_Value value = Ov_Value_Of(description);
    if (!(evaluate_description(environment, value) == expected))
        state.SkipWithError("the description computed the wrong value");
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate_description(environment, value));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

void Fetch(benchmark::State& state)
{
    Card card(static_cast<int>(state.range(0)));
    Ov_Object fetch = card.Fetch();
    Evaluation_Environment environment;
    Ov_Value value = Ov_Value_Of(fetch);
    if (Ov_Value_List(evaluate_description(environment, value)).Length() != state.range(0))
        state.SkipWithError("the fetch gave the wrong number of values");
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate_description(environment, value));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Fetch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Plain_Loop(benchmark::State& state)
{
    Card card(static_cast<int>(state.range(0)));
    Ov_Value_List objects(card.objects);
    for (auto _ : state) {
        Ov_Value_List values = Ov_Value_List::New_Empty_List();
        for (objects.Start(); !objects.Past_Last(); objects.Next())
            values.Add(Ov_Object(objects.Get()).Get(Ov_FILL_STYLE));
        benchmark::DoNotOptimize(values);
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Plain_Loop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Count(benchmark::State& state)
{
    Card card(static_cast<int>(state.range(0)));
    Ov_Object test = card.Made(Number_Test_Comand);
    test.Set(Ov_VALUE_1, card.objects).Set(Ov_VALUE_2, 3).Set(Ov_VALUE, Ov_Value(NUM_GREATER));
    Time_Computing(state, test, Ov_Value(true));
}
BENCHMARK(Count)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Equal(benchmark::State& state)
{
    Card card(static_cast<int>(state.range(0)));
    Ov_Value_List styles = Ov_Value_List::New_Empty_List();
    styles.Add(1).Add(2).Add(3);
    Ov_Object test = card.Made(Equal_Command);
    test.Set(Ov_VALUE_1, Ov_Value_Of(card.Fetch())).Set(Ov_VALUE_2, Ov_Value(styles.To_Wrapper()));
    Time_Computing(state, test, Ov_Value(false));
}
BENCHMARK(Equal)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Connect(benchmark::State& state)
{
    Card card(static_cast<int>(state.range(0)));
    Ov_Value_List object_points = Ov_Value_List::New_Empty_List();
    object_points.Add(Point_Name_Value(Point_Name::BOTTOM_RIGHT));
    Ov_Value_List guide_points = Ov_Value_List::New_Empty_List();
    guide_points.Add(Point_Name_Value(Point_Name::TOP_LEFT));
    Ov_Object test = card.Made(Connect_Test_Comand);
    test.Set(Ov_VALUE_1, Ov_Value_Of(card.square))
        .Set(Ov_VALUE_2, card.objects)
        .Set(OBJECT_POINTS, Ov_Value(object_points.To_Wrapper()))
        .Set(GUIDE_POINTS, Ov_Value(guide_points.To_Wrapper()));
    Time_Computing(state, test, Ov_Value(false));
}
BENCHMARK(Connect)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
