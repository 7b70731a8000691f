// bench-links: kelvo_behaviour
// Revising a behaviour learnt from many demonstrations (the Done command's pass).
//
// One card of 1,000 objects; an event whose behaviour is a decision (four predicates, three
// alternatives of three property changes) whose EXAMPLES hold n examples, as n
// demonstrations leave them; an undo history holding one more demonstration: the event ran
// (its decision took the first alternative), "Do Something!", two edits repeating two of its
// actions and one new edit.
//
// - Done/n (n = 10, 100, 1,000, 10,000): one whole pass of done_do, its trace sent nowhere.
//   Nothing in the pass walks EXAMPLES, so every n should take about the same time, and the
//   pass should feel immediate (well under 100 ms).
// - Collect/n, Reduce/n, Match/n, Paths/n, Merge/n: the pass's parts (reading the
//   demonstration back, reducing it, matching it against the history that ran and the other
//   actions, scoring, tidying and switching paths, building the new description); each
//   should take the same time for every n (within 10%).
// - Copy_Decision/n: the decision copied (as a revision copies a decision it changes) and the
//   copy's tree read; the copy shares the examples and the tree grown from them, so every n
//   should take about the same time.
// - Reduce_Drag/100 and /1000: reducing a demonstration holding a drag of that many moves of
//   one object; linear in the moves.
// - Match_Many/10 and /100: matching that many old property changes against as many
//   demonstrated steps; at most quadratic.
//
// The parts' benchmarks make their input again for each iteration with the timer paused.

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "Drawing_Of_Squares.h"
#include "Headless_Toolkit.h"
#include "Plain_Editor_Prototypes.h"
#include "Plain_Revision_Prototypes.h"
#include "Value_Making.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Behaviour_Engine.h"
#include "events/Behaviour_Matching.h"
#include "events/Behaviour_Paths.h"
#include "events/Behaviour_Revision.h"
#include "events/Demonstration_History.h"
#include "events/Demonstration_Reduction.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Object_Map.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using bench::List_Value;

// The decision always takes its first alternative.
Ov_Value first_alternative(Ov_Object& decision, Evaluation_Environment&)
{
    return Ov_Value_List(decision.Get(ALL_ACTIONS)).Get_Nth(0);
}
Compute_Method::Wrapper first_alternative_wrapper(first_alternative, "bench_first_alternative");

// Empty until Start assigns it. Set_Value hands out its wrapper, so Start has to run before a
// Scene is built.
Key_Holder value_holder;

void Start()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, and every benchmark here calls Start first. The static's initialiser runs once per
    // process, so the prototypes are made a single time.
    static const bool started = [] {
        bench::Start_Toolkit();
        init_descriptions();
        Init_Context_Nodes();
        init_actions();
        Make_Drawing_Group_Prototype();
        make_plain_revision_prototypes();
        value_holder = Key_Holder("VALUE", Ov_VALUE);
        return true;
    }();
    (void)started;
}

// Sends the standard output nowhere while it lives.
class Quiet_Output {
public:
    // The call to rdbuf installs the new buffer and returns the old one, which is kept for the
    // destructor. This relies on sink being declared before saved: members are built in
    // declaration order, so the buffer exists when std::cout receives it.
    Quiet_Output() : saved(std::cout.rdbuf(sink.rdbuf())) {}
    // The body runs before sink is destroyed, so std::cout has its own buffer back before the
    // temporary one goes.
    ~Quiet_Output() { std::cout.rdbuf(saved); }

private:
    std::ostringstream sink;
    std::streambuf* saved;
};

// The input shared by most benchmarks: a drawing, a behaviour with one decision, an event that has
// run it, and the undo history, dialog and Done command around them. The constructor builds it
// all. Collected, Reduced and Ran then derive the input of one stage each, starting again from the
// stored history at every call.
struct Scene {
    bench::Drawing_Of_Squares drawing{1000};
    // Objects made through Keep, which the destructor destroys in the order they were made. An
    // object created without Keep has to be destroyed by whoever made it.
    std::vector<Ov_Object> made;
    Ov_Object source, holder, happened, dialog, handler, done;
    Ov_Value description;

