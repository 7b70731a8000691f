// The Context's searches of its behaviour: which descriptions already yield a demonstrated
// value, object or location, and which actions already make a demonstrated change.
//
// Index of sections:
//   [SECTION] Reading the behaviour
//   [SECTION] Marks
//   [SECTION] The search
//   [SECTION] Finding a plain value
//   [SECTION] Finding an object
//   [SECTION] Finding a location
//   [SECTION] Finding an action
//   [SECTION] The Context's operations
//
// Every search clears the marks a search left (only the parts marked are entered, so the
// clearing costs what the last search visited) and then walks the root value once: a
// description or action is marked SEARCHED when it is reached first and neither computed
// nor entered again, so a search is linear in the size of the behaviour. The marks are
// written on the behaviour's own objects, with the default slot-access context current,
// never into a Context's layer.

#include <algorithm>
#include <deque>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Description_Rewriters.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Type_Name.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Reading the behaviour

// Behaviour slots come from documents and the learner: read leniently, from the objects
// themselves.
constexpr int Own_Value = Ov_QUIET_READ;

const Ov_Value& Own(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Own_Value);
}

// Whether a computed result gives the object: a list holding it, or the object itself.
bool Gives(const Ov_Value& result, const Ov_Object& object)
{
    if (Ov_Value_List::Holds_Type(result))
        return List_Holds(Ov_Value_List(result), Ov_Value_Of(object));
    return Ov_Object::Holds_Type(result) && Ov_Object(result) == object;
}

bool Is_Description(const Ov_Object& object)
{
    return Is_Instance_Of_Prototype(object, Description_Command);
}

bool Is_Action(const Ov_Object& object)
{
    return Is_Instance_Of_Prototype(object, Action_Command);
}

bool Is_Searched(const Ov_Object& object)
{
    return Own(object, SEARCHED).Is_Valid();
}

void Mark_Searched(Ov_Object object, bool searched)
{
    object.Set(SEARCHED, searched, Ov_SET_MAY_CREATE);
}

bool Offers(const Ov_Object& description, Type_Name type)
{
    return List_Holds(Ov_List_In(Own(description, AVAILABLE_TYPES)), Ov_Value(type));
}

// A stack of item vectors for a recursive walk: each level takes the next one and gives it
// back emptied, so that a walk copies the lists it enters (a call out may change them)
// without allocating once the stack is as deep as the behaviour.
class Item_Buffers {
public:
    class Lease {
    public:
        explicit Lease(Item_Buffers& buffers) : buffers(buffers), items(buffers.Next()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease()
        {
            items.clear();
            --buffers.depth;
        }
        std::vector<Ov_Value>& operator*() { return items; }

    private:
        Item_Buffers& buffers;
        std::vector<Ov_Value>& items;
    };

private:
    std::vector<Ov_Value>& Next()
    {
        // A deque keeps the outer levels' vectors in place as the stack grows.
        if (depth == stack.size())
            stack.emplace_back();
        return stack[depth++];
    }

