#include "behaviour_data/Progress_Bar_Service.h"
#include "descriptions/Leaf_Expressions.h"

#include <cstdint>
#include <deque>
#include <iostream>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Description_Rewriters.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Value_Leaf.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] The leaf kinds' shared fields

// The action object of a value, object or fetch leaf; null for any other value.
Ov_Object Action_Of(const Ov_Value& leaf)
{
    if (Value_Leaf::Holds_Type(leaf))
        return Value_Leaf(leaf).Action_Object();
    if (Object_Leaf::Holds_Type(leaf))
        return Object_Leaf(leaf).Action_Object();
    if (Fetch_Leaf::Holds_Type(leaf))
        return Fetch_Leaf(leaf).Action_Object();
    return Ov_Object();
}

void Add_User(const Ov_Value& leaf, const Ov_Object& user)
{
    if (Value_Leaf::Holds_Type(leaf))
        Value_Leaf(leaf).Add_Used_Object(user);
    else if (Object_Leaf::Holds_Type(leaf))
        Object_Leaf(leaf).Add_Used_Object(user);
    else if (Fetch_Leaf::Holds_Type(leaf))
        Fetch_Leaf(leaf).Add_Used_Object(user);
    else if (Align_Leaf::Holds_Type(leaf))
        Align_Leaf(leaf).Add_Used_Object(user);
}

// What the four kinds share, read out of a leaf.
struct Leaf_Parts {
    bool is_leaf = false;
    Context context;
    Ov_Value_List highlighted;
    Ov_Value_List candidates;
    bool several_allowed = false;
    Ov_Value_List used;
};

template <typename Leaf>
Leaf_Parts Parts_Of(const Leaf& leaf)
{
    return {true, leaf.Get_Context(), leaf.Get_Highlighted(), leaf.Get_Candidates(), leaf.Several_Allowed(),
            leaf.Get_Used()};
}

Leaf_Parts Parts_Of_Leaf(const Ov_Value& leaf)
{
    if (Value_Leaf::Holds_Type(leaf))
        return Parts_Of(Value_Leaf(leaf));
    if (Object_Leaf::Holds_Type(leaf))
        return Parts_Of(Object_Leaf(leaf));
    if (Fetch_Leaf::Holds_Type(leaf))
        return Parts_Of(Fetch_Leaf(leaf));
    if (Align_Leaf::Holds_Type(leaf))
        return Parts_Of(Align_Leaf(leaf));
    return {};
}

// The leaves by what they belong to, made once for a walk: a walk enters every description
// of a behaviour, and scanning every leaf at each one made marking quadratic.
struct Leaf_Index {
    std::unordered_map<const void*, std::vector<Ov_Value>> by_action;  // each in the leaves' order
    std::vector<Ov_Value> aligns;                                      // the alignment leaves, in order

    explicit Leaf_Index(const Ov_Value_List& leaves)
    {
        for (const Ov_Value& leaf : Ov_Items_In(leaves)) {
            if (Align_Leaf::Holds_Type(leaf)) {
                aligns.push_back(leaf);
                continue;
            }
            Ov_Object action = Action_Of(leaf);
            if (action.Is_Valid())
                by_action[action.Get_Data()].push_back(leaf);
        }
    }
};

// The leaves whose action object is the action note `user` among their users; their number.
std::int32_t add_user_to_action_leaves(const Leaf_Index& index, const Ov_Object& action, const Ov_Object& user)
{
    auto found = action.Is_Valid() ? index.by_action.find(action.Get_Data()) : index.by_action.end();
    if (found == index.by_action.end())
        return 0;
    for (const Ov_Value& leaf : found->second)
        Add_User(leaf, user);
    return static_cast<std::int32_t>(found->second.size());
}

// The alignment leaves of the connection note `user` among their users; their number.
std::int32_t add_user_to_align_leaves(const Leaf_Index& index, const Connect& connect, const Ov_Object& user)
{
    std::int32_t count = 0;
    for (const Ov_Value& leaf : index.aligns)
        if (Align_Leaf(leaf).Connect() == connect) {
            Add_User(leaf, user);
            ++count;
        }
    return count;
}

void Set_Remaining(const Ov_Object& description, std::int32_t count)
{
    Ov_Object(description).Set(REMAINING_LEAFS, count).Set(SEARCHED, count > 0);
}

bool Is_Description(const Ov_Object& object)
{
    return object.Is_Valid() && Is_Instance_Of_Prototype(object, Description_Command);
}

// Whether the holder is that global holder (one not made yet is never matched).
bool Is_Holder(const Key_Holder& holder, const Key_Holder& global)
{
    return holder.Is_Valid() && holder == global;
}

// [SECTION] Making leaves

// The list with the object's shown ghost when that is another object, else empty.
Ov_Value_List Ghosts_Of(const Ov_Object& object)
{
    Ov_Value_List ghosts = Ov_Value_List::New_Empty_List();
    Ov_Object ghost = ghost_or_object(object);
    if (ghost.Is_Valid() && ghost != object)
        ghosts.Add(Ov_Value_Of(ghost));
    return ghosts;
}

