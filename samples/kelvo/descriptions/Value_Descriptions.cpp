#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Value_Descriptions.h"

#include <iostream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Recording_Examples.h"
#include "behaviour_data/Value_Leaf.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Outermost_Memory_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Places.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

// The kind of tool an object of the drawing was drawn with, which the editor keeps; the
// line and arrow-line tools are kind 5.
const Ov_Slot_Key TOOL_ITEM_VALUE = Ov_Register_Slot_Name("TOOL_ITEM_VALUE");
constexpr std::int32_t Line_Tool_Kind = 5;

// The owner as the Context shows it (its layer answers reads of changed owners).
Ov_Object Owner_In(const Context& context, const Ov_Object& object)
{
    return Ov_Object_In(context.Slot_Access().Get(object, Ov_OWNER, Ov_LENIENT_READ));
}

bool Holds_Object(const Ov_Value_List& list, const Ov_Object& object)
{
    for (const Ov_Value& item : Ov_Items_In(list))
        if (Ov_Object_In(item).Is_Valid() && Ov_Object_In(item) == object)
            return true;
    return false;
}

// Whether the object, or its shown ghost, is among the candidates.
bool Among(const Ov_Value_List& candidates, const Ov_Object& object)
{
    return Holds_Object(candidates, object) || Holds_Object(candidates, ghost_or_object(object));
}

Ov_Value_List Joined(const Ov_Value_List& first, const Ov_Value_List& second)
{
    // Mostly there are no ghosts: the first list is all, shared (a change copies it first).
    if (second.Length() == 0 && first.Length() > 0)
        return first;
    Ov_Value_List joined = Ov_List_Of(Ov_Items_In(first));
    joined.Append(Ov_List_Of(Ov_Items_In(second)));
    return joined;
}

void Delete_Object(Ov_Value_List& list, const Ov_Object& object)
{
    std::vector<Ov_Value> items = Ov_Items_In(list);
    for (auto item = items.begin(); item != items.end(); ++item)
        if (Ov_Object_In(*item).Is_Valid() && Ov_Object_In(*item) == object) {
            items.erase(item);
            break;
        }
    list = Ov_List_Of(items);
}

// Whether the two lists of point names hold the same names in the same order.
bool Same_Names(const Ov_Value_List& a, const Ov_Value_List& b)
{
    std::vector<Ov_Value> first = Ov_Items_In(a);
    std::vector<Ov_Value> second = Ov_Items_In(b);
    return first == second;
}

// The object's location as the Context shows it, in the drawing's coordinates.
Ov_Inter_Location Location_In(const Context& context, const Ov_Object& object)
{
    Ov_Inter_Location location;
    Get_Translated_Location_In_Context(location, context, object);
    return location;
}

// A temporary object that stands for the reference object in a connection or chain found by
// the learner: the object with its location.
Ov_Object Guide_Stand_In(const Reference_Object& reference)
{
    Ov_Object guide = Object_Temp.Create();
    guide.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(reference.object))
        .Set(Ov_VALUE, Ov_Value(reference.location.To_Wrapper()));
    return guide;
}

// A copy of the Context with the object forbidden and the named points explained.
Context Explaining_Points(const Context& context, const Ov_Object& forbidden, const Ov_Value_List& points)
{
    Context copy = context;
    copy.Forbid_Object(forbidden);
    copy.Set_Explained_Slot(Ov_Slot_Key{});
    copy.Set_Explained_Points(points);
    return copy;
}

// A copy of the Context with the object forbidden and the slot explained.
Context Explaining_Slot(const Context& context, const Ov_Object& forbidden, Ov_Slot_Key key)
{
    Context copy = context;
    copy.Forbid_Object(forbidden);
    copy.Set_Explained_Slot(key);
    return copy;
}

void Add_Object_Leaf(Describe_Arguments& a, const Context& context, const Ov_Object& action, Ov_Slot_Key key,
                     const Ov_Object& object, const Key_Holder& holder)
{
    a.leaves.Add(Ov_Value(
        Object_Leaf(context, a.highlighted, a.ghosts, a.candidate_mode, action, key, object, holder).To_Wrapper()));
}

// [SECTION] The ways an object is described