    std::deque<std::vector<Ov_Value>> stack;
    std::size_t depth = 0;
};

// Appends the list's items to `items`, in order.
void Append_Items(const Ov_Value_List& list, std::vector<Ov_Value>& items)
{
    Ov_Value_List walker = list;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        items.push_back(walker.Get());
}

// Appends the values of the slots DESCRIPTION_SLOTS lists, in order.
void Append_Parts(const Ov_Object& object, std::vector<Ov_Value>& parts)
{
    Ov_Value_List keys = Ov_List_In(Own(object, DESCRIPTION_SLOTS));
    for (keys.Start(); !keys.Past_Last(); keys.Next())
        if (keys.Get().Get_Tag() == Ov_INT_TAG)
            parts.push_back(Own(object, Ov_Slot_Key(keys.Get().Payload_Int())));
}

// Appends the alternatives some example takes, and the one in question, in order.
void Append_Live_Alternatives(const Ov_Object& choice, std::vector<Ov_Value>& live)
{
    const Ov_Value& held = Own(choice, EXAMPLES);
    Examples examples = Examples::Holds_Type(held) ? Examples(held) : Examples();
    std::int32_t branch = Ov_Int_Or_Zero(Own(choice, BRANCH));
    Ov_Value_List alternatives = Ov_List_In(Own(choice, ALL_ACTIONS));
    std::int32_t index = 0;
    for (alternatives.Start(); !alternatives.Past_Last(); alternatives.Next()) {
        if (index == branch || examples.Has_Branch(index))
            live.push_back(alternatives.Get());
        ++index;
    }
}

// The alternatives some example takes, and the one in question, in order.
std::vector<Ov_Value> Live_Alternatives(const Ov_Object& choice)
{
    std::vector<Ov_Value> live;
    Append_Live_Alternatives(choice, live);
    return live;
}

// The alternative in question; no value when the branch is no alternative.
Ov_Value Alternative_In_Question(const Ov_Object& choice)
{
    std::int32_t branch = Ov_Int_Or_Zero(Own(choice, BRANCH));
    Ov_Value_List alternatives = Ov_List_In(Own(choice, ALL_ACTIONS));
    if (branch < 0 || branch >= alternatives.Length())
        return Ov_No_Value;
    return alternatives.Get_Nth(branch);
}

// The predicates the decision's tree tests.
std::vector<Ov_Value> Active_Predicates(const Ov_Object& choice)
{
    std::vector<Ov_Value> predicates = Ov_Items_In(Ov_List_In(Own(choice, PREDICATES)));
    std::vector<Ov_Value> flags = Ov_Items_In(Ov_List_In(Own(choice, ACTIVE_PREDS)));
    std::vector<Ov_Value> active;
    for (std::size_t i = 0; i < predicates.size() && i < flags.size(); ++i)
        if (flags[i].Is_Valid())
            active.push_back(predicates[i]);
    return active;
}

// Lists met again inside themselves (a damaged document) are walked once.
class Path_Guard {
public:
    bool Enter(const Ov_Value& list)
    {
        const void* record = list.Payload_Wrapper();
        for (const void* entered : path)
            if (entered == record)
                return false;
        path.push_back(record);
        return true;
    }
    void Leave() { path.pop_back(); }

private:
    std::vector<const void*> path;
};

// Walks a list item by item, from the last when `backwards` (a list already on the path is
// passed over), and a Connect through its guide, calling `walk` for each; false for any
// other value.
template <typename Walk>
bool Walk_Containers(Path_Guard& guard, Item_Buffers& buffers, const Ov_Value& value, const Walk& walk,
                     bool backwards = false)
{
    if (Ov_Value_List::Holds_Type(value)) {
        if (guard.Enter(value)) {
            Item_Buffers::Lease items(buffers);
            Append_Items(Ov_Value_List(value), *items);
            if (backwards)
                std::reverse((*items).begin(), (*items).end());
            for (const Ov_Value& item : *items)
                walk(item);
            guard.Leave();
        }
        return true;
    }
    if (Connect::Holds_Type(value)) {
        walk(Connect(value).Get_Guide());
        return true;
    }
    return false;
}

// [SECTION] Marks

// Clears the marks below the value and then marks the descriptions reached whose leaf
// expressions are pending. What it clears and marks does not depend on the order it walks
// in, so it walks backwards: the search that follows walks forwards and so starts where the
// clearing ended, on records still in the caches.
class Mark_Reset {
public:
    void Reset(const Ov_Value& value)
    {
        Walk(value);
        for (const Ov_Object& pending : pending_leaves)
            Mark_Searched(pending, true);
        pending_leaves.clear();
    }

private:
    void Walk(const Ov_Value& value)
    {
        if (Walk_Containers(guard, buffers, value, [this](const Ov_Value& part) { Walk(part); }, true))
            return;
        Ov_Object object = Ov_Object_In(value);
        bool description = Is_Description(object);
        if (!description && !Is_Action(object))
            return;
        if (description && Ov_Int_Or_Zero(Own(object, REMAINING_LEAFS)) != 0)
            pending_leaves.push_back(object);
        if (!Is_Searched(object))
            return;
        Mark_Searched(object, false);
        Item_Buffers::Lease parts(buffers);
        if (Is_Instance_Of_Prototype(object, Choice_Command)) {
            Append_Live_Alternatives(object, *parts);
            for (const Ov_Value& alternative : *parts)
                Walk(alternative);
            for (const Ov_Value& predicate : Active_Predicates(object))
                Walk(predicate);
            return;
        }
        Append_Parts(object, *parts);
        for (const Ov_Value& part : *parts)
            Walk(part);
    }

