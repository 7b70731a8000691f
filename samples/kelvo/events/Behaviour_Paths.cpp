/*
 * Reconciles the description of a learnt behaviour, a tree of action lists and decisions, with
 * what a demonstration matched and left over. Scoring reduces the tree to the unmatched rest of
 * its best path and notes which decisions must switch; other functions empty that rest, merge it
 * back as new branches, or copy what has to change. A pending switch lives in two places:
 * NEW_BRANCH on the decision and the decision's entry in a list of switches. When merging rebuilds
 * a decision on its way, or copying replaces a target, that entry is swapped for the copy. The
 * recursive walks pass over a value that their Walk_Step does not enter.
 */
#include "events/Behaviour_Paths.h"

#include <unordered_map>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "behaviour_data/Examples.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Behaviour_Matching.h"
#include "events/Behaviour_Walk_Path_internal.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

// [SECTION] Shared helpers
// [SECTION] Dropping changes on abandoned paths
// [SECTION] Scoring and tidying paths
// [SECTION] Decisions that should switch
// [SECTION] Reusing the behaviours of events in the demonstration
// [SECTION] Building the new description
// [SECTION] Moving repeated actions out of untaken branches
// [SECTION] Copy on write

namespace {

// [SECTION] Shared helpers

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return Is_Instance_Of_Prototype(object, prototype);
}

bool Is_Decision(const Ov_Value& value)
{
    return Holds_Instance_Of(value, Choice_Command);
}

bool Holds(const Ov_Value_List& list, const Ov_Value& item)
{
    // Find moves the list's cursor, so the search runs on a local handle and the caller's list
    // keeps its position. An item that is not an object is never found, whatever the list
    // contains.
    Ov_Value_List walk = list;
    return walk.Length() > 0 && Ov_Object::Holds_Type(item) && walk.Find(item);
}

// Removes the first item holding the value; false when there is none.
bool Remove(Ov_Value_List& list, const Ov_Value& item)
{
    if (!Holds(list, item))
        return false;
    // Delete acts on the item where Find left the cursor, so the two calls belong together. A
    // duplicate further on stays in the list.
    list.Find(item);
    list.Delete();
    return true;
}

// Does nothing when the old item is absent, which lets the walks call it for every decision they
// copy without asking first whether it was listed. Only the first occurrence is replaced.
void Replace(Ov_Value_List& list, const Ov_Value& old_item, const Ov_Value& new_item)
{
    if (Holds(list, old_item)) {
        list.Find(old_item);
        list.Set(new_item);
    }
}

// A missing value is not an empty list. The path walks rely on this: only a real empty list means
// that nothing is left to do.
bool Is_Empty_List(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) && Ov_Value_List(value).Empty();
}

// An object, or a list that is not empty.
bool Still_There(const Ov_Value& value)
{
    return Ov_Object::Holds_Type(value) || (Ov_Value_List::Holds_Type(value) && !Ov_Value_List(value).Empty());
}

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// The vector is separate from the decision's own list, so callers may rewrite its entries freely;
// the decision keeps its old alternatives until a list made from the vector is stored in
// ALL_ACTIONS.
std::vector<Ov_Value> Alternatives_Of(const Ov_Object& decision)
{
    return Ov_Items_In(decision.Get(ALL_ACTIONS, Ov_LENIENT_READ));
}

int Branch_Of(const Ov_Object& decision, Ov_Slot_Key key)
{
    // -1 stands for a branch slot that is missing or holds no integer. It matches no index, and
    // callers that index the alternatives test the range first.
    const Ov_Value& branch = decision.Get(key, Ov_LENIENT_READ);
    return branch.Get_Tag() == Ov_INT_TAG || branch.Get_Tag() == Ov_LONG_TAG ? static_cast<int>(branch) : -1;
}

// The index of the selected alternative: NEW_BRANCH while the decision is being changed.
int Selected_Branch(const Ov_Object& decision, const Ov_Value_List& changing)
{
    return Holds(changing, Ov_Value_Of(decision)) ? Branch_Of(decision, NEW_BRANCH) : Branch_Of(decision, BRANCH);
}

// A copy of the decision whose ALL_ACTIONS are the alternatives (a new list).
Ov_Object Decision_With(const Ov_Object& decision, const std::vector<Ov_Value>& alternatives)
{
    // The slots are set on the copy, so a description that still refers to the original decision
    // keeps its alternatives.
    Ov_Object copy = decision.Copy();
    copy.Set(ALL_ACTIONS, Ov_Value_Of(Ov_List_Of(alternatives)));
    return copy;
}

// Adds the value to the list: a list item by item, another value as one item.
void Splice(Ov_Value_List& list, const Ov_Value& value)
{
    // An empty list adds nothing, and that is how a decision reduced to an empty list vanishes
    // from the path around it.
    if (Ov_Value_List::Holds_Type(value))
        list.Append(Ov_Value_List(value));
    else
        list.Add(value);
}

// [SECTION] Dropping changes on abandoned paths

struct Drop_Lists {
    // The walk only looks actions up in the identical and similar lists; the list of changes is
    // the one that shrinks.
    Ov_Value_List& identical;
    Ov_Value_List& similar;
    Ov_Value_List& changes;
    Walk_Path path;
};