Ov_Inter_Location Location_Of(const Ov_Value& value)
{
    if (Ov_Inter_Location::Holds_Type(value))
        return Ov_Inter_Location(value);
    Ov_Object object = Ov_Object_In(value);
    return object.Is_Valid() ? Ov_Inter_Location(object) : Ov_Inter_Location();
}

// What the object kept going from one place to the other. Places measured from different
// owners (a card taken from one deck onto another, or from a deck onto the drawing) keep no
// position whatever their numbers are: read as kept, the place would be worked out from
// where the object lies in the drawing and written into the deck it lies in.
Ov_Value_List Stationary_Points(const Ov_Inter_Location& from, const Ov_Inter_Location& to)
{
    Ov_Value_List points = Ov_Value_List::New_Empty_List();
    if (!from.Is_Valid() || !to.Is_Valid())
        return points;
    const Ov_Object from_owner = from.Get_Ref_Obj(), to_owner = to.Get_Ref_Obj();
    if (from_owner.Is_Valid() && to_owner.Is_Valid() && from_owner != to_owner)
        find_kept_sizes(from, to, points);
    else
        find_stationary_points(from, to, points);
    return points;
}

void Add_Value_Leaf(Ov_Value_List& leaves, const Context& context, const Ov_Value_List& highlighted,
                    const Ov_Value_List& candidates, const Ov_Object& action, Ov_Slot_Key key, const Ov_Value& value)
{
    leaves.Add(Ov_Value(Value_Leaf(context, highlighted, candidates, false, action, key, value).To_Wrapper()));
}

void Make_Move_Leaves(const Context& context, const Ov_Object& action, const Ov_Object& acted,
                      const Ov_Value_List& highlighted, Ov_Value_List& leaves)
{
    Ov_Value new_place = action.Get(Ov_VALUE, Ov_LENIENT_READ);
    Ov_Inter_Location new_location = Location_Of(new_place);
    Ov_Value old_place = action.Get(Ov_OLD_VALUE, Ov_LENIENT_READ);
    if (old_place.Is_Valid()) {
        Context there = context;
        there.Set_Location_Points(Stationary_Points(Location_Of(old_place), new_location));
        there.Set_Current_Object(acted);
        there.Forbid_Object(acted);
        Add_Value_Leaf(leaves, there, highlighted, Ghosts_Of(acted), action, Ov_VALUE, new_place);
        return;
    }
    // A new copy: its place is described from the place of the object it was copied from.
    Ov_Value modified = action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    Add_Value_Leaf(leaves, context, highlighted, Ov_Value_List::New_Empty_List(), action, Ov_OBJECT_MODIFIED,
                   modified);
    Ov_Value_List points = Ov_Value_List::New_Empty_List();
    Ov_Object source;
    bool as_line = new_location.Is_Valid() && new_location.Is_As_Line();
    if (Ov_Value_List::Holds_Type(modified)) {
        std::vector<Ov_Value> copies = Ov_Items_In(modified);
        for (const Ov_Value& copy : copies) {
            Ov_Object copied_from = Ov_Object_In(Ov_Object_In(copy).Get(SOURCE_OF_COPY, Ov_LENIENT_READ));
            Ov_Value_List negated = Ov_Value_List::New_Empty_List();
            negate_point_names(negated, as_line, Stationary_Points(Location_Of(Ov_Value_Of(copied_from)), new_location));
            intersect_point_names(points, negated);
        }
        Ov_Value_List fixed = Ov_Value_List::New_Empty_List();
        negate_point_names(fixed, as_line, points);
        points = fixed;
        if (!copies.empty())
            source = Ov_Object_In(Ov_Object_In(copies.front()).Get(SOURCE_OF_COPY, Ov_LENIENT_READ));
    } else {
        source = Ov_Object_In(Ov_Object_In(modified).Get(SOURCE_OF_COPY, Ov_LENIENT_READ));
        points = Stationary_Points(Location_Of(Ov_Value_Of(source)), new_location);
    }
    Context there = context;
    there.Set_Location_Points(points);
    there.Set_Current_Object(source);
    if (!Ov_Value_List::Holds_Type(modified))
        there.Forbid_Object(acted);
    Add_Value_Leaf(leaves, there, highlighted, Ghosts_Of(source), action, Ov_VALUE, new_place);
}

// [SECTION] Expanding

// The new leaf for the description's slot, made in the Context with the object forbidden.
void Add_Expansion_Leaf(Ov_Value_List& new_leaves, const Context& context, const Ov_Object& object,
                        const Ov_Value_List& highlighted, const Ov_Value_List& candidates, bool several_allowed,
                        const Ov_Object& description, Ov_Slot_Key key, const Ov_Value& value)
{
    Context there = context;
    there.Forbid_Object(object);
    new_leaves.Add(Ov_Value(
        Value_Leaf(there, highlighted, candidates, several_allowed, description, key, value).To_Wrapper()));
}

