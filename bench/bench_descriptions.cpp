// bench-links: kelvo_behaviour
// Descriptions as every event runs them, and the rewriting of behaviours.
//
// - Decision/8 and Decision/3: computing a decision whose tree tests 3 predicates, with 8
//   predicates in all and with only those 3: untested predicates are never computed, so the
//   two should take the same time. The time is per computation.
// - Nested_Descriptions/100: one computation of a chain of 100 descriptions, each holding
//   the next; per_level is the cost of one level of nesting.
// - Rewrite_Nothing and Rewrite_One_Leaf: a behaviour of 10 decisions of 100 descriptions
//   each (1,000 descriptions) walked by a rewriter that replaces nothing, and by one that
//   replaces one description of one decision. The second copies only the decision on the
//   way to the leaf (copies: 1) and should take at most 1.5 times the first.
// - Object_Value_Map/1000: 1,000 objects put into a map of 53 buckets and each looked up
//   again; the time is per key.
// - Selection/100/1000 and Selection/100000/1: a selection whose candidates are 100 objects
//   each repeated 1,000 times, and 100,000 objects once each, with a tree that takes every
//   candidate (the last is picked, so no result list is built). A repeat takes the branch
//   its object's test gave, so this measures the walk over the candidates: per_candidate is
//   the time per candidate.

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "Value_Making.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Object_Value_Map.h"
#include "descriptions/Selection_Methods.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

void Start()
{
    bench::Start_Toolkit();
    init_descriptions();
}

using bench::List_Value;

// A description that stands for the value.
Ov_Object Standing_For(const Ov_Value& value)
{
    Ov_Object description = Description_Command.Create();
    description.Add(Ov_VALUE, value);
    return description;
}

// A decision of four alternatives picked by predicates 0 to 2 (0 false: 2 decides; else 1
// decides), with `count` predicates in all, the others never tested.
Ov_Object Decision(int count, std::vector<Ov_Object>& made)
{
    std::vector<Ov_Value> predicates;
    for (int i = 0; i < count; ++i) {
        made.push_back(Standing_For(i == 0 || i == 2));
        predicates.push_back(Ov_Value_Of(made.back()));
    }
    Ov_Value_List examples = Ov_Value_List::New_Empty_List();
    for (int bits = 0; bits < 8; ++bits) {
        bool p0 = bits & 1, p1 = bits & 2, p2 = bits & 4;
        Ov_Value_List truths = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < count; ++i)
            truths.Add(i == 0 ? p0 : i == 1 ? p1 : i == 2 ? p2 : false);
        int branch = p0 ? (p1 ? 3 : 2) : (p2 ? 1 : 0);
        examples.Add(Ov_Value(Example(branch, truths).To_Wrapper()));
    }
    Ov_Object decision = Choice_Command.Create();
    decision.Set(ALL_ACTIONS, List_Value({10, 11, 12, 13}))
        .Set(PREDICATES, List_Value(predicates))
        .Set(EXAMPLES, Ov_Value(Examples(examples).To_Wrapper()));
    made.push_back(decision);
    return decision;
}

void Decision(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> made;
    Ov_Object decision = Decision(static_cast<int>(state.range(0)), made);
    Evaluation_Environment environment(ROOT);
    Ov_Value value = Ov_Value_Of(decision);
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate_description(environment, value));
    if (evaluate_description(environment, value) != 12)
        state.SkipWithError("the decision computed the wrong alternative");
    for (Ov_Object& object : made)
        object.Destroy();
}
BENCHMARK(Decision)->Arg(8)->Arg(3)->Unit(benchmark::kNanosecond);

void Nested_Descriptions(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> made;
    Ov_Value held = 7;
    for (int i = 0; i < state.range(0); ++i) {
        made.push_back(Standing_For(held));
        held = Ov_Value_Of(made.back());
    }
    Evaluation_Environment environment(ROOT);
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate_description(environment, held));
    state.counters["per_level"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    for (Ov_Object& object : made)
        object.Destroy();
}
BENCHMARK(Nested_Descriptions)->Arg(100)->Unit(benchmark::kMicrosecond);

// Replaces the one object it is given by the int 0, and counts the copies it is told of.
class Leaf_Rewriter final : public Description_Rewriter {
public:
    explicit Leaf_Rewriter(const Ov_Object& leaf) : leaf(leaf) {}
    bool Replace(Ov_Value& value) override
    {
        if (Ov_Object(value) != leaf)
            return false;
        value = 0;
        return true;
    }
    void Copied(const Ov_Object&, const Ov_Object& copy) override { copies.push_back(copy); }