// Recurses through lists and decisions and takes property changes out of the list of changes where
// their path was not the one followed. `demonstration_left` says whether demonstrated steps
// without a partner still concern this part of the tree; `top` is true only for the outermost
// value, whose changes are not dropped merely because nothing beside them matched.
void Drop_Changes(const Ov_Value& value, Drop_Lists& lists, bool demonstration_left, bool top)
{
    if (!Ov_Value_List::Holds_Type(value) && !Is_Decision(value))
        return;
    Walk_Step step(lists.path, value);
    if (!step.Entered())
        return;
    if (Is_Decision(value)) {
        for (const Ov_Value& alternative : Alternatives_Of(Ov_Object(value)))
            Drop_Changes(alternative, lists, demonstration_left, false);
        return;
    }
    // Each direct item is sorted by the first list that holds it. `unmatched` means an action
    // found in none of the three lists; values that are neither decisions nor other objects,
    // nested lists among them, are passed over.
    std::vector<Ov_Value> decisions, changed;
    bool matched = false, unmatched = false;
    for (const Ov_Value& item : Ov_Items_In(value)) {
        if (Is_Decision(item))
            decisions.push_back(item);
        else if (!Ov_Object::Holds_Type(item))
            continue;
        else if (Holds(lists.identical, item) || Holds(lists.similar, item))
            matched = true;
        else if (Holds(lists.changes, item))
            changed.push_back(item);
        else
            unmatched = true;
    }
    auto drop_changed = [&] {
        for (const Ov_Value& item : changed)
            Remove(lists.changes, item);
    };
    // Below the top, a list with no matched action and no demonstrated step left to explain gives
    // no sign that its path was taken, so its changes go.
    if (!top && !matched && !demonstration_left)
        drop_changed();
    // A lone decision takes over the question of the leftover steps, just as Merge_Into_List hands
    // additions down to a lone decision. This list's changes therefore survive even beside an
    // unmatched action: with [change, unmatched, decision] at the top the change stays, while
    // [change, unmatched] loses it below.
    if (decisions.size() == 1) {
        Drop_Changes(decisions.front(), lists, demonstration_left, false);
        return;
    }
    if (unmatched || demonstration_left)
        drop_changed();
    // The leftover steps, if there were any, have been accounted for at this level, so the
    // decisions below are judged as if none remained.
    for (const Ov_Value& decision : decisions)
        Drop_Changes(decision, lists, false, false);
}

// [SECTION] Scoring and tidying paths

struct Score_Lists {
    Ov_Value_List& identical;
    Ov_Value_List& similar;
    // Receives the matched actions of alternatives that lost to a better one.
    Ov_Value_List& elsewhere;
    Walk_Path& path;
};

int Score_Paths(Ov_Value& value, Ov_Value_List& on_path, Ov_Value_List& switches, Score_Lists& lists);

// Splits the list into matched actions, moved to `on_path`, and the rest, which becomes the new
// value. An identical action scores 3 and a similar one 2: [identical, similar, other] gives 5,
// puts two actions on the path and leaves [other]. The rest is built in a new list, so the list
// walked keeps its items.
int Score_List(Ov_Value& value, Ov_Value_List& on_path, Ov_Value_List& switches, Score_Lists& lists)
{
    int score = 0;
    Ov_Value_List path = Ov_Value_List::New_Empty_List();
    for (Ov_Value item : Ov_Items_In(value)) {
        if (Is_Decision(item)) {
            score += Score_Paths(item, on_path, switches, lists);
            // A decision with a winning alternative has become that alternative's rest, and its
            // items join this level. One without any match is still a decision and is added as a
            // single item.
            Splice(path, item);
        } else if (Ov_Value_List::Holds_Type(item)) {
            score += Score_Paths(item, on_path, switches, lists);
            if (Still_There(item))
                path.Add(item);
        } else if (Holds(lists.identical, item) || Holds(lists.similar, item)) {
            score += Holds(lists.identical, item) ? 3 : 2;
            on_path.Add(item);
        } else {
            path.Add(item);
        }
    }
    value = Ov_Value_Of(path);
    return score;
}

// Picks the alternative with the highest score and replaces the value by what that alternative
// left unmatched. The comparison is strict, so the earliest of equal scores wins and a score of 0
// never does: with scores 3, 5 and 5 the winner is index 1, and the matches of indexes 0 and 2 go
// to `elsewhere`.
int Score_Decision(Ov_Value& value, Ov_Value_List& on_path, Ov_Value_List& switches, Score_Lists& lists)
{
    Ov_Object decision(value);
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    int best = 0, winner = -1;
    Ov_Value best_path;
    Ov_Value_List best_matched, best_switches;
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        Ov_Value path = alternatives[i];
        // Each alternative collects into lists of its own, because whether its matches and
        // switches count is known only once all alternatives have been scored.
        Ov_Value_List matched = Ov_Value_List::New_Empty_List(), own_switches = Ov_Value_List::New_Empty_List();
        int score = Score_Paths(path, matched, own_switches, lists);
        if (score > best) {
            // The former best has just been beaten, so its matches now lie off the path. Before
            // the first winner there is no list to hand over.
            if (best_matched.Has_Data())
                lists.elsewhere.Append(best_matched);
            best = score;
            winner = static_cast<int>(i);
            best_path = path;
            best_matched = matched;
            best_switches = own_switches;
        } else {
            lists.elsewhere.Append(matched);
        }
    }
    // Without a match the decision stays in the value as it is, with no branch preferred and no
    // switch recorded.
    if (best == 0)
        return 0;
    value = best_path;
    switches.Append(best_switches);
    // BRANCH keeps the old selection; the wanted one goes to NEW_BRANCH, and the entry in
    // `switches` is what makes Selected_Branch read it. A winner that is already selected needs
    // neither.
    if (winner != Branch_Of(decision, BRANCH)) {
        switches.Add(Ov_Value_Of(decision));
        decision.Set(NEW_BRANCH, winner, Ov_SET_MAY_CREATE);
    }
    on_path.Append(best_matched);
    return best;
}