// Whether the layer holds the property's value as it was: it changed in the demonstration.
bool Property_Known(const Context& context, const Ov_Object& object, const Key_Holder& holder)
{
    const Context_Slot_Access& layer = context.Slot_Access();
    if (Is_Holder(holder, TOP_CARD_Holder))
        return layer.Slot_Known(object, Ov_VALUE) || layer.Slot_Known(object, Ov_GRAPHICAL_PARTS);
    if (holder.Is_Valid())
        return layer.Slot_Known(object, holder.Get_Key());
    return layer.Location_Known(object, Ov_Inter_Location(object).Is_As_Line());
}

// Whether the behaviour (the value, through its lists and every alternative of its
// decisions) holds an action the test takes.
template <typename Test>
bool Holds_Action(const Ov_Value& value, std::unordered_set<const void*>& entered, const Test& takes)
{
    if (Ov_Value_List::Holds_Type(value)) {
        if (!entered.insert(Ov_Value_List(value).Get_Data()).second)
            return false;
        for (const Ov_Value& item : Ov_Items_In(value))
            if (Holds_Action(item, entered, takes))
                return true;
        return false;
    }
    Ov_Object object = Ov_Object_In(value);
    if (!object.Is_Valid() || !entered.insert(object.Get_Data()).second)
        return false;
    if (Is_Instance_Of_Prototype(object, Choice_Command))
        return Holds_Action(object.Get(ALL_ACTIONS, Ov_QUIET_READ), entered, takes);
    return takes(object);
}

// Whether a shuffle of the behaviour may still come to name other decks: its objects are a
// description with leaves not evaluated yet.
bool Shuffle_Waiting_For_Leaves(const Ov_Value& behaviour)
{
    std::unordered_set<const void*> entered;
    return Holds_Action(behaviour, entered, [](const Ov_Object& action) {
        if (!Is_Instance_Of_Prototype(action, Shuffle_Action))
            return false;
        Ov_Object objects = Ov_Object_In(action.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ));
        return Is_Description(objects) && Ov_Int_Or_Zero(objects.Get(REMAINING_LEAFS, Ov_QUIET_READ)) > 0;
    });
}

// Whether the behaviour changes a VALUE anywhere: only then can it come to explain the page
// a deck shows.
bool Changes_A_Value(const Ov_Value& behaviour)
{
    std::unordered_set<const void*> entered;
    return Holds_Action(behaviour, entered, [](const Ov_Object& action) {
        const Ov_Value& slot = action.Get(Ov_SLOT_FOR_VALUE, Ov_QUIET_READ);
        return Is_Instance_Of_Prototype(action, Change_Property_Action) && Key_Holder::Holds_Type(slot) &&
               Key_Holder(slot).Get_Key() == Ov_VALUE;
    });
}

// The alternative a decision without predicates always takes.
Ov_Value Only_Alternative(const Ov_Value& description)
{
    Ov_Object decision = Ov_Object_In(description);
    if (!Is_Instance_Of_Prototype(decision, Choice_Command) || Ov_List_In(decision.Get(PREDICATES, Ov_LENIENT_READ)).Is_Valid())
        return description;
    Ov_Value_List alternatives = Ov_List_In(decision.Get(ALL_ACTIONS, Ov_LENIENT_READ));
    std::int32_t index = Ov_Int_Or_Zero(decision.Get(DECISION_TREE, Ov_LENIENT_READ));
    if (index < 0 || index >= alternatives.Length())
        return description;
    return alternatives.Get_Nth(index);
}

}  // namespace

void make_leaf_expressions(const Ov_Object& event, const Ov_Value& description, const Context_Slot_Access& layer,
                           const Ov_Value_List& highlighted, const Ov_Value_List& actions, Ov_Value_List& leaves)
{
    for (const Ov_Value& item : Ov_Items_In(actions)) {
        Ov_Object action = Ov_Object_In(item);
        if (!action.Is_Valid())
            continue;
        Context context(event, description, layer);
        Ov_Value modified = action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        Ov_Object acted = Ov_Value_List::Holds_Type(modified) ? Ov_Object_In(Ov_List_In(modified).Is_Valid()
                                                                               ? Ov_List_In(modified).Get_First()
                                                                               : Ov_No_Value)
                                                              : Ov_Object_In(modified);
        Ov_Value_List none = Ov_Value_List::New_Empty_List();
        if (Is_Instance_Of_Prototype(action, Move_Grow_Action)) {
            Make_Move_Leaves(context, action, acted, highlighted, leaves);
        } else if (Is_Instance_Of_Prototype(action, Change_Property_Action) ||
                   Is_Instance_Of_Prototype(action, Reparent_Action)) {
            if (!action.Get(Ov_OLD_VALUE, Ov_LENIENT_READ).Has_Value())
                Add_Value_Leaf(leaves, context, highlighted, none, action, Ov_OBJECT_MODIFIED, modified);
            Context there = context;
            there.Set_Current_Object(acted);
            Add_Value_Leaf(leaves, there, highlighted, Ghosts_Of(acted), action, Ov_VALUE,
                           action.Get(Ov_VALUE, Ov_LENIENT_READ));
        } else if (Is_Instance_Of_Prototype(action, Create_Object_Action)) {
            Ov_Object variable = Create_Variable.Create();
            variable.Set(OBJECT_CREATED, true).Set(Ov_VALUE, modified).Set(MATCHING_ACTION, Ov_Value_Of(action));
            action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(variable));
        } else if (Is_Instance_Of_Prototype(action, Delete_Object_Action)) {
            Add_Value_Leaf(leaves, context, highlighted, none, action, Ov_OBJECT_MODIFIED, modified);
        }
    }
}