    Ov_Object Keep(const Ov_Object& object)
    {
        made.push_back(object);
        return object;
    }
    // The index is not checked, so it must stay below the 1,000 squares of the drawing.
    Ov_Object& Square(int i) { return drawing.squares[static_cast<std::size_t>(i)]; }
    // Makes an action that would set the target's VALUE, without running it. It carries no old
    // value; Match_Many adds one where the action has to stand for a demonstrated step.
    Ov_Value Set_Value(const Ov_Object& target, int value)
    {
        Ov_Object change = Keep(Change_Property_Action.Create());
        change.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(target))
            .Set(Ov_SLOT_FOR_VALUE, Ov_Value(value_holder.To_Wrapper()))
            .Set(Ov_VALUE, value);
        return Ov_Value_Of(change);
    }
    // Makes the record of an edit as if it had already happened; the square itself is not touched.
    // The slot is given here as a plain int key, whereas Set_Value gives it as a Key_Holder
    // wrapper.
    Ov_Object Edit(const Ov_Object& target, int old_value, int new_value)
    {
        Ov_Object edit = Keep(Change_Property_Event.Create());
        edit.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(target)).Set(Ov_OLD_VALUE, old_value).Set(Ov_VALUE, new_value);
        edit.Add(Ov_SLOT_FOR_VALUE, int{Ov_VALUE});
        return edit;
    }

    explicit Scene(int examples)
    {
        // Gives every square the slot that the property changes write. The starting 0 is also the
        // old value recorded by the edit of square 100 below.
        for (Ov_Object& square : drawing.squares)
            square.Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
        std::vector<Ov_Value> alternatives;
        // Alternative a changes squares 3a to 3a + 2, so the three cover squares 0-2, 3-5 and 6-8.
        // No square occurs in two alternatives, so the square alone tells which alternative an
        // action belongs to.
        for (int a = 0; a < 3; ++a)
            alternatives.push_back(List_Value({Set_Value(Square(3 * a), 5), Set_Value(Square(3 * a + 1), 5),
                                               Set_Value(Square(3 * a + 2), 5)}));
        Ov_Object decision = Keep(Choice_Command.Create());
        Examples learnt(0);
        // Adds examples - 1 entries, spread over the three branches in turn, each with four truth
        // values to go with the four predicates. For i = 6 the branch is 0 and the values are
        // true, true, false, false; for i = 10 it is 1 with true, false, true, false.
        for (int i = 1; i < examples; ++i)
            learnt.Add(i % 3, Ov_Value_List(List_Value({i % 2 == 0, i % 3 == 0, i % 5 == 0, i % 7 == 0})));
        std::vector<Ov_Value> predicates;
        for (int p = 0; p < 4; ++p)
            predicates.push_back(Ov_Value_Of(Keep(Description_Command.Create())));
        // BRANCH is 0 to agree with first_alternative, which reads neither EXAMPLES nor
        // PREDICATES. The run in this constructor therefore takes squares 0-2 whatever the number
        // of examples.
        decision.Set(COMPUTE_METHOD, Ov_Value(&first_alternative_wrapper))
            .Set(ALL_ACTIONS, List_Value(alternatives))
            .Set(BRANCH, 0)
            .Set(BRANCH_METRIC, List_Value({1, 2, 3}))
            .Set(EXAMPLES, Ov_Value(learnt.To_Wrapper()), Ov_SET_MAY_CREATE)
            .Set(PREDICATES, List_Value(predicates), Ov_SET_MAY_CREATE);
        description = List_Value({Ov_Value_Of(decision)});
        holder = Keep(Behavior_Holder.Create());
        holder.Set(ACTIONS, description);
        source = Keep(Input_Event.Create());
        source.Set(ACTIONS, Ov_Value_Of(holder));
        // The behaviour runs on a copy of the event, so the run's HISTORY belongs to happened,
        // while source keeps only the link to the holder that Done resets.
        happened = Keep(source.Copy_Without_Constraints());
        run_event_behavior(happened, holder);

        handler = Keep(ROOT.Create());
        // Newest first: the new edit of square 100, the edits of squares 1 and 0, the command that
        // starts the demonstration, then the event that ran. The two middle edits have 5 as old
        // and new value because the first alternative already sets those squares to 5. Square 2,
        // which it also sets, is not repeated.
        handler.Add(Ov_COMMAND, List_Value({Ov_Value_Of(Edit(Square(100), 0, 9)), Ov_Value_Of(Edit(Square(1), 5, 5)),
                                            Ov_Value_Of(Edit(Square(0), 5, 5)), Ov_Value_Of(Do_Something_Command),
                                            Ov_Value_Of(happened)}));
        dialog = Keep(ROOT.Create());
        dialog.Add(Ov_UNDO_HANDLER, Ov_Value_Of(handler)).Add(DIALOG_NAME, 0).Add(HIGHLIGHTED_OBJECTS, List_Value({}));
        done = Keep(Done_Command.Create());
        // Links the command to the dialog, and through the dialog's undo handler to the history
        // above.
        done.Set(Ov_OPERATES_ON, Ov_Value_Of(dialog));
    }
    ~Scene()
    {
        // An object may already be gone when its turn comes, so each is checked before it is
        // destroyed.
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
    }

    Ov_Value_List History() const { return Ov_Value_List(handler.Get(Ov_COMMAND)); }
    Ov_Value_List Collected()
    {
        Ov_Value_List history = History(), demonstration = Ov_Value_List::New_Empty_List();
        Ov_Object event;
        // The event found along the way is an output that is dropped here; callers use
        // scene.happened instead.
        collect_demonstration(history, event, demonstration);
        return demonstration;
    }
    Ov_Value_List Reduced()
    {
        Ov_Value_List demonstration = Collected(), prototypes = Ov_Value_List::New_Empty_List();
        reduce_demonstration(demonstration, prototypes);
        return demonstration;
    }
    Ov_Value_List Ran() const
    {
        // The list is copied first because the replacement works in place, and the event's own
        // HISTORY has to stay as the run left it for the next call.
        Ov_Value_List ran = Ov_Value_List(happened.Get(HISTORY)).Copy();
        replace_copies_by_sources(ran, false);
        return ran;
    }
};

