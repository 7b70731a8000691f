#include "behaviour_data/Choosing_Predicates.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Value_Leaf.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Candidate_Object_Descriptions.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Rewriter.h"
#include "descriptions/Object_Value_Map.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Number_Op.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

void Drop_Forbidden_Objects(const Context& context, Ov_Value_List& objects)
{
    if (!objects.Has_Data()) {
        objects = Ov_Value_List::New_Empty_List();
        return;
    }
    std::vector<Ov_Value> items = Ov_Items_In(objects);
    auto forbidden = [&](const Ov_Value& item) {
        return Ov_Object::Holds_Type(item) && context.Is_Forbidden(Ov_Object(item));
    };
    // Most lists lose nothing (every leaf filters the highlighted objects and the candidates
    // again): they are kept as they are.
    if (std::erase_if(items, forbidden) > 0)
        objects = Ov_List_Of(items);
}

void Drop_Matched_Candidates(Context& context, Ov_Value_List& candidates, const Ov_Value_List& predicates)
{
    std::vector<Ov_Value> remaining = Ov_Items_In(candidates);
    for (const Ov_Value& item : Ov_Items_In(predicates)) {
        Ov_Object predicate = Description_In(item);
        if (!predicate.Is_Valid())
            continue;
        Matching_Method matches = predicate.Get(MATCHING_METHOD, Ov_LENIENT_READ);
        if (!matches.Is_Valid())
            continue;
        for (auto candidate = remaining.begin(); candidate != remaining.end(); ++candidate) {
            Ov_Object other = Ov_Object_In(*candidate);
            if (other.Is_Valid() && matches(predicate, other, context)) {
                remaining.erase(candidate);
                break;
            }
        }
    }
    candidates = Ov_List_Of(remaining);
}

namespace {

// Whether the predicate tests the key's slot (or the prototype) of the object under test.
bool Tests_Own_Slot(const Ov_Object& predicate, Ov_Slot_Key key)
{
    if (!Is_Instance_Of_Prototype(predicate, Equal_Command))
        return false;
    Ov_Object tested = Ov_Object_In(predicate.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    if (!tested.Is_Valid() || !Is_Instance_Of_Prototype(Ov_Object_In(tested.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)), Select_Object))
        return false;
    if (key == PROTOTYPE && Is_Instance_Of_Prototype(tested, Prototype_Command))
        return true;
    if (!Is_Instance_Of_Prototype(tested, Fetch_Command))
        return false;
    Ov_Value holder = tested.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
    return Key_Holder::Holds_Type(holder) && Key_Holder(holder).Get_Key() == key;
}

}  // namespace

Ov_Object Prune_Selection_Description(const Context& context, const Ov_Object& description, Ov_Slot_Key key)
{
    if (!Is_Instance_Of_Prototype(description, Select_Command))
        return description;
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    Ov_Value_List positions = Ov_Value_List::New_Empty_List();
    std::vector<Ov_Value> predicates = Ov_Items_In(description.Get(PREDICATES, Ov_LENIENT_READ));
    for (std::size_t i = 0; i < predicates.size(); ++i) {
        Ov_Object predicate = Ov_Object_In(predicates[i]);
        bool dropped = predicate.Is_Valid() && (context.Is_Forbidden(predicate) || Tests_Own_Slot(predicate, key));
        if (dropped)
            positions.Add(static_cast<std::int32_t>(i));
        else
            kept.Add(predicates[i]);
    }
    if (!positions.Is_Valid())
        return description;
    Ov_Object pruned = description.Copy();
    pruned.Set(PREDICATES, Ov_Value_Of(kept));
    Ov_Value examples = description.Get(EXAMPLES, Ov_LENIENT_READ);
    if (Examples::Holds_Type(examples)) {
        Examples own(examples);
        own.Unshared_Data();
        own.Remove_Predicates(positions);
        pruned.Set(EXAMPLES, Ov_Value(own.To_Wrapper()));
    }
    return pruned;
}

Ov_Value Describe_Object_Value(const Context& context, const Ov_Value& value)
{
    if (!Ov_Object::Holds_Type(value))
        return value;
    return Ov_Value_Of(Prune_Selection_Description(context, Ov_Object(value), context.Explained_Slot()));
}