int Score_Paths(Ov_Value& value, Ov_Value_List& on_path, Ov_Value_List& switches, Score_Lists& lists)
{
    bool is_list = Ov_Value_List::Holds_Type(value);
    if (!is_list && !Is_Decision(value))
        return 0;
    Walk_Step step(lists.path, value);
    if (!step.Entered())
        return 0;
    return is_list ? Score_List(value, on_path, switches, lists) : Score_Decision(value, on_path, switches, lists);
}

// Strips a remaining path of parts that hold no action: nested lists that end up empty, decisions
// whose selected alternative is empty, and values that are neither lists nor objects.
void Clean(Ov_Value& value, Walk_Path& path)
{
    bool is_list = Ov_Value_List::Holds_Type(value);
    if (!is_list && !Is_Decision(value))
        return;
    Walk_Step step(path, value);
    if (!step.Entered())
        return;
    if (!is_list) {
        Ov_Object decision(value);
        std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
        int branch = Branch_Of(decision, BRANCH);
        // Without a valid selected alternative nothing can be said about what the decision does,
        // so it is kept.
        if (branch < 0 || branch >= static_cast<int>(alternatives.size()))
            return;
        // The cleaned alternative serves only to test for emptiness. If something remains, the
        // decision is kept whole with all its alternatives, so that it can still be found by
        // identity in the description.
        Ov_Value current = alternatives[static_cast<std::size_t>(branch)];
        Clean(current, path);
        if (Is_Empty_List(current))
            value = Empty_List();
        return;
    }
    Ov_Value_List cleaned = Ov_Value_List::New_Empty_List();
    for (Ov_Value item : Ov_Items_In(value)) {
        if (Is_Decision(item)) {
            Clean(item, path);
            Splice(cleaned, item);
        } else if (Ov_Value_List::Holds_Type(item)) {
            Clean(item, path);
            if (Still_There(item))
                cleaned.Add(item);
        } else if (Ov_Object::Holds_Type(item)) {
            cleaned.Add(item);
        }
    }
    value = Ov_Value_Of(cleaned);
}

// [SECTION] Decisions that should switch

class Path_Changes {
public:
    Path_Changes(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map)
        : event(event), history(history), map(map), environment(event)
    {
    }

    // Walks the list; when nothing on it does anything, it becomes an empty list and its
    // switches join the caller's.
    void Examine(Ov_Value& value, Ov_Value_List& switches)
    {
        // Examine_Decision opens the walk step for a decision itself, so the hand-over happens
        // before one is opened here.
        if (Is_Decision(value)) {
            Examine_Decision(value, switches);
            return;
        }
        if (!Ov_Value_List::Holds_Type(value))
            return;
        Walk_Step step(path, value);
        if (!step.Entered())
            return;
        // Switches found on the way are held back until every item has proved idle. The early
        // returns below leave both the value and the caller's list as they were, since switching
        // some decisions would not explain a path that still acts.
        Ov_Value_List local = Ov_Value_List::New_Empty_List();
        for (Ov_Value item : Ov_Items_In(value)) {
            if (Is_Decision(item) || Ov_Value_List::Holds_Type(item)) {
                Examine(item, local);
                if (Still_There(item))
                    return;
            } else if (Does_Something(Ov_Object_In(item))) {
                return;
            }
        }
        value = Empty_List();
        switches.Append(local);
    }

private:
    // Looks for an alternative that does nothing in the state before the demonstration. The
    // selected one is tried first, because then this decision need not switch; after it the first
    // idle one in order is taken. With alternatives [[move], []], BRANCH 0 and a move that would
    // still change its object, NEW_BRANCH becomes 1. If none is idle the decision stays and keeps
    // the list around it from being emptied.
    void Examine_Decision(Ov_Value& value, Ov_Value_List& switches)
    {
        Walk_Step step(path, value);
        if (!step.Entered())
            return;
        Ov_Object decision(value);
        std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
        int branch = Branch_Of(decision, BRANCH);
        if (branch >= 0 && branch < static_cast<int>(alternatives.size())) {
            Ov_Value current = alternatives[static_cast<std::size_t>(branch)];
            Ov_Value_List local = Ov_Value_List::New_Empty_List();
            Examine(current, local);
            if (Is_Empty_List(current)) {
                value = Empty_List();
                // Decisions nested in the selected alternative may have to switch even though this
                // one does not.
                switches.Append(local);
                return;
            }
        }
        for (std::size_t i = 0; i < alternatives.size(); ++i) {
            Ov_Value alternative = alternatives[i];
            Ov_Value_List local = Ov_Value_List::New_Empty_List();
            Examine(alternative, local);
            // Examine turns an idle list into an empty one, and an alternative that was empty from
            // the start passes too. An alternative that is a bare action is never emptied and so
            // never chosen here.
            if (!Is_Empty_List(alternative))
                continue;
            decision.Set(NEW_BRANCH, static_cast<int>(i), Ov_SET_MAY_CREATE);
            switches.Add(Ov_Value_Of(decision));
            value = Empty_List();
            switches.Append(local);
            return;
        }
    }

    // Evaluates the slot's description in the history context, then exchanges the objects it
    // yields for their demonstrated counterparts, since the comparison with the current state
    // concerns those.
    Ov_Value Objects_Of(const Ov_Object& action, Ov_Slot_Key key)
    {
        return translated_through_map(
            evaluate_description_in_context(history, environment, action.Get(key, Ov_LENIENT_READ)), map);
    }

