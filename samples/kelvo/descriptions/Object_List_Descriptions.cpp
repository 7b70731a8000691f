// Describing a list of objects (see Value_Descriptions.h): a greedy cover of the list by
// the sources the Context knows for its objects and by connections to common reference
// objects among the highlighted ones.

#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Recording_Examples.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Description_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/geometry/Location_Tests.h"

namespace {

bool Holds_Object(const std::vector<Ov_Value>& items, const Ov_Value& object)
{
    for (const Ov_Value& item : items)
        if (item == object)
            return true;
    return false;
}

// Rebuilds the list from its items without the first match; later duplicates stay, and an absent
// value leaves the items as they were.
void Delete_Value(Ov_Value_List& list, const Ov_Value& value)
{
    std::vector<Ov_Value> items = Ov_Items_In(list);
    for (auto item = items.begin(); item != items.end(); ++item)
        if (*item == value) {
            items.erase(item);
            break;
        }
    list = Ov_List_Of(items);
}

// A selection of all the objects the descriptions yield, with one picked example.
Ov_Object Selection_Of_All(const Ov_Value& actions)
{
    Ov_Object selection = Select_Command.Create();
    selection.Set(ACTIONS, actions)
        .Set(PICK_ONE, false)
        .Set(EXAMPLES, Ov_Value(Examples(1).To_Wrapper()))
        .Set(PREDICATES, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    return selection;
}

// One source and what it yields, during the cover.
struct Source {
    // The description and the value stay as computed during the cover; only yields shrinks, as
    // items are covered by sources chosen earlier.
    Ov_Value description;
    Ov_Value value;
    bool listed;                  // whether the value is a list
    std::vector<Ov_Value> yields; // the list's items (a single value: the value)
};

}  // namespace

// The three lists run in parallel: position i holds a reference, its guide points and its object
// points. New points narrow an entry of the same reference to the pairs both have in common. If no
// entry shares a pair, a further entry is added, so one reference may stand in the lists several
// times. With R holding pairs {p1, p2}, new pairs {p2, p3} leave {p2}; a later {p4} then gets an
// entry of its own.
void add_reference_group(Ov_Value_List& references, Ov_Value_List& guide_lists, Ov_Value_List& object_lists,
                         const Ov_Object& reference, const Ov_Value_List& guide_points,
                         const Ov_Value_List& object_points)
{
    std::vector<Ov_Value> reference_items = Ov_Items_In(references);
    std::vector<Ov_Value> guide_items = Ov_Items_In(guide_lists);
    std::vector<Ov_Value> object_items = Ov_Items_In(object_lists);
    bool replaced = false;
    for (std::size_t i = 0; i < reference_items.size(); ++i) {
        if (reference_items[i] != Ov_Value_Of(reference))
            continue;
        Ov_Value_List common_guide = Ov_Value_List::New_Empty_List();
        Ov_Value_List common_object = Ov_Value_List::New_Empty_List();
        common_point_pairs(Ov_List_In(guide_items[i]), Ov_List_In(object_items[i]), guide_points, object_points,
                           common_guide, common_object);
        // Nothing in common: the entry keeps its points, because storing the empty result would
        // lose a connection that still holds for earlier objects.
        if (!common_guide.Is_Valid())
            continue;
        guide_items[i] = Ov_Value_Of(common_guide);
        object_items[i] = Ov_Value_Of(common_object);
        replaced = true;
    }
    if (!replaced) {
        reference_items.push_back(Ov_Value_Of(reference));
        guide_items.push_back(Ov_Value_Of(guide_points));
        object_items.push_back(Ov_Value_Of(object_points));
    }
    references = Ov_List_Of(reference_items);
    guide_lists = Ov_List_Of(guide_items);
    object_lists = Ov_List_Of(object_items);
}

// Works in three stages: it collects the known sources of each object, adds one connection per
// group of common reference points, then picks sources greedily until the list is covered or none
// is left. A single pick becomes the result itself, several are joined in a selection, and objects
// yielded beyond the list become counterexamples for that selection's predicates. The leaves made
// on the way are appended to the caller's list.
void describe_object_list(Describe_Arguments& a)
{
    std::vector<Ov_Value> objects = Ov_Items_In(a.value);
    Ov_Value_List sources = Ov_Value_List::New_Empty_List();
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    {
        // Each object's search walks the whole behaviour and computes its descriptions in the
        // same environment; the searches change no description.
        Remembered_Computations remembered;
        Decisions_Remembered decisions;
        for (const Ov_Value& item : objects)
            a.context.Find_Object_Sources(Ov_Object_In(item), sources, values);
    }

    // Common reference objects among the highlighted ones that are not part of the list's
    // objects or related to them.
    Ov_Value_List moved = Ov_Value_List::New_Empty_List();
    // This runs for all objects before the first reference search, so that something related to
    // one object of the list cannot become the reference of another.
    for (const Ov_Value& item : objects)
        move_related_candidates(a.context, Ov_Object_In(item), a.highlighted, moved);
    Ov_Value_List references = Ov_Value_List::New_Empty_List();
    Ov_Value_List guide_lists = Ov_Value_List::New_Empty_List();
    Ov_Value_List object_lists = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : objects) {
        Ov_Inter_Location location;
        Get_Translated_Location_In_Context(location, a.context, Ov_Object_In(item));
        Reference_Object reference = find_reference_object(a.context, location, a.highlighted);
        if (reference.object.Is_Valid())
            add_reference_group(references, guide_lists, object_lists, reference.object, reference.reference_points,
                                reference.object_points);
    }
    // The candidates set aside come back only now, after the last reference search, and stand at
    // the end of the list.
    a.highlighted.Append(moved);