void Add_Count_Tests(const Context& context, const Ov_Value_List& descriptions, std::int32_t branch, bool primary,
                     Ov_Value_List& added)
{
    // The selections counted reach one another.
    Remembered_Computations remembered;
    for (const Ov_Value& item : Ov_Items_In(descriptions)) {
        Ov_Object selection = Ov_Object_In(item);
        if (!selection.Is_Valid() || !Is_Instance_Of_Prototype(selection, Select_Command))
            continue;
        if (Ov_Int_Or_Zero(selection.Get(PICK_ONE, Ov_LENIENT_READ)) != 0) {
            selection = selection.Copy();
            selection.Set(PICK_ONE, false);
        }
        std::int32_t count = Ov_List_In(context.Compute(Ov_Value_Of(selection))).Length();
        Ov_Object test = Number_Test_Comand.Create();
        test.Set(Ov_VALUE_1, Ov_Value_Of(selection))
            .Set(Ov_VALUE_2, count)
            .Set(Ov_VALUE, Ov_Value(NUM_GREATER_OR_EQUAL))
            .Set(BRANCH, branch)
            .Set(PRIMARY, primary);
        added.Add(Ov_Value_Of(test));
    }
}

// [SECTION] The objects predicates are about

namespace {

bool Holds_Item(const Ov_Value_List& list, const Ov_Value& value)
{
    for (const Ov_Value& item : Ov_Items_In(list))
        if (item == value)
            return true;
    return false;
}

// The value of the describable object's slot: through the Context's layer for a ghost,
// from the object itself otherwise.
Ov_Value Slot_Value(const Context& context, const Ov_Object& object, const Ov_Object& describable, Ov_Slot_Key key)
{
    if (has_actual_object(object))
        return context.Slot_Access().Get(describable, key, Ov_LENIENT_READ);
    return describable.Get(key, Ov_LENIENT_READ);
}

// The key holders of the describable object's VALUE_SLOTS.
std::vector<Key_Holder> Describable_Slots(const Ov_Object& describable)
{
    std::vector<Key_Holder> holders;
    for (const Ov_Value& item : Ov_Items_In(describable.Get(VALUE_SLOTS, Ov_QUIET_READ)))
        if (Key_Holder::Holds_Type(item))
            holders.push_back(Key_Holder(item));
    return holders;
}

// A new instance of the kind, destroyed with nothing: the learner keeps it in a list.
Ov_Object New_Of(const Ov_Object& kind)
{
    return kind.Create();
}

// Marks the candidate with the step's branch and stage, and appends it.
void Add_Candidate(Ov_Value_List& added, Ov_Object candidate, std::int32_t branch, bool primary)
{
    candidate.Set(BRANCH, branch).Set(PRIMARY, primary);
    added.Add(Ov_Value_Of(candidate));
}

// Whether the object under test has the prototype.
Ov_Object Prototype_Test(const Ov_Value& described, const Ov_Object& prototype)
{
    Ov_Object reading = New_Of(Prototype_Command);
    reading.Set(Ov_OBJECT_MODIFIED, described);
    Ov_Object test = New_Of(Equal_Command);
    test.Set(Ov_VALUE_1, Ov_Value_Of(reading)).Set(Ov_VALUE_2, Ov_Value_Of(prototype));
    return test;
}

// Whether the fetch gives the value.
Ov_Object Fetch_Test(const Ov_Value& described, const Key_Holder& holder, const Ov_Value& value)
{
    Ov_Object fetch = New_Of(Fetch_Command);
    fetch.Set(Ov_OBJECT_MODIFIED, described).Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()));
    Ov_Object test = New_Of(Equal_Command);
    test.Set(Ov_VALUE_1, Ov_Value_Of(fetch)).Set(Ov_VALUE_2, value).Set(REVISABLE, true);
    return test;
}

// [SECTION] Generators