// [SECTION] Marking uses

namespace {

// Calls `visit` with each item of the list the value holds, in order, without copying the
// items out: the walks below meet every slot of every description of a step, many times.
// `visit` must leave that list as it is.
template <typename Visit>
void For_Each_Listed(const Ov_Value& value, Visit visit)
{
    if (!Ov_Value_List::Holds_Type(value))
        return;
    Ov_Value_List list(value);  // keeps the items while they are visited
    if (!list.Get_Data())
        return;
    for (const auto* node = list.Get_Data()->Items().First(); node; node = node->next)
        visit(node->item);
}

// One count of the leaves below a value for a user. Each description below the value is
// entered once: a behaviour may hold a description in several places, and learnt selections
// may refer back to themselves through their tests. Once every leaf's action has been met and
// no alignment leaf waits (those count at every connection met), nothing further can count,
// so the walk ends there: the tests of a selection learnt in a step lead into every other
// selection of the step, and walking all of them for each description made marking grow
// with the cube of the objects highlighted.
class Leaf_Count {
public:
    // `leading`, when given, holds every description below which a leaf can be met; the
    // others are passed over.
    Leaf_Count(const Leaf_Index& leaves, const Ov_Object& user,
               const std::unordered_set<const void*>* leading = nullptr)
        : leaves(leaves), user(user), leading(leading), actions_left(leaves.by_action.size())
    {
    }

    std::int32_t Below(const Ov_Value& value)
    {
        if (actions_left == 0 && leaves.aligns.empty())
            return 0;
        if (Ov_Value_List::Holds_Type(value)) {
            std::int32_t count = 0;
            For_Each_Listed(value, [&](const Ov_Value& item) { count += Below(item); });
            return count;
        }
        if (Connect::Holds_Type(value)) {
            Connect connect(value);
            std::int32_t count = add_user_to_align_leaves(leaves, connect, user);
            return count != 0 ? count : Below(connect.Get_Guide());
        }
        Ov_Object description = Ov_Object_In(value);
        if (!Is_Description(description) || (leading && !leading->contains(description.Get_Data())) ||
            !entered.insert(description.Get_Data()).second)
            return 0;
        std::int32_t count = 0;
        For_Each_Listed(description.Get(DESCRIPTION_SLOTS, Ov_QUIET_READ), [&](const Ov_Value& key) {
            if (key.Get_Tag() == Ov_INT_TAG)
                count += Below(description.Get(Ov_Slot_Key(key.Payload_Int()), Ov_QUIET_READ));
        });
        std::int32_t own = add_user_to_action_leaves(leaves, description, user);
        if (own != 0)
            --actions_left;
        return count + own;
    }

private:
    const Leaf_Index& leaves;
    const Ov_Object& user;
    const std::unordered_set<const void*>* leading;
    std::unordered_set<const void*> entered;
    std::size_t actions_left;  // the leaves' actions not met yet
};

std::int32_t Count_Leaves_Below(const Ov_Value& value, const Leaf_Index& leaves, const Ov_Object& user)
{
    return Leaf_Count(leaves, user).Below(value);
}

// The descriptions below the values (through lists, connections' guides and the slots the
// descriptions list) from which a leaf's action can be reached. For many counts over the
// same descriptions: each count then leaves the rest alone instead of walking every
// selection of the step. Only for leaves without alignment leaves, which count at
// connections rather than at descriptions.
class Leading_Descriptions {
public:
    Leading_Descriptions(const std::vector<Ov_Value>& values, const Leaf_Index& leaves)
    {
        // While reach is kept, a settled description from which no leaf's action can be
        // reached is passed over: the selections of the step that the values count.
        std::vector<const void*> actions;
        for (const auto& entry : leaves.by_action)
            actions.push_back(entry.first);
        for (const Ov_Value& value : values)
            settle_descriptions_below(value);
        reaching = settled_records_reaching(actions);
        for (const Ov_Value& value : values)
            Collect(value, nullptr);
        std::vector<const void*> reached;
        for (const auto& [record, node] : nodes)
            if (leaves.by_action.contains(record))
                reached.push_back(record);
        while (!reached.empty()) {
            const void* record = reached.back();
            reached.pop_back();
            if (!leading.insert(record).second)
                continue;
            for (const void* above : nodes[record].above)
                reached.push_back(above);
        }
    }