    Path_Guard guard;
    Item_Buffers buffers;
    std::vector<Ov_Object> pending_leaves;
};

// [SECTION] The search

// One search: the Context, the environment its descriptions are computed in, and the walk's
// guard. The marks are written with the default context current.
class Search {
public:
    explicit Search(Context& context)
        : context(context),
          environment(context.Event(), context.Current_Object(), context.Target_Object())
    {
    }

    Ov_Value Computed(const Ov_Value& value)
    {
        return evaluate_description_in_context(context.Slot_Access(), environment, value);
    }

    // Neither being changed at the current node nor forbidden.
    bool Passes_Both_Tests(const Ov_Object& description) const
    {
        return !context.Test_Current_Node(description) && !context.Is_Description_Forbidden(Ov_Value_Of(description));
    }

    // Whether the object is reached for the first time in this search; marks it. A
    // description whose leaf expressions are pending counts as reached already.
    bool First_Visit(const Ov_Object& object)
    {
        if (Is_Searched(object))
            return false;
        Mark_Searched(object, true);
        return !Is_Description(object) || Ov_Int_Or_Zero(Own(object, REMAINING_LEAFS)) == 0;
    }

    Context& context;
    Evaluation_Environment environment;
    Path_Guard guard;
    Item_Buffers buffers;
    Ov_Context_Scope marks_in_objects{&Ov_Default_Context};
    // A search computes the same selections again and again (every noted value, every
    // candidate's tests); it changes no description, only its marks.
    Remembered_Computations remembered;
    Decisions_Remembered decisions;
};

// [SECTION] Finding a plain value

class Value_Search : public Search {
public:
    Value_Search(Context& context, const Ov_Value& target) : Search(context), target(target) {}

    // The description that yields the target, else the null object.
    Ov_Object Find(const Ov_Value& value)
    {
        if (Ov_Value_List::Holds_Type(value)) {
            if (!guard.Enter(value))
                return Ov_Object();
            Ov_Object found;
            for (const Ov_Value& item : Ov_Items_In(Ov_Value_List(value)))
                if ((found = Find(item)).Is_Valid())
                    break;
            guard.Leave();
            return found;
        }
        if (Connect::Holds_Type(value))
            return Find(Connect(value).Get_Guide());
        Ov_Object object = Ov_Object_In(value);
        if (Is_Description(object)) {
            if (!First_Visit(object))
                return Ov_Object();
            if (Offers(object, VALUE)) {
                Ov_Value result = Computed(value);
                if (result.Get_Tag() == target.Get_Tag() && result == target && Passes_Both_Tests(object))
                    return object;
            }
            if (Is_Instance_Of_Prototype(object, Choice_Command))
                return Find(Alternative_In_Question(object));
            return Find_In_Parts(object);
        }
        if (Is_Action(object) && First_Visit(object))
            return Find_In_Parts(object);
        return Ov_Object();
    }

private:
    Ov_Object Find_In_Parts(const Ov_Object& object)
    {
        Item_Buffers::Lease parts(buffers);
        Append_Parts(object, *parts);
        for (const Ov_Value& part : *parts) {
            Ov_Object found = Find(part);
            if (found.Is_Valid())
                return found;
        }
        return Ov_Object();
    }

