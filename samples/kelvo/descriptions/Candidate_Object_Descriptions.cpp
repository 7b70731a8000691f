#include "descriptions/Candidate_Object_Descriptions.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Value_Leaf.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Leaf_Expressions.h"
#include "descriptions/Value_Descriptions.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Holds_Object(const Ov_Value_List& list, const Ov_Object& object)
{
    for (const Ov_Value& item : Ov_Items_In(list))
        if (Ov_Object_In(item).Is_Valid() && Ov_Object_In(item) == object)
            return true;
    return false;
}

// The selections' count tests: the selections they count.
Ov_Value_List Counted_Selections(const Ov_Object& selection)
{
    Ov_Value_List counted = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(selection.Get(PREDICATES, Ov_LENIENT_READ))) {
        Ov_Object predicate = Ov_Object_In(item);
        if (Is_Instance_Of_Prototype(predicate, Number_Test_Comand))
            counted.Add(predicate.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    }
    return counted;
}

// The descriptions of candidate objects made in one learning step, by object. Describing an
// object may learn a selection whose own predicates describe the other candidates again,
// each level with one more object forbidden: described once per path to it, an object of a
// row of touching objects would be described a number of times that grows with the
// factorial of the row's length. Each object is described once per step instead, by the
// first path that reaches it; an object reached again while its own description is being
// made is described by itself, which also ends the recursion.
class Step_Descriptions {
public:
    // The description made for the object in this step, Ov_No_Value when none was.
    Ov_Value Made_For(const Ov_Object& object) const
    {
        auto found = made.find(object.Get_Data());
        return found == made.end() ? Ov_No_Value : found->second;
    }
    bool Is_Being_Described(const Ov_Object& object) const { return underway.contains(object.Get_Data()); }
    void Start(const Ov_Object& object) { underway.insert(object.Get_Data()); }
    void Finish(const Ov_Object& object, const Ov_Value& description)
    {
        underway.erase(object.Get_Data());
        made.emplace(object.Get_Data(), description);
    }

private:
    std::unordered_map<const void*, Ov_Value> made;
    std::unordered_set<const void*> underway;
};

// The step's descriptions while the outermost describe_candidate_objects runs.
Step_Descriptions* step_descriptions = nullptr;

// Installs the step's descriptions for the outermost call, and takes them down on every way
// out; nested calls share them.
class Step_Scope {
public:
    Step_Scope()
    {
        if (!step_descriptions) {
            owned = std::make_unique<Step_Descriptions>();
            step_descriptions = owned.get();
        }
    }
    ~Step_Scope()
    {
        if (owned)
            step_descriptions = nullptr;
    }
    Step_Scope(const Step_Scope&) = delete;
    Step_Scope& operator=(const Step_Scope&) = delete;

private:
    std::unique_ptr<Step_Descriptions> owned;
};

}  // namespace