void Add_Own_Property_Tests(const Context& context, const Ov_Value_List& objects, const Ov_Value_List& others,
                            std::int32_t branch, bool primary, Ov_Value_List& added, Ov_Value_List& leaves)
{
    Ov_Value under_test = Ov_Value_Of(Select_Object);
    std::vector<Ov_Value> prototypes;
    struct Slot_Values {
        Key_Holder holder;
        std::vector<Ov_Value> values;
    };
    std::vector<Slot_Values> slots;
    for (const Ov_Value& item : Ov_Items_In(objects)) {
        Ov_Object object = Ov_Object_In(item);
        if (!object.Is_Valid())
            continue;
        Ov_Object describable = Describable_Object(object);
        Ov_Value prototype = Ov_Value_Of(describable.Get_Prototype());
        if (std::find(prototypes.begin(), prototypes.end(), prototype) == prototypes.end())
            prototypes.push_back(prototype);
        for (const Key_Holder& holder : Describable_Slots(describable)) {
            Ov_Value value = Slot_Value(context, object, describable, holder.Get_Key());
            auto slot = std::find_if(slots.begin(), slots.end(),
                                     [&](const Slot_Values& known) { return known.holder == holder; });
            if (slot == slots.end()) {
                slots.push_back({holder, {}});
                slot = slots.end() - 1;
            }
            if (std::find(slot->values.begin(), slot->values.end(), value) == slot->values.end())
                slot->values.push_back(value);
        }
    }
    for (const Ov_Value& prototype : prototypes)
        Add_Candidate(added, Prototype_Test(under_test, Ov_Object_In(prototype)), branch, primary);
    Context forbidding = context;
    forbidding.Forbid_Objects(objects);
    for (const Slot_Values& slot : slots)
        for (const Ov_Value& value : slot.values) {
            Ov_Object test = Fetch_Test(under_test, slot.holder, value);
            leaves.Add(Ov_Value(
                Value_Leaf(forbidding, others, Ov_Value_List::New_Empty_List(), true, test, Ov_VALUE_2, value)
                    .To_Wrapper()));
            Add_Candidate(added, test, branch, primary);
        }
}

// Whether a test of a slot the demonstration changed gets a leaf that describes the object
// by what the behaviour gives that slot.
enum class Changed_Slot { Leaf, Read_As_It_Was };

// The test that the slot of the object holds the value. The slot is fetched from the object
// itself when the revision recorded its old value (with a leaf to describe the object, when
// asked for), else from the object's description (pruned of tests of that slot); a leaf
// describes the value with the objects examined so far forbidden.
void Add_Slot_Test(const Context& context, const Ov_Object& object, const Ov_Value& description_value,
                   const Key_Holder& holder, const Ov_Value& value, const Ov_Value_List& examined,
                   std::int32_t branch, bool primary, Ov_Value_List& added, Ov_Value_List& leaves,
                   Changed_Slot changed = Changed_Slot::Leaf)
{
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Object describable = Describable_Object(object);
    Ov_Slot_Key key = holder.Get_Key();
    Ov_Object test = Fetch_Test(Ov_No_Value, holder, value);
    Ov_Object fetch = Ov_Object_In(test.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    if (context.Slot_Access().Slot_Known(describable, key)) {
        fetch.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(describable));
        if (changed == Changed_Slot::Leaf) {
            Context explaining = context;
            explaining.Forbid_Object(object);
            explaining.Set_Explained_Slot(key);
            leaves.Add(Ov_Value(
                Object_Leaf(explaining, none, none, false, test, Ov_VALUE_1, describable, holder).To_Wrapper()));
        }
    } else {
        Ov_Object description = Ov_Object_In(description_value);
        fetch.Set(Ov_OBJECT_MODIFIED, description.Is_Valid() && Is_Instance_Of_Prototype(description, Description_Command)
                                          ? Ov_Value_Of(Prune_Selection_Description(context, description, key))
                                          : description_value);
    }
    Context forbidding = context;
    forbidding.Forbid_Objects(examined);
    leaves.Add(Ov_Value(Value_Leaf(forbidding, none, none, false, test, Ov_VALUE_2, value).To_Wrapper()));
    test.Set(BRANCH, branch).Set(PRIMARY, primary);
    added.Add(Ov_Value_Of(test));
}

