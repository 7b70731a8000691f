// bench-links: kelvo_behaviour
// The records a difference search makes: one per place it visits, each from a copy of the
// search's Context with nodes appended after the same current node.
//
// - Difference_Records/N: N records, each from a copy of one Context (1,000 selected objects
//   and 1,000 noted values) that gets two nodes appended and one object forbidden; the time
//   is per record. It should stay flat from 1,000 to 10,000 records: the shared node's
//   SOURCES grows in place, and a copy shares the lists it does not write.
// - Difference_Records_Small_Lists/N: the same from a Context with 10 selected objects and 10
//   noted values, to show that the lists' sizes hardly matter (the selected set is searched
//   once per forbidden object).
// - Node_Objects/N: only making the 2N node objects, each given the three slots a node gets
//   when it is appended: the floor under the records.

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

void Start()
{
    bench::Start_Toolkit();
    Init_Context_Nodes();
}

// A search's Context: `listed` selected objects and noted values, and an action's node as
// the current node that every record's copy extends.
struct Search {
    Context_Slot_Access layer;
    std::vector<Ov_Object> objects;  // the selected ones first, then 1,000 others
    Ov_Object action;
    Context base;     // the lists, without nodes
    Context context;  // the base with the shared node
    Ov_Value_List items;

    explicit Search(int listed)
    {
        for (int i = 0; i < listed + 1000; ++i)
            objects.push_back(ROOT.Create());
        Ov_Value_List selected = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < listed; ++i)
            selected.Add(Ov_Value(objects[i].To_Wrapper()));
        action = ROOT.Create();
        action.Add(Ov_VALUE, 0);
        base = Context(ROOT, Ov_No_Value, layer);
        base.Set_Selected_Objects(selected);
        for (int i = 0; i < listed; ++i)
            base.Note_Value(i);
        items = Ov_Value_List::New_Empty_List();
        items.Add(1).Add(2);
    }
    ~Search()
    {
        base = Context();
        context = Context();
        for (Ov_Object& object : objects)
            object.Destroy();
        action.Destroy();
    }

    // Destroys the nodes of the records and the shared node, and makes a new shared node.
    void Restart(std::vector<Change>& records)
    {
        for (const Change& record : records) {
            Ov_Object last = record.Get_Context().Current_Node();
            Ov_Object first(last.Get(SINK));
            last.Destroy();
            first.Destroy();
        }
        records.clear();
        if (context.Is_Valid()) {
            Ov_Object shared = context.Current_Node();
            shared.Destroy();
        }
        context = base;
        context.Add_Action_Node(action, Ov_VALUE);
    }
};

void Make_Records(benchmark::State& state, int listed)
{
    Start();
    int count = static_cast<int>(state.range(0));
    Search search(listed);
    std::vector<Change> records;
    records.reserve(count);
    for (auto _ : state) {
        state.PauseTiming();
        search.Restart(records);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            Context copy = search.context;
            copy.Add_List_Node(search.items, 0);
            copy.Add_List_Node(search.items, 1);
            copy.Forbid_Object(search.objects[listed + i % 1000]);
            records.emplace_back(copy, Ov_No_Value, i, false);
        }
    }
    search.Restart(records);
    state.counters["per_record"] = benchmark::Counter(static_cast<double>(count),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

void Difference_Records(benchmark::State& state)
{
    Make_Records(state, 1000);
}
BENCHMARK(Difference_Records)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Difference_Records_Small_Lists(benchmark::State& state)
{
    Make_Records(state, 10);
}
BENCHMARK(Difference_Records_Small_Lists)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Node_Objects(benchmark::State& state)
{
    Start();
    int count = static_cast<int>(state.range(0));
    std::vector<Ov_Object> nodes;
    nodes.reserve(2 * count);
    for (auto _ : state) {
        state.PauseTiming();
        for (Ov_Object& node : nodes)
            node.Destroy();
        nodes.clear();
        state.ResumeTiming();
        for (int i = 0; i < 2 * count; ++i) {
            nodes.push_back(List_Context.Create());
            nodes.back().Set(SINK, Ov_Object()).Set(BRANCH, -1).Set(NEW_BRANCH, -1);
        }
    }
    for (Ov_Object& node : nodes)
        node.Destroy();
    state.counters["per_record"] = benchmark::Counter(static_cast<double>(count),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Node_Objects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
