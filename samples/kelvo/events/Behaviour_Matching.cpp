/*
 * Pairs the steps a user demonstrated with the actions an already learnt behaviour performed, so
 * that a revision can tell what stayed the same and what differs. The first pass,
 * match_create_actions, clears old marks, links steps to actions through MATCHING_ACTION and
 * MATCHING_LIST, and fills the object map; the other two passes read those marks and that map, so
 * they must come after it. match_other_actions judges old actions that no step matched by the
 * state of their objects, and check_similar_actions turns some similar actions into identical
 * ones. Old descriptions are computed in the history context, while demonstrated steps are read
 * directly.
 */
#include "events/Behaviour_Matching.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/List_Set_Operations.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Location_Tests.h"
#include "events/Demonstration_Reduction.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// [SECTION] Tests used by the matching
// [SECTION] Linking a pair
// [SECTION] Objects made by old creations and their counterparts
// [SECTION] Disagreement with the state before and now
// [SECTION] A move and a reparent of one drag
// [SECTION] The three passes

namespace {

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return Is_Instance_Of_Prototype(object, prototype);
}

// These are the four kinds State_Of can read a state for. Disagrees answers false for any other
// kind, and match_other_actions passes over it.
bool Changes_State(const Ov_Object& action)
{
    return Is(action, Move_Grow_Action) || Is(action, Change_Property_Action) || Is(action, Reparent_Action) ||
           Is(action, Shuffle_Action);
}

// Unlike Changes_State this leaves shuffles out: link_match joins the VALUE of these kinds into a
// list, while a shuffle's orders are kept per deck by Note_Shuffled.
bool Computes_Value(const Ov_Object& action)
{
    return Is(action, Move_Grow_Action) || Is(action, Change_Property_Action) || Is(action, Reparent_Action);
}

// A value that is no list becomes one item even when it holds nothing, so a caller can meet an
// item that is no valid object.
std::vector<Ov_Value> Objects_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Items_In(value) : std::vector<Ov_Value>{value};
}

// A count: an int or long, else 0.
int Int_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG ? static_cast<int>(value) : 0;
}

Ov_Value Slot_Key_Value(Ov_Slot_Key key)
{
    // CHANGED_SLOT is both written and compared in this int form, so both sides must go through
    // this function.
    return Ov_Value(int{key});
}

// Old descriptions computed in the history context with a run environment of the event.
class Evaluator {
public:
    // The history is kept by reference and must outlive the evaluator.
    Evaluator(const Ov_Object& event, Context_Slot_Access& history) : history(history), environment(event) {}

    // A description that selects through selections computes each inner one for every
    // candidate of the outer: within one evaluation what is computed is remembered (nothing
    // changes the drawing or a description meanwhile), else a large behaviour took minutes.
    Ov_Value operator()(const Ov_Value& value)
    {
        // Both end with this call, so nothing remembered is carried over to the next evaluation,
        // before which the matching may have set slots.
        Remembered_Computations remembered;
        Decisions_Remembered decisions;
        return evaluate_description_in_context(history, environment, value);
    }
    // The value computed with the object current.
    Ov_Value For(const Ov_Object& object, const Ov_Value& value)
    {
        // The current object is cleared again afterwards, so a later plain evaluation does not
        // depend on the object of an earlier one.
        environment.current_object = object;
        Ov_Value result = (*this)(value);
        environment.current_object = Ov_Object();
        return result;
    }

    Context_Slot_Access& history;
    Evaluation_Environment environment;
};

// [SECTION] Tests used by the matching

bool same_kind(const Ov_Object& d, const Ov_Object& a)
{
    // Two property changes are of one kind only when they also set the same slot: a colour change
    // never stands for a width change, though both have the same prototype.
    if (!(d.Get_Prototype() == a.Get_Prototype()))
        return false;
    return !Is(a, Change_Property_Action) || d.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ) == a.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
}