    Ov_Value target;
};

// [SECTION] Finding an object

class Object_Search : public Search {
public:
    Object_Search(Context& context, const Ov_Object& target, Ov_Value_List& sources, Ov_Value_List& values)
        : Search(context), target(target), sources(sources), values(values)
    {
    }

    // Searches the behaviour's root value, after counting what the sources list already
    // holds (the sources of the objects searched before).
    void Walk_Root(const Ov_Value& root)
    {
        {
            // Gone before the walk adds to the list, which it would otherwise share.
            Ov_Value_List walker = sources;
            for (walker.Start(); !walker.Past_Last(); walker.Next())
                Count_Source(walker.Get(), true);
        }
        Walk(root);
    }

    void Walk(const Ov_Value& value)
    {
        if (Walk_Containers(guard, buffers, value, [this](const Ov_Value& part) { Walk(part); }))
            return;
        Ov_Object object = Ov_Object_In(value);
        if (Is_Description(object))
            Walk_Description(object);
        else if (Is_Action(object))
            Walk_Action(object);
    }

    void Append(const Ov_Value& source, const Ov_Value& value)
    {
        sources.Add(source);
        values.Add(value);
        Count_Source(source, true);
    }

private:
    // Whether the sources list holds the object. Asked for every description reached, so
    // the objects in the list are kept aside, sorted, as it changes, not looked for in it
    // each time.
    bool Is_Source(const Ov_Object& description) const
    {
        return !source_objects.empty() &&
               std::binary_search(source_objects.begin(), source_objects.end(), description.Get_Data());
    }

    // Notes that the list holds the value once more (added true) or once less.
    void Count_Source(const Ov_Value& source, bool added)
    {
        if (source.Get_Tag() != Ov_OBJECT_TAG || !source.Payload_Wrapper())
            return;
        const Ov_Wrapper* record = source.Payload_Wrapper();
        auto place = std::lower_bound(source_objects.begin(), source_objects.end(), record);
        if (added)
            source_objects.insert(place, record);
        else if (place != source_objects.end() && *place == record)
            source_objects.erase(place);
    }

    void Walk_Description(const Ov_Object& description)
    {
        if (!First_Visit(description))
            return;
        if (!Is_Source(description) && Offers(description, OBJECT)) {
            Ov_Value result = Computed(Ov_Value_Of(description));
            if (Gives(result, target) && Passes_Both_Tests(description))
                Append(Ov_Value_Of(description), result);
        }
        if (Is_Instance_Of_Prototype(description, Choice_Command)) {
            Item_Buffers::Lease live(buffers);
            Append_Live_Alternatives(description, *live);
            for (auto alternative = (*live).rbegin(); alternative != (*live).rend(); ++alternative)
                Walk(*alternative);
            return;
        }
        Walk_Parts(description);
    }

    void Walk_Parts(const Ov_Object& object)
    {
        Item_Buffers::Lease parts(buffers);
        Append_Parts(object, *parts);
        for (const Ov_Value& part : *parts)
            Walk(part);
    }

    void Walk_Action(const Ov_Object& action)
    {
        if (!First_Visit(action))
            return;
        std::int32_t found_before = sources.Length();
        Ov_Object modified = Ov_Object_In(Own(action, Ov_OBJECT_MODIFIED));
        if (Is_Instance_Of_Prototype(action, Create_Object_Action) &&
            Is_Instance_Of_Prototype(modified, Create_Variable) && !Is_Source(modified)) {
            Ov_Value created = Own(modified, Ov_VALUE);
            if (Gives(created, target))
                Append(Ov_Value_Of(modified), created);
        }
        Walk_Parts(action);
        if (sources.Length() == found_before && !environment.current_object.Is_Valid() &&
            (Is_Instance_Of_Prototype(action, Move_Grow_Action) ||
             Is_Instance_Of_Prototype(action, Change_Property_Action)))
            Walk_Value_For_Modified(action);
    }