// Calls `visit` (object, its description, the objects examined so far with it) for each
// valid object of the list, in order, with the description of the parallel list.
template <typename Visit>
void For_Each_Described(const Ov_Value_List& objects, const Ov_Value_List& descriptions, Visit visit)
{
    std::vector<Ov_Value> items = Ov_Items_In(objects);
    std::vector<Ov_Value> described = Ov_Items_In(descriptions);
    Ov_Value_List examined = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < items.size() && i < described.size(); ++i) {
        Ov_Object object = Ov_Object_In(items[i]);
        if (!object.Is_Valid())
            continue;
        examined.Add(items[i]);
        visit(object, described[i], examined);
    }
}

void Add_Property_Tests(const Context& context, const Ov_Value_List& objects, const Ov_Value_List& descriptions,
                        std::int32_t branch, bool primary, Ov_Value_List& added, Ov_Value_List& leaves)
{
    For_Each_Described(objects, descriptions,
                       [&](const Ov_Object& object, const Ov_Value& description, const Ov_Value_List& examined) {
                           Ov_Object describable = Describable_Object(object);
                           // The object whose slot the decided action sets is read as the
                           // situation had it: what the behaviour gives that object is what
                           // is being decided, and a test of it cannot describe the object by
                           // that.
                           const Changed_Slot changed = describable == context.Current_Object()
                                                            ? Changed_Slot::Read_As_It_Was
                                                            : Changed_Slot::Leaf;
                           for (const Key_Holder& holder : Describable_Slots(describable))
                               Add_Slot_Test(context, object, description, holder,
                                             Slot_Value(context, object, describable, holder.Get_Key()), examined,
                                             branch, primary, added, leaves, changed);
                       });
    std::vector<Ov_Value> items = Ov_Items_In(objects);
    std::vector<Ov_Value> described = Ov_Items_In(descriptions);
    for (std::size_t i = 0; i < items.size() && i < described.size(); ++i) {
        Ov_Object object = Ov_Object_In(items[i]);
        Ov_Object description = Ov_Object_In(described[i]);
        if (!object.Is_Valid() || !description.Is_Valid() || !Is_Instance_Of_Prototype(description, Description_Command))
            continue;
        Ov_Value pruned = Ov_Value_Of(Prune_Selection_Description(context, description, PROTOTYPE));
        Add_Candidate(added, Prototype_Test(pruned, Describable_Object(object).Get_Prototype()), branch, primary);
    }
    Add_Count_Tests(context, descriptions, branch, primary, added);
}

// The object a reverse marker stands for; any other object itself.
Ov_Object Unreversed(const Ov_Object& object)
{
    if (Is_Instance_Of_Prototype(object, Reverse_Marker))
        return Ov_Object_In(object.Get(REVERSE_OBJECT, Ov_QUIET_READ));
    return object;
}

// The holders of the object's own place: its first point for a line, else its left and top
// side; none for an object without those slots, or before the shared holders are made.
std::vector<Key_Holder> Place_Slots(const Ov_Object& describable)
{
    if (!LEFT_Holder.Is_Valid() || !describable.Is_Valid())
        return {};
    bool as_line = (Ov_Line.Is_Valid() && describable.Is_Instance_Of(Ov_Line)) ||
                   describable.Get_Without_Error(Ov_AS_LINE, Ov_GET_NO_DEPENDENCY).Is_Valid();
    std::vector<Key_Holder> holders = as_line ? std::vector{X1_Holder, Y1_Holder} : std::vector{LEFT_Holder, TOP_Holder};
    for (const Key_Holder& holder : holders)
        if (!describable.Get_Without_Error(holder.Get_Key(), Ov_GET_NO_DEPENDENCY).Has_Value())
            return {};
    return holders;
}

// Tests of where each object lies, for a lone object that nothing else tells apart: the
// same tests as of a listed property, with the place the revision sees (the one before the
// demonstration when it moved the object). The test of a moved object reads the object
// itself, as the situation had it: the decision is taken before the behaviour moves
// anything, and no description in a behaviour gives a place slot by itself, so a leaf to
// describe the object by one would never evaluate.
void Add_Place_Tests(const Context& context, const Ov_Value_List& objects, const Ov_Value_List& descriptions,
                     std::int32_t branch, bool primary, Ov_Value_List& added, Ov_Value_List& leaves)
{
    For_Each_Described(objects, descriptions,
                       [&](const Ov_Object& object, const Ov_Value& description, const Ov_Value_List& examined) {
                           Ov_Object describable = Describable_Object(object);
                           for (const Key_Holder& holder : Place_Slots(describable)) {
                               Ov_Value value = context.Slot_Access().Get(describable, holder.Get_Key(), Ov_LENIENT_READ);
                               if (value.Has_Value())
                                   Add_Slot_Test(context, object, description, holder, value, examined, branch,
                                                 primary, added, leaves, Changed_Slot::Read_As_It_Was);
                           }
                       });
}

