#include "behaviour_data/Progress_Bar_Service.h"
#include "behaviour_data/Recording_Examples.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Recording_Examples_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Leaf_Expressions.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

void Clear_Cached_Min_Max(const Ov_Value_List& predicates)
{
    for (const Ov_Value& item : Ov_Items_In(predicates)) {
        Ov_Object predicate = Ov_Object_In(item);
        if (predicate.Is_Valid() && Is_Instance_Of_Prototype(predicate, Min_Max_Command))
            predicate.Set(CACHED_VALUE, Ov_No_Value);
    }
}

Ov_Value_List Compute_Predicate_Values(const Context& context, const Ov_Value_List& predicates)
{
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    // Tests of one object count selections that reach one another, and selections whose
    // candidates come through decisions are used by test after test; computing the values
    // changes no description.
    Remembered_Computations remembered;
    Decisions_Remembered decisions;
    for (const Ov_Value& predicate : Ov_Items_In(predicates))
        values.Add(context.Compute(predicate));
    return values;
}

namespace recording_examples {

Ov_Object Current_Node_Of(const Context& context, const Ov_Object& kind)
{
    const Ov_Object& node = context.Current_Node();
    return node.Is_Valid() && kind.Is_Valid() && node.Is_Instance_Of(kind) ? node : Ov_Object();
}

Ov_Value_List New_Preds_Of(const Ov_Object& node)
{
    return node.Is_Valid() ? Ov_List_Of(Ov_Items_In(node.Get(NEW_PREDS, Ov_LENIENT_READ))) : Ov_Value_List::New_Empty_List();
}

Ov_Value_List Predicates_Of(const Ov_Object& decision)
{
    return Ov_List_Of(Ov_Items_In(decision.Get(PREDICATES, Ov_LENIENT_READ)));
}

Ov_Value_List Values_For(const Context& context, const Ov_Object& object, const Ov_Value_List& predicates)
{
    Context targeted = context;
    targeted.Set_Target_Object(object);
    return Compute_Predicate_Values(targeted, predicates);
}

Ov_Value_List List_Without(const Ov_Value_List& list, const Ov_Value_List& removed)
{
    Ov_Value_List rest = Ov_List_Of(Ov_Items_In(list));
    Ov_Value_List taken = Ov_List_Of(Ov_Items_In(removed));
    if (rest.Is_Valid() && taken.Is_Valid())
        List_Remove_Members_Of(rest, taken);
    return rest;
}

bool Record(Examples& examples, std::int32_t branch, const Ov_Value_List& values)
{
    if (examples.Update(branch, values))
        return true;
    if (examples.Is_Duplicate())
        return false;
    examples.Add(branch, values);
    return true;
}

void Record_Unpicked(Examples& examples, const Ov_Value_List& values)
{
    if (examples.Consistent(0, values))
        Record(examples, 0, values);
}

Examples Own_Examples(const Ov_Object& decision, std::int32_t start_branch)
{
    decision.Unshared_Copy(EXAMPLES);
    Ov_Value held = decision.Get(EXAMPLES, Ov_LENIENT_READ);
    if (Examples::Holds_Type(held))
        return Examples(held);
    Examples started(start_branch);
    Ov_Object(decision).Set(EXAMPLES, Ov_Value(started.To_Wrapper()));
    return started;
}

void Take_Predicates(const Context& context, const Ov_Object& decision, const Ov_Object& node,
                     Ov_Value_List& working, std::int32_t count, Ov_Value_List& new_leaves, Ov_Value_List& leaves,
                     const Ov_Object* match_target)
{
    mark_remaining_leaves(working, new_leaves);
    leaves.Append(new_leaves);
    if (node.Is_Valid()) {
        Ov_Value_List pending = New_Preds_Of(node);
        if (match_target) {
            Context matching = context;
            if (match_target->Is_Valid())
                matching.Set_Target_Object(*match_target);
            Ov_Value_List existing = working;
            Drop_Matched_Candidates(matching, pending, existing);
        }
        working.Append(pending);
    }
    Ov_Object(decision).Set(PREDICATES, Ov_Value_Of(working));
    if (!node.Is_Valid())
        return;
    std::vector<Ov_Value> all = Ov_Items_In(working);
    Ov_Value_List added = Ov_Value_List::New_Empty_List();
    for (std::size_t i = all.size(); i > static_cast<std::size_t>(count); --i)
        added.Add(all[i - 1]);
    Ov_Object(node).Set(NEW_PREDS, Ov_Value_Of(added));
}

}  // namespace recording_examples

using namespace recording_examples;