    Ov_Object leaf;
    std::vector<Ov_Object> copies;
};

// 10 decisions of 100 holders each.
struct Behaviour {
    Behaviour()
    {
        std::vector<Ov_Value> decisions;
        for (int d = 0; d < 10; ++d) {
            std::vector<Ov_Value> alternatives;
            for (int a = 0; a < 100; ++a) {
                Ov_Object holder = Holder_Command.Create();
                holder.Set(Ov_VALUE, a);
                made.push_back(holder);
                alternatives.push_back(Ov_Value_Of(holder));
            }
            Ov_Object decision = Choice_Command.Create();
            decision.Set(ALL_ACTIONS, List_Value(alternatives));
            made.push_back(decision);
            decisions.push_back(Ov_Value_Of(decision));
        }
        value = List_Value(decisions);
        leaf = Ov_Object(Ov_Value_List(Ov_Object(Ov_Value_List(value).Get_Nth(5)).Get(ALL_ACTIONS)).Get_Nth(50));
    }
    ~Behaviour()
    {
        for (Ov_Object& object : made)
            object.Destroy();
    }

    std::vector<Ov_Object> made;
    Ov_Value value;
    Ov_Object leaf;
};

void Rewrite(benchmark::State& state, bool one_leaf)
{
    Start();
    Behaviour behaviour;
    Leaf_Rewriter rewriter(one_leaf ? behaviour.leaf : Ov_Object());
    std::size_t copies = 0;
    for (auto _ : state) {
        Ov_Value value = behaviour.value;
        benchmark::DoNotOptimize(rewrite_description(value, rewriter));
        state.PauseTiming();
        copies = rewriter.copies.size();
        for (Ov_Object& copy : rewriter.copies)
            copy.Destroy();
        rewriter.copies.clear();
        state.ResumeTiming();
    }
    state.counters["copies"] = static_cast<double>(copies);
}

void Rewrite_Nothing(benchmark::State& state)
{
    Rewrite(state, false);
}
BENCHMARK(Rewrite_Nothing)->Unit(benchmark::kMicrosecond);

void Rewrite_One_Leaf(benchmark::State& state)
{
    Rewrite(state, true);
}
BENCHMARK(Rewrite_One_Leaf)->Unit(benchmark::kMicrosecond);

void Object_Value_Map_Keys(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> keys;
    for (int i = 0; i < state.range(0); ++i)
        keys.push_back(ROOT.Create());
    for (auto _ : state) {
        Object_Value_Map map(53);
        int i = 0;
        for (const Ov_Object& key : keys)
            map[key] = i++;
        for (const Ov_Object& key : keys)
            benchmark::DoNotOptimize(map[key]);
    }
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    for (Ov_Object& key : keys)
        key.Destroy();
}
BENCHMARK(Object_Value_Map_Keys)->Name("Object_Value_Map")->Arg(1000)->Unit(benchmark::kMicrosecond);

void Selection(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> objects;
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(ROOT.Create());
    std::vector<Ov_Value> candidates;
    for (int repeat = 0; repeat < state.range(1); ++repeat)
        for (const Ov_Object& object : objects)
            candidates.push_back(Ov_Value_Of(object));
    Ov_Object generator = Standing_For(List_Value(candidates));
    Ov_Object selection = Select_Command.Create();
    selection.Set(ACTIONS, Ov_Value_Of(generator))
        .Set(PREDICATES, List_Value({}))
        .Set(ACTIVE_PREDS, List_Value({}))
        .Set(DECISION_TREE, 1)
        .Set(PICK_ONE, true);
    Evaluation_Environment environment(ROOT);
    Ov_Value value = Ov_Value_Of(selection);
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate_description(environment, value));
    if (evaluate_description(environment, value) != Ov_Value_Of(objects.back()))
        state.SkipWithError("the selection picked the wrong candidate");
    state.counters["per_candidate"] = benchmark::Counter(static_cast<double>(candidates.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    selection.Destroy();
    generator.Destroy();
    for (Ov_Object& object : objects)
        object.Destroy();
}
BENCHMARK(Selection)->Args({100, 1000})->Args({100000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
