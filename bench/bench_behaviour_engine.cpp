// bench-links: kelvo_behaviour
// Running behaviours through their events.
//
// - Fire_Events/1000 and /10000: a card of 1,000 or 10,000 objects and 100 trigger events,
//   each with a behaviour: a decision testing two of four slots of its object and choosing
//   between two alternatives of three actions (a move to a place computed from another
//   object, a fill change, a z-order step). The events are fired round-robin through
//   event_do; the time is per event. The engine never walks the drawing, so the 10,000 case
//   should stay within about 10% of the 1,000 case. At least 10,000 events per second.
// - Undo_Redo/1000: undo then redo of each event's history, per event.
// - Behaviour_Length/1, /10, /100: one event whose behaviour has that many moves; the time
//   should grow linearly with the number.
// - Drag/1000: one event appended to 1,000 times (a drag), the time per whole drag; appending
//   never copies the history, so the time per move stays flat as the history grows.
//
// Each fire first destroys the copies of the event's previous run, which is counted in.
// The kinds' own DO, UNDO and REDO methods are replaced by small stand-ins that set the slot
// the action names, so what is measured is the engine.

#include <benchmark/benchmark.h>

#include <vector>

#include "Drawing_Of_Squares.h"
#include "Headless_Toolkit.h"
#include "Plain_Editor_Prototypes.h"
#include "Value_Making.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using bench::List_Value;

// Stand-ins for the kinds' own methods: the modified object's slot gets the VALUE.
void set_left(Ov_Object action)
{
    Ov_Object(action.Get(Ov_OBJECT_MODIFIED)).Set(Ov_LEFT, action.Get(Ov_VALUE));
}
void set_fill(Ov_Object action)
{
    Ov_Object(action.Get(Ov_OBJECT_MODIFIED)).Set(Ov_HEIGHT, action.Get(Ov_VALUE));
}
Ov_Object_Method::Wrapper set_left_wrapper(set_left, "bench_set_left");
Ov_Object_Method::Wrapper set_fill_wrapper(set_fill, "bench_set_fill");

// The guide object's LEFT + 10 (the guide in the description's VALUE).
Ov_Value left_of_guide(Ov_Object& description, Evaluation_Environment&)
{
    return Ov_Int_Or_Zero(Ov_Object(description.Get(Ov_VALUE)).Get(Ov_LEFT)) + 10;
}
Compute_Method::Wrapper left_of_guide_wrapper(left_of_guide, "bench_left_of_guide");

// A decision over two of four slot tests of its object: the first alternative when its LEFT
// is even and its TOP below 200, else the second.
Ov_Value decide(Ov_Object& decision, Evaluation_Environment&)
{
    Ov_Object tested(decision.Get(Ov_OPERATES_ON));
    bool first = Ov_Int_Or_Zero(tested.Get(Ov_LEFT)) % 2 == 0 && Ov_Int_Or_Zero(tested.Get(Ov_TOP)) < 200;
    return Ov_Value_List(decision.Get(ALL_ACTIONS)).Get_Nth(first ? 0 : 1);
}
Compute_Method::Wrapper decide_wrapper(decide, "bench_decide");

void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_descriptions();
        Init_Context_Nodes();
        init_actions();
        Make_Drawing_Group_Prototype();
        Move_Grow_Action.Set(Ov_DO_METHOD, Ov_Value(&set_left_wrapper))
            .Set(Ov_UNDO_METHOD, Ov_Value(&set_left_wrapper))
            .Set(Ov_REDO_METHOD, Ov_Value(&set_left_wrapper));
        Change_Property_Action.Set(Ov_DO_METHOD, Ov_Value(&set_fill_wrapper))
            .Set(Ov_UNDO_METHOD, Ov_Value(&set_fill_wrapper))
            .Set(Ov_REDO_METHOD, Ov_Value(&set_fill_wrapper));
        return true;
    }();
    (void)started;
}

struct Behaviours {
    std::vector<Ov_Object> made;
    std::vector<Ov_Object> events;