Ov_Object Describe_As_Top_Card(Describe_Arguments& a, const Ov_Object& object)
{
    Ov_Object deck = deck_holding(a.context, object);
    if (!deck.Is_Valid())
        return Ov_Object();
    Ov_Value_List everyone = Joined(a.highlighted, a.ghosts);
    if (!Among(everyone, deck) || !is_top_card_of(a.context, deck, object) || a.context.Is_Forbidden(deck))
        return Ov_Object();
    Ov_Object top_card = Top_Card_Command.Create();
    top_card.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(deck));
    Add_Object_Leaf(a, Explaining_Slot(a.context, deck, Ov_Slot_Key{}), top_card, Ov_OBJECT_MODIFIED, deck,
                    TOP_CARD_Holder);
    return top_card;
}

Ov_Object Describe_As_Connected(Describe_Arguments& a, const Ov_Object& object, const Ov_Value_List& candidates)
{
    Connection_Reference found = find_connection_reference(a.context, object, candidates);
    const Reference_Object& reference = found.reference;
    if (!reference.object.Is_Valid())
        return Ov_Object();
    Ov_Value_List next_points = found.next_points;
    if (found.chained && found.count == 1)
        line_point_from_parts(next_points, a.context.Explained_Points());
    if (next_points.Is_Valid()) {
        Ov_Object chain = Chain_Command.Create();
        chain.Set(GUIDE_OBJECT, Ov_Value_Of(Guide_Stand_In(reference)))
            .Set(GUIDE_POINTS, Ov_Value_Of(reference.reference_points))
            .Set(NEXT_POINTS, Ov_Value_Of(next_points))
            .Set(OBJECT_POINTS, Ov_Value_Of(found.object_points))
            .Set(Ov_PATH_LENGTH, found.count);
        Context there = Explaining_Points(found.chain_context, reference.object, reference.reference_points);
        Add_Object_Leaf(a, there, chain, GUIDE_OBJECT, reference.object, Empty_Key_Holder);
        a.leaves.Add(Ov_Value(Value_Leaf(there, a.highlighted, a.ghosts, a.candidate_mode, chain, Ov_PATH_LENGTH,
                                         found.count)
                                  .To_Wrapper()));
        return chain;
    }
    Ov_Object connect = Connect_Command.Create();
    connect.Set(GUIDE_OBJECT, Ov_Value_Of(Guide_Stand_In(reference)))
        .Set(GUIDE_POINTS, Ov_Value_Of(reference.reference_points))
        .Set(OBJECT_POINTS, Ov_Value_Of(found.object_points));
    Add_Object_Leaf(a, Explaining_Points(a.context, reference.object, reference.reference_points), connect,
                    GUIDE_OBJECT, reference.object, Empty_Key_Holder);
    return connect;
}

Ov_Object Describe_As_Part(Describe_Arguments& a, const Ov_Object& object, const Ov_Value_List& candidates)
{
    Ov_Object group = group_holding(a.context, object);
    if (!group.Is_Valid() || !Among(candidates, group) || a.context.Is_Forbidden(group))
        return Ov_Object();
    Ov_Object in_group = In_Group_Command.Create();
    in_group.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(group));
    Add_Object_Leaf(a, Explaining_Slot(a.context, group, Ov_GRAPHICAL_PARTS), in_group, Ov_OBJECT_MODIFIED, group,
                    GRAPHICAL_PARTS_Holder);
    return in_group;
}

// How many highlighted objects a candidate object may be picked out from. A selection that
// picks a candidate out of what its description yields is learnt from tests of the other
// highlighted objects among them, each described in its turn by a selection of its own, and
// each of those is described again in every situation a leaf asks for it: where the
// highlighted objects all lie on one another (a pile fanned out), every object is connected
// to every other, and the learning grows with a high power of their number (forty such
// objects took seconds, fifty half a minute and more than a gigabyte, sixty ran out of
// memory). Among more, a candidate is described by itself, as an object nothing relates to
// is: the predicates about it name that object.
constexpr std::int32_t Most_Highlighted_To_Pick_Among = 32;