// Computes the old action's value for the object the step d acted on, not for the old action's own
// objects. An old action that made A red therefore matches a step that made B red. Kinds without a
// comparison here, such as shuffles, have the same effect by default, so callers test same_kind
// first.
bool same_effect(Evaluator& evaluate, const Ov_Object& d, const Ov_Object& a)
{
    Ov_Object object = Ov_Object_In(d.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    if (Is(a, Change_Property_Action))
        return evaluate.For(object, a.Get(Ov_VALUE, Ov_LENIENT_READ)) == d.Get(Ov_VALUE, Ov_LENIENT_READ);
    if (Is(a, Reparent_Action))
        return Ov_Object_In(evaluate.For(object, a.Get(Ov_VALUE, Ov_LENIENT_READ))) == Ov_Object_In(d.Get(Ov_VALUE, Ov_LENIENT_READ));
    if (!Is(a, Move_Grow_Action))
        return true;
    Ov_Value demonstrated = comparable_location(d.Get(Ov_VALUE, Ov_LENIENT_READ));
    Ov_Value expected = comparable_location(evaluate.For(object, a.Get(Ov_VALUE, Ov_LENIENT_READ)));
    if (demonstrated == expected)
        return true;
    // A line can be described from either end, so a demonstrated line that differs is compared
    // once more with its ends exchanged.
    if (!Is(object, Line_Proto) || !Ov_Inter_Location::Holds_Type(demonstrated))
        return false;
    // The exchange is done on a copy, so the location kept in the demonstrated step stays as it
    // was. The copy then gets the step's own reversed flag back, which leaves the exchange of ends
    // as the difference being tried.
    Ov_Inter_Location swapped = Ov_Inter_Location(demonstrated).Copy();
    swapped.Reverse(true);
    swapped.Set_Reversed(Ov_Inter_Location(demonstrated).Get_Reversed(), true);
    return Ov_Value(swapped.To_Wrapper()) == expected;
}

// The item of the list the value holds equal to the object, or the object itself.
bool Holds_Object(const std::vector<Ov_Value>& objects, const Ov_Object& object)
{
    for (const Ov_Value& item : objects)
        if (Ov_Object_In(item) == object)
            return true;
    return false;
}

// Tells whether candidate c can stand for the prototype p used by the creation m. The same object
// fits at once; otherwise both need the same prototype, equal values in the slots c lists in
// VALUE_SLOTS, and the same stationary points.
bool prototype_fits(const Ov_Object& m, const Ov_Value& p_value, const Ov_Object& c)
{
    Ov_Object p = Ov_Object_In(p_value);
    if (c == p)
        return true;
    if (!p.Is_Valid() || !c.Is_Valid() || !(c.Get_Prototype() == p.Get_Prototype()))
        return false;
    Ov_Value_List named = Ov_List_In(m.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
    for (const Ov_Value& holder : Ov_Items_In(c.Get(VALUE_SLOTS, Ov_LENIENT_READ))) {
        // Slots named in m's SLOT_FOR_VALUE may differ between candidate and prototype, and
        // entries that hold no slot key are passed over. The length is tested first so that Find
        // is asked only of a list with items.
        if ((named.Length() > 0 && named.Find(holder)) || !Key_Holder::Holds_Type(holder))
            continue;
        Ov_Slot_Key key = Key_Holder(holder).Get_Key();
        if (!(c.Get(key, Ov_LENIENT_READ) == p.Get(key, Ov_LENIENT_READ)))
            return false;
    }
    // Without stationary points the place of the candidate does not matter.
    Ov_Value_List stationary = Ov_List_In(m.Get(STATIONARY, Ov_LENIENT_READ));
    if (stationary.Empty())
        return true;
    return same_points(Ov_Inter_Location(c), Ov_Inter_Location(p), stationary);
}

// Either side must be a list or an object; two values that are neither, such as two missing ones,
// do not count as the same objects.
bool Same_Objects(const Ov_Value& a, const Ov_Value& b)
{
    bool a_list = Ov_Value_List::Holds_Type(a), b_list = Ov_Value_List::Holds_Type(b);
    if ((!a_list && !Ov_Object::Holds_Type(a)) || (!b_list && !Ov_Object::Holds_Type(b)))
        return false;
    return List_Values_Equal(a, b);
}

// Only the old objects are translated, so the order of the arguments matters: new objects first,
// as they stand, then the old ones.
bool same_objects_after_mapping(Object_Map& map, const Ov_Value& new_objects, const Ov_Value& old_objects)
{
    return Same_Objects(new_objects, translated_through_map(old_objects, map));
}

void Add_Unique(Ov_Value_List& list, const Ov_Value& value)
{
    if (list.Empty() || !list.Find(value))
        list.Add(value);
}

// Callers add to the result and set it back into the slot; working on a copy keeps the list they
// read from changing under anyone else who holds it. Anything but a list starts as a new empty
// one.
Ov_Value_List Fresh(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value).Copy() : Ov_Value_List::New_Empty_List();
}

// The step's objects joined with another's, made a list first.
Ov_Value Widened(const Ov_Value& list_or_item, const Ov_Value& more)
{
    // Called once per further step, this turns A into (A B) and then (A B C).
    Ov_Value_List widened = Ov_Value_List::Holds_Type(list_or_item) ? Ov_Value_List(list_or_item).Copy()
                                                                      : Ov_List_Of({list_or_item});
    widened.Add(more);
    return Ov_Value_Of(widened);
}

// [SECTION] Linking a pair

void Note_Shuffled(Ov_Object& a, const Ov_Object& d)
{
    // PRE_EVALED_OBJECTS and PRE_EVALED_VALUES run in parallel: the i-th order belongs to the i-th
    // deck, which is how Disagrees looks it up. A deck noted before keeps its first order, and
    // nothing is added to either list.
    Ov_Value deck = d.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    Ov_Value_List decks = Fresh(a.Get(PRE_EVALED_OBJECTS, Ov_LENIENT_READ));
    if (!decks.Empty() && decks.Find(deck))
        return;
    Ov_Value_List orders = Fresh(a.Get(PRE_EVALED_VALUES, Ov_LENIENT_READ));
    decks.Add(deck);
    orders.Add(d.Get(Ov_VALUE, Ov_LENIENT_READ));
    a.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(decks)).Set(PRE_EVALED_VALUES, Ov_Value_Of(orders));
}

