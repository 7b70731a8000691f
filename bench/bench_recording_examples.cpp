// bench-links: kelvo_behaviour
// One learning step on a branch difference: Add_Branch_Example with 5, 10, 20 and 40
// highlighted squares of a drawing of 100 and of 1,000 objects, each square listing three
// describable slots (fill, line style and a number) with values that differ from square to
// square. The step invents the prototype, property and count tests of every square and the
// connection tests of every pair of touching squares, generalises them and records the
// example. per_pair is the time per pair of highlighted objects: connection tests are
// pairwise, so it should stay about flat (growth at most quadratic in the highlighted
// objects); the 1,000-object drawing should cost at most ten times the 100-object one.
//
// Then the evaluation of 100 leaf expressions of a behaviour's property changes, each a
// number described from the slots of 5 highlighted squares (per_leaf: the time per leaf).

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "Drawing_Of_Squares.h"
#include "Headless_Toolkit.h"
#include "Plain_Editor_Prototypes.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Recording_Examples.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Leaf_Expressions.h"
#include "behaviour_data/Value_Leaf.h"
#include "events/Event_Prototypes.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_descriptions();
        init_connects();
        Init_Context_Nodes();
        init_actions();
        Make_Global_Key_Holders();
        Make_Drawing_Group_Prototype();
        return true;
    }();
    (void)started;
}

// Destroys the descriptions in the list and the descriptions they hold in their slots.
void Destroy_Made(const Ov_Value_List& predicates)
{
    Ov_Value_List walker = predicates;
    for (walker.Start(); !walker.Past_Last(); walker.Next()) {
        if (!Ov_Object::Holds_Type(walker.Get()))
            continue;
        Ov_Object predicate(walker.Get());
        for (Ov_Slot_Key key : {Ov_VALUE_1, Ov_VALUE})
            if (Ov_Object::Holds_Type(predicate.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO))) {
                Ov_Object part(predicate.Get(key));
                if (part.Is_Valid() && part != Select_Object && !part.Get_Name())
                    part.Destroy();
            }
        if (predicate.Is_Valid())
            predicate.Destroy();
    }
}

void BM_Add_Branch_Example(benchmark::State& state)
{
    Start();
    int highlighted_count = static_cast<int>(state.range(0));
    bench::Drawing_Of_Squares drawing(static_cast<int>(state.range(1)));
    Ov_Value_List slots = Ov_Value_List::New_Empty_List();
    for (const Key_Holder* holder : {&FILL_STYLE_Holder, &LINE_STYLE_Holder, &VALUE_Holder})
        slots.Add(Ov_Value(holder->To_Wrapper()));
    Ov_Value_List highlighted = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < highlighted_count; ++i) {
        Ov_Object square = drawing.squares[static_cast<std::size_t>(i)];
        square.Add(Ov_VALUE, i).Add(VALUE_SLOTS, Ov_Value(slots.To_Wrapper()));
        highlighted.Add(Ov_Value_Of(square));
    }
    Ov_Object event = Ov_Rectangle.Create();
    Context_Slot_Access layer;
    Context context(event, Ov_No_Value, layer);
    std::ostringstream trace;
    std::streambuf* standard_output = std::cout.rdbuf(trace.rdbuf());
    std::int64_t predicates_made = 0;
    for (auto _ : state) {
        Ov_Object decision = Choice_Command.Create();
        decision.Set(PREDICATES, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
        Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
        benchmark::DoNotOptimize(Add_Branch_Example(context, decision, 1, highlighted, leaves));
        state.PauseTiming();
        Ov_Value_List predicates(decision.Get(PREDICATES));
        predicates_made = predicates.Length();
        Destroy_Made(predicates);
        decision.Destroy();
        trace.str("");
        state.ResumeTiming();
    }
    std::cout.rdbuf(standard_output);
    context = Context();
    event.Destroy();
    double pairs = highlighted_count * (highlighted_count - 1) / 2.0;
    state.counters["predicates"] = static_cast<double>(predicates_made);
    state.counters["per_pair"] =
        benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each object is described once per step, and the step remembers its searches of the drawing
// for connected objects, so it takes about as many instructions with 1,000 objects as with
// 100; it remembers the selections and connections it computed for the whole step, forgetting
// only what a description it changes was used for; the walks it makes for each selection it
// learns pass over the selections learnt for the other objects, below which they can change or
// count nothing; each object and leaf looks for the one it is connected to among the
// highlighted objects near it only (an index of their places); and whether an object is
// forbidden is answered from a count of the forbidden records. Instructions of one step: 35 M,
// 121 M, 435 M and 1.71 G for 5, 10, 20 and 40 of 100 (each doubling 3.5, 3.6 and 3.9 times);
// 45 M, 135 M, 455 M and 1.75 G of 1,000. On 2026-12-16 at load 27: 5, 10, 20 and 40 of 100
// objects 7.3 ms, 39 ms, 0.15 s and 0.57 s; of 1,000 objects 14 ms, 49 ms, 0.17 s and 0.60 s
// (CPU time, medians of three).
BENCHMARK(BM_Add_Branch_Example)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        for (int objects : {100, 1000})
            for (int highlighted : {5, 10, 20, 40})
                benchmark->Args({highlighted, objects});
    })
    ->ArgNames({"highlighted", "objects"})
    ->Unit(benchmark::kMillisecond);