bool Among_Too_Many_Highlighted(const Describe_Arguments& a, const Ov_Value_List& yielded)
{
    std::int32_t highlighted = 0;
    for (const Ov_Value& item : Ov_Items_In(yielded)) {
        Ov_Object object = Ov_Object_In(item);
        if (object.Is_Valid() && (Holds_Object(a.highlighted, object) || Holds_Object(a.ghosts, object)))
            ++highlighted;
    }
    return highlighted > Most_Highlighted_To_Pick_Among;
}

// A selection that picks the object out of what the description yields.
Ov_Object Selection_Picking(Describe_Arguments& a, const Ov_Object& object, const Ov_Object& description,
                            const Ov_Value_List& yielded)
{
    Ov_Value_List predicates = Ov_Value_List::New_Empty_List();
    if (Is_Instance_Of_Prototype(description, Create_Variable)) {
        Ov_Object rank = Fetch_Command.Create();
        rank.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Select_Object))
            .Set(Ov_SLOT_FOR_VALUE, Ov_Value(CREATE_RANK_Holder.To_Wrapper()));
        Ov_Object same_rank = Equal_Command.Create();
        same_rank.Set(Ov_VALUE_1, Ov_Value_Of(rank)).Set(Ov_VALUE_2, object.Get(CREATE_RANK, Ov_LENIENT_READ));
        predicates.Add(Ov_Value_Of(same_rank));
    }
    Examples examples;
    Ov_Value last = yielded.Get_Nth(yielded.Length() - 1);
    if (!a.candidate_mode && Ov_Object_In(last).Is_Valid() && Ov_Object_In(last) == object) {
        examples = Examples(1);
    } else {
        Ov_Value_List candidates = yielded.Copy();
        Add_Selector_Examples(a.context, object, candidates, a.highlighted, a.candidate_mode, examples, predicates,
                              a.leaves);
    }
    Ov_Object selection = Select_Command.Create();
    selection.Set(ACTIONS, Ov_Value_Of(description))
        .Set(PREDICATES, Ov_Value_Of(predicates))
        .Set(EXAMPLES, Ov_Value(examples.To_Wrapper()))
        .Set(PICK_ONE, !a.candidate_mode);
    return selection;
}

}  // namespace

// [SECTION] Dispatch

void describe_value(Describe_Arguments& a)
{
    const Ov_Value& value = a.value;
    if (Ov_Object::Holds_Type(value)) {
        describe_object(a);
        a.result = Describe_Object_Value(a.context, a.result);
        return;
    }
    if (Ov_Inter_Location::Holds_Type(value)) {
        describe_location(a);
        return;
    }
    if (Ov_Value_List::Holds_Type(value)) {
        std::vector<Ov_Value> items = Ov_Items_In(value);
        bool all_objects = !items.empty();
        for (const Ov_Value& item : items)
            all_objects = all_objects && Ov_Object::Holds_Type(item);
        if (all_objects) {
            describe_object_list(a);
            a.result = Describe_Object_Value(a.context, a.result);
        } else {
            describe_other_value(a);
        }
        return;
    }
    if (Ov_Is_Whole_Number(value)) {
        describe_number(a);
        return;
    }
    describe_other_value(a);
}

// [SECTION] Objects

// What describe_object is asked, in candidate mode: the object, the flag and the mode it
// came with, and the situation, the highlighted and ghost lists' items (each list as its
// length, then its items) appended to the Context's.
struct Object_Request {
    Ov_Value given;
    bool found;
    std::int32_t mode;
    Context_Situation situation;
};