// Records d as a match of the old action a. The first step itself becomes MATCHING_ACTION, and
// later steps are folded into it, so this changes a demonstrated step and not just the old action.
// Three linked creations of x, y and z, the first with ITEMS 1, leave that first step with ITEMS 3
// and OBJECT_MODIFIED (x y z).
void link_match(Ov_Object& a, const Ov_Object& d)
{
    Ov_Value_List matched = Fresh(a.Get(MATCHING_LIST, Ov_LENIENT_READ));
    matched.Add(Ov_Value_Of(d));
    a.Set(MATCHING_LIST, Ov_Value_Of(matched));
    Ov_Object m = Ov_Object_In(a.Get(MATCHING_ACTION, Ov_LENIENT_READ));
    if (!m.Is_Valid()) {
        a.Set(MATCHING_ACTION, Ov_Value_Of(d));
        if (Is(d, Shuffle_Action))
            Note_Shuffled(a, d);
        return;
    }
    // From the second step on, the first step's OBJECT_MODIFIED is a list. Code that compares
    // single objects with it must therefore run before the linking.
    m.Set(Ov_OBJECT_MODIFIED, Widened(m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), d.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
    // Objects and values grow together, one of each per step, so they keep the same order.
    if (Computes_Value(m))
        m.Set(Ov_VALUE, Widened(m.Get(Ov_VALUE, Ov_LENIENT_READ), d.Get(Ov_VALUE, Ov_LENIENT_READ)));
    if (Is(d, Shuffle_Action))
        Note_Shuffled(a, d);
    if (Is(m, Create_Object_Action)) {
        // The sum is compared later with the number the old creation computes, which decides
        // between identical and similar.
        m.Set(Ov_ITEMS, Int_In(m.Get(Ov_ITEMS, Ov_LENIENT_READ)) + 1);
        Ov_Value_List holders = Fresh(a.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
        for (const Ov_Value& holder : Ov_Items_In(m.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)))
            Add_Unique(holders, holder);
        a.Set(Ov_SLOT_FOR_VALUE, Ov_Value_Of(holders));
        intersect_stationary(a, m, a.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ));
    }
}

void Mark_Similar(Ov_Object& a, Ov_Slot_Key slot, Ov_Value_List& similar)
{
    // CHANGED_SLOT names the part in which the old action and its match differ. Later steps choose
    // by it: both check_similar_actions and the pairing of moves with reparents look only for
    // OBJECT_MODIFIED.
    a.Set(CHANGED_SLOT, Slot_Key_Value(slot));
    similar.Add(Ov_Value_Of(a));
}

// [SECTION] Objects made by old creations and their counterparts