namespace {

// The object's location as the Context sees it; false for an object without one.
bool Located(const Context& context, const Ov_Object& object, Ov_Inter_Location& location)
{
    if (!object.Is_Valid())
        return false;
    Get_Translated_Location_In_Context(location, context, object);
    return location.Is_Valid();
}

std::int64_t Distance_Squared(const Ov_Inter_Location& from, const Ov_Inter_Location& to)
{
    Ov_Inter_Location measured = to.Copy();
    return center_distance_squared(from, measured);
}

}  // namespace

namespace {

// A new decision starts with one example of its old alternative that records no predicate
// values, so by itself it cannot tell a predicate that held in both situations from one
// that tells them apart. When the revision knows the situation the behaviour was first
// demonstrated in (the behaviour keeps it), the start example (the first, while it has
// fewer values than there are predicates) gets the predicates' values there, unless it
// would then contradict an example of another branch, the new observation (branch, values)
// included.
void Give_Start_Example_Values(const Context& context, Examples& examples,
                               const Ov_Value_List& predicates, std::int32_t branch, const Ov_Value_List& values)
{
    Ov_Value_List recorded = examples.Get_Examples();
    if (recorded.Length() == 0)
        return;
    Example first(recorded.Get_First());
    if (first.Get_Values().Length() >= predicates.Length())
        return;
    const Context_Slot_Access& layer = context.Slot_Access();
    if (!layer.Has_Start_Situation())
        return;
    Context situated(context.Event(), context.Root_Value(), layer.Seen_Before(layer.Start_Situation()));
    situated.Set_Current_Object(context.Current_Object());
    situated.Set_Target_Object(context.Target_Object());
    Ov_Value_List then = Compute_Predicate_Values(situated, predicates);
    std::int32_t started = first.Get_Branch();
    if (!first.Agrees(then) || !examples.Consistent(started, then) || (started != branch && then == values))
        return;
    examples.Update(started, then);
}

// The branch the tree learnt from the examples gives for the values.
std::int32_t Branch_For(const Ov_Value& tree, const Ov_Value_List& values)
{
    return Node::Holds_Type(tree) ? Node(tree).Classify(values) : std::int32_t(int(tree));
}

// Whether the predicates tell the observation of the branch, made in the Context, from what
// the decision has recorded: with the observation recorded as the step records it (the
// start example judged in the first situation when the behaviour keeps one, which it must
// then take), the learnt tree gives the branch for it and its own branch for every example
// with all its values.
bool Tells_Apart(const Context& context, const Ov_Object& decision, const Ov_Value_List& predicates,
                 std::int32_t branch)
{
    const Ov_Value& held = decision.Get(EXAMPLES, Ov_LENIENT_READ);
    Examples trial = Examples::Holds_Type(held) && Examples(held).Is_Valid()
                         ? Examples(Examples(held).Get_Examples().Copy())
                         : Examples(0);
    Ov_Value_List values = Compute_Predicate_Values(context, predicates);
    Give_Start_Example_Values(context, trial, predicates, branch, values);
    // The start example takes no values from the first situation when they would contradict
    // an example, the new observation's included.
    if (context.Slot_Access().Has_Start_Situation() && trial.Get_Examples().Length() > 0 &&
        Example(trial.Get_Examples().Get_First()).Get_Values().Length() < predicates.Length())
        return false;
    if (!trial.Consistent(branch, values))
        return false;
    Record(trial, branch, values);
    Ov_Value tree = trial.Make_Tree();
    if (Branch_For(tree, values) != branch)
        return false;
    for (const Ov_Value& item : Ov_Items_In(trial.Get_Examples())) {
        Example example(item);
        if (example.Get_Values().Length() == predicates.Length() &&
            Branch_For(tree, example.Get_Values()) != example.Get_Branch())
            return false;
    }
    return true;
}

}  // namespace

std::int32_t Add_Branch_Example(const Context& context, const Ov_Object& decision, std::int32_t branch,
                                const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    // Choosing the predicates, describing the candidates, evaluating the leaves and computing
    // the values compute the same selections again and again; each part remembered them only
    // while it ran, so every part after the first computed them anew. The step announces
    // each description it changes in place.
    Remembered_Computations computations;
    Ov_Object node = Current_Node_Of(context, Branch_Context);
    Ov_Value_List working = Predicates_Of(decision);
    std::int32_t count = working.Length();
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    Ov_Value_List places = Ov_Value_List::New_Empty_List();
    bool found = false;
    {
        Suspended_Progress_Bar suspended;
        found = Choose_Predicates(context, working, branch, candidates, new_leaves, Ov_Value_List::New_Empty_List(),
                                  &places);
    }
    // Where a lone object lies is tested only when nothing else tells this situation from
    // the recorded ones: a test of one place holds at no other, so the behaviour learnt would
    // act only there.
    if (places.Is_Valid()) {
        Ov_Value_List all = working.Copy();
        all.Append(New_Preds_Of(node));
        if (!Tells_Apart(context, decision, all, branch)) {
            working.Append(places);
            found = true;
        }
    }
    if (!found && !New_Preds_Of(node).Is_Valid())
        return 10;
    Take_Predicates(context, decision, node, working, count, new_leaves, leaves, nullptr);
    Examples examples = Own_Examples(decision);
    Ov_Value_List values = Compute_Predicate_Values(context, working);
    Give_Start_Example_Values(context, examples, working, branch, values);
    Record(examples, branch, values);
    Ov_Object(decision).Note_Changed(EXAMPLES);
    Ov_Object(decision).Set(LAST_BRANCH, branch);
    return 0;
}