namespace {

struct Same_Request {
    bool operator()(const Object_Request& a, const Object_Request& b) const
    {
        return a.found == b.found && a.mode == b.mode && Ov_Object_In(a.given) == Ov_Object_In(b.given) &&
               a.situation == b.situation;
    }
};

struct Request_Hash {
    std::size_t operator()(const Object_Request& request) const
    {
        std::size_t hash = reinterpret_cast<std::uintptr_t>(Ov_Object_In(request.given).Get_Data());
        hash = (hash * 2 + request.found) * 4 + std::size_t(request.mode);
        return (hash * 0x9E3779B97F4A7C15ull) ^ request.situation.Hash();
    }
};

struct Object_Answer {
    Ov_Value result;
    bool found;
};

void Append_List(std::vector<Ov_Value>& values, const Ov_Value_List& list)
{
    std::vector<Ov_Value> items = Ov_Items_In(list);
    values.push_back(Ov_Value(static_cast<std::int32_t>(items.size())));
    values.insert(values.end(), items.begin(), items.end());
}

// Whether the Context's selected set holds the object (a reverse marker stands for its object).
bool Is_Selected(const Context& context, const Ov_Object& object)
{
    Ov_Object mapped = object;
    if (Is_Instance_Of_Prototype(mapped, Reverse_Marker))
        mapped = Ov_Object_In(mapped.Get(REVERSE_OBJECT, Ov_LENIENT_READ));
    return Holds_Object(context.Selected_Objects(), mapped);
}

// Whether leaves below the description are still to be evaluated.
bool Leaves_Pending(const Ov_Value& description)
{
    Ov_Object object = Ov_Object_In(description);
    return object.Is_Valid() && Ov_Int_Or_Zero(object.Get(REMAINING_LEAFS, Ov_QUIET_READ)) > 0;
}

}  // namespace

struct Object_Description_Memory {
    std::unordered_map<Object_Request, Object_Answer, Request_Hash, Same_Request> answers;
};
template class Outermost_Memory<Object_Description_Memory>;

namespace {

void Describe_Object_Anew(Describe_Arguments& a);

}  // namespace

void describe_object(Describe_Arguments& a)
{
    Object_Description_Memory* memory = Remembered_Object_Descriptions::Current();
    Ov_Object given = Ov_Object_In(a.value);
    if (!memory || !a.candidate_mode || Is_Selected(a.context, actual_object_of(given))) {
        Describe_Object_Anew(a);
        return;
    }
    Object_Request request{a.value, a.found, a.mode, {}};
    a.context.Append_Situation(request.situation);
    Append_List(request.situation.values, a.highlighted);
    Append_List(request.situation.values, a.ghosts);
    auto known = memory->answers.find(request);
    if (known != memory->answers.end() && !Leaves_Pending(known->second.result)) {
        a.result = known->second.result;
        a.found = known->second.found;
        return;
    }
    Describe_Object_Anew(a);
    memory->answers.insert_or_assign(std::move(request), Object_Answer{a.result, a.found});
}

namespace {

void Describe_Object_Anew(Describe_Arguments& a)
{
    Ov_Object given = Ov_Object_In(a.value);
    Ov_Object object = actual_object_of(given);
    if (Is_Instance_Of_Prototype(given, Drawing_Group)) {
        a.found = false;
        a.result = Ov_Value_Of(given);
        return;
    }
    Ov_Object description;
    Ov_Value_List sources = Ov_Value_List::New_Empty_List();
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    a.context.Find_Object_Sources(object, sources, values);
    if (sources.Is_Valid()) {
        std::vector<Ov_Value> source_items = Ov_Items_In(sources);
        std::vector<Ov_Value> value_items = Ov_Items_In(values);
        Ov_Value_List kept_sources = Ov_Value_List::New_Empty_List();
        Ov_Value_List kept_values = Ov_Value_List::New_Empty_List();
        for (std::size_t i = 0; i < source_items.size(); ++i) {
            Ov_Object source = Ov_Object_In(source_items[i]);
            if (!a.found && source.Is_Valid() && a.context.Replicate_Matches(source))
                continue;
            if (!a.candidate_mode && Is_Instance_Of_Prototype(source, Select_Command) &&
                !Flag_In(source.Get(PICK_ONE, Ov_LENIENT_READ)))
                continue;
            kept_sources.Add(source_items[i]);
            kept_values.Add(i < value_items.size() ? value_items[i] : Ov_No_Value);
        }
        // A source that only restates the decision under revision is no source.
        if (kept_sources.Is_Valid()) {
            a.found = true;
            description = Ov_Object_In(choose_source_description(a.context, kept_sources, kept_values));
        }
    }
    Ov_Value_List candidates = Joined(a.highlighted, a.ghosts);
    if (!description.Is_Valid())
        description = Describe_As_Top_Card(a, object);
    if (!description.Is_Valid()) {
        description = Describe_As_Connected(a, object, candidates);
        // The group is looked for among all of them: the objects related to the described
        // one, which the connection passed over, include the group that holds it.
        if (!description.Is_Valid())
            description = Describe_As_Part(a, object, candidates);
    }

    Ov_Object candidate;
    if (description.Is_Valid()) {
        Ov_Value computed = a.context.Compute(Ov_Value_Of(description));
        if (Ov_Object::Holds_Type(computed) || Is_Instance_Of_Prototype(description, Select_Command)) {
            candidate = description;
        } else if (Ov_Value_List::Holds_Type(computed) && Ov_Value_List(computed).Is_Valid()) {
            if (!a.candidate_mode || !Among_Too_Many_Highlighted(a, Ov_Value_List(computed)))
                candidate = Selection_Picking(a, object, description, Ov_Value_List(computed));
        } else {
            std::cout << "*** Object Description Failure ***" << std::endl;
        }
    }
    if (candidate.Is_Valid() && (a.found || !a.context.Replicate_Matches(candidate))) {
        a.found = true;
        a.result = Ov_Value_Of(candidate);
        return;
    }
    a.found = false;
    a.result = Ov_Value_Of(object);
}

}  // namespace