// An object leaf for the slot of the test, made while the points are the explained ones.
Ov_Value Connection_Leaf(const Context& working, const Ov_Object& test, Ov_Slot_Key key, const Ov_Object& object,
                         const Ov_Value_List& points)
{
    Context explaining = working;
    Ov_Value_List expanded = Ov_Value_List::New_Empty_List();
    expand_point_names(expanded, points);
    explaining.Set_Explained_Points(expanded);
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    return Ov_Value(Object_Leaf(explaining, none, none, false, test, key, object, Key_Holder()).To_Wrapper());
}

void Add_Connection_Tests(const Context& context, std::int32_t branch, const Ov_Value_List& objects,
                          const Ov_Value_List& exclusions, Ov_Value_List& added, Ov_Value_List& leaves)
{
    Context working = context;
    std::vector<Ov_Value> items = Ov_Items_In(objects);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Ov_Object first = Ov_Object_In(items[i]);
        if (!first.Is_Valid())
            continue;
        working.Forbid_Object(first);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            Ov_Object second = Ov_Object_In(items[j]);
            if (!second.Is_Valid())
                continue;
            bool first_excluded = Holds_Item(exclusions, items[i]);
            bool second_excluded = Holds_Item(exclusions, items[j]);
            if (first_excluded && second_excluded)
                continue;
            Ov_Object a = Unreversed(first);
            Ov_Object b = Unreversed(second);
            // A destroyed object has no location to connect.
            if (!a.Is_Valid() || !b.Is_Valid())
                continue;
            Context_Slot_Access& layer = working.Slot_Access();
            if (layer.Is_Inside(a, b) || layer.Is_Inside(b, a) || a.Is_Part_Of(b) || b.Is_Part_Of(a))
                continue;
            Ov_Inter_Location at_a = shown_location(working, a);
            Ov_Inter_Location at_b = shown_location(working, b);
            if (!at_a.Is_Valid() || !at_b.Is_Valid() || at_a.Get_Ref_Obj() != at_b.Get_Ref_Obj())
                continue;
            working.Forbid_Object(second);
            Ov_Value_List points_a = Ov_Value_List::New_Empty_List();
            Ov_Value_List points_b = Ov_Value_List::New_Empty_List();
            find_connection_points(at_a, at_b, points_a, points_b);
            if (points_a.Is_Valid()) {
                Ov_Object test = New_Of(Connect_Test_Comand);
                test.Set(Ov_VALUE_1, items[i])
                    .Set(Ov_VALUE_2, items[j])
                    .Set(OBJECT_POINTS, Ov_Value_Of(points_a))
                    .Set(GUIDE_POINTS, Ov_Value_Of(points_b))
                    .Set(BRANCH, branch);
                if (!first_excluded)
                    leaves.Add(Connection_Leaf(working, test, Ov_VALUE_1, first, points_a));
                if (!second_excluded)
                    leaves.Add(Connection_Leaf(working, test, Ov_VALUE_2, second, points_b));
                added.Add(Ov_Value_Of(test));
            }
            working.Unforbid_Object(second);
        }
        working.Unforbid_Object(first);
    }
}

// The ghosts of the objects that have one (with the card expansion before and after).
Ov_Value_List Secondary_Objects(const Ov_Value_List& objects)
{
    Ov_Value_List expanded = Ov_List_Of(Ov_Items_In(objects));
    expand_highlighted_card_list(expanded);
    Ov_Value_List ghosts = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(expanded)) {
        Ov_Object object = Ov_Object_In(item);
        if (!object.Is_Valid() || has_actual_object(object) || !has_ghost_object(object))
            continue;
        ghosts.Add(Ov_Value_Of(ghost_or_object(object)));
    }
    expand_highlighted_cards(ghosts);
    List_Remove_Duplicate_Objects(ghosts);
    return ghosts;
}