    // The action's value searched for the object it changes, the sources found there
    // rewritten for that object.
    void Walk_Value_For_Modified(const Ov_Object& action)
    {
        Ov_Value modified = Own(action, Ov_OBJECT_MODIFIED);
        Ov_Object description = Description_In(modified);
        if (description.Is_Valid() && !Passes_Both_Tests(description))
            return;
        Ov_Value result = Computed(modified);
        Ov_Object current = Ov_Object_In(result);
        if (Ov_Value_List::Holds_Type(result) && Ov_Value_List(result).Is_Valid())
            current = Ov_Object_In(Ov_Value_List(result).Get_First());
        if (!current.Is_Valid())
            return;
        environment.current_object = current;
        Ov_Value value = Own(action, Ov_VALUE);
        Mark_Reset().Reset(value);
        std::int32_t first = sources.Length();
        Walk(value);
        for (std::int32_t index = first; index < sources.Length(); ++index) {
            Ov_Value source = sources.Get_Nth(index);
            Ov_Value before = source;
            if (Substitute_Default_Value(source, modified)) {
                sources.Move_Nth(index);
                sources.Set(source);
                Count_Source(before, false);
                Count_Source(source, true);
            }
        }
        environment.current_object = Ov_Object();
    }

    Ov_Object target;
    Ov_Value_List& sources;
    Ov_Value_List& values;
    std::vector<const Ov_Wrapper*> source_objects;  // the list's objects, as often as it holds each, sorted
};

// [SECTION] Finding a location

class Location_Search : public Search {
public:
    Location_Search(Context& context, const Ov_Inter_Location& location, Ov_Value_List& sources,
                    Ov_Value_List& points)
        : Search(context), location(location), sources(sources), points(points)
    {
    }

    bool Done() const { return points.Length() >= 4; }

    void Walk(const Ov_Value& value)
    {
        if (Done())
            return;
        if (Ov_Value_List::Holds_Type(value)) {
            if (!guard.Enter(value))
                return;
            for (const Ov_Value& item : Ov_Items_In(Ov_Value_List(value))) {
                if (Done())
                    break;
                Walk(item);
            }
            guard.Leave();
            return;
        }
        if (Connect::Holds_Type(value)) {
            Walk(Connect(value).Get_Guide());
            return;
        }
        Ov_Object object = Ov_Object_In(value);
        if (Is_Instance_Of_Prototype(object, Align_Command)) {
            if (First_Visit(object))
                Explain(object);
        } else if (Is_Instance_Of_Prototype(object, Choice_Command)) {
            if (First_Visit(object))
                Walk(Alternative_In_Question(object));
        } else if (Is_Instance_Of_Prototype(object, Move_Grow_Action)) {
            if (First_Visit(object))
                Walk(Own(object, Ov_VALUE));
        }
    }

private:
    // Takes the alignment's Connects for the named points at which its location lines up
    // with the one sought and that are not explained yet.
    void Explain(const Ov_Object& align)
    {
        Ov_Value result = Computed(Ov_Value_Of(align));
        if (!result.Is_Valid() || !Ov_Inter_Location::Holds_Type(result))
            return;
        Ov_Value_List object_points = Ov_Value_List::New_Empty_List();
        Ov_Value_List guide_points = Ov_Value_List::New_Empty_List();
        find_alignment_points(location, Ov_Inter_Location(result), object_points, guide_points);
        filter_free_point_pairs(points, guide_points, object_points);
        if (guide_points.Empty() || !Passes_Both_Tests(align))
            return;
        bool as_line = Own(align, Ov_AS_LINE).Is_Valid();
        Ov_Value_List old_points = points.Copy();
        intersect_point_names(points, object_points);
        Ov_Value_List negated_new = Ov_Value_List::New_Empty_List();
        negate_point_names(negated_new, as_line, points);
        intersect_point_names(old_points, negated_new);
        Ov_Value_List free_points = Ov_Value_List::New_Empty_List();
        negate_point_names(free_points, as_line, old_points);
        Ov_Value_List connects = Ov_List_In(Own(align, ACTIONS)).Copy();
        restrict_connects(connects, object_points, guide_points, free_points);
        if (connects.Empty())
            sources.Add(Connect(Ov_Value_Of(align), guide_points, object_points, false).To_Value());
        else
            sources.Append(connects);
    }