Ov_Value choose_source_description(const Context& context, const Ov_Value_List& sources, const Ov_Value_List& values)
{
    std::vector<Ov_Value> source_items = Ov_Items_In(sources);
    std::vector<Ov_Value> value_items = Ov_Items_In(values);
    Ov_Value best = Ov_No_Value;
    bool best_from_list = false;
    std::optional<std::int32_t> best_length;
    for (std::size_t i = 0; i < source_items.size() && i < value_items.size(); ++i) {
        const Ov_Value& source = source_items[i];
        if (Ov_Value_List::Holds_Type(value_items[i])) {
            std::int32_t length = Ov_Value_List(value_items[i]).Length();
            if (!best_length || length < *best_length) {
                best = source;
                best_from_list = true;
                best_length = length;
            }
            continue;
        }
        if (best.Has_Value() && !best_from_list) {
            Ov_Object old_best = Ov_Object_In(best);
            Ov_Object offered = Ov_Object_In(source);
            bool best_selects = Is_Instance_Of_Prototype(old_best, Select_Command);
            bool offered_selects = Is_Instance_Of_Prototype(offered, Select_Command);
            if (best_selects && !offered_selects) {
                best = source;
            } else if (best_selects && offered_selects) {
                // The selection that yields fewer objects when it picks all of them.
                forget_computations_of(old_best);
                forget_computations_of(offered);
                old_best.Set(PICK_ONE, false);
                offered.Set(PICK_ONE, false);
                std::int32_t best_count = Ov_List_In(context.Compute(best)).Length();
                std::int32_t offered_count = Ov_List_In(context.Compute(source)).Length();
                forget_computations_of(old_best);
                forget_computations_of(offered);
                old_best.Set(PICK_ONE, true);
                offered.Set(PICK_ONE, true);
                if (offered_count < best_count)
                    best = source;
            }
        } else {
            best = source;
            best_from_list = false;
        }
        best_length = 0;
    }
    return best;
}

// [SECTION] Reference objects and chains

namespace {

// Whether the candidate, placed at `at`, is a reference for the location; fills `found` when
// it is.
bool Take_Reference(const Context& context, const Ov_Inter_Location& location, const Ov_Object& candidate,
                    const Ov_Inter_Location& at, Reference_Object& found)
{
    // A destroyed object, or one without the numbers of a place, has none.
    if (!at.Is_Valid() || at.Get_Ref_Obj() != location.Get_Ref_Obj())
        return false;
    Ov_Value_List candidate_points = Ov_Value_List::New_Empty_List();
    Ov_Value_List object_points = Ov_Value_List::New_Empty_List();
    find_connection_points(at, location, candidate_points, object_points);
    if (!candidate_points.Is_Valid())
        return false;
    Ov_Value_List expanded;
    expand_point_names(expanded, object_points);
    if (expanded.Is_Valid() && context.Explained_Points_Equal(expanded))
        return false;
    found.object = candidate;
    found.location = at;
    found.reference_points = candidate_points;
    found.object_points = object_points;
    return true;
}

// The object whose relatives are passed over, with what is asked of each candidate against
// it: its shown ghost and the group that holds it (a deck for its cards, a group for its
// parts, as group_holding gives it; none for an object of the drawing itself).
struct Relatives_Of {
    Relatives_Of(const Context& context, const Ov_Object& object)
        : context(context),
          layer(context.Slot_Access()),
          object(object),
          ghost(object.Is_Valid() ? ghost_or_object(object) : Ov_Object()),
          group(object.Is_Valid() ? group_holding(context, object) : Ov_Object())
    {
    }