class Created_Objects {
public:
    // Collects, for each matched old action that is no creation, the objects it acted on and the
    // objects its match acts on. This is done once, here, so the object must be built after those
    // actions have been linked; matches made later are not seen.
    Created_Objects(Evaluator& evaluate, const std::vector<Ov_Object>& old_others) : evaluate(evaluate)
    {
        for (const Ov_Object& action : old_others) {
            Ov_Object m = Ov_Object_In(action.Get(MATCHING_ACTION, Ov_LENIENT_READ));
            if (m.Is_Valid() && !Is(action, Create_Object_Action))
                paired.push_back({Objects_In(evaluate(action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ))),
                                  Objects_In(m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ))});
        }
    }

    // The objects the matching steps of the old others acting on o modify.
    std::vector<Ov_Value> Candidates(const Ov_Object& o) const
    {
        // Left unset until a pair mentions o, which tells "no pair yet" apart from a set of
        // candidates to be narrowed by the next pair.
        std::optional<std::vector<Ov_Value>> candidates;
        for (const Pair& pair : paired) {
            if (!Holds_Object(pair.old_objects, o))
                continue;
            if (!candidates) {
                candidates = pair.new_objects;
                continue;
            }
            std::vector<Ov_Value> both;
            for (const Ov_Value& candidate : *candidates)
                if (Holds_Object(pair.new_objects, Ov_Object_In(candidate)))
                    both.push_back(candidate);
            // Each further pair narrows the candidates to those it shares; when it shares none,
            // its own objects replace them. Pairs giving (x y), (y z) and (w) lead to (x y), then
            // (y), then (w).
            candidates = both.empty() ? pair.new_objects : both;
        }
        return candidates.value_or(std::vector<Ov_Value>{});
    }

    void Map(Object_Map& map, const Ov_Value& old_value, const Ov_Value& new_value) const
    {
        bool old_list = Ov_Value_List::Holds_Type(old_value), new_list = Ov_Value_List::Holds_Type(new_value);
        std::vector<Ov_Value> olds = Objects_In(old_value), news = Objects_In(new_value);
        if (old_list && new_list) {
            for (const Ov_Value& old_item : olds) {
                Ov_Object o = Ov_Object_In(old_item);
                for (const Ov_Value& candidate : Candidates(o)) {
                    auto found = std::find_if(news.begin(), news.end(), [&](const Ov_Value& n) {
                        return Ov_Object_In(n) == Ov_Object_In(candidate);
                    });
                    if (found != news.end()) {
                        map[o] = Ov_Object_In(*found);
                        news.erase(found);
                        break;
                    }
                }
            }
            for (std::size_t i = 0; i < olds.size() && i < news.size(); ++i)
                map[Ov_Object_In(olds[i])] = Ov_Object_In(news[i]);
        } else if (old_list) {
            Ov_Object n = Ov_Object_In(new_value);
            // If the single new object is already among the old ones, it stands for itself and
            // needs no entry.
            if (Holds_Object(olds, n) || olds.empty())
                return;
            for (const Ov_Value& old_item : olds)
                if (Holds_Object(Candidates(Ov_Object_In(old_item)), n)) {
                    map[Ov_Object_In(old_item)] = n;
                    return;
                }
            // No old object has the new one as a candidate, so the first old object is taken for
            // it.
            map[Ov_Object_In(olds.front())] = n;
        } else if (new_list) {
            Ov_Object o = Ov_Object_In(old_value);
            // The old object is itself among the new ones, so it is kept without an entry. When it
            // is not and no candidate is among them either, the map also stays as it is.
            if (Holds_Object(news, o))
                return;
            for (const Ov_Value& candidate : Candidates(o))
                if (Holds_Object(news, Ov_Object_In(candidate))) {
                    map[o] = Ov_Object_In(candidate);
                    return;
                }
        } else if (!(Ov_Object_In(old_value) == Ov_Object_In(new_value))) {
            map[Ov_Object_In(old_value)] = Ov_Object_In(new_value);
        }
    }

private:
    // One matched action: the objects its description computes in the history, and those its
    // linked steps act on.
    struct Pair {
        std::vector<Ov_Value> old_objects;
        std::vector<Ov_Value> new_objects;
    };
    Evaluator& evaluate;
    std::vector<Pair> paired;
};

// [SECTION] Disagreement with the state before and now

// The current state of the object that the action changes, read through the current
// slot-access context.
Ov_Value State_Of(const Ov_Object& object, const Ov_Object& action)
{
    // Locations go through comparable_location here, as the expected value does in Disagrees, so
    // that both sides of the comparison have one form.
    if (Is(action, Move_Grow_Action))
        return comparable_location(Ov_Value(Ov_Inter_Location(object).To_Wrapper()));
    if (Is(action, Change_Property_Action)) {
        Ov_Value holder = action.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
        // A property change whose slot is not given by a key has no state to read, so the result
        // is no value.
        if (!Key_Holder::Holds_Type(holder))
            return Ov_No_Value;
        return object.Get(Key_Holder(holder).Get_Key(), Ov_LENIENT_READ);
    }
    if (Is(action, Reparent_Action))
        return Ov_Value_Of(object.Get_Owner(Ov_LENIENT_READ));
    // What remains is a shuffle, since callers let through only the kinds of Changes_State. The
    // state of a deck is the order of its flip book's parts, or no value without a valid book.
    Ov_Object book = Ov_Object_In(object.Get(FLIP_BOOK, Ov_LENIENT_READ));
    return book.Is_Valid() ? book.Get(Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ) : Ov_Value(Ov_No_Value);
}

bool Same_State(const Ov_Object& action, const Ov_Value& a, const Ov_Value& b)
{
    // Owners are compared as objects rather than as the values that wrap them.
    if (Is(action, Reparent_Action))
        return Ov_Object_In(a) == Ov_Object_In(b);
    return a == b;
}