    const std::unordered_set<const void*>& Set() const { return leading; }

private:
    struct Node {
        std::vector<const void*> above;  // the descriptions whose slots hold this one
    };

    // Walks the value as a count does, noting each description met below `above`.
    void Collect(const Ov_Value& value, const void* above)
    {
        if (Ov_Value_List::Holds_Type(value)) {
            For_Each_Listed(value, [&](const Ov_Value& item) { Collect(item, above); });
            return;
        }
        if (Connect::Holds_Type(value)) {
            Collect(Connect(value).Get_Guide(), above);
            return;
        }
        Ov_Object description = Ov_Object_In(value);
        if (!Is_Description(description))
            return;
        const void* record = description.Get_Data();
        if (!reaching.contains(record) && is_settled_description(record))
            return;
        auto [node, first] = nodes.try_emplace(record);
        if (above)
            node->second.above.push_back(above);
        if (!first)
            return;
        For_Each_Listed(description.Get(DESCRIPTION_SLOTS, Ov_QUIET_READ), [&](const Ov_Value& key) {
            if (key.Get_Tag() == Ov_INT_TAG)
                Collect(description.Get(Ov_Slot_Key(key.Payload_Int()), Ov_QUIET_READ), record);
        });
    }

    std::unordered_map<const void*, Node> nodes;
    std::unordered_set<const void*> reaching;  // the settled records from which an action is reached
    std::unordered_set<const void*> leading;
};

}  // namespace

std::int32_t count_leaves_below(const Ov_Value& value, const Ov_Value_List& leaves, const Ov_Object& user)
{
    return Count_Leaves_Below(value, Leaf_Index(leaves), user);
}

namespace {

void Mark_Uses(const Ov_Value& value, const Leaf_Index& leaves, std::unordered_set<const void*>& entered)
{
    if (Ov_Value_List::Holds_Type(value)) {
        for (const Ov_Value& item : Ov_Items_In(value))
            Mark_Uses(item, leaves, entered);
        return;
    }
    Ov_Object object = Ov_Object_In(value);
    if (!object.Is_Valid() || !entered.insert(object.Get_Data()).second)
        return;
    if (Is_Instance_Of_Prototype(object, Choice_Command)) {
        Ov_Value examples = object.Get(EXAMPLES, Ov_QUIET_READ);
        std::vector<Ov_Value> alternatives = Ov_Items_In(object.Get(ALL_ACTIONS, Ov_QUIET_READ));
        for (std::size_t i = 0; i < alternatives.size(); ++i)
            if (Examples::Holds_Type(examples) && Examples(examples).Has_Branch(static_cast<std::int32_t>(i)))
                Mark_Uses(alternatives[i], leaves, entered);
        Set_Remaining(object, Count_Leaves_Below(object.Get(PREDICATES, Ov_QUIET_READ), leaves, object));
        return;
    }
    if (!Is_Instance_Of_Prototype(object, Action_Command))
        return;
    add_user_to_action_leaves(leaves, object, object);
    for (const Ov_Value& key : Ov_Items_In(object.Get(DESCRIPTION_SLOTS, Ov_QUIET_READ))) {
        if (key.Get_Tag() != Ov_INT_TAG)
            continue;
        Ov_Value slot = object.Get(Ov_Slot_Key(key.Payload_Int()), Ov_QUIET_READ);
        Ov_Object description = Ov_Object_In(slot);
        if (Is_Description(description))
            Set_Remaining(description, Count_Leaves_Below(slot, leaves, description));
    }
}

}  // namespace

void mark_leaf_uses(const Ov_Value& value, const Ov_Value_List& leaves)
{
    std::unordered_set<const void*> entered;
    Mark_Uses(value, Leaf_Index(leaves), entered);
}

void drop_leaves_without_users(Ov_Value_List& leaves)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& leaf : Ov_Items_In(leaves))
        if (Parts_Of_Leaf(leaf).used.Is_Valid())
            kept.Add(leaf);
    leaves = kept;
}

void mark_remaining_leaves(const Ov_Value_List& descriptions, Ov_Value_List& leaves)
{
    Leaf_Index index(leaves);
    std::vector<Ov_Value> items = Ov_Items_In(descriptions);
    std::optional<Leading_Descriptions> leading;
    if (index.aligns.empty())
        leading.emplace(items, index);
    for (const Ov_Value& item : items) {
        Ov_Object description = Ov_Object_In(item);
        std::int32_t count = Leaf_Count(index, description, leading ? &leading->Set() : nullptr).Below(item);
        if (Is_Description(description))
            Set_Remaining(description, count);
    }
    drop_leaves_without_users(leaves);
    if (!leaves.Is_Valid())
        return;
    show_progress_bar(leaves.Length());
    evaluate_leaves_once(leaves);
    hide_progress_bar();
}

// [SECTION] Evaluating