    // Decides whether an unmatched old action would have had an effect. The four modifying kinds
    // need at least one object and a disagreement with its state; a deletion needs only an object;
    // a creation needs both its prototype and its count to evaluate to a value. Any other kind
    // counts as doing nothing and does not hold up the path.
    bool Does_Something(const Ov_Object& action)
    {
        if (Is(action, Move_Grow_Action) || Is(action, Change_Property_Action) || Is(action, Reparent_Action) ||
            Is(action, Shuffle_Action)) {
            Ov_Value objects = Objects_Of(action, Ov_OBJECT_MODIFIED);
            bool valid = Ov_Value_List::Holds_Type(objects) ? !Ov_Value_List(objects).Empty()
                                                             : Ov_Object_In(objects).Is_Valid();
            return valid && objects_disagree_with_action(event, history, objects, action);
        }
        if (Is(action, Delete_Object_Action)) {
            Ov_Value objects = Objects_Of(action, Ov_OBJECT_MODIFIED);
            return Ov_Value_List::Holds_Type(objects) ? !Ov_Value_List(objects).Empty() : Ov_Object_In(objects).Is_Valid();
        }
        if (Is(action, Create_Object_Action))
            return evaluate_description_in_context(history, environment, action.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ)).Has_Value() &&
                   evaluate_description_in_context(history, environment, action.Get(Ov_ITEMS, Ov_LENIENT_READ)).Has_Value();
        return false;
    }

    Ov_Object event;
    // Held by reference, as is the map: both must outlive this walker, which collect_path_changes
    // creates for a single call.
    Context_Slot_Access& history;
    Object_Map& map;
    Evaluation_Environment environment;
    Walk_Path path;
};

// [SECTION] Reusing the behaviours of events in the demonstration

// The objects of a performed action that the count looks at.
Ov_Value Counted_Objects(const Ov_Object& action)
{
    // A creation's objects are looked for in Ov_VALUE first; Ov_OBJECT_MODIFIED serves when that
    // holds neither an object nor a list with items.
    if (Is(action, Create_Object_Action)) {
        Ov_Value made = action.Get(Ov_VALUE, Ov_LENIENT_READ);
        return Still_There(made) ? made : action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    }
    return action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
}

// A missing new value counts as unchanged, so the padding count_effects adds to a short list of
// new values never raises the count.
bool Left_As_It_Was(const Ov_Value& new_value, const Ov_Value& old_value)
{
    return !new_value.Has_Value() || new_value == old_value;
}