    // Whether the candidate is the object or its ghost, lies inside it or holds it, lies in
    // the group that holds it or holds it in its own group, or is a part of it or has it as a
    // part. Cards of one deck, and parts of one group, are thus related: where the drawing
    // shows them they lie on each other, which says nothing about either.
    bool Related(const Ov_Object& candidate)
    {
        if (!candidate.Is_Valid() || !object.Is_Valid())
            return false;
        if (candidate == object || candidate == ghost || layer.Is_Inside(object, candidate) ||
            layer.Is_Inside(candidate, object) || candidate.Is_Part_Of(object) || object.Is_Part_Of(candidate))
            return true;
        if (group.Is_Valid() && layer.Is_Inside(group, candidate))
            return true;
        Ov_Object candidate_group = group_holding(context, candidate);
        return candidate_group.Is_Valid() && layer.Is_Inside(candidate_group, object);
    }

    const Context& context;
    Context_Slot_Access layer;
    Ov_Object object, ghost, group;
};

// The candidates' places while the learner keeps them (the drawing stands still), else null.
const Candidate_Places* Places_Of(const Context& context, const Ov_Value_List& candidates)
{
    return remembered_candidate_places(candidates, context.Slot_Access(), [&](const Ov_Object& candidate) {
        return shown_location(context, candidate);
    });
}

// The first candidate, in the candidates' order, that is neither related to `unrelated_to`
// (none for the null object) nor forbidden and is a reference for the location. While the
// learner keeps the candidates' places, only those whose places meet the location's are
// tested, in the same order: the first found is the one a walk of them all finds.
Reference_Object First_Reference(const Context& context, const Ov_Inter_Location& location,
                                 const Ov_Value_List& candidates, const Ov_Object& unrelated_to)
{
    Reference_Object found;
    if (!location.Is_Valid())
        return found;
    Relatives_Of relatives(context, unrelated_to);
    auto passed_over = [&](const Ov_Object& candidate) {
        return !candidate.Is_Valid() || relatives.Related(candidate) || context.Is_Forbidden(candidate);
    };
    if (const Candidate_Places* places = Places_Of(context, candidates)) {
        std::vector<std::int32_t> positions;
        places->Find_Touching(location, positions);
        for (std::int32_t position : positions) {
            const Candidate_Places::Placed& candidate = places->At(position);
            if (!passed_over(candidate.object) &&
                Take_Reference(context, location, candidate.object, candidate.location, found)) {
                // The index keeps its own place; the reference's may be changed by its holder.
                found.location = found.location.Copy();
                return found;
            }
        }
        return found;
    }
    for (const Ov_Value& item : Ov_Items_In(candidates)) {
        Ov_Object candidate = Ov_Object_In(item);
        if (!passed_over(candidate) &&
            Take_Reference(context, location, candidate, shown_location(context, candidate), found))
            return found;
    }
    return found;
}

}  // namespace

Reference_Object find_reference_object(const Context& context, const Ov_Inter_Location& location,
                                       const Ov_Value_List& candidates)
{
    return First_Reference(context, location, candidates, Ov_Object());
}

void move_related_candidates(const Context& context, const Ov_Object& object, Ov_Value_List& candidates,
                             Ov_Value_List& moved)
{
    Relatives_Of relatives(context, object);
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(candidates)) {
        if (relatives.Related(Ov_Object_In(item)))
            moved.Add(item);
        else
            kept.Add(item);
    }
    candidates = kept;
}

