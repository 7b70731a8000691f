// bench-links: kelvo_behaviour
// Ordering the difference tree a revision leaves, deepest differences first, and pruning it.
//
// - Order_Changes/1000 and /10000: a requirement list of alternatives lists of ten records
//   each, 1,000 and 10,000 records in all, whose Contexts lie 0 to 3 slots deep (a Change,
//   or a Select, which ranks 5 higher) in a mixed order; every iteration orders the same
//   unordered tree (the ordering never changes a list it was handed, it makes new ones).
//   per_record is the time per record. Priorities are few, so the sort is n log n at most:
//   the 10,000 case should take at most about 13 times the 1,000 case.
// - Order_Ordered_Changes/1000 and /10000: the same trees already in order: nothing moves,
//   so no list is copied; this pass only computes priorities.
// - Prune_Settled_Groups/1000 and /10000: the same groups, each led by a Replace that its
//   node stores: pruning until nothing changes stores and drops the groups one by one. The
//   tree handed over is shared, so its top list is copied once, and then changed in place:
//   the time per record should not grow with the tree.
// - Prune_Open_Tree/1000 and /10000: the unordered tree, whose first item pruning leaves
//   open: one step, nothing copied, whatever the size.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "Headless_Toolkit.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Difference_Ordering.h"
#include "descriptions/Difference_Resolution.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_descriptions();
        Init_Context_Nodes();
        return true;
    }();
    (void)started;
}

Ov_Value Listed(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

// Trees of `count` records in groups of ten, with Contexts of four depths.
struct Trees {
    explicit Trees(int count)
    {
        Ov_Object event = ROOT.Create();
        objects.push_back(event);
        Context context(event, Ov_No_Value, layer);
        std::vector<Context> depths{context};
        for (int depth = 1; depth < 4; ++depth) {
            Ov_Object description = ROOT.Create();
            objects.push_back(description);
            Context deeper = depths.back();
            deeper.Add_Object_Node(description, Ov_VALUE);
            depths.push_back(deeper);
        }
        Ov_Object chosen = ROOT.Create();
        objects.push_back(chosen);
        std::vector<Ov_Value> groups;
        std::vector<Ov_Value> ordered_groups;
        std::vector<Ov_Value> settled_groups;
        for (int first = 0; first < count; first += 10) {
            // Depths of 0 to 3 slots give 0 to 6, a Select up to 11.
            std::vector<std::vector<Ov_Value>> by_priority(12);
            std::vector<Ov_Value> records;
            for (int n = first; n < first + 10 && n < count; ++n) {
                const Context& where = depths[std::size_t((n * 7 + first / 10) % 4)];
                Ov_Value record = n % 3 == 0
                                      ? Ov_Value(Select(where, chosen, Ov_Value_List::New_Empty_List(), chosen, chosen)
                                                     .To_Wrapper())
                                      : Ov_Value(Change(where, n, n + 1, false).To_Wrapper());
                records.push_back(record);
                by_priority[std::size_t(difference_priority(record))].push_back(record);
            }
            groups.push_back(Listed(records));
            // The catch node keeps what is stored into it, so the Replace settles.
            Context catching = depths[std::size_t(first / 10 % 4)];
            catching.Add_Catch_Node();
            std::vector<Ov_Value> settled_group{Ov_Value(Replace(catching, 0, first).To_Wrapper())};
            settled_group.insert(settled_group.end(), records.begin() + 1, records.end());
            settled_groups.push_back(Listed(settled_group));
            std::vector<Ov_Value> in_order;
            for (auto priority = by_priority.rbegin(); priority != by_priority.rend(); ++priority)
                in_order.insert(in_order.end(), priority->begin(), priority->end());
            ordered_groups.push_back(Listed(in_order));
        }
        unordered = Ov_Value_List(Listed(groups));
        ordered = Ov_Value_List(Listed(ordered_groups));
        order_changes(ordered);
        settled = Listed(settled_groups);
    }
    Context_Slot_Access layer;
    std::vector<Ov_Object> objects;  // kept for the program's run: the records' Contexts hold them
    Ov_Value_List unordered;
    Ov_Value_List ordered;
    Ov_Value settled;  // groups led by a Replace that is stored
};

void Per_Record(benchmark::State& state)
{
    state.counters["per_record"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// The trees of that many records, made once for the program.
const Trees& Trees_Of(int count)
{
    static std::map<int, std::unique_ptr<Trees>> made;
    std::unique_ptr<Trees>& trees = made[count];
    if (!trees)
        trees = std::make_unique<Trees>(count);
    return *trees;
}

void Order_Changes(benchmark::State& state)
{
    Start();
    const Trees& trees = Trees_Of(int(state.range(0)));
    for (auto _ : state) {
        Ov_Value_List tree = trees.unordered;
        order_changes(tree);
        benchmark::DoNotOptimize(tree.Length());
    }
    Per_Record(state);
}
BENCHMARK(Order_Changes)->Arg(1000)->Arg(10000);

void Order_Ordered_Changes(benchmark::State& state)
{
    Start();
    const Trees& trees = Trees_Of(int(state.range(0)));
    for (auto _ : state) {
        Ov_Value_List tree = trees.ordered;
        order_changes(tree);
        benchmark::DoNotOptimize(tree.Length());
    }
    Per_Record(state);
}
BENCHMARK(Order_Ordered_Changes)->Arg(1000)->Arg(10000);

void Prune_Settled_Groups(benchmark::State& state)
{
    Start();
    const Trees& trees = Trees_Of(int(state.range(0)));
    for (auto _ : state) {
        Ov_Value tree = trees.settled;
        while (prune_difference_tree(tree)) {
        }
        benchmark::DoNotOptimize(tree.Get_Payload());
    }
    Per_Record(state);
}
BENCHMARK(Prune_Settled_Groups)->Arg(1000)->Arg(10000);

void Prune_Open_Tree(benchmark::State& state)
{
    Start();
    const Trees& trees = Trees_Of(int(state.range(0)));
    for (auto _ : state) {
        Ov_Value tree = Ov_Value(trees.unordered.To_Wrapper());
        while (prune_difference_tree(tree)) {
        }
        benchmark::DoNotOptimize(tree.Get_Payload());
    }
    Per_Record(state);
}
BENCHMARK(Prune_Open_Tree)->Arg(1000)->Arg(10000);

}  // namespace