void BM_Evaluate_Leaf_Expressions(benchmark::State& state)
{
    Start();
    int leaf_count = static_cast<int>(state.range(0));
    bench::Drawing_Of_Squares drawing(50);
    Ov_Value_List slots = Ov_Value_List::New_Empty_List();
    slots.Add(Ov_Value(VALUE_Holder.To_Wrapper()));
    Ov_Value_List highlighted = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < 5; ++i) {
        Ov_Object square = drawing.squares[static_cast<std::size_t>(i)];
        square.Add(Ov_VALUE, 10 * i).Add(VALUE_SLOTS, Ov_Value(slots.To_Wrapper()));
        highlighted.Add(Ov_Value_Of(square));
    }
    Ov_Value_List actions = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < leaf_count; ++i) {
        Ov_Object action = Change_Property_Action.Create();
        action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(drawing.squares[static_cast<std::size_t>(i) % drawing.squares.size()]));
        actions.Add(Ov_Value_Of(action));
    }
    Ov_Object holder = Behavior_Holder.Create();
    holder.Set(ACTIONS, Ov_Value(actions.To_Wrapper()));
    Ov_Object event = Ov_Rectangle.Create();
    Context_Slot_Access layer;
    Context context(event, Ov_Value(actions.To_Wrapper()), layer);
    Ov_Value_List no_candidates = Ov_Value_List::New_Empty_List();
    std::ostringstream trace;
    std::streambuf* standard_output = std::cout.rdbuf(trace.rdbuf());
    for (auto _ : state) {
        state.PauseTiming();
        Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
        int i = 0;
        for (actions.Start(); !actions.Past_Last(); actions.Next(), ++i) {
            Ov_Object action(actions.Get());
            Ov_Value old = action.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
            if (Ov_Object::Holds_Type(old) && Ov_Object(old).Is_Valid())
                Ov_Object(old).Destroy();
            action.Set(Ov_VALUE, 7 * i + 3);
            leaves.Add(Ov_Value(
                Value_Leaf(context, highlighted, no_candidates, false, action, Ov_VALUE, 7 * i + 3).To_Wrapper()));
        }
        trace.str("");
        state.ResumeTiming();
        evaluate_leaf_expressions(holder, leaves);
    }
    std::cout.rdbuf(standard_output);
    context = Context();
    holder.Destroy();
    for (actions.Start(); !actions.Past_Last(); actions.Next())
        Ov_Object(actions.Get()).Destroy();
    event.Destroy();
    state.counters["per_leaf"] =
        benchmark::Counter(leaf_count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Evaluate_Leaf_Expressions)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