// The objects without repeats, without the excluded ones and those the Context forbids.
Ov_Value_List Objects_To_Examine(const Context& context, const Ov_Value_List& objects, const Ov_Value_List& excluded)
{
    Ov_Value_List examined = Ov_List_Of(Ov_Items_In(objects));
    List_Remove_Duplicate_Objects(examined);
    Ov_Value_List excluding = excluded;
    if (excluding.Is_Valid())
        List_Remove_Members_Of(examined, excluding);
    Drop_Forbidden_Objects(context, examined);
    return examined;
}

// Drops the candidates an existing predicate matches, asked about the object under test
// the generalising made them about.
void Drop_Covered(const Context& context, const Ov_Object& target, Ov_Value_List& added,
                  const Ov_Value_List& predicates)
{
    Context matching = context;
    if (target.Is_Valid())
        matching.Set_Target_Object(target);
    Drop_Matched_Candidates(matching, added, predicates);
}

void Write_Counts(const char* stage, const Ov_Value_List& added, const Ov_Value_List& leaves)
{
    std::cout << "num preds " << stage << "=" << added.Length() << std::endl;
    std::cout << "num leafs " << stage << "=" << leaves.Length() << std::endl;
}

// The map's value for the object, looked up without adding an entry for it.
Ov_Value Mapped_Value(const Object_Value_Map& map, const Ov_Object& object)
{
    for (const Object_Value_Map_Entry* entry = map.First_In_Bucket(map.Bucket_Of(object)); entry; entry = entry->next)
        if (entry->key == object)
            return entry->value;
    return Ov_No_Value;
}

// Remembers the last selected object the rewrite made about the object under test.
class Selected_Object_Generalizer : public Description_Rewriter {
public:
    // The walk meets every object of the behaviour below the candidates, many times the
    // selected ones: they are looked up by record.
    Selected_Object_Generalizer(const Ov_Value_List& selected, Object_Value_Map& map) : map(map)
    {
        for (const Ov_Value& item : Ov_Items_In(selected))
            if (Ov_Object::Holds_Type(item)) {
                selected_objects.push_back(Ov_Object(item));
                selected_records.insert(Ov_Object(item).Get_Data());
            }
    }

    bool Replace(Ov_Value& value) override
    {
        Ov_Object object = Unreversed(Ov_Object_In(value));
        if (!object.Is_Valid())
            return false;
        if (Known(object)) {
            value = map[object];
            return true;
        }
        if (!selected_records.contains(object.Get_Data()))
            return false;
        value = Ov_Value_Of(Select_Object);
        map[object] = value;
        last = object;
        return true;
    }
    void Copied(const Ov_Object& original, const Ov_Object& copy) override { map[original] = Ov_Value_Of(copy); }
    // The originals the map holds need not be sought: the map is filled only by this
    // generaliser's walks over the same selected objects, which copied a description only
    // because one of them lay below it.
    bool Objects_Replaced(std::vector<Ov_Object>& objects) const override
    {
        objects.insert(objects.end(), selected_objects.begin(), selected_objects.end());
        return true;
    }

    Ov_Object last;

private:
    bool Known(const Ov_Object& object) { return Mapped_Value(map, object).Has_Value(); }

    std::vector<Ov_Object> selected_objects;
    std::unordered_set<const void*> selected_records;
    Object_Value_Map& map;
};

}  // namespace

Ov_Object Describable_Object(const Ov_Object& object)
{
    return Unreversed(actual_object_of(object));
}

Ov_Object Generalize_Selected_Objects(const Context& context, Object_Value_Map& map, Ov_Value_List& candidates)
{
    Selected_Object_Generalizer generalizer(context.Selected_Objects(), map);
    Ov_Value rewritten = Ov_Value_Of(candidates);
    rewrite_description(rewritten, generalizer);
    candidates = Ov_List_In(rewritten);
    return generalizer.last;
}