    std::vector<Ov_Value> reference_items = Ov_Items_In(references);
    std::vector<Ov_Value> guide_items = Ov_Items_In(guide_lists);
    std::vector<Ov_Value> object_items = Ov_Items_In(object_lists);
    for (std::size_t i = 0; i < reference_items.size(); ++i) {
        Ov_Object reference = Ov_Object_In(reference_items[i]);
        // Copies, so that narrowing the pairs to the strongest leaves the grouped lists as they
        // are.
        Ov_Value_List guide_points = Ov_List_In(guide_items[i]).Copy();
        Ov_Value_List object_points = Ov_List_In(object_items[i]).Copy();
        keep_strongest_pairs(guide_points, object_points);
        Ov_Object connect = Connect_Command.Create();
        connect.Set(GUIDE_OBJECT, reference_items[i])
            .Set(GUIDE_POINTS, Ov_Value_Of(guide_points))
            .Set(OBJECT_POINTS, Ov_Value_Of(object_points));
        // The leaf is made while the reference is forbidden and out of the highlighted objects, so
        // that the guide object is not described by means of itself. Both are undone right after
        // the leaf exists, since the next groups need the reference as a normal candidate again.
        a.context.Forbid_Object(reference);
        Delete_Value(a.highlighted, reference_items[i]);
        a.leaves.Add(Ov_Value(Object_Leaf(a.context, a.highlighted, a.ghosts, a.candidate_mode, connect, GUIDE_OBJECT,
                                          reference, Empty_Key_Holder)
                                  .To_Wrapper()));
        a.context.Unforbid_Object(reference);
        a.highlighted.Add(reference_items[i]);
        sources.Add(Ov_Value_Of(connect));
        // Computed while the connection still holds the plain guide object, so the cover can
        // compare what it yields before its leaf is evaluated.
        values.Add(a.context.Compute(Ov_Value_Of(connect)));
    }