Ov_Value_List describe_candidate_objects(Context& context, const Ov_Value_List& objects, const Ov_Value_List& subjects,
                                         Ov_Value_List& leaves)
{
    Step_Scope step;
    // Leaf evaluations describe the same candidates again, in the same situations.
    Remembered_Object_Descriptions described;
    // The selections learnt in the step count one another; the walks made for each of them
    // pass over what they cannot change or count.
    Description_Reach_Scope reach;
    // The step computes the selections it made for one object again for every object and
    // every leaf after it.
    Remembered_Computations remembered;
    Step_Descriptions& made = *step_descriptions;
    std::vector<Ov_Value> items = Ov_Items_In(objects);
    std::size_t count = items.size();
    std::vector<Ov_Object> describable(count);
    std::vector<Ov_Value> descriptions(count, Ov_No_Value);
    std::vector<Ov_Object> related(count);
    for (std::size_t i = 0; i < count; ++i) {
        describable[i] = actual_object_of(Ov_Object_In(items[i]));
        if (Is_Instance_Of_Prototype(describable[i], Drawing_Group))
            descriptions[i] = Ov_Value_Of(describable[i]);
        else
            descriptions[i] = made.Made_For(Ov_Object_In(items[i]));
    }

    // The sources the Context knows, when they give the object itself.
    for (std::size_t i = 0; i < count; ++i) {
        Ov_Object object = Ov_Object_In(items[i]);
        if (descriptions[i].Has_Value() || !object.Is_Valid())
            continue;
        Context examining = context;
        examining.Forbid_Object(object);
        Ov_Value_List sources = Ov_Value_List::New_Empty_List();
        Ov_Value_List values = Ov_Value_List::New_Empty_List();
        examining.Find_Object_Sources(object, sources, values);
        if (!values.Is_Valid())
            continue;
        Ov_Value source = choose_source_description(examining, sources, values);
        if (Holds_Instance_Of(source, Select_Command) || Ov_Object::Holds_Type(examining.Compute(source)))
            descriptions[i] = source;
    }

    // Objects nothing relates to are constants.
    for (std::size_t i = 0; i < count; ++i) {
        if (descriptions[i].Has_Value())
            continue;
        if (made.Is_Being_Described(Ov_Object_In(items[i]))) {
            descriptions[i] = Ov_Value_Of(describable[i]);
            continue;
        }
        Ov_Object reached = find_related_object(context, Ov_Object_In(items[i]), describable[i], subjects,
                                                Ov_List_Of(items));
        if (reached.Is_Valid())
            related[i] = reached;
        else
            descriptions[i] = Ov_Value_Of(describable[i]);
    }
    for (const Ov_Value& description : descriptions)
        if (description.Has_Value())
            context.Note_Value(description);

    for (std::size_t first = 0; first < count; ++first) {
        if (descriptions[first].Has_Value())
            continue;
        Ov_Object object = Ov_Object_In(items[first]);
        Ov_Value_List fresh = Ov_Value_List::New_Empty_List();
        Context examining = context;
        examining.Forbid_Object(object);
        Describe_Arguments arguments(examining, items[first], Ov_List_Of(items), subjects, true, fresh);
        made.Start(object);
        describe_object(arguments);
        Ov_Value described = arguments.result;
        made.Finish(object, described);
        descriptions[first] = described;

        // Another object the selection's count tests yield is described by the counted
        // selection rather than by a selection of its own.
        Ov_Object selection = Ov_Object_In(described);
        Ov_Value_List counted =
            Is_Instance_Of_Prototype(selection, Select_Command) ? Counted_Selections(selection) : Ov_Value_List();
        if (counted.Is_Valid()) {
            for (std::size_t other = first + 1; other < count; ++other) {
                if (descriptions[other].Has_Value() || related[other] == object)
                    continue;
                Context other_context = context;
                other_context.Forbid_Object(Ov_Object_In(items[other]));
                Ov_Value matching = other_context.First_Matching_Description(describable[other], counted);
                if (!matching.Has_Value())
                    continue;
                descriptions[other] = matching;
                context.Note_Value(matching);
                note_value_in_leaves(fresh, matching);
            }
        }
        mark_remaining_leaves(Ov_List_Of({described}), fresh);
        leaves.Append(fresh);
        context.Note_Value(described);
    }
    return Ov_List_Of(descriptions);
}

Ov_Object find_related_object(const Context& context, const Ov_Object& object, const Ov_Object& describable,
                              const Ov_Value_List& subjects, const Ov_Value_List& all_objects)
{
    Ov_Value_List candidates = Ov_List_Of(Ov_Items_In(subjects));
    candidates.Append(Ov_List_Of(Ov_Items_In(all_objects)));

    // Through the Context's layer a deck's ghost reads as the deck, as it was.
    Ov_Object deck = deck_holding(context, object);
    if (deck.Is_Valid()) {
        bool shown = (Holds_Object(candidates, deck) || Holds_Object(candidates, ghost_or_object(deck))) &&
                     is_top_card_of(context, deck, describable);
        if (shown && !context.Is_Forbidden(deck))
            return deck;
    }

    Connection_Reference connection = find_connection_reference(context, object, candidates);
    if (connection.reference.object.Is_Valid())
        return connection.reference.object;

    Ov_Object group = group_holding(context, object);
    if (group.Is_Valid() && (Holds_Object(candidates, group) || Holds_Object(candidates, ghost_or_object(group))))
        return context.Is_Forbidden(group) ? Ov_Object() : group;
    return Ov_Object();
}

void note_value_in_leaves(const Ov_Value_List& leaves, const Ov_Value& value)
{
    for (const Ov_Value& leaf : Ov_Items_In(leaves)) {
        if (Value_Leaf::Holds_Type(leaf))
            Value_Leaf(leaf).Note_Value(value);
        else if (Object_Leaf::Holds_Type(leaf))
            Object_Leaf(leaf).Note_Value(value);
        else if (Align_Leaf::Holds_Type(leaf))
            Align_Leaf(leaf).Note_Value(value);
        else if (Fetch_Leaf::Holds_Type(leaf))
            Fetch_Leaf(leaf).Note_Value(value);
    }
}