// True as soon as one object contradicts the action. With a known expected value, the object must
// have had it both before and now: if red is expected, red before and red now agrees, while blue
// at either time disagrees. Without an expected value, any change of state is a disagreement.
// Invalid objects are skipped, so an empty list never disagrees.
bool Disagrees(Evaluator& evaluate, const Ov_Value& objects, const Ov_Object& action)
{
    if (!Changes_State(action))
        return false;
    for (const Ov_Value& item : Objects_In(objects)) {
        Ov_Object o = Ov_Object_In(item);
        if (!o.Is_Valid())
            continue;
        Ov_Value value;
        // A shuffle's expected order is looked up by deck in the parallel lists Note_Shuffled
        // fills. A deck that is not there leaves the value empty, and only a change between before
        // and now then counts.
        if (Is(action, Shuffle_Action)) {
            std::vector<Ov_Value> decks = Ov_Items_In(action.Get(PRE_EVALED_OBJECTS, Ov_LENIENT_READ));
            std::vector<Ov_Value> orders = Ov_Items_In(action.Get(PRE_EVALED_VALUES, Ov_LENIENT_READ));
            for (std::size_t i = 0; i < decks.size() && i < orders.size(); ++i)
                if (Ov_Object_In(decks[i]) == o) {
                    value = orders[i];
                    break;
                }
        } else {
            // Computed anew for each object, because the description may depend on the current
            // object.
            value = evaluate.For(o, action.Get(Ov_VALUE, Ov_LENIENT_READ));
            if (Is(action, Move_Grow_Action))
                value = comparable_location(value);
        }
        // Read before the scope below opens, since State_Of reads whichever context is current.
        Ov_Value now = State_Of(o, action);
        Ov_Value before;
        {
            // While this scope lasts, the same State_Of call reads the history and gives the state
            // before the demonstration. It closes before the next object is evaluated.
            Ov_Context_Scope scope(&evaluate.history);
            before = State_Of(o, action);
        }
        bool disagrees = value.Has_Value() ? !Same_State(action, now, value) || !Same_State(action, before, value)
                                           : !Same_State(action, before, now);
        if (disagrees)
            return true;
    }
    return false;
}

// The items of a that are not in b, in a's order; the reverse question needs a second call with
// the arguments exchanged.
Ov_Value_List Difference(const std::vector<Ov_Value>& a, const std::vector<Ov_Value>& b)
{
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : a)
        if (!Holds_Object(b, Ov_Object_In(item)))
            result.Add(item);
    return result;
}

// [SECTION] A move and a reparent of one drag

bool Move_Or_Reparent(const Ov_Object& action)
{
    return Is(action, Move_Grow_Action) || Is(action, Reparent_Action);
}

// A drag that takes an object out of its group (a card out of its deck) is a move and a
// reparent of that object, and they only make sense together: a reparent alone leaves the
// object at its place in the old group's coordinates. When the demonstration showed the
// reparent on other objects (the old one is similar in its objects) and moved those to
// another place, neither move shares an effect or an object with the other; the old move
// then takes the demonstrated move of the reparent's new objects, so that both actions name
// the same objects again; where the new move puts them is compared with the old move's place
// when the differences are recorded, and asked about there. Each old move or reparent left
// without a counterpart, acting on the same objects as a similar reparent or move, is
// paired with the demonstrated steps of its kind on that action's new objects.
void pair_moves_with_their_reparents(Evaluator& evaluate, std::vector<Ov_Object>& old_others,
                                     std::vector<Ov_Object>& new_others, Ov_Value_List& similar)
{
    auto matching = [](const Ov_Object& a) { return Ov_Object_In(a.Get(MATCHING_ACTION, Ov_LENIENT_READ)); };
    for (Ov_Object& a : old_others) {
        if (!Move_Or_Reparent(a) || matching(a).Is_Valid())
            continue;
        Ov_Value own = evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        for (const Ov_Object& partner : old_others) {
            Ov_Object shown = matching(partner);
            // A partner must be of the other kind, already linked, marked as differing in its
            // objects, and have acted on exactly the objects of a. Its match then shows which new
            // objects a should have acted on.
            if (!Move_Or_Reparent(partner) || same_kind(partner, a) || !shown.Is_Valid() ||
                !(partner.Get(CHANGED_SLOT, Ov_LENIENT_READ) == Slot_Key_Value(Ov_OBJECT_MODIFIED)) ||
                !Same_Objects(evaluate(partner.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)), own))
                continue;
            // The steps are gathered first and linked afterwards. Linking turns the first step's
            // OBJECT_MODIFIED into a list, which would spoil the comparison with a single object,
            // and removes steps from the vector being searched.
            std::vector<Ov_Object> collected;
            for (const Ov_Value& object : Objects_In(shown.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ))) {
                auto on_it = [&](const Ov_Object& d) {
                    Ov_Object acted_on = Ov_Object_In(d.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
                    return same_kind(d, a) && acted_on == Ov_Object_In(object) &&
                           std::find(collected.begin(), collected.end(), d) == collected.end();
                };
                // At most one step per new object is taken, the first in order.
                if (auto d = std::find_if(new_others.begin(), new_others.end(), on_it); d != new_others.end())
                    collected.push_back(*d);
            }
            // This partner leads to no steps; another one may.
            if (collected.empty())
                continue;
            for (const Ov_Object& d : collected) {
                link_match(a, d);
                std::erase(new_others, d);
            }
            // Both actions are now marked as differing in their objects, so this one can in turn
            // serve as a partner for an action later in the loop.
            Mark_Similar(a, Ov_OBJECT_MODIFIED, similar);
            break;
        }
    }
}

}  // namespace

// [SECTION] The three passes