    // The greedy cover.
    std::vector<Source> offered;
    {
        std::vector<Ov_Value> source_items = Ov_Items_In(sources);
        std::vector<Ov_Value> value_items = Ov_Items_In(values);
        for (std::size_t i = 0; i < source_items.size() && i < value_items.size(); ++i) {
            bool listed = Ov_Value_List::Holds_Type(value_items[i]);
            offered.push_back({source_items[i], value_items[i], listed,
                               listed ? Ov_Items_In(value_items[i]) : std::vector<Ov_Value>{value_items[i]}});
        }
    }
    std::vector<Ov_Value> remaining = objects;
    Ov_Value_List chosen = Ov_Value_List::New_Empty_List();
    Ov_Value_List extras = Ov_Value_List::New_Empty_List();
    // Each round removes at least the chosen source, so there are at most as many rounds as
    // sources.
    while (!remaining.empty() && !offered.empty()) {
        std::size_t best = offered.size();
        bool list_was_best = false;
        std::size_t best_extras = 0;
        std::size_t best_cover = 0;
        std::vector<Ov_Value> best_extra_items;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const Source& source = offered[i];
            if (source.listed) {
                std::vector<Ov_Value> extra_items;
                for (const Ov_Value& item : source.yields)
                    if (!Holds_Object(remaining, item))
                        extra_items.push_back(item);
                std::size_t cover = source.yields.size() - extra_items.size();
                // The fewest extras win, then the largest cover. For the list {A, B, C}, a source
                // yielding {A, B} (no extras, cover 2) beats one yielding {A, B, C, D} (one extra,
                // cover 3). The first list met wins over a single value regardless of its extras.
                if (!list_was_best || extra_items.size() < best_extras ||
                    (extra_items.size() == best_extras && cover > best_cover)) {
                    best = i;
                    list_was_best = true;
                    best_extras = extra_items.size();
                    best_cover = cover;
                    best_extra_items = extra_items;
                }
            } else if (best_cover == 0) {
                // Single values are a fallback, taken only while the best source so far covers
                // nothing; if no list has been met yet, the next one displaces it.
                best = i;
                best_cover = 1;
                best_extra_items.clear();
            }
        }
        if (best == offered.size())
            break;
        const Ov_Value chosen_description = offered[best].description;
        chosen.Add(chosen_description);
        std::vector<Ov_Value> covered;
        for (const Ov_Value& item : offered[best].yields)
            if (Holds_Object(remaining, item))
                covered.push_back(item);
        std::vector<Ov_Value> still;
        for (const Ov_Value& item : remaining)
            if (!Holds_Object(covered, item))
                still.push_back(item);
        remaining = still;
        Ov_Value_List new_extras = Ov_List_Of(best_extra_items);
        List_Add_Missing(extras, new_extras);

        // The chosen source goes in any case: a single value outside the list (a
        // connection that computes to nothing) would otherwise be chosen for ever.
        std::vector<Source> kept;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            Source source = offered[i];
            if (i == best)
                continue;
            if (!source.listed) {
                // A single value that is already covered could add nothing to the description.
                if (Holds_Object(covered, source.value))
                    continue;
                kept.push_back(source);
                continue;
            }
            bool any_remaining = false;
            for (const Ov_Value& item : source.yields)
                any_remaining = any_remaining || Holds_Object(remaining, item);
            if (!any_remaining)
                continue;
            // Covered items leave the yields, or the next round would count them as extras
            // although they belong to the list. In the example above, {A, B, C, D} shrinks to {C,
            // D} once A and B are covered, and then has cover 1 and the one extra D.
            std::vector<Ov_Value> left;
            for (const Ov_Value& item : source.yields)
                if (!Holds_Object(covered, item))
                    left.push_back(item);
            source.yields = left;
            kept.push_back(source);
        }
        offered = kept;
    }

    // Taken before the leftovers are added, so that a plain list of undescribed objects does not
    // count as a description found. With no sources at all, {A, B} comes back as the plain list
    // itself and found is false.
    a.found = chosen.Is_Valid();
    if (!remaining.empty())
        chosen.Add(Ov_Value_Of(Ov_List_Of(remaining)));
    Ov_Object description;
    Ov_Value result;
    // One entry needs no selection around it; several are joined, with leftover objects as one
    // plain list among the entries.
    if (chosen.Length() == 1) {
        result = chosen.Get_First();
    } else {
        description = Selection_Of_All(Ov_Value_Of(chosen));
        result = Ov_Value_Of(description);
    }
    if (extras.Is_Valid()) {
        // A lone source has no selection yet, but the predicates that keep the extras out need one
        // to hold them, so it is wrapped here.
        if (!Is_Instance_Of_Prototype(description, Select_Command)) {
            description = Selection_Of_All(result);
            result = Ov_Value_Of(description);
        }
        forget_computations_of(description);
        Examples examples(description.Get(EXAMPLES, Ov_LENIENT_READ));
        // The predicates are extended in a copy and stored whole below, together with the
        // examples.
        Ov_Value_List predicates = Ov_List_In(description.Get(PREDICATES, Ov_LENIENT_READ)).Copy();
        if (!predicates.Has_Data())
            predicates = Ov_Value_List::New_Empty_List();
        // The objects of the list serve as the examples to accept and the extras as those to
        // reject; leaves needed by new predicates go to the caller's list.
        New_Selector_Examples(a.context, Ov_List_Of(objects), extras, a.highlighted, examples, predicates, a.leaves);
        unsettle_description(description);
        description.Set(EXAMPLES, Ov_Value(examples.To_Wrapper()));
        description.Note_Changed(EXAMPLES);
        description.Set(PREDICATES, Ov_Value_Of(predicates));
    }
    a.result = result;
}