namespace {

// Puts the object a guide's stand-in stands for in place of each stand-in below the value,
// in the descriptions and actions themselves (the behaviour shares them, as the leaves'
// stores do), entering each once. True when the value itself is a stand-in, and then it
// holds the object instead.
bool Replace_Stand_Ins(Ov_Value& value, std::unordered_set<const void*>& entered)
{
    if (Ov_Value_List::Holds_Type(value)) {
        std::vector<Ov_Value> items = Ov_Items_In(value);
        bool replaced = false;
        for (Ov_Value& item : items)
            replaced = Replace_Stand_Ins(item, entered) || replaced;
        if (replaced)
            value = Ov_Value_Of(Ov_List_Of(items));
        return replaced;
    }
    if (Connect::Holds_Type(value)) {
        Connect connect(value);
        Ov_Value guide = connect.Get_Guide();
        if (Replace_Stand_Ins(guide, entered))
            connect.Set_Guide(guide, false);
        return false;
    }
    Ov_Object object = Ov_Object_In(value);
    if (!object.Is_Valid())
        return false;
    if (Is_Instance_Of_Prototype(object, Object_Temp)) {
        value = object.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        return true;
    }
    if ((!Is_Description(object) && !Is_Instance_Of_Prototype(object, Action_Command)) ||
        !entered.insert(object.Get_Data()).second)
        return false;
    for (const Ov_Value& key : Ov_Items_In(object.Get(DESCRIPTION_SLOTS, Ov_QUIET_READ))) {
        if (key.Get_Tag() != Ov_INT_TAG)
            continue;
        const Ov_Slot_Key slot_key(key.Payload_Int());
        Ov_Value slot = object.Get(slot_key, Ov_QUIET_READ);
        if (Replace_Stand_Ins(slot, entered)) {
            forget_computations_of(object);
            unsettle_description(object);
            object.Set(slot_key, slot);
        }
    }
    return false;
}

}  // namespace

void evaluate_leaf_expressions(const Ov_Object& holder, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    mark_leaf_uses(holder.Get(ACTIONS, Ov_LENIENT_READ), leaves);
    drop_leaves_without_users(leaves);
    {
        Suspended_Progress_Bar suspended;
        evaluate_leaf_passes(leaves);
    }
    leaves = Ov_Value_List::New_Empty_List();
    // A behaviour holding a stand-in could be run but never saved.
    std::unordered_set<const void*> entered;
    Ov_Value actions = holder.Get(ACTIONS, Ov_LENIENT_READ);
    if (Replace_Stand_Ins(actions, entered))
        Ov_Object(holder).Set(ACTIONS, actions);
}

void evaluate_leaf_passes(Ov_Value_List& leaves)
{
    std::deque<Ov_Value> pending;
    for (const Ov_Value& leaf : Ov_Items_In(leaves))
        pending.push_back(leaf);
    std::vector<Ov_Value> deferred;
    bool progress = false;
    while (!pending.empty() || !deferred.empty()) {
        if (pending.empty()) {
            if (!progress) {
                std::cout << "*** ERROR *** Leaf expressions would not evaluate" << std::endl;
                for (const Ov_Value& leaf : deferred)
                    std::cout << leaf << std::endl;
                return;
            }
            pending.assign(deferred.begin(), deferred.end());
            deferred.clear();
            progress = false;
        }
        Ov_Value leaf = pending.front();
        pending.pop_front();
        if (progress_bar_at_top_level())
            update_progress_bar(static_cast<std::int32_t>(pending.size() + deferred.size()));
        Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
        if (evaluate_leaf(leaf, new_leaves)) {
            progress = true;
            std::vector<Ov_Value> made = Ov_Items_In(new_leaves);
            pending.insert(pending.begin(), made.begin(), made.end());
        } else {
            deferred.push_back(leaf);
        }
    }
}

void evaluate_leaves_once(Ov_Value_List& leaves)
{
    std::deque<Ov_Value> pending;
    for (const Ov_Value& leaf : Ov_Items_In(leaves))
        pending.push_back(leaf);
    Ov_Value_List failed = Ov_Value_List::New_Empty_List();
    while (!pending.empty()) {
        Ov_Value leaf = pending.front();
        pending.pop_front();
        if (progress_bar_at_top_level())
            update_progress_bar(static_cast<std::int32_t>(pending.size()));
        Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
        if (evaluate_leaf(leaf, new_leaves)) {
            std::vector<Ov_Value> made = Ov_Items_In(new_leaves);
            pending.insert(pending.begin(), made.begin(), made.end());
        } else {
            failed.Add(leaf);
        }
    }
    leaves = failed;
}