void Rebind_Leaves(Ov_Value_List& leaves, Object_Value_Map& map)
{
    Ov_Value_List rebound = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& leaf : Ov_Items_In(leaves)) {
        Ov_Value kept = leaf;
        auto Rebind = [&](auto handle) {
            Ov_Object mapped = Ov_Object_In(Mapped_Value(map, handle.Action_Object()));
            if (!mapped.Is_Valid())
                return;
            handle.Unshared_Data()->action = mapped;
            kept = Ov_Value(handle.To_Wrapper());
        };
        if (Value_Leaf::Holds_Type(leaf))
            Rebind(Value_Leaf(leaf));
        else if (Object_Leaf::Holds_Type(leaf))
            Rebind(Object_Leaf(leaf));
        else if (Fetch_Leaf::Holds_Type(leaf))
            Rebind(Fetch_Leaf(leaf));
        rebound.Add(kept);
    }
    leaves = rebound;
}

bool Choose_Predicates(const Context& context, Ov_Value_List& predicates, std::int32_t branch,
                       const Ov_Value_List& objects, Ov_Value_List& leaves, const Ov_Value_List& exclusions,
                       Ov_Value_List* places)
{
    Context working = context;
    bool excluding = exclusions.Is_Valid();
    if (excluding)
        working.Set_Selected_Objects(exclusions);
    Ov_Value_List examined = Objects_To_Examine(context, objects, exclusions);
    Ov_Value_List descriptions = describe_candidate_objects(working, examined, exclusions, leaves);
    Ov_Value_List added = Ov_Value_List::New_Empty_List();
    Write_Counts("original", predicates, leaves);

    Add_Own_Property_Tests(working, exclusions, examined, branch, true, added, leaves);
    Context others_only = working;
    others_only.Forbid_Objects(exclusions);
    Add_Property_Tests(others_only, examined, descriptions, branch, true, added, leaves);
    Ov_Value_List connected = Ov_List_Of(Ov_Items_In(examined));
    Ov_Value_List excluded = exclusions;
    List_Add_Missing(connected, excluded);
    Add_Connection_Tests(working, branch, connected, exclusions, added, leaves);
    Ov_Value_List placed = Ov_Value_List::New_Empty_List();
    if (!excluding && places)
        Add_Place_Tests(others_only, examined, descriptions, branch, true, placed, leaves);
    Write_Counts("primary", added, leaves);

    if (!excluding) {
        working = context;
        Ov_Value_List ghosts = Objects_To_Examine(working, Secondary_Objects(examined), Ov_Value_List());
        descriptions = describe_candidate_objects(working, ghosts, exclusions, leaves);
        Add_Property_Tests(working, ghosts, descriptions, branch, false, added, leaves);
        Write_Counts("secondary", added, leaves);
    }

    Object_Value_Map map(53);
    Ov_Object target = Generalize_Selected_Objects(working, map, added);
    Drop_Covered(working, target, added, predicates);
    Write_Counts("final", added, leaves);
    predicates.Append(added);
    if (places) {
        Drop_Covered(working, target, placed, predicates);
        places->Append(placed);
    }
    Rebind_Leaves(leaves, map);
    return added.Is_Valid();
}

bool Choose_Selector_Predicates(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& subjects,
                                Ov_Value_List& leaves, const Ov_Value_List& more_objects)
{
    Context working = context;
    working.Set_Selected_Objects(subjects);
    Ov_Value_List others = Objects_To_Examine(context, more_objects, subjects);
    Ov_Value_List descriptions = describe_candidate_objects(working, others, subjects, leaves);
    Ov_Value_List added = Ov_Value_List::New_Empty_List();
    Add_Own_Property_Tests(working, subjects, others, 0, true, added, leaves);

    Object_Value_Map map(53);
    Ov_Object target = Generalize_Selected_Objects(working, map, added);
    Drop_Covered(working, target, added, predicates);
    predicates.Append(added);
    if (added.Is_Valid()) {
        Ov_Value_List counts = Ov_Value_List::New_Empty_List();
        Add_Count_Tests(working, descriptions, 0, true, counts);
        Ov_Object counted = Generalize_Selected_Objects(working, map, counts);
        Drop_Covered(working, counted, counts, predicates);
        predicates.Append(counts);
    }
    Rebind_Leaves(leaves, map);
    return added.Is_Valid();
}