    Ov_Object Keep(const Ov_Object& object)
    {
        made.push_back(object);
        return object;
    }
    Ov_Value Move(const Ov_Object& target, const Ov_Object& guide)
    {
        Ov_Object place = Keep(Description_Command.Create());
        place.Set(COMPUTE_METHOD, Ov_Value(&left_of_guide_wrapper)).Add(Ov_VALUE, Ov_Value_Of(guide));
        Ov_Object move = Keep(Move_Grow_Action.Create());
        move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(target)).Set(Ov_VALUE, Ov_Value_Of(place));
        return Ov_Value_Of(move);
    }
    Ov_Value Alternative(const Ov_Object& target, const Ov_Object& guide, int fill)
    {
        Ov_Object change = Keep(Change_Property_Action.Create());
        change.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(target)).Set(Ov_VALUE, fill);
        Ov_Object z_order = Keep(Move_Z_Order_Action.Create());
        return List_Value({Move(target, guide), Ov_Value_Of(change), Ov_Value_Of(z_order)});
    }
    Ov_Object Event_With(const Ov_Value& behaviour)
    {
        Ov_Object holder = Keep(Behavior_Holder.Create());
        holder.Set(ACTIONS, behaviour);
        Ov_Object event = Keep(Trigger_Event.Create());
        event.Set(ACTIONS, holder);
        events.push_back(event);
        return event;
    }
    // 100 events, each deciding over one object of the drawing.
    explicit Behaviours(const bench::Drawing_Of_Squares& drawing)
    {
        for (int i = 0; i < 100; ++i) {
            const Ov_Object& target = drawing.squares[static_cast<std::size_t>(i * 7) % drawing.squares.size()];
            const Ov_Object& guide = drawing.squares[static_cast<std::size_t>(i * 7 + 1) % drawing.squares.size()];
            Ov_Object decision = Keep(Choice_Command.Create());
            decision.Set(COMPUTE_METHOD, Ov_Value(&decide_wrapper))
                .Add(Ov_OPERATES_ON, target)
                .Set(ALL_ACTIONS, List_Value({Alternative(target, guide, 1), Alternative(target, guide, 2)}));
            Event_With(Ov_Value_Of(decision));
        }
    }
    // One event of `count` moves.
    Behaviours(const bench::Drawing_Of_Squares& drawing, int count)
    {
        std::vector<Ov_Value> moves;
        for (int i = 0; i < count; ++i)
            moves.push_back(Move(drawing.squares[static_cast<std::size_t>(i)], drawing.squares[0]));
        Event_With(List_Value(moves));
    }
    ~Behaviours()
    {
        for (Ov_Object& object : made)
            object.Destroy();
    }
};

// Destroys the copies the event's last run made, as the undo history does when it lets an
// event go.
void Drop_History(Ov_Object& event)
{
    Ov_Value_List history(event.Get(HISTORY));
    for (history.Start(); !history.Past_Last(); history.Next())
        Ov_Object(history.Get()).Destroy();
}

// Fires the event after letting go of its previous run's copies.
void Fire(Ov_Object& event)
{
    Drop_History(event);
    Ov_Object_Method run = event.Get(Ov_DO_METHOD);
    run(event);
}

void Fire_Events(benchmark::State& state)
{
    Start();
    bench::Drawing_Of_Squares drawing(static_cast<int>(state.range(0)));
    Behaviours behaviours(drawing);
    std::size_t next = 0;
    for (auto _ : state) {
        Fire(behaviours.events[next]);
        next = (next + 1) % behaviours.events.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Fire_Events)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Undo_Redo(benchmark::State& state)
{
    Start();
    bench::Drawing_Of_Squares drawing(static_cast<int>(state.range(0)));
    Behaviours behaviours(drawing);
    for (Ov_Object& event : behaviours.events)
        Fire(event);
    std::size_t next = 0;
    for (auto _ : state) {
        Ov_Object& event = behaviours.events[next];
        Ov_Object_Method undo = event.Get(Ov_UNDO_METHOD);
        undo(event);
        Ov_Object_Method redo = event.Get(Ov_REDO_METHOD);
        redo(event);
        next = (next + 1) % behaviours.events.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Undo_Redo)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Behaviour_Length(benchmark::State& state)
{
    Start();
    bench::Drawing_Of_Squares drawing(1000);
    Behaviours behaviours(drawing, static_cast<int>(state.range(0)));
    for (auto _ : state)
        Fire(behaviours.events[0]);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Behaviour_Length)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void Drag(benchmark::State& state)
{
    Start();
    bench::Drawing_Of_Squares drawing(1000);
    Behaviours behaviours(drawing, 1);
    Ov_Object& event = behaviours.events[0];
    Ov_Object holder(event.Get(ACTIONS));
    for (auto _ : state) {
        Drop_History(event);
        run_event_behavior(event, holder);
        for (int move = 1; move < state.range(0); ++move)
            append_event_behavior(event, holder);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Drag)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