Ov_Value translated_through_map(const Ov_Value& objects, Object_Map& map)
{
    // The translation is made in a copy, so the list passed in, which may belong to a step or an
    // action, is unchanged. A value that is neither a list nor an object comes back as given.
    if (Ov_Value_List::Holds_Type(objects)) {
        Ov_Value_List list = Ov_Value_List(objects).Copy();
        translate_list_through_map(list, map);
        return Ov_Value_Of(list);
    }
    if (!Ov_Object::Holds_Type(objects))
        return objects;
    Ov_Object object(objects);
    translate_through_map(object, map);
    return Ov_Value_Of(object);
}

// Follows SOURCE_OF_COPY from x towards its origin, so the direction matters: if z was copied from
// y and y from x, then z is a copy of x but x is not one of z. An invalid x gives false.
bool is_same_or_copy(const Ov_Object& x, const Ov_Object& y)
{
    // The objects already visited end the walk if the chain of sources leads back into itself.
    std::unordered_set<const void*> met;
    for (Ov_Object walk = x; walk.Is_Valid() && met.insert(walk.Get_Data()).second;
         walk = Ov_Object_In(walk.Get(SOURCE_OF_COPY, Ov_LENIENT_READ)))
        if (walk == y)
            return true;
    return false;
}

// The objects are taken as given; a caller with objects of the old run must translate them through
// the map first.
bool objects_disagree_with_action(const Ov_Object& event, Context_Slot_Access& history, const Ov_Value& objects,
                                  const Ov_Object& action)
{
    Evaluator evaluate(event, history);
    return Disagrees(evaluate, objects, action);
}