// What the matching leaves for the paths.
struct Matched {
    Ov_Value_List demonstration, identical, similar, changes;
    Context_Slot_Access history;
    Object_Map map{53};

    // Reduces the demonstration and records it in history, which the matching calls take. With
    // match false it stops there, so that the Match benchmark can time the matching on its own.
    Matched(Scene& scene, bool match)
        : demonstration(scene.Reduced()),
          identical(Ov_Value_List::New_Empty_List()),
          similar(Ov_Value_List::New_Empty_List()),
          changes(Ov_Value_List::New_Empty_List())
    {
        record_actions_history(history, demonstration, Ov_Value_List::New_Empty_List());
        if (match)
            Match(scene);
    }
    void Match(Scene& scene)
    {
        // Matches in two rounds that share the demonstration, the map and the result lists. The
        // first compares the steps with the actions that ran; the second with the actions of the
        // whole description, which brings in the alternatives not taken. The check of similar
        // actions comes last because it needs the results of both rounds.
        Ov_Value_List prototypes = Ov_Value_List::New_Empty_List(), ran = scene.Ran();
        match_create_actions(scene.happened, history, prototypes, ran, demonstration, map, identical, similar);
        match_other_actions(scene.happened, history, map, ran, identical, changes);
        Ov_Value_List others = Ov_Value_List::New_Empty_List();
        flatten_all_actions(scene.description, others);
        match_create_actions(scene.happened, history, prototypes, others, demonstration, map, identical, similar);
        check_similar_actions(scene.happened, history, map, identical, similar);
    }
};