bool evaluate_leaf(const Ov_Value& leaf, Ov_Value_List& new_leaves)
{
    Leaf_Parts parts = Parts_Of_Leaf(leaf);
    if (!parts.is_leaf) {
        std::cout << "** Error ** Unknown leaf in expansion" << std::endl;
        return false;
    }
    Ov_Object target_object;
    Ov_Slot_Key target_key{};
    Connect target_connect;
    bool to_guide = false;
    Ov_Value value;
    Leaf_Expansion expansion;
    if (Value_Leaf::Holds_Type(leaf)) {
        Value_Leaf value_leaf(leaf);
        target_object = value_leaf.Action_Object();
        target_key = value_leaf.Get_Key();
        value = value_leaf.Get_Value();
    } else if (Object_Leaf::Holds_Type(leaf)) {
        Object_Leaf object_leaf(leaf);
        target_object = object_leaf.Action_Object();
        target_key = object_leaf.Get_Key();
        Key_Holder holder = object_leaf.Get_Property();
        expansion = expand_object_leaf(parts.context, object_leaf.Get_Object(), holder, new_leaves, parts.highlighted,
                                       parts.candidates, parts.several_allowed, target_object);
        if (!expansion.result.Has_Value()) {
            if (expansion.ready)
                return false;
            value = Ov_Value_Of(object_leaf.Get_Object());
            // The object is described inside the description the slot holds.
            if (holder.Is_Valid() && !Is_Holder(holder, GRAPHICAL_PARTS_Holder) && !Is_Holder(holder, TOP_CARD_Holder)) {
                target_object = Ov_Object_In(target_object.Get(target_key, Ov_LENIENT_READ));
                target_key = Ov_OBJECT_MODIFIED;
            }
        }
    } else if (Align_Leaf::Holds_Type(leaf)) {
        Align_Leaf align_leaf(leaf);
        target_connect = align_leaf.Connect();
        to_guide = true;
        expansion = expand_object_leaf(parts.context, align_leaf.Get_Object(), Empty_Key_Holder, new_leaves,
                                       parts.highlighted, parts.candidates, parts.several_allowed, Ov_Object());
        if (!expansion.result.Has_Value()) {
            if (expansion.ready)
                return false;
            value = Ov_Value_Of(align_leaf.Get_Object());
        }
    } else {
        Fetch_Leaf fetch_leaf(leaf);
        target_object = fetch_leaf.Action_Object();
        target_key = Ov_OBJECT_MODIFIED;
        expansion = expand_object_leaf(parts.context, fetch_leaf.Get_Source(), fetch_leaf.Get_Property(), new_leaves,
                                       parts.highlighted, parts.candidates, parts.several_allowed, target_object);
        if (expansion.result.Has_Value()) {
            forget_computations_of(target_object);
            unsettle_description(target_object);
            target_object.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Empty_Key_Holder.To_Wrapper()));
        } else {
            if (expansion.ready)
                return false;
            value = Ov_Value_Of(fetch_leaf.Get_Source());
        }
    }

    Ov_Value result = expansion.result;
    if (!result.Has_Value()) {
        // The leaf's lists, shared: a change copies them first.
        Ov_Value_List highlighted = parts.highlighted;
        Ov_Value_List candidates = parts.candidates;
        Drop_Forbidden_Objects(parts.context, highlighted);
        Drop_Forbidden_Objects(parts.context, candidates);
        Describe_Arguments arguments(parts.context, value, highlighted, candidates, parts.several_allowed, new_leaves,
                                     Describe_Replacing, true);
        describe_value(arguments);
        result = arguments.result;
        if (Ov_Inter_Location::Holds_Type(value)) {
            Ov_Inter_Location location(value);
            Ov_Object alignment = Align_Command.Create();
            alignment.Set(STATIONARY, Ov_Value_Of(parts.context.Location_Points()))
                .Set(Ov_AS_LINE, location.Is_As_Line())
                .Set(ACTIONS, result)
                .Set(Ov_DIRECTIONAL, location.Get_Directional());
            result = Ov_Value_Of(alignment);
        }
    }
    // Plain stores: the behaviour shares these actions and Connects, and receives them so.
    if (to_guide) {
        forget_all_computations();
        unsettle_all_descriptions();
        target_connect.Set_Guide(result, false);
    } else if (target_object.Is_Valid()) {
        forget_computations_of(target_object);
        unsettle_description(target_object);
        target_object.Set(target_key, result);
    }
    for (const Ov_Value& user : Ov_Items_In(parts.used)) {
        Ov_Object description = Ov_Object_In(user);
        if (!Is_Description(description))
            continue;
        std::int32_t left = Ov_Int_Or_Zero(description.Get(REMAINING_LEAFS, Ov_LENIENT_READ)) - 1;
        description.Set(REMAINING_LEAFS, left);
        if (left <= 0)
            description.Set(SEARCHED, false);
    }
    return true;
}