void extend_chain(Context& context, const Ov_Value_List& candidates, const Ov_Value_List& object_points,
                  Reference_Object& reference, Ov_Value_List& next_points, std::int32_t& count)
{
    Ov_Value_List remaining = Ov_List_Of(Ov_Items_In(candidates));
    while (true) {
        Ov_Object link = actual_object_of(reference.object);
        if (!is_line_tool_object(link))
            return;
        Reference_Object next = find_reference_object(context, reference.location, remaining);
        if (!next.object.Is_Valid())
            return;
        keep_strongest_pairs(next.reference_points, next.object_points);
        if (!Same_Names(next.object_points, object_points))
            return;
        ++count;
        context.Forbid_Object(reference.object);
        Delete_Object(remaining, next.object);
        reference = next;
        if (!Same_Names(reference.reference_points, next_points)) {
            next_points = reference.reference_points.Copy();
            return;
        }
    }
}

Connection_Reference find_connection_reference(const Context& context, const Ov_Object& object,
                                               const Ov_Value_List& candidates)
{
    Connection_Reference found{Reference_Object{}, Ov_Value_List::New_Empty_List(), 1,
                               Ov_Value_List::New_Empty_List(), context, false};
    Ov_Inter_Location location = Location_In(context, object);
    found.reference = First_Reference(context, location, candidates, object);
    Reference_Object& reference = found.reference;
    if (!reference.object.Is_Valid())
        return found;
    keep_strongest_pairs(reference.reference_points, reference.object_points);
    found.object_points = reference.object_points;
    const Ov_Value_List& object_points = found.object_points;
    if (is_line_tool_object(object) && object_points.Length() == 1 &&
        is_compound(Listed_Point_Name(object_points.Get_First())) &&
        !Same_Names(object_points, reference.reference_points)) {
        // The chain goes on among the candidates that are neither related nor the reference.
        Ov_Value_List remaining = candidates;
        Ov_Value_List moved = Ov_Value_List::New_Empty_List();
        move_related_candidates(context, object, remaining, moved);
        Delete_Object(remaining, reference.object);
        found.chained = true;
        found.next_points = reference.reference_points.Copy();
        extend_chain(found.chain_context, remaining, object_points, reference, found.next_points, found.count);
    }
    return found;
}

bool is_top_card_of(const Context& context, const Ov_Object& deck, const Ov_Object& object)
{
    Context_Slot_Access& layer = context.Slot_Access();
    Ov_Object flip_book = Ov_Object_In(layer.Get(deck, FLIP_BOOK, Ov_LENIENT_READ));
    if (!flip_book.Is_Valid() || !Flag_In(layer.Get(flip_book, Ov_ACTIVE, Ov_LENIENT_READ)))
        return false;
    Ov_Value_List cards = Ov_List_In(layer.Get(flip_book, Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ));
    std::int32_t index = Ov_Int_Or_Zero(layer.Get(deck, Ov_VALUE, Ov_LENIENT_READ));
    // A damaged or stale index shows no card.
    if (index < 0 || index >= cards.Length())
        return false;
    Ov_Object card = Ov_Object_In(cards.Get_Nth(index));
    return card.Is_Valid() && ghost_or_object(card) == ghost_or_object(object);
}

bool is_line_tool_object(const Ov_Object& object)
{
    Ov_Object drawn = object;
    if (Is_Instance_Of_Prototype(drawn, Reverse_Marker))
        drawn = Ov_Object_In(drawn.Get(REVERSE_OBJECT, Ov_LENIENT_READ));
    return drawn.Is_Valid() && Ov_Int_Or_Zero(drawn.Get(TOOL_ITEM_VALUE, Ov_LENIENT_READ)) == Line_Tool_Kind;
}

Ov_Object group_holding(const Context& context, const Ov_Object& object)
{
    Ov_Object owner = Owner_In(context, object);
    if (Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group))
        return Owner_In(context, owner);
    if (Is_Instance_Of_Prototype(owner, Card_View))
        return Ov_Object_In(context.Slot_Access().Get(owner, VIEWER, Ov_LENIENT_READ));
    if (Is_Instance_Of_Prototype(owner, Ov_Resize_Parts_Group) || Is_Instance_Of_Prototype(owner, Deck_Proto))
        return owner;
    return Ov_Object();
}

Ov_Object deck_holding(const Context& context, const Ov_Object& object)
{
    Ov_Object owner = Owner_In(context, object);
    if (Is_Instance_Of_Prototype(owner, Ov_Flip_Book_Group))
        owner = Owner_In(context, owner);
    return Is_Instance_Of_Prototype(owner, Deck_Proto) ? owner : Ov_Object();
}