// Works in an order that later steps rely on: creations are linked first, then the other actions,
// then the object map is built from both, and only then are actions compared by their objects. It
// changes the old actions, the linked steps, the map, and the two result lists, and leaves in the
// demonstration the steps nobody took.
void match_create_actions(const Ov_Object& event, Context_Slot_Access& history, const Ov_Value_List& prototypes,
                          const Ov_Value_List& old_actions, Ov_Value_List& demonstration, Object_Map& map,
                          Ov_Value_List& identical, Ov_Value_List& similar)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the matching works
    Evaluator evaluate(event, history);
    std::vector<Ov_Object> old_creations, old_others, new_creations, new_others;
    for (const Ov_Value& item : Ov_Items_In(old_actions)) {
        Ov_Object a = Ov_Object_In(item);
        if (!a.Is_Valid())
            continue;
        // Marks of an earlier matching must go: link_match adds to MATCHING_LIST, and a valid
        // MATCHING_ACTION would make the first new step look like a further one.
        a.Set(MATCHING_ACTION, Ov_Value_Of(Ov_Object())).Set(MATCHING_LIST, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
        (Is(a, Create_Object_Action) ? old_creations : old_others).push_back(a);
    }
    for (const Ov_Value& item : Ov_Items_In(demonstration)) {
        Ov_Object d = Ov_Object_In(item);
        (Is(d, Create_Object_Action) ? new_creations : new_others).push_back(d);
    }
    auto matching = [](const Ov_Object& a) { return Ov_Object_In(a.Get(MATCHING_ACTION, Ov_LENIENT_READ)); };

    // Creations by identity or kind; an old creation may take several.
    for (Ov_Object& a : old_creations) {
        Ov_Value made_from = evaluate(a.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ));
        // Linking happens inside the test that removes, so a step taken by one old creation is
        // gone before the next is tried.
        std::erase_if(new_creations, [&](const Ov_Object& d) {
            if (!is_same_or_copy(d, a) && !same_creation(d, d.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ), a, made_from))
                return false;
            link_match(a, d);
            return true;
        });
    }
    std::vector<Ov_Object> unmatched_creations;
    for (Ov_Object& a : old_creations) {
        Ov_Object m = matching(a);
        if (!m.Is_Valid()) {
            unmatched_creations.push_back(a);
            continue;
        }
        // Read uncomputed, this is the creation's variable. Unless it is marked OBJECT_CREATED, it
        // receives the demonstrated object or, after several links, the whole list. This has to
        // wait until all steps of this creation are linked.
        Ov_Object variable = Ov_Object_In(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        if (variable.Is_Valid() && !(variable.Get(OBJECT_CREATED, Ov_LENIENT_READ) == true))
            variable.Set(Ov_VALUE, m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), Ov_SET_MAY_CREATE);
        // An old creation that computes 3 items is identical when three single creations were
        // linked to it, and similar in ITEMS when only two were.
        if (Int_In(evaluate(a.Get(Ov_ITEMS, Ov_LENIENT_READ))) == Int_In(m.Get(Ov_ITEMS, Ov_LENIENT_READ)))
            identical.Add(Ov_Value_Of(a));
        else
            Mark_Similar(a, Ov_ITEMS, similar);
    }

    // The creations left, in groups of one kind; a group of the right size stands for an old
    // creation of another kind.
    std::vector<std::vector<Ov_Object>> groups;
    for (const Ov_Object& d : new_creations) {
        // A step is compared with the first member alone, which speaks for its group.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Ov_Object>& members) {
            return same_creation(members.front(), members.front().Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ), d,
                                 d.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ));
        });
        if (group == groups.end())
            groups.push_back({d});
        else
            group->push_back(d);
    }
    for (Ov_Object& a : unmatched_creations) {
        int count = Int_In(evaluate(a.Get(Ov_ITEMS, Ov_LENIENT_READ)));
        // The first group of the right size is taken. For an old creation of 2 rectangles, a
        // demonstration of 3 circles and 2 lines offers the lines.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Ov_Object>& members) {
            return static_cast<int>(members.size()) == count;
        });
        if (group == groups.end())
            continue;
        for (const Ov_Object& d : *group) {
            link_match(a, d);
            std::erase(new_creations, d);
        }
        // Removed only after the loop above, which still walks the group through this iterator;
        // once removed, it cannot serve another old creation.
        groups.erase(group);
        Mark_Similar(a, Ov_ITEM_PROTOTYPE, similar);
        Ov_Object m = matching(a);
        Ov_Value made_from = m.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ);
        // The first known prototype that fits replaces the one the step names; if none fits, the
        // step keeps its own.
        for (const Ov_Value& candidate : Ov_Items_In(prototypes))
            if (prototype_fits(m, made_from, Ov_Object_In(candidate))) {
                m.Set(Ov_ITEM_PROTOTYPE, candidate);
                break;
            }
    }

    // The other actions: by descent from the old action, then by effect.
    for (bool by_effect : {false, true})
        for (Ov_Object& a : old_others)
            std::erase_if(new_others, [&](const Ov_Object& d) {
                // The round by descent finishes for all old actions before the round by effect
                // begins. Otherwise a step copied from one old action could be taken by an earlier
                // one that merely has the same effect.
                if (!same_kind(d, a) || !(by_effect ? same_effect(evaluate, d, a) : is_same_or_copy(d, a)))
                    return false;
                link_match(a, d);
                return true;
            });

    // Built at this point because it reads the links just made, and the map below needs it.
    Created_Objects created(evaluate, old_others);
    for (Ov_Object& a : old_creations) {
        Ov_Value made = evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        Ov_Object m = matching(a);
        if (m.Is_Valid()) {
            created.Map(map, made, m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
            continue;
        }
        // An old creation without a match has no new objects, so what it made is mapped to ROOT.
        for (const Ov_Value& item : Objects_In(made))
            map[Ov_Object_In(item)] = ROOT;
    }

    std::vector<Ov_Object> unmatched_others;
    // Matched actions are judged by their objects only: the same after mapping is identical,
    // anything else is similar in OBJECT_MODIFIED.
    for (Ov_Object& a : old_others) {
        Ov_Object m = matching(a);
        if (!m.Is_Valid())
            unmatched_others.push_back(a);
        else if (same_objects_after_mapping(map, m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ), evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ))))
            identical.Add(Ov_Value_Of(a));
        else
            Mark_Similar(a, Ov_OBJECT_MODIFIED, similar);
    }

    // The unmatched others by the objects they act on.
    for (Ov_Object& a : unmatched_others) {
        Ov_Value own = evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        std::vector<Ov_Value> objects = Objects_In(translated_through_map(own, map));
        std::vector<Ov_Object> collected;
        Ov_Value_List collected_objects = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& item : objects) {
            Ov_Object o = Ov_Object_In(item);
            // Looks for one step of the same kind on each translated object, and notes the objects
            // in parallel with the steps.
            for (const Ov_Object& d : new_others)
                if (same_kind(d, a) && Ov_Object_In(d.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)) == o &&
                    std::find(collected.begin(), collected.end(), d) == collected.end()) {
                    collected.push_back(d);
                    collected_objects.Add(Ov_Value_Of(o));
                    break;
                }
        }
        // The result takes the shape of the old action's own objects, a list for a list and a
        // single object for a single one, so that the two can be compared.
        Ov_Value found = Ov_Value_List::Holds_Type(own) ? Ov_Value_Of(collected_objects)
                         : collected.empty()            ? Ov_Value(Ov_No_Value)
                                                        : collected_objects.Get_First();
        // Every object must be covered: for an old action on (a b), a step on a alone is not
        // enough.
        if (collected.empty() || !same_objects_after_mapping(map, found, own))
            continue;
        for (const Ov_Object& d : collected) {
            link_match(a, d);
            std::erase(new_others, d);
        }
        // Kind and objects agree but neither descent nor effect did, so the value is what differs.
        Mark_Similar(a, Ov_VALUE, similar);
    }

    // Comes last because it relies on the OBJECT_MODIFIED marks set above and should take only
    // steps that nothing else claimed.
    pair_moves_with_their_reparents(evaluate, old_others, new_others, similar);

    Ov_Value_List left = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& d : new_creations)
        left.Add(Ov_Value_Of(d));
    for (const Ov_Object& d : new_others)
        left.Add(Ov_Value_Of(d));
    // The caller's list is replaced by the leftover steps, creations first and then the rest; the
    // linked steps are found through each action's MATCHING_LIST.
    demonstration = left;
}