// The representative of the steps: the first, cut to its first object, standing for all of
// them.
Ov_Object Representative(const std::vector<Ov_Value>& steps)
{
    // The steps must not be empty. The first step is altered in place and returned, not a copy of
    // it, so whoever else holds that step sees the new slots.
    Ov_Object first = Ov_Object_In(steps.front());
    bool with_values = Is(first, Move_Grow_Action) || Is(first, Change_Property_Action) || Is(first, Reparent_Action);
    auto first_of = [](const Ov_Value& value) {
        return Ov_Value_List::Holds_Type(value) && !Ov_Value_List(value).Empty() ? Ov_Value_List(value).Get_First() : value;
    };
    // Objects and values are parallel lists, so both are cut to their first entry together. A
    // value beside a single object is left alone here, as it may itself be a list.
    if (Ov_Value_List::Holds_Type(first.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ))) {
        first.Set(Ov_OBJECT_MODIFIED, first_of(first.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
        if (with_values)
            first.Set(Ov_VALUE, first_of(first.Get(Ov_VALUE, Ov_LENIENT_READ)));
    }
    if (steps.size() < 2)
        return first;
    // Several steps are gathered back into one with an entry for each step. Three creations become
    // one whose Ov_OBJECT_MODIFIED lists three objects and whose Ov_ITEMS is 3; three moves get
    // three objects and three values.
    Ov_Value_List objects = Ov_Value_List::New_Empty_List(), values = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : steps) {
        Ov_Object step = Ov_Object_In(item);
        objects.Add(first_of(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
        values.Add(first_of(step.Get(Ov_VALUE, Ov_LENIENT_READ)));
    }
    first.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(objects));
    if (with_values)
        first.Set(Ov_VALUE, Ov_Value_Of(values));
    else if (Is(first, Create_Object_Action))
        first.Set(Ov_ITEMS, static_cast<int>(steps.size()));
    return first;
}

// [SECTION] Building the new description

struct Merge_State {
    // Decisions waiting to switch; an entry is exchanged when the merge replaces its decision by a
    // copy.
    Ov_Value_List& switches;
    // Collects the decisions the merge creates or extends, which merge_into_description returns.
    Ov_Value_List& result;
};

// Turns the actions the demonstration did not follow and the steps it showed instead into two
// alternatives. BRANCH 0 remains the old behaviour and NEW_BRANCH 1 is the demonstrated one.
Ov_Object make_decision(const Ov_Value_List& old_items, const Ov_Value_List& new_items, Merge_State& state)
{
    // A single old item that is already a decision gets one more branch instead of being wrapped
    // in a second decision.
    if (old_items.Length() == 1 && Is_Decision(old_items.Get_First())) {
        Ov_Object extended = add_branch(Ov_Object(old_items.Get_First()), new_items);
        state.result.Add(Ov_Value_Of(extended));
        return extended;
    }
    Ov_Object decision = Choice_Command.Create();
    decision.Set(ALL_ACTIONS, Ov_Value_Of(Ov_List_Of({Ov_Value_Of(old_items), Ov_Value_Of(new_items)})))
        .Set(BRANCH_METRIC, Ov_Value_Of(Ov_List_Of({1, 2})))
        .Set(EXAMPLES, Ov_Value(Examples(0).To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(BRANCH, 0, Ov_SET_MAY_CREATE)
        .Set(NEW_BRANCH, 1, Ov_SET_MAY_CREATE);
    state.result.Add(Ov_Value_Of(decision));
    return decision;
}

bool Merge_Into_Alternatives(Ov_Object& decision, Ov_Value_List& path, const Ov_Value_List& additions, Merge_State& state);

// Takes the items that are on the unmatched path out of the list and puts them in a new decision
// at its end, against the additions. With list [A, B, C], path [B] and additions [X] the result is
// [A, C, decision], whose alternatives are [B] and [X]. Returns false, with the value untouched,
// when neither this list nor a decision in it holds an item of the path.
bool Merge_Into_List(Ov_Value& list_value, Ov_Value_List& path, const Ov_Value_List& additions, Merge_State& state)
{
    if (!Ov_Value_List::Holds_Type(list_value))
        return false;
    std::vector<Ov_Value> kept;
    Ov_Value_List left_over = Ov_Value_List::New_Empty_List();
    std::vector<std::size_t> decisions;
    for (const Ov_Value& item : Ov_Items_In(list_value)) {
        // Taking the item off the path as well makes each path entry count once, so it cannot be
        // found again deeper down. This test comes before the one for decisions, so a decision
        // that is itself on the path is moved whole and not entered.
        if (Ov_Object::Holds_Type(item) && Remove(path, item)) {
            left_over.Add(item);
            continue;
        }
        if (Is_Decision(item))
            decisions.push_back(kept.size());
        kept.push_back(item);
    }
    // Additions go down only if this level has no left-over items of its own and there is a single
    // decision to receive them; with several decisions the choice would be ambiguous.
    Ov_Value_List handed_down =
        left_over.Empty() && decisions.size() == 1 ? additions : Ov_Value_List::New_Empty_List();
    bool replaced = false;
    for (std::size_t index : decisions) {
        Ov_Object decision(kept[index]);
        if (Merge_Into_Alternatives(decision, path, handed_down, state)) {
            kept[index] = Ov_Value_Of(decision);
            replaced = true;
        }
    }
    if (!replaced && left_over.Empty())
        return false;
    Ov_Value_List merged = Ov_List_Of(kept);
    if (!left_over.Empty())
        merged.Add(Ov_Value_Of(make_decision(left_over, replaced ? Ov_Value_List::New_Empty_List() : additions, state)));
    else if (handed_down.Empty())
        merged.Append(additions);
    list_value = Ov_Value_Of(merged);
    return true;
}

// Rebuilds the decision around the first alternative that holds part of the path and stops there,
// because a path runs through one alternative of a decision. The original keeps its list, and the
// copy takes its place in `decision` and in the switches.
bool Merge_Into_Alternatives(Ov_Object& decision, Ov_Value_List& path, const Ov_Value_List& additions, Merge_State& state)
{
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    for (Ov_Value& alternative : alternatives) {
        if (!Merge_Into_List(alternative, path, additions, state))
            continue;
        Ov_Object copy = Decision_With(decision, alternatives);
        Replace(state.switches, Ov_Value_Of(decision), Ov_Value_Of(copy));
        decision = copy;
        return true;
    }
    return false;
}

// Adds steps where the behaviour will run after its pending switches: down through lone decisions,
// and at the end of the first list that holds none or several. Every list and decision passed on
// the way is replaced by a new one.
void Append_To_Selected_Path(Ov_Value& value, const Ov_Value_List& additions, Ov_Value_List& switches)
{
    if (Ov_Value_List::Holds_Type(value)) {
        std::vector<Ov_Value> items = Ov_Items_In(value);
        std::vector<std::size_t> decisions;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Is_Decision(items[i]))
                decisions.push_back(i);
        if (decisions.size() == 1) {
            Append_To_Selected_Path(items[decisions.front()], additions, switches);
            value = Ov_Value_Of(Ov_List_Of(items));
            return;
        }
        Ov_Value_List appended = Ov_List_Of(items);
        appended.Append(additions);
        value = Ov_Value_Of(appended);
        return;
    }
    if (!Is_Decision(value)) {
        value = Ov_Value_Of(additions.Copy());
        return;
    }
    Ov_Object decision(value);
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    // Read before the recursion and before Replace below, while `switches` still names this
    // decision and not its copy.
    int selected = Selected_Branch(decision, switches);
    if (selected >= 0 && selected < static_cast<int>(alternatives.size()))
        Append_To_Selected_Path(alternatives[static_cast<std::size_t>(selected)], additions, switches);
    Ov_Object copy = Decision_With(decision, alternatives);
    Replace(switches, value, Ov_Value_Of(copy));
    value = Ov_Value_Of(copy);
}

// [SECTION] Moving repeated actions out of untaken branches

struct Branch_Update {
    // Actions matched off the chosen path; each one moved out of a branch is also removed from
    // this list.
    Ov_Value_List& elsewhere;
    // Decisions built by the current merge: their NEW_BRANCH counts as selected, and they are
    // changed in place.
    const Ov_Value_List& new_decisions;
    Walk_Path path;
};

bool Update_Decision(Ov_Value& value, Branch_Update& update, std::vector<Ov_Value>& given_up);

// Takes the actions matched elsewhere out of the alternative (into given_up); nested
// decisions give theirs up to the caller for an untaken alternative, or at its end for the
// taken one.
bool Update_Alternative(Ov_Value& value, bool taken, Branch_Update& update, std::vector<Ov_Value>& given_up)
{
    if (!Ov_Value_List::Holds_Type(value))
        return Is_Decision(value) && Update_Decision(value, update, given_up);
    Walk_Step step(update.path, value);
    if (!step.Entered())
        return false;
    bool changed = false;
    std::vector<Ov_Value> kept, nested_given_up;
    for (Ov_Value item : Ov_Items_In(value)) {
        if (Is_Decision(item) || Ov_Value_List::Holds_Type(item)) {
            // For the taken alternative, nested actions need to rise only to the end of this list,
            // as it will run anyway. From an untaken one they must leave the decision altogether.
            std::vector<Ov_Value>& into = taken ? nested_given_up : given_up;
            // The call stands before `|| changed` so that it runs for every item; the other way
            // round, the first change would stop the walk of the rest.
            changed = Update_Alternative(item, taken, update, into) || changed;
            kept.push_back(item);
        } else if (Remove(update.elsewhere, item)) {
            given_up.push_back(item);
            changed = true;
        } else {
            kept.push_back(item);
        }
    }
    kept.insert(kept.end(), nested_given_up.begin(), nested_given_up.end());
    if (changed || !nested_given_up.empty())
        value = Ov_Value_Of(Ov_List_Of(kept));
    return changed || !nested_given_up.empty();
}

// Offers both taken and untaken alternatives for clearing, so an action repeated in the
// demonstration ends up outside the decision. With alternatives [A, B] and [C], index 1 selected
// and A in `elsewhere`, the alternatives become [B] and [C] and A is handed to the caller to place
// after the decision.
bool Update_Decision(Ov_Value& value, Branch_Update& update, std::vector<Ov_Value>& given_up)
{
    Walk_Step step(update.path, value);
    if (!step.Entered())
        return false;
    Ov_Object decision(value);
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    int selected = Selected_Branch(decision, update.new_decisions);
    bool changed = false;
    for (std::size_t i = 0; i < alternatives.size(); ++i)
        changed = Update_Alternative(alternatives[i], static_cast<int>(i) == selected, update, given_up) || changed;
    if (!changed)
        return false;
    // A new decision is changed in place so that the entry in `new_decisions` and the one in the
    // description remain the same object. Any other is replaced by a copy, leaving the old
    // description intact.
    if (Holds(update.new_decisions, value))
        decision.Set(ALL_ACTIONS, Ov_Value_Of(Ov_List_Of(alternatives)));
    else
        value = Ov_Value_Of(Decision_With(decision, alternatives));
    return true;
}

// [SECTION] Copy on write

// Copies every action of the list in `copied` (recording each copy there) and the decisions
// on the way to one; `copy_of` tells whether and how an action or decision is copied.
struct Copy_Walk {
    Ov_Value_List& targets;          // the actions (or decisions) to copy
    const Ov_Value_List& keep;       // decisions changed in place (the new ones)
    bool decisions_are_targets;      // whether the targets are decisions
    Walk_Path path;
};

// Returns whether the value was replaced or changed, so that each level above knows to rebuild
// itself. Parts without a target are not copied and stay shared with the old description.
bool Copy_Targets(Ov_Value& value, Copy_Walk& walk)
{
    bool is_list = Ov_Value_List::Holds_Type(value);
    bool is_decision = Is_Decision(value);
    if (!is_list && !is_decision) {
        if (walk.decisions_are_targets || !Holds(walk.targets, value))
            return false;
        Ov_Object original(value);
        Ov_Object copy = original.Copy();
        // The object a creation stands for refers back to its action through MATCHING_ACTION. That
        // link has to follow to the copy, or it would still lead to the action in the old
        // description.
        if (Is(copy, Create_Object_Action)) {
            Ov_Object variable = Ov_Object_In(copy.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
            if (variable.Is_Valid())
                variable.Set(MATCHING_ACTION, Ov_Value_Of(copy), Ov_SET_MAY_CREATE);
        }
        // Must come before the value is overwritten, since the old value is the key under which
        // the target is found.
        Replace(walk.targets, value, Ov_Value_Of(copy));
        value = Ov_Value_Of(copy);
        return true;
    }
    Walk_Step step(walk.path, value);
    if (!step.Entered())
        return false;
    if (is_list) {
        std::vector<Ov_Value> items = Ov_Items_In(value);
        bool changed = false;
        for (Ov_Value& item : items)
            changed = Copy_Targets(item, walk) || changed;
        if (changed)
            value = Ov_Value_Of(Ov_List_Of(items));
        return changed;
    }
    Ov_Object decision(value);
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    bool changed = false;
    for (Ov_Value& alternative : alternatives)
        changed = Copy_Targets(alternative, walk) || changed;
    bool switched = walk.decisions_are_targets && Holds(walk.targets, value);
    if (!changed && !switched)
        return false;
    // Returns true although the value is the same object: its content changed, and the levels
    // above are rebuilt accordingly.
    if (Holds(walk.keep, value)) {
        decision.Set(ALL_ACTIONS, Ov_Value_Of(Ov_List_Of(alternatives)));
        return true;
    }
    // Taken before NEW_BRANCH is reset below, so the copy carries the pending branch on while the
    // original loses it.
    Ov_Object copy = Decision_With(decision, alternatives);
    if (switched) {
        Replace(walk.targets, value, Ov_Value_Of(copy));
        // The decision the old description keeps goes back to taking no new branch.
        decision.Set(NEW_BRANCH, -1, Ov_SET_MAY_CREATE);
    }
    value = Ov_Value_Of(copy);
    return true;
}

}  // namespace

void drop_changes_on_unmatched_paths(const Ov_Value& description, Ov_Value_List& identical, Ov_Value_List& similar,
                                     const Ov_Value_List& demonstration, Ov_Value_List& changes)
{
    // Only whether unpartnered steps remain matters to the walk, not which ones they are.
    Drop_Lists lists{identical, similar, changes, {}};
    Drop_Changes(description, lists, !demonstration.Empty(), true);
}

// On return `description` holds only the unmatched rest of the best path, so a caller that needs
// the full tree for merging has to keep it separately. Without any match a decision at the root is
// left as it was. The result lists the decisions that must switch to follow the path.
Ov_Value_List remaining_paths(Ov_Value& description, Ov_Value_List& on_path, Ov_Value_List& elsewhere,
                              Ov_Value_List& identical, Ov_Value_List& similar)
{
    Walk_Path path;
    Score_Lists lists{identical, similar, elsewhere, path};
    Ov_Value_List switches = Ov_Value_List::New_Empty_List();
    Score_Paths(description, on_path, switches, lists);
    return switches;
}

void clean_paths(Ov_Value& path)
{
    Walk_Path walk;
    Clean(path, walk);
}

// The path comes back as an empty list when switching the listed decisions is enough to make it do
// nothing. Otherwise it is unchanged and no switches are added.
void collect_path_changes(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map, Ov_Value& path,
                          Ov_Value_List& switches)
{
    Path_Changes changes(event, history, map);
    changes.Examine(path, switches);
}

// Counts the objects an action really affected. Creations and deletions count their objects; the
// comparing kinds count only those whose new value is present and differs from the old one. For
// three objects with new values [5, 7] and old values [5, 6, 1] the result is 1: the first is
// equal, the second differs, the third has no new value.
int count_effects(const Ov_Object& action)
{
    Ov_Value objects = Counted_Objects(action);
    bool compares = Is(action, Move_Grow_Action) || Is(action, Change_Property_Action) || Is(action, Shuffle_Action) ||
                    Is(action, Reparent_Action);
    if (Ov_Value_List::Holds_Type(objects)) {
        std::vector<Ov_Value> items = Ov_Items_In(objects);
        if (!compares)
            return static_cast<int>(items.size());
        std::vector<Ov_Value> news = Ov_Items_In(action.Get(Ov_VALUE, Ov_LENIENT_READ));
        std::vector<Ov_Value> olds = Ov_Items_In(action.Get(Ov_OLD_VALUE, Ov_LENIENT_READ));
        // Brings both lists to one entry per object, so the loop can index them by the object's
        // position.
        news.resize(items.size(), Ov_No_Value);
        olds.resize(items.size(), Ov_No_Value);
        int count = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            count += Left_As_It_Was(news[i], olds[i]) ? 0 : 1;
        return count;
    }
    if (!Ov_Object::Holds_Type(objects))
        return 0;
    if (!compares)
        return 1;
    return Left_As_It_Was(action.Get(Ov_VALUE, Ov_LENIENT_READ), action.Get(Ov_OLD_VALUE, Ov_LENIENT_READ)) ? 0 : 1;
}

// Lets the behaviour of a known event stand in for demonstrated steps that its history produced.
// Steps matched off the path first return to the demonstration, then events claim whole sets of
// them, and finally the old actions take back what no event claimed. This order matters: an event
// can claim only steps that are in the demonstration at that moment.
void assign_matching_lists(const Ov_Value_List& events, Ov_Value_List& elsewhere, Ov_Value_List& demonstration,
                           Ov_Value_List& similar, Ov_Value_List& remaining)
{
    for (const Ov_Value& action : Ov_Items_In(elsewhere))
        demonstration.Append(Ov_List_In(Ov_Object_In(action).Get(MATCHING_LIST, Ov_LENIENT_READ)));

    for (const Ov_Value& event_value : Ov_Items_In(events)) {
        Ov_Object event = Ov_Object_In(event_value);
        // The demonstrated steps each action of the event's history produced; the actions
        // in the history belong to the undo history and are not marked.
        std::vector<Ov_Value> produced;
        // An event is used only if every action in its history is found with exactly the expected
        // number of steps. An action that moved two objects needs two steps copied from it; with
        // one, the whole event is passed over.
        bool every_action = true;
        int expected_total = 0;
        for (const Ov_Value& ran : Ov_Items_In(event.Get(HISTORY, Ov_LENIENT_READ))) {
            Ov_Object action = Ov_Object_In(ran);
            int expected = count_effects(action);
            expected_total += expected;
            std::vector<Ov_Value> steps;
            for (const Ov_Value& step : Ov_Items_In(demonstration))
                if (Ov_Object_In(Ov_Object_In(step).Get(SOURCE_OF_COPY, Ov_LENIENT_READ)) == action)
                    steps.push_back(step);
            if (static_cast<int>(steps.size()) != expected) {
                every_action = false;
                break;
            }
            produced.insert(produced.end(), steps.begin(), steps.end());
        }
        if (!every_action || expected_total == 0)
            continue;
        // Steps are removed only once the entire event has been confirmed, so a failed attempt
        // leaves them for later events. A step claimed here is gone for the events after it.
        for (const Ov_Value& step : produced)
            Remove(demonstration, step);
        Ov_Object holder = Ov_Object_In(event.Get(ACTIONS, Ov_LENIENT_READ));
        Splice(remaining, holder.Get(ACTIONS, Ov_LENIENT_READ));
    }

    // The loop runs over a separate vector of items, which is why entries may be removed from
    // `elsewhere` inside it.
    for (const Ov_Value& item : Ov_Items_In(elsewhere)) {
        Ov_Object action = Ov_Object_In(item);
        std::vector<Ov_Value> matched = Ov_Items_In(action.Get(MATCHING_LIST, Ov_LENIENT_READ));
        std::vector<Ov_Value> still;
        for (const Ov_Value& step : matched)
            if (Remove(demonstration, step))
                still.push_back(step);
        // Events claimed all the steps of this action, so it no longer counts as matched. If only
        // some were claimed, its list and representative are rebuilt from those it kept.
        if (still.empty()) {
            Remove(elsewhere, item);
            Remove(similar, item);
        } else if (still.size() < matched.size()) {
            action.Set(MATCHING_ACTION, Ov_Value_Of(Representative(still)))
                .Set(MATCHING_LIST, Ov_Value_Of(Ov_List_Of(still)));
        }
    }
}

// Returns a copy with one more alternative, leaving the original and its metric list alone. With
// two alternatives the new one gets index 2, metric 3 and NEW_BRANCH 2. BRANCH is not touched, so
// the switch remains pending.
Ov_Object add_branch(const Ov_Object& decision, const Ov_Value_List& actions)
{
    std::vector<Ov_Value> alternatives = Alternatives_Of(decision);
    int had = static_cast<int>(alternatives.size());
    alternatives.push_back(Ov_Value_Of(actions.Copy()));
    Ov_Object copy = Decision_With(decision, alternatives);
    Ov_Value_List metric = Ov_List_In(decision.Get(BRANCH_METRIC, Ov_LENIENT_READ)).Copy();
    if (!metric.Has_Data())
        metric = Ov_Value_List::New_Empty_List();
    metric.Add(had + 1);
    copy.Set(BRANCH_METRIC, Ov_Value_Of(metric), Ov_SET_MAY_CREATE).Set(NEW_BRANCH, had, Ov_SET_MAY_CREATE);
    return copy;
}

// Chooses between three cases by what is left of the path: a decision gets a further branch, a
// list of unmatched items is set against the remaining steps in a decision, and an empty path
// means the steps are simply appended where the behaviour runs. Only the first two can yield new
// decisions in the result. A path with content that is not a decision must be a list.
Ov_Value_List merge_into_description(Ov_Value& description, const Ov_Value& path, Ov_Value_List& switches,
                                     const Ov_Value_List& remaining)
{
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    Merge_State state{switches, result};
    if (Is_Decision(path)) {
        Ov_Object extended = add_branch(Ov_Object(path), remaining);
        if (Is_Decision(description)) {
            description = Ov_Value_Of(extended);
        } else if (Ov_Value_List::Holds_Type(description)) {
            Ov_Value_List copy = Ov_Value_List(description).Copy();
            Replace(copy, path, Ov_Value_Of(extended));
            description = Ov_Value_Of(copy);
        }
        result.Add(Ov_Value_Of(extended));
    } else if (Still_There(path)) {
        // The merge removes items from the path as it finds them, so it works on a copy and the
        // caller's path survives.
        Ov_Value_List remaining_path = Ov_Value_List(path).Copy();
        if (Is_Decision(description)) {
            Ov_Object decision(description);
            if (Merge_Into_Alternatives(decision, remaining_path, remaining, state))
                description = Ov_Value_Of(decision);
        } else {
            Merge_Into_List(description, remaining_path, remaining, state);
        }
    } else if (!remaining.Empty()) {
        Append_To_Selected_Path(description, remaining, switches);
    }
    return result;
}

// Moves actions matched elsewhere out of the branches and places them after the decisions at the
// top level, where they run whichever branch is taken. A description that is a lone decision turns
// into a list, because the freed actions need a place beside it.
void update_decision_branches(Ov_Value& description, Ov_Value_List& elsewhere, const Ov_Value_List& new_decisions)
{
    Branch_Update update{elsewhere, new_decisions, {}};
    if (Is_Decision(description)) {
        std::vector<Ov_Value> given_up;
        Update_Decision(description, update, given_up);
        if (!given_up.empty()) {
            given_up.insert(given_up.begin(), description);
            description = Ov_Value_Of(Ov_List_Of(given_up));
        }
        return;
    }
    if (!Ov_Value_List::Holds_Type(description))
        return;
    std::vector<Ov_Value> items = Ov_Items_In(description), given_up;
    bool changed = false;
    // Only decisions are entered: an action directly in the top list is already outside every
    // branch.
    for (Ov_Value& item : items)
        if (Is_Decision(item))
            changed = Update_Decision(item, update, given_up) || changed;
    if (!changed && given_up.empty())
        return;
    items.insert(items.end(), given_up.begin(), given_up.end());
    description = Ov_Value_Of(Ov_List_Of(items));
}

// Afterwards `similar` names the copies, so edits made through that list do not reach the actions
// of the old description. New decisions on the way are updated in place.
bool copy_decisions_with_similar(Ov_Value& description, Ov_Value_List& similar, const Ov_Value_List& new_decisions)
{
    Copy_Walk walk{similar, new_decisions, false, {}};
    return Copy_Targets(description, walk);
}

bool copy_decisions_with_changes(Ov_Value& description, Ov_Value_List& switches)
{
    // With nothing to keep, each decision that switches or contains one that does is copied, and
    // `switches` then names the copies.
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Copy_Walk walk{switches, none, true, {}};
    return Copy_Targets(description, walk);
}
