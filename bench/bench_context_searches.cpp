// bench-links: kelvo_behaviour
// Searching a behaviour in a Context for what yields a demonstrated object.
//
// - Find_Object_Sources/100 and /1000: behaviours of 100 and 1,000 actions, each holding in
//   its VALUE a description that computes an object, with a decision of two such actions in
//   place of every tenth action; the object sought is one nothing yields, so the whole
//   behaviour is walked and every description computed once. The time is per search;
//   per_description is the time per description visited (actions and decisions not
//   counted). The search clears the marks of the one before and marks as it goes, so it is
//   linear: the 1,000 case should take at most about 10 times the 100 case.

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "Value_Making.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Type_Name.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

void Start()
{
    bench::Start_Toolkit();
    init_descriptions();
    Init_Context_Nodes();
    init_actions();
}

using bench::List_Value;

// A behaviour of `count` actions, each computing an object in its VALUE, every tenth a
// decision between two such actions.
struct Behaviour {
    explicit Behaviour(int count)
    {
        std::vector<Ov_Value> actions;
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 9) {
                Ov_Value_List examples = Ov_Value_List::New_Empty_List();
                examples.Add(Ov_Value(Example(0, Ov_Value_List::New_Empty_List()).To_Wrapper()));
                examples.Add(Ov_Value(Example(1, Ov_Value_List::New_Empty_List()).To_Wrapper()));
                Ov_Object decision = Keep(Choice_Command.Create());
                decision.Set(ALL_ACTIONS, List_Value({Action(), Action()}))
                    .Set(EXAMPLES, Ov_Value(Examples(examples).To_Wrapper()));
                actions.push_back(Ov_Value_Of(decision));
            } else {
                actions.push_back(Action());
            }
        }
        value = List_Value(actions);
    }
    ~Behaviour()
    {
        for (Ov_Object& object : made)
            object.Destroy();
    }

    Ov_Object Keep(const Ov_Object& object)
    {
        made.push_back(object);
        return object;
    }
    // An action whose VALUE is a description standing for an object of its own.
    Ov_Value Action()
    {
        Ov_Object description = Keep(Description_Command.Create());
        Ov_Value_List types = Ov_Value_List::New_Empty_List();
        types.Add(Ov_Value(OBJECT));
        description.Add(Ov_VALUE, Ov_Value_Of(Keep(ROOT.Create())))
            .Set(AVAILABLE_TYPES, Ov_Value(types.To_Wrapper()));
        ++descriptions;
        Ov_Object action = Keep(Move_Grow_Action.Create());
        action.Set(Ov_VALUE, Ov_Value_Of(description));
        return Ov_Value_Of(action);
    }

    std::vector<Ov_Object> made;
    Ov_Value value;
    int descriptions = 0;
};

void Find_Object_Sources(benchmark::State& state)
{
    Start();
    Behaviour behaviour(static_cast<int>(state.range(0)));
    Ov_Object event = ROOT.Create();
    Ov_Object sought = ROOT.Create();
    Context_Slot_Access layer;
    Context context(event, behaviour.value, layer);
    int found = 0;
    for (auto _ : state) {
        Ov_Value_List sources = Ov_Value_List::New_Empty_List();
        Ov_Value_List values = Ov_Value_List::New_Empty_List();
        context.Find_Object_Sources(sought, sources, values);
        found += sources.Length();
    }
    if (found != 0)
        state.SkipWithError("the search found a source of an object nothing yields");
    state.counters["per_description"] = benchmark::Counter(static_cast<double>(behaviour.descriptions),
                                                           benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    context = Context();
    sought.Destroy();
    event.Destroy();
}
BENCHMARK(Find_Object_Sources)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