    Ov_Inter_Location location;
    Ov_Value_List& sources;
    Ov_Value_List& points;
};

// [SECTION] Finding an action

// The actions of the behaviour that change the object, reached through lists and the live
// alternatives of decisions (other descriptions are not entered); the first the test takes
// ends the walk.
class Action_Search : public Search {
public:
    Action_Search(Context& context, const Ov_Object& object, bool last_alternative_first)
        : Search(context), last_alternative_first(last_alternative_first)
    {
        environment.current_object = object;
        this->object = object;
    }

    template <typename Test>
    Ov_Object Find(const Ov_Value& value, const Test& takes)
    {
        if (Ov_Value_List::Holds_Type(value)) {
            if (!guard.Enter(value))
                return Ov_Object();
            Ov_Object found;
            for (const Ov_Value& item : Ov_Items_In(Ov_Value_List(value)))
                if ((found = Find(item, takes)).Is_Valid())
                    break;
            guard.Leave();
            return found;
        }
        Ov_Object candidate = Ov_Object_In(value);
        if (Is_Instance_Of_Prototype(candidate, Choice_Command)) {
            if (!First_Visit(candidate))
                return Ov_Object();
            std::vector<Ov_Value> live = Live_Alternatives(candidate);
            if (last_alternative_first)
                std::reverse(live.begin(), live.end());
            for (const Ov_Value& alternative : live) {
                Ov_Object found = Find(alternative, takes);
                if (found.Is_Valid())
                    return found;
            }
            return Ov_Object();
        }
        if (Is_Action(candidate) && First_Visit(candidate) && takes(candidate))
            return candidate;
        return Ov_Object();
    }