// Handles the old actions that change state and for which no step was linked. If their objects
// already had the expected state, the missing step is no difference and the action is identical.
// If not, a property change that chooses its value by a decision may still be explained by another
// alternative; other actions enter neither list.
void match_other_actions(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map,
                         const Ov_Value_List& old_actions, Ov_Value_List& identical, Ov_Value_List& changes)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the matching works
    Evaluator evaluate(event, history);
    for (const Ov_Value& item : Ov_Items_In(old_actions)) {
        Ov_Object a = Ov_Object_In(item);
        if (!Changes_State(a) || !Ov_List_In(a.Get(MATCHING_LIST, Ov_LENIENT_READ)).Empty())
            continue;
        Ov_Value objects = evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        if (!objects.Has_Value())
            continue;
        objects = translated_through_map(objects, map);
        if (!Disagrees(evaluate, objects, a)) {
            identical.Add(item);
            continue;
        }
        // The VALUE is read uncomputed here, because the decision itself is wanted and not the
        // alternative it yields.
        Ov_Object decision = Ov_Object_In(a.Get(Ov_VALUE, Ov_LENIENT_READ));
        Ov_Value holder = a.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
        if (!Is(a, Change_Property_Action) || !Is(decision, Choice_Command) || !Key_Holder::Holds_Type(holder))
            continue;
        Ov_Slot_Key key = Key_Holder(holder).Get_Key();
        std::vector<Ov_Value> alternatives = Ov_Items_In(decision.Get(ALL_ACTIONS, Ov_LENIENT_READ));
        Ov_Value_List values = Ov_Value_List::New_Empty_List();
        bool every_object = true;
        for (const Ov_Value& object_value : Objects_In(objects)) {
            Ov_Object o = Ov_Object_In(object_value);
            // Compares with the slot's value now. If a decision offers red and green, and red was
            // expected where the object is green, the value kept for it is green.
            Ov_Value current = o.Is_Valid() ? o.Get(key, Ov_LENIENT_READ) : Ov_Value(Ov_No_Value);
            bool found = false;
            for (const Ov_Value& alternative : alternatives) {
                Ov_Value value = evaluate.For(o, alternative);
                if (value == current) {
                    values.Add(value);
                    found = true;
                    break;
                }
            }
            // One object that no alternative explains is enough to drop the whole action.
            every_object = every_object && found;
        }
        if (!every_object)
            continue;
        // No step stands behind this change, so MATCHING_ACTION is the null object. CHANGED_VALUE
        // has the shape of the objects: a list with one value per object in the same order, or the
        // single value.
        a.Set(MATCHING_ACTION, Ov_Value_Of(Ov_Object()))
            .Set(CHANGED_SLOT, Slot_Key_Value(Ov_VALUE))
            .Set(CHANGED_VALUE, Ov_Value_List::Holds_Type(objects) ? Ov_Value_Of(values) : values.Get_First());
        changes.Add(item);
    }
}

// Looks again at actions that differ only in their objects. Suppose the behaviour turns a, b and c
// red and the user recoloured just a and b, because c was red before and still is: leaving c out
// contradicts nothing, so the action becomes identical.
void check_similar_actions(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map,
                           Ov_Value_List& identical, Ov_Value_List& similar)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the matching works
    Evaluator evaluate(event, history);
    for (const Ov_Value& item : Ov_Items_In(similar)) {
        Ov_Object a = Ov_Object_In(item);
        if (!(a.Get(CHANGED_SLOT, Ov_LENIENT_READ) == Slot_Key_Value(Ov_OBJECT_MODIFIED)))
            continue;
        std::vector<Ov_Value> old_objects = Objects_In(translated_through_map(evaluate(a.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)), map));
        Ov_Object m = Ov_Object_In(a.Get(MATCHING_ACTION, Ov_LENIENT_READ));
        std::vector<Ov_Value> new_objects = Objects_In(m.Is_Valid() ? m.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ) : Ov_Value());
        Ov_Value_List added = Difference(new_objects, old_objects);
        Ov_Value_List left_out = Difference(old_objects, new_objects);
        // An added object always keeps the action similar. Objects left out are accepted only for
        // a kind with a readable state, and only if none of them disagrees.
        bool becomes_identical = added.Empty() && (left_out.Empty() || (Changes_State(a) &&
                                                                        !Disagrees(evaluate, Ov_Value_Of(left_out), a)));
        if (!becomes_identical)
            continue;
        identical.Add(item);
        // Find makes the item the current one, which Delete then removes. The loop walks a vector
        // of the items and not the list itself, so the removal does not disturb it.
        if (similar.Find(item))
            similar.Delete();
    }
}