bool Add_Distance_Tests(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& candidates,
                        Ov_Value_List& leaves, const Ov_Object& new_choice, const Ov_Object& old_choice)
{
    if (candidates.Length() >= 5)
        return false;
    Ov_Inter_Location at_new, at_old;
    if (!Located(context, new_choice, at_new) || !Located(context, old_choice, at_old))
        return false;
    Ov_Value_List added = Ov_Value_List::New_Empty_List();
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(candidates)) {
        Ov_Object candidate = Ov_Object_In(item);
        Ov_Inter_Location at_candidate;
        if (!Located(context, candidate, at_candidate))
            continue;
        std::int64_t new_distance = Distance_Squared(at_new, at_candidate);
        std::int64_t old_distance = Distance_Squared(at_old, at_candidate);
        if (std::llabs(new_distance - old_distance) <= 25)
            continue;
        Ov_Object distance = Distance_Squared_Command.Create();
        distance.Set(Ov_VALUE_1, Ov_Value_Of(Select_Object)).Set(Ov_VALUE_2, item);
        leaves.Add(Ov_Value(
            Object_Leaf(context, none, none, false, distance, Ov_VALUE_2, candidate, Key_Holder()).To_Wrapper()));
        Ov_Object extreme = Min_Max_Command.Create();
        extreme.Set(Ov_VALUE, Ov_Value_Of(distance))
            .Set(FIND_MINIMUM, new_distance < old_distance)
            .Set(WEDGE_VALUE, true);
        added.Add(Ov_Value_Of(extreme));
    }
    Context matching = context;
    Drop_Matched_Candidates(matching, added, predicates);
    predicates.Append(added);
    return added.Is_Valid();
}

std::int32_t Add_Select_Example(const Context& context, const Ov_Object& decision, const Ov_Object& old_choice,
                                const Ov_Object& new_choice, const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Ov_Object node = Current_Node_Of(context, Select_Context);
    Ov_Value_List exclusions = Ov_Value_List::New_Empty_List();
    exclusions.Add(Ov_Value_Of(new_choice));
    if (old_choice.Is_Valid())
        exclusions.Add(Ov_Value_Of(old_choice));
    Ov_Value_List working = Predicates_Of(decision);
    std::int32_t count = working.Length();
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    {
        Suspended_Progress_Bar suspended;
        bool found = Choose_Predicates(context, working, 0, candidates, new_leaves, exclusions);
        if (!found && !New_Preds_Of(node).Is_Valid() &&
            !Add_Distance_Tests(context, working, candidates, new_leaves, new_choice, old_choice))
            return 10;
    }
    Take_Predicates(context, decision, node, working, count, new_leaves, leaves, &new_choice);
    Clear_Cached_Min_Max(working);
    Examples examples = Own_Examples(decision);
    Record(examples, 1, Values_For(context, new_choice, working));
    if (old_choice.Is_Valid())
        Record_Unpicked(examples, Values_For(context, old_choice, working));
    Ov_Object(decision).Note_Changed(EXAMPLES);
    return 0;
}