    // Whether the action's OBJECT_MODIFIED gives the object.
    bool Modifies_Object(const Ov_Object& action) { return Gives(Computed(Own(action, Ov_OBJECT_MODIFIED)), object); }

private:
    bool last_alternative_first;
    Ov_Object object;
};

// Whether the action sets the property: a property change of the holder's key, or, for an
// empty holder, a move or resize.
bool Sets_Property(const Ov_Object& action, const Key_Holder& key)
{
    if (!key.Is_Valid())
        return Is_Instance_Of_Prototype(action, Move_Grow_Action);
    if (!Is_Instance_Of_Prototype(action, Change_Property_Action))
        return false;
    const Ov_Value& slot = Own(action, Ov_SLOT_FOR_VALUE);
    return Key_Holder::Holds_Type(slot) && Key_Holder(slot).Get_Key() == key.Get_Key();
}

// [SECTION] Location matches

bool Same_Location(const Ov_Value& a, const Ov_Value& b)
{
    return Ov_Inter_Location::Holds_Type(a) && Ov_Inter_Location::Holds_Type(b) &&
           Ov_Inter_Location(a) == Ov_Inter_Location(b);
}

// The Connect's point lists restricted to the fixed points.
void Restricted_Points(const Connect& connect, const Ov_Value_List& fixed, Ov_Value_List& guide_points,
                       Ov_Value_List& object_points)
{
    guide_points = connect.Get_Guide_Points().Copy();
    object_points = connect.Get_Object_Points().Copy();
    restrict_point_pairs(fixed, guide_points, object_points);
}

// Whether every demonstrated Connect has, among the alignment's, one with the same points
// once both are restricted to the fixed points.
bool Connects_Match(const Ov_Value_List& own, const Ov_Value_List& demonstrated, const Ov_Value_List& fixed)
{
    for (const Ov_Value& shown : Ov_Items_In(demonstrated)) {
        if (!Connect::Holds_Type(shown))
            return false;
        Ov_Value_List shown_guide, shown_object;
        Restricted_Points(Connect(shown), fixed, shown_guide, shown_object);
        bool matched = false;
        for (const Ov_Value& candidate : Ov_Items_In(own)) {
            if (!Connect::Holds_Type(candidate))
                continue;
            Ov_Value_List guide, object;
            Restricted_Points(Connect(candidate), fixed, guide, object);
            if (List_Same_Set(guide, shown_guide) && List_Same_Set(object, shown_object)) {
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

// Whether no demonstrated Connect to an object fixes any of the fixed points.
bool Free_Of_Fixed_Points(const Ov_Value_List& demonstrated, const Ov_Value_List& fixed)
{
    for (const Ov_Value& shown : Ov_Items_In(demonstrated)) {
        if (!Connect::Holds_Type(shown) || Ov_Inter_Location::Holds_Type(Connect(shown).Get_Guide()))
            continue;
        Ov_Value_List guide, object;
        Restricted_Points(Connect(shown), fixed, guide, object);
        if (guide.Is_Valid())
            return false;
    }
    return true;
}

}  // namespace

// [SECTION] The Context's operations

namespace {

// The decision at the Context's nearest replicate node, else the null object.
Ov_Object Replicated_Choice(const Context& context)
{
    Ov_Object choice = Ov_Object_In(Own(Nearest_Replicate_Node(context.Current_Node()), Ov_OPERATES_ON));
    return Is_Instance_Of_Prototype(choice, Choice_Command) ? choice : Ov_Object();
}

}  // namespace

Ov_Value Context::Find_Source_Object(const Ov_Value& value)
{
    Value_Search search(*this, value);
    Mark_Reset().Reset(Root_Value());
    Ov_Object choice = Replicated_Choice(*this);
    if (choice.Is_Valid()) {
        Ov_Object found = search.Find(Own(choice, ALL_ACTIONS));
        if (found.Is_Valid())
            return Ov_Value_Of(found);
    }
    Ov_Object found = search.Find(Root_Value());
    return found.Is_Valid() ? Ov_Value_Of(found) : Ov_No_Value;
}

void Context::Find_Object_Sources(const Ov_Object& object, Ov_Value_List& sources, Ov_Value_List& values)
{
    Ov_Object mapped = object;
    if (Is_Instance_Of_Prototype(mapped, Reverse_Marker))
        mapped = Ov_Object_In(Own(mapped, REVERSE_OBJECT));
    Ov_Value mapped_value = Ov_Value_Of(mapped);
    Object_Search search(*this, mapped, sources, values);
    if (List_Holds(Data().selected, mapped_value)) {
        search.Append(mapped_value, mapped_value);
        // In place: every Context sharing this data takes the object as its target.
        Data().target_object = mapped;
        return;
    }
    if (mapped == Current_Object()) {
        search.Append(Ov_Value_Of(Default_Command), mapped_value);
        return;
    }
    if (Is_Instance_Of_Prototype(mapped, Arrow_Proto)) {
        const Ov_Object& event = Event();
        Ov_Object variable = Mouse_Move_Event;
        if (Own(event, DOWN_ARROW) == mapped_value)
            variable = Mouse_Down_Event;
        else if (Own(event, LAST_ARROW) == mapped_value)
            variable = Mouse_Last_Event;
        search.Append(Ov_Value_Of(variable), mapped_value);
        return;
    }
    for (const Ov_Value& noted : Ov_Items_In(Noted_Values())) {
        Ov_Value result = Compute(noted);
        Ov_Object description = Description_In(noted);
        if (Gives(result, mapped) && (!description.Is_Valid() || search.Passes_Both_Tests(description))) {
            search.Append(noted, result);
            return;
        }
    }
    Mark_Reset().Reset(Root_Value());
    search.Walk_Root(Root_Value());
}

void Context::Find_Location_Sources(const Ov_Value& location, Ov_Value_List& sources, Ov_Value_List& points)
{
    if (!Ov_Inter_Location::Holds_Type(location))
        return;
    Location_Search search(*this, Ov_Inter_Location(location), sources, points);
    Mark_Reset().Reset(Root_Value());
    Ov_Object choice = Replicated_Choice(*this);
    if (choice.Is_Valid()) {
        search.Walk(Own(choice, ALL_ACTIONS));
        if (search.Done())
            return;
    }
    search.Walk(Root_Value());
}

Context::Description_Use Context::Find_Description_Uses(const Ov_Object& object, const Key_Holder& key,
                                                        const Ov_Value& value)
{
    Action_Search search(*this, object, false);
    Mark_Reset().Reset(Root_Value());
    Ov_Object action = search.Find(Root_Value(), [&](const Ov_Object& candidate) {
        return Sets_Property(candidate, key) && search.Modifies_Object(candidate) &&
               !(search.Computed(Own(candidate, Ov_VALUE)) != value);
    });
    if (!action.Is_Valid())
        return {Ov_No_Value, Ov_No_Value};
    Ov_Value modified = Own(action, Ov_OBJECT_MODIFIED);
    Ov_Object variable = Ov_Object_In(modified);
    if (Is_Instance_Of_Prototype(variable, Create_Variable))
        modified = Own(Ov_Object_In(Own(variable, MATCHING_ACTION)), Ov_ITEM_PROTOTYPE);
    return {modified, Own(action, Ov_VALUE)};
}

bool Context::Find_Property_Uses(const Ov_Object& object, Ov_Object& action)
{
    Action_Search search(*this, object, true);
    Mark_Reset().Reset(Root_Value());
    Ov_Object found = search.Find(Root_Value(), [&](const Ov_Object& candidate) {
        return Is_Instance_Of_Prototype(candidate, Shuffle_Action) && search.Modifies_Object(candidate);
    });
    if (!found.Is_Valid())
        return false;
    action = found;
    return true;
}

Ov_Value Context::First_Matching_Description(const Ov_Object& object, const Ov_Value_List& descriptions)
{
    Search search(*this);
    for (const Ov_Value& item : Ov_Items_In(descriptions)) {
        Ov_Value result = Compute(item);
        if (!Ov_Value_List::Holds_Type(result) || !List_Holds(Ov_Value_List(result), Ov_Value_Of(object)))
            continue;
        Ov_Object description = Description_In(item);
        if (!description.Is_Valid() || search.Passes_Both_Tests(description))
            return item;
    }
    return Ov_No_Value;
}

bool Context::Action_Matches_Replicate(const Ov_Value& location, const Ov_Value_List& connects,
                                       const Ov_Value_List& fixed_points)
{
    Ov_Value place = Own(Nearest_Replicate_Node(Current_Node()), Ov_OPERATES_ON);
    Ov_Object object = Ov_Object_In(place);
    if (Is_Instance_Of_Prototype(object, Align_Command))
        return Same_Location(Compute(place), location) &&
               Connects_Match(Ov_List_In(Own(object, ACTIONS)), connects, fixed_points);
    if (Is_Instance_Of_Prototype(object, Choice_Command)) {
        for (const Ov_Value& alternative : Ov_Items_In(Ov_List_In(Own(object, ALL_ACTIONS)))) {
            Ov_Object description = Description_In(alternative);
            if (description.Is_Valid()) {
                if (Same_Location(Compute(alternative), location) &&
                    Connects_Match(Ov_List_In(Own(description, ACTIONS)), connects, fixed_points))
                    return true;
            } else if (Same_Location(alternative, location) && Free_Of_Fixed_Points(connects, fixed_points)) {
                return true;
            }
        }
        return false;
    }
    return Same_Location(place, location) && Free_Of_Fixed_Points(connects, fixed_points);
}