// Has to stand above the BENCHMARK lines that use it: objects at namespace scope in one source
// file are initialised from top to bottom, and those lines read the vector while the program
// starts.
const std::vector<long> example_counts = {10, 100, 1000, 10000};

void Done(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    // Made after the scene, so it covers the timed loop and gives the output back before the scene
    // is taken down.
    Quiet_Output quiet;
    for (auto _ : state) {
        // Puts the original holder back, so that each pass revises the same behaviour and not the
        // result of the pass before. This one Set is part of the measured time.
        scene.source.Set(ACTIONS, Ov_Value_Of(scene.holder));
        done_do_method(scene.done);
    }
}
BENCHMARK(Done)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Collect(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Collected());
}
BENCHMARK(Collect)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Reduce(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh demonstration is needed each time because reduce_demonstration changes the list
        // it is given.
        Ov_Value_List demonstration = scene.Collected(), prototypes = Ov_Value_List::New_Empty_List();
        state.ResumeTiming();
        reduce_demonstration(demonstration, prototypes);
    }
}
BENCHMARK(Reduce)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Match(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Reducing and recording happen here, untimed. The call to Ran inside Match is timed, and
        // so is the destruction of matched, which comes at the end of the iteration with the timer
        // running.
        Matched matched(scene, false);
        state.ResumeTiming();
        matched.Match(scene);
    }
}
BENCHMARK(Match)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Paths(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Matched matched(scene, true);
        // The paths start as a list holding just the decision, the only item of the description.
        Ov_Value paths = List_Value({Ov_Value_List(scene.description).Get_First()});
        Ov_Value_List on_path = Ov_Value_List::New_Empty_List(), elsewhere = Ov_Value_List::New_Empty_List();
        state.ResumeTiming();
        // The order matters: remaining_paths works with the lists of matches, clean_paths then
        // tidies paths in place, and collect_path_changes gets the tidied paths together with the
        // switches found before.
        drop_changes_on_unmatched_paths(scene.description, matched.identical, matched.similar, matched.demonstration,
                                        matched.changes);
        Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, matched.identical, matched.similar);
        clean_paths(paths);
        collect_path_changes(scene.happened, matched.history, matched.map, paths, switches);
    }
}
BENCHMARK(Paths)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Merge(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Matched matched(scene, true);
        Ov_Value paths = List_Value({Ov_Value_List(scene.description).Get_First()});
        Ov_Value_List on_path = Ov_Value_List::New_Empty_List(), elsewhere = Ov_Value_List::New_Empty_List();
        // Repeats, untimed, the steps of Paths that the merge needs. It leaves out dropping and
        // collecting changes, so switches holds only what remaining_paths returned.
        Ov_Value_List switches = remaining_paths(paths, on_path, elsewhere, matched.identical, matched.similar);
        clean_paths(paths);
        // The building calls work on this local variable, so assigning a new description to it
        // leaves scene.description in place for the next iteration.
        Ov_Value description = scene.description;
        Ov_Value_List remaining = Ov_Value_List::New_Empty_List();
        state.ResumeTiming();
        assign_matching_lists(Ov_Value_List::New_Empty_List(), elsewhere, matched.demonstration, matched.similar,
                              remaining);
        merge_similar_actions(matched.demonstration);
        // Joins the steps still in the demonstration, after similar ones are merged, to those
        // already in remaining, so that the next call receives both in one list.
        remaining.Append(matched.demonstration);
        Ov_Value_List made = merge_into_description(description, paths, switches, remaining);
        copy_decisions_with_changes(description, switches);
        // The switches join the newly made actions only after their decisions have been copied,
        // and before the branches are updated, so the last two calls see both kinds in made.
        made.Append(switches);
        update_decision_branches(description, elsewhere, made);
        copy_decisions_with_similar(description, matched.similar, made);
    }
}
BENCHMARK(Merge)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Copy_Decision(benchmark::State& state)
{
    Start();
    Scene scene(static_cast<int>(state.range(0)));
    Ov_Object decision(Ov_Value_List(scene.description).Get_First());
    // Asks for the tree once before the loop, so that growing it from the examples is not charged
    // to the first iteration.
    benchmark::DoNotOptimize(decision.Get(DECISION_TREE));
    for (auto _ : state) {
        Ov_Object copy = decision.Copy();
        benchmark::DoNotOptimize(copy.Get(DECISION_TREE));
        // Each copy is destroyed at once, so copies do not pile up, but with the timer stopped so
        // that only copying and reading the tree count.
        state.PauseTiming();
        copy.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(Copy_Decision)->ArgsProduct({example_counts})->Unit(benchmark::kMicrosecond);

void Reduce_Drag(benchmark::State& state)
{
    Start();
    bench::Drawing_Of_Squares drawing(1000);
    Ov_Object dragged = drawing.squares[0];
    std::vector<Ov_Object> moves;
    Ov_Value_List steps = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < state.range(0); ++i) {
        Ov_Object move = Move_Grow_Action.Create();
        // Move i goes from i to i + 1 with the other three numbers fixed, so each move starts
        // where the one before ended: 0 to 1, 1 to 2, and for 100 moves finally 99 to 100.
        move.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(dragged))
            .Set(Ov_OLD_VALUE, Ov_Value(Ov_Inter_Location(false, Ov_Object(), i, 0, 20, 20).To_Wrapper()))
            .Set(Ov_VALUE, Ov_Value(Ov_Inter_Location(false, Ov_Object(), i + 1, 0, 20, 20).To_Wrapper()));
        // There is no Scene to own these actions, so they are kept here and destroyed after the
        // loop; until then steps refers to them.
        moves.push_back(move);
        steps.Add(Ov_Value_Of(move));
    }
    for (auto _ : state) {
        Ov_Value_List demonstration = steps, prototypes = Ov_Value_List::New_Empty_List();
        reduce_demonstration(demonstration, prototypes);
        benchmark::DoNotOptimize(demonstration);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (Ov_Object& move : moves)
        move.Destroy();
}
BENCHMARK(Reduce_Drag)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Match_Many(benchmark::State& state)
{
    Start();
    // Supplies the squares and the event that the matching asks for. The examples play no part, so
    // the smallest count will do.
    Scene scene(10);
    int count = static_cast<int>(state.range(0));
    Ov_Value_List old_actions = Ov_Value_List::New_Empty_List(), steps = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < count; ++i) {
        // Each old action and its step name the same square and slot but differ in value, 3
        // against 4. Every step thus has one close partner among the old actions, and with 100 of
        // each there are at most 10,000 pairs to compare.
        old_actions.Add(scene.Set_Value(scene.Square(i), 3));
        Ov_Object step = Ov_Object(scene.Set_Value(scene.Square(i), 4));
        step.Set(Ov_OLD_VALUE, 0);
        steps.Add(Ov_Value_Of(step));
    }
    Context_Slot_Access history;
    for (auto _ : state) {
        Object_Map map(53);
        // The steps are copied for every iteration, so that each one starts with the full list
        // whatever the matching does to its own.
        Ov_Value_List demonstration = steps.Copy(), identical = Ov_Value_List::New_Empty_List(),
                      similar = Ov_Value_List::New_Empty_List();
        match_create_actions(scene.happened, history, Ov_Value_List::New_Empty_List(), old_actions, demonstration, map,
                             identical, similar);
    }
    // The rate is per step: it stays level from 10 to 100 if matching is linear, and drops to
    // about a tenth if it is quadratic.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(Match_Many)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