Leaf_Expansion expand_object_leaf(const Context& context, const Ov_Object& object, const Key_Holder& holder,
                                  Ov_Value_List& new_leaves, const Ov_Value_List& highlighted,
                                  const Ov_Value_List& candidates, bool several_allowed, const Ov_Object& written_into)
{
    Leaf_Expansion expansion;
    if (!object.Is_Valid())
        return expansion;
    // A ghost is told by its own slot, which a current layer would read on its real object.
    Ov_Value actual;
    {
        Ov_Context_Scope default_context(&Ov_Default_Context);
        actual = object.Get(ACTUAL_OBJECT, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    }
    if (Ov_Type_Class(actual.Get_Tag()) != Ov_ERROR_CLASS)
        return expansion;
    if (!Property_Known(context, object, holder))
        return expansion;
    expansion.ready = true;
    const Context_Slot_Access& layer = context.Slot_Access();

    if (Is_Holder(holder, TOP_CARD_Holder)) {
        Ov_Value shown;
        // A deck that lost the card it showed last turned to its first by itself. Where the
        // behaviour changes no VALUE, nothing will explain that change: the page is fetched as
        // if it had not changed, as the behaviour reads it before it moves any card.
        if (layer.Slot_Known(object, Ov_VALUE) && Changes_A_Value(context.Root_Value())) {
            shown = expand_object_leaf(context, object, VALUE_Holder, new_leaves, highlighted, candidates,
                                       several_allowed, written_into)
                        .result;
        } else {
            Ov_Object fetch = Fetch_Command.Create();
            fetch.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object))
                .Set(Ov_SLOT_FOR_VALUE, Ov_Value(VALUE_Holder.To_Wrapper()));
            Add_Expansion_Leaf(new_leaves, context, object, highlighted, candidates, several_allowed, fetch,
                               Ov_OBJECT_MODIFIED, Ov_Value_Of(object));
            shown = Ov_Value_Of(fetch);
        }
        if (!shown.Has_Value())
            return expansion;
        Leaf_Expansion known_parts;
        if (layer.Slot_Known(object, Ov_GRAPHICAL_PARTS))
            known_parts = expand_object_leaf(context, object, GRAPHICAL_PARTS_Holder, new_leaves, highlighted,
                                             candidates, several_allowed, written_into);
        Ov_Value parts = known_parts.result;
        // Parts whose change nothing will explain are described as if they had not changed.
        if (!known_parts.ready) {
            Ov_Object in_group = In_Group_Command.Create();
            in_group.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object));
            Add_Expansion_Leaf(new_leaves, context, object, highlighted, candidates, several_allowed, in_group,
                               Ov_OBJECT_MODIFIED, Ov_Value_Of(object));
            parts = Ov_Value_Of(in_group);
        }
        if (parts.Has_Value()) {
            Ov_Object deck = Virtual_Deck.Create();
            deck.Set(Ov_VALUE, shown).Set(Ov_GRAPHICAL_PARTS, parts);
            expansion.result = Ov_Value_Of(deck);
        }
        return expansion;
    }

    Context searching = context;
    if (Is_Holder(holder, GRAPHICAL_PARTS_Holder)) {
        Ov_Object shuffle;
        if (searching.Find_Property_Uses(object, shuffle) && shuffle.Is_Valid()) {
            Ov_Object parts = Action_Parts.Create();
            parts.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(MATCHING_ACTION, Ov_Value_Of(shuffle));
            Add_Expansion_Leaf(new_leaves, context, object, highlighted, candidates, several_allowed, parts,
                               Ov_OBJECT_MODIFIED, Ov_Value_Of(object));
            expansion.result = Ov_Value_Of(parts);
        } else if (!Shuffle_Waiting_For_Leaves(context.Root_Value())) {
            // The parts changed otherwise (a card taken out of its deck, an object dropped
            // into a group), which no later leaf can explain: waiting would only give the
            // leaf up, so the group is described as if its parts had not changed.
            expansion.ready = false;
        }
        return expansion;
    }

    Ov_Value value = holder.Is_Valid() ? object.Get(holder.Get_Key(), Ov_LENIENT_READ)
                                       : Ov_Value(Ov_Inter_Location(object).To_Wrapper());
    Context::Description_Use use = searching.Find_Description_Uses(object, holder, value);
    Ov_Value stands_for = use.modified;
    Ov_Value computing = use.value;
    if (!computing.Has_Value())
        return expansion;
    // A plain value in the behaviour is what the property becomes; an anticipation of it
    // could not say what it yields.
    if (!Holds_Instance_Of(computing, Description_Command)) {
        expansion.result = value;
        return expansion;
    }
    computing = Only_Alternative(computing);
    // No description may hold itself: the result is stored in `written_into`, so neither part
    // of an anticipation may reach it. What stands for the object gives way to the object,
    // as when it is forbidden.
    if (searching.Is_Description_Forbidden(stands_for) || value_reaches_record(stands_for, written_into))
        stands_for = Ov_Value_Of(object);
    Context there = context;
    there.Set_Current_Object(object);
    if (there.Is_Description_Forbidden(computing)) {
        expansion.result = value;
        return expansion;
    }
    // Where the behaviour computes the property by (or through) the very description the
    // result goes into, the property is its value, as when that computation is forbidden;
    // asked before the defaults are replaced, which would change the behaviour.
    if (value_reaches_record(computing, written_into)) {
        expansion.result = value;
        return expansion;
    }
    Substitute_Default_Value(computing, stands_for);
    Ov_Object anticipation = Anticipate_Command.Create();
    anticipation.Set(Ov_OBJECT_MODIFIED, stands_for)
        .Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()))
        .Set(Ov_VALUE, computing);
    expansion.result = Ov_Value_Of(anticipation);
    return expansion;
}