std::int32_t Add_Select_List_Example(const Context& context, const Ov_Object& decision, const Ov_Value_List& old_list,
                                     const Ov_Value_List& new_list, const Ov_Value_List& candidates,
                                     Ov_Value_List& leaves)
{
    Ov_Object node = Current_Node_Of(context, Select_Context);
    Ov_Value_List lost = List_Without(old_list, new_list);
    Ov_Value_List gained = List_Without(new_list, old_list);
    Ov_Value_List exclusions = Ov_List_Of(Ov_Items_In(lost));
    exclusions.Append(gained);
    Ov_Value_List working = Predicates_Of(decision);
    std::int32_t count = working.Length();
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    {
        Suspended_Progress_Bar suspended;
        if (!Choose_Predicates(context, working, 0, candidates, new_leaves, exclusions) && !New_Preds_Of(node).Is_Valid())
            return 10;
    }
    Ov_Object match_target = Ov_Object_In(gained.Is_Valid() ? gained.Get_First() : lost.Is_Valid() ? lost.Get_First() : Ov_No_Value);
    Take_Predicates(context, decision, node, working, count, new_leaves, leaves, &match_target);
    Examples examples = Own_Examples(decision);
    for (const Ov_Value& object : Ov_Items_In(gained))
        Record(examples, 1, Values_For(context, Ov_Object_In(object), working));
    for (const Ov_Value& object : Ov_Items_In(lost))
        Record_Unpicked(examples, Values_For(context, Ov_Object_In(object), working));
    Ov_Object(decision).Note_Changed(EXAMPLES);
    return 0;
}

namespace {

// Chooses a selector's predicates for the subjects among more objects and hands the
// marked new leaves to the caller; an empty predicate list starts with Reversed_Command.
void Choose_For_Selector(const Context& context, const Ov_Value_List& subjects, const Ov_Value_List& more_objects,
                         Ov_Value_List& predicates, Ov_Value_List& leaves)
{
    if (!predicates.Is_Valid())
        predicates.Add(Ov_Value_Of(Reversed_Command));
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    {
        Suspended_Progress_Bar suspended;
        Choose_Selector_Predicates(context, predicates, subjects, new_leaves, more_objects);
    }
    mark_remaining_leaves(predicates, new_leaves);
    leaves.Append(new_leaves);
}

Ov_Value_List With_Value(const Ov_Value_List& values, bool last)
{
    Ov_Value_List extended = Ov_List_Of(Ov_Items_In(values));
    extended.Add(last);
    return extended;
}

}  // namespace

void Add_Selector_Examples(const Context& context, const Ov_Object& target, Ov_Value_List& candidates,
                           const Ov_Value_List& others, bool remove_target, Examples& examples,
                           Ov_Value_List& predicates, Ov_Value_List& leaves)
{
    Choose_For_Selector(context, candidates, others, predicates, leaves);
    // As in New_Selector_Examples: the examples are the new selector's own.
    Remembered_Computations remembered;
    Decisions_Remembered decisions;
    examples = Examples(0);
    examples.Add(1, Values_For(context, target, predicates));
    std::vector<Ov_Value> items = Ov_Items_In(candidates);
    std::size_t found = 0;
    while (found < items.size() && items[found] != Ov_Value_Of(target))
        ++found;
    std::size_t start = 0;
    if (remove_target) {
        // Not among the candidates: the first one goes.
        std::size_t removed = found < items.size() ? found : 0;
        if (removed < items.size())
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(removed));
        candidates = Ov_List_Of(items);
    } else {
        start = found < items.size() ? found + 1 : 1;
    }
    for (std::size_t i = start; i < items.size(); ++i)
        Record_Unpicked(examples, Values_For(context, Ov_Object_In(items[i]), predicates));
}

void New_Selector_Examples(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& others,
                           const Ov_Value_List& more_objects, Examples& examples, Ov_Value_List& predicates,
                           Ov_Value_List& leaves)
{
    Ov_Value_List all = Ov_List_Of(Ov_Items_In(highlighted));
    all.Append(others);
    Choose_For_Selector(context, all, more_objects, predicates, leaves);
    // The objects' values compute the same selections for the same candidates, through
    // decisions too; recording them changes only the new selector, which no description
    // holds.
    Remembered_Computations remembered;
    Decisions_Remembered decisions;
    for (const Ov_Value& object : Ov_Items_In(highlighted))
        Record(examples, 1, Values_For(context, Ov_Object_In(object), predicates));
    for (const Ov_Value& item : Ov_Items_In(others)) {
        Ov_Object other = Ov_Object_In(item);
        Ov_Value_List values = Values_For(context, other, predicates);
        if (examples.Consistent(0, values)) {
            Record(examples, 0, values);
            continue;
        }
        // Nothing tells this object from a picked one: a predicate for the object itself.
        for (const Ov_Value& recorded : Ov_Items_In(examples.Get_Examples())) {
            Example example(recorded);
            examples.Update(example.Get_Branch(), With_Value(example.Get_Values(), false));
        }
        Ov_Object itself = Equal_Command.Create();
        itself.Set(Ov_VALUE_1, Ov_Value_Of(Default_Command)).Set(Ov_VALUE_2, item);
        predicates.Add(Ov_Value_Of(itself));
        examples.Add(0, With_Value(values, true));
    }
    std::cout << "new selector examples " << Ov_Value(examples.To_Wrapper()) << std::endl;
}
