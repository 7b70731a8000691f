// The selection half of revising decisions: a Select_Command's tree answers, for a candidate
// set as the target, 1 when the candidate is picked and 0 when not. An extreme among its
// predicates (a Min_Max_Command) is judged through its WEDGE_VALUE, which says whether the
// wanted object is the extreme one, instead of the running cache the walk over candidates
// keeps.

#include "behaviour_data/Decision_Revision.h"

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Recording_Examples.h"
#include "behaviour_data/Recording_Examples_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace recording_examples;

namespace {

bool Is_Extreme(const Ov_Value& predicate)
{
    Ov_Object object = Ov_Object_In(predicate);
    return object.Is_Valid() && Min_Max_Command.Is_Valid() && Is_Instance_Of_Prototype(object, Min_Max_Command);
}

// Whether `wanted` is beyond `other` in the extreme's direction. Values that are not both
// numbers (a distance to a destroyed object has none) order nothing.
bool Beyond(const Ov_Value& wanted, const Ov_Value& other, bool minimum)
{
    if (Ov_Is_Whole_Number(wanted) && Ov_Is_Whole_Number(other))
        return minimum ? int(wanted) < int(other) : int(other) < int(wanted);
    if (!Ov_Is_Number(wanted) || !Ov_Is_Number(other))
        return false;
    double a = double(wanted);
    double b = double(other);
    // Equal or unordered (a NaN) values are never beyond each other.
    return minimum ? a < b : a > b;
}

}  // namespace

// Computes each extreme's VALUE for both objects and keeps on the extreme whether the new one
// wins. With 10 for the new object and 25 for the old, a minimum gets true and a maximum false; a
// tie gives false. Without an old object the new one counts as the extreme. Classify_In_Context
// reads the flag from the predicate, so this has to run first.
void Set_Wedge_Values(const Context& context, const Ov_Value_List& predicates, const Ov_Object& new_object,
                      const Ov_Object& old_object)
{
    for (const Ov_Value& item : Ov_Items_In(predicates)) {
        if (!Is_Extreme(item))
            continue;
        Ov_Object extreme(item);
        bool wedge = new_object.Is_Valid();
        if (new_object.Is_Valid() && old_object.Is_Valid()) {
            Ov_Value compared = extreme.Get(Ov_VALUE, Ov_LENIENT_READ);
            Ov_Value for_new = Values_For(context, new_object, Ov_List_Of({compared})).Get_First();
            Ov_Value for_old = Values_For(context, old_object, Ov_List_Of({compared})).Get_First();
            bool minimum = Ov_Int_Or_Zero(extreme.Get(FIND_MINIMUM, Ov_LENIENT_READ)) != 0;
            wedge = Beyond(for_new, for_old, minimum);
        }
        extreme.Set(WEDGE_VALUE, wedge);
    }
}

// Pairs values with predicates by position and puts the wedge in place of what an extreme
// computed. With a wedge of true, an object passed as picked gets true there and one passed as not
// picked gets false: `picked` is the role the object is meant to have, not what the tree says.
Classification Classify_In_Context(const Context& context, const Ov_Object& object, bool picked, const Ov_Value& tree,
                                   const Ov_Value_List& predicates)
{
    Classification result;
    std::vector<Ov_Value> computed = Ov_Items_In(Values_For(context, object, predicates));
    std::vector<Ov_Value> items = Ov_Items_In(predicates);
    for (std::size_t i = 0; i < computed.size() && i < items.size(); ++i) {
        if (!Is_Extreme(items[i]))
            continue;
        bool wedge = Ov_Int_Or_Zero(Ov_Object_In(items[i]).Get(WEDGE_VALUE, Ov_LENIENT_READ)) != 0;
        computed[i] = picked ? wedge : !wedge;
    }
    result.values = Ov_List_Of(computed);
    // A tree that is no Node is itself the answer, whatever the values: a bare 1 picks every
    // object.
    result.answer = Node::Holds_Type(tree) ? Node(tree).Classify(result.values) : Ov_Int_Or_Zero(tree);
    return result;
}

namespace {

Ov_Value Tree_Of(const Ov_Object& decision)
{
    return decision.Get(DECISION_TREE, Ov_LENIENT_READ);
}

// Reads the tree and the predicates from the decision on each call, so it judges by what is stored
// now and not by what a caller read earlier.
bool Picks(const Context& context, const Ov_Object& decision, const Ov_Object& object, bool picked)
{
    return Classify_In_Context(context, object, picked, Tree_Of(decision), Predicates_Of(decision)).answer != 0;
}

// New predicates for the selection: chosen from the subjects among the candidates, else
// the node's pending ones, else (when allowed) the revisable ones revised. False when there
// are none; the decision and the node are then as they were.
bool Choose_For_Revision(const Context& context, const Ov_Object& node, Ov_Value_List& predicates,
                         const Ov_Value_List& subjects, const Ov_Value_List& candidates, Ov_Value_List& new_leaves,
                         bool revise)
{
    // Only the caller's own list grows here. Callers take their count before this, so in an empty
    // list Reversed_Command lands beyond a count of 0 and Take_Predicates treats it as new.
    if (!predicates.Is_Valid())
        predicates.Add(Ov_Value_Of(Reversed_Command));
    Suspended_Progress_Bar suspended;
    if (Choose_Selector_Predicates(context, predicates, subjects, new_leaves, candidates))
        return true;
    // Pending predicates are not added here; Take_Predicates appends them to the list later.
    if (New_Preds_Of(node).Is_Valid())
        return true;
    return revise && Revise_Predicates(context, predicates, candidates, new_leaves);
}

}  // namespace

// First tries one more example per misjudged object under the present predicates, and searches for
// others only when that does not separate the two objects. After a search both objects are
// classified again, so true then means that the decision picks the new object and not the old one.
bool Revise_Select(const Context& context, const Ov_Object& decision, const Ov_Object& old_object,
                   const Ov_Object& new_object, const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Ov_Value tree = Tree_Of(decision);
    Examples examples = Own_Examples(decision, 1);
    Ov_Value_List predicates = Predicates_Of(decision);
    std::int32_t count = predicates.Length();
    Set_Wedge_Values(context, predicates, new_object, old_object);

    // One more example may be enough.
    bool enough = true;
    Classification wanted = Classify_In_Context(context, new_object, true, tree, predicates);
    if (wanted.answer == 0)
        enough = Record_If_Consistent(decision, examples, 1, wanted.values);
    if (old_object.Is_Valid()) {
        Classification unwanted = Classify_In_Context(context, old_object, false, tree, predicates);
        if (unwanted.answer != 0)
            enough = enough && Record_If_Consistent(decision, examples, 0, unwanted.values);
        // Recording the old object may have changed the decision's tree, so the new object is
        // classified again with the tree read afresh. The caches go first, since the
        // classifications above ran the same predicates.
        Clear_Cached_Min_Max(predicates);
        enough = enough && Classify_In_Context(context, new_object, true, Tree_Of(decision), predicates).answer != 0;
    }
    if (enough)
        return true;

    Ov_Value_List subjects = Ov_List_Of({Ov_Value_Of(new_object)});
    if (old_object.Is_Valid())
        subjects.Add(Ov_Value_Of(old_object));
    Ov_Object node = Current_Node_Of(context, Select_Context);
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    if (!Choose_For_Revision(context, node, predicates, subjects, candidates, new_leaves, true))
        return false;
    Take_Predicates(context, decision, node, predicates, count, new_leaves, leaves, &new_object);

    // Take_Predicates has lengthened the list, so the values cover the new predicates too. Only
    // the values are used; `tree` was read before the change and its answer is dropped.
    Record(examples, 1, Classify_In_Context(context, new_object, true, tree, predicates).values);
    // Recorded after the new object: if both still have equal values, Record_Unpicked finds them
    // under branch 1 and adds no contradicting example.
    if (old_object.Is_Valid())
        Record_Unpicked(examples, Classify_In_Context(context, old_object, false, tree, predicates).values);
    // The examples were extended in place, with no Set on the decision, so it is told before Picks
    // reads its tree.
    Ov_Object(decision).Note_Changed(EXAMPLES);

    if (!Picks(context, decision, new_object, true))
        return false;
    return !old_object.Is_Valid() || !Picks(context, decision, old_object, false);
}

namespace {

// Records each object's observation under the branch where the tree answers otherwise;
// false at the first one that is inconsistent or already there (the walk stops).
bool Record_Misclassified(const Context& context, const Ov_Object& decision, Examples& examples,
                          const Ov_Value& tree, const Ov_Value_List& predicates, const Ov_Value_List& objects,
                          bool picked)
{
    for (const Ov_Value& item : Ov_Items_In(objects)) {
        Classification seen = Classify_In_Context(context, Ov_Object_In(item), picked, tree, predicates);
        // A gained object answered 0 is recorded under 1, a lost one answered 1 under 0; an object
        // answered rightly adds nothing.
        if ((seen.answer != 0) == picked)
            continue;
        if (!Record_If_Consistent(decision, examples, picked ? 1 : 0, seen.values))
            return false;
    }
    return true;
}

}  // namespace

// Works on the difference of the lists: old {A, B} and new {B, C} make A lost and C gained, while
// B is neither recorded nor checked.
bool Revise_Select_List(const Context& context, const Ov_Object& decision, const Ov_Value_List& old_list,
                        const Ov_Value_List& new_list, const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Ov_Value_List lost = List_Without(old_list, new_list);
    Ov_Value_List gained = List_Without(new_list, old_list);
    Ov_Value tree = Tree_Of(decision);
    Examples examples = Own_Examples(decision, 1);
    Ov_Value_List predicates = Predicates_Of(decision);
    std::int32_t count = predicates.Length();

    bool gained_recorded = Record_Misclassified(context, decision, examples, tree, predicates, gained, true);
    bool lost_recorded = Record_Misclassified(context, decision, examples, tree, predicates, lost, false);
    if (gained_recorded && lost_recorded) {
        Ov_Object(decision).Note_Changed(EXAMPLES);
        return true;
    }

    // A new list is built from the items, so that appending the gained objects does not lengthen
    // `lost`, which is walked again below.
    Ov_Value_List subjects = Ov_List_Of(Ov_Items_In(lost));
    subjects.Append(gained);
    Ov_Object node = Current_Node_Of(context, Select_Context);
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    if (!Choose_For_Revision(context, node, predicates, subjects, candidates, new_leaves, false))
        return false;
    // With no gained object, as in going from {A, B} to {A}, the target stays null and the work
    // goes on: Take_Predicates then keeps the Context's target.
    Ov_Object match_target;
    if (gained.Is_Valid())
        match_target = Ov_Object_In(gained.Get_First());
    else
        std::cout << "** Error ** new objects list is empty" << std::endl;
    Take_Predicates(context, decision, node, predicates, count, new_leaves, leaves, &match_target);

    // Gained objects go first, so that a lost one with the same values is not added under branch
    // 0.
    for (const Ov_Value& item : Ov_Items_In(gained))
        Record(examples, 1, Classify_In_Context(context, Ov_Object_In(item), true, tree, predicates).values);
    for (const Ov_Value& item : Ov_Items_In(lost))
        Record_Unpicked(examples, Classify_In_Context(context, Ov_Object_In(item), false, tree, predicates).values);
    Ov_Object(decision).Note_Changed(EXAMPLES);

    for (const Ov_Value& item : Ov_Items_In(gained))
        if (!Picks(context, decision, Ov_Object_In(item), true))
            return false;
    for (const Ov_Value& item : Ov_Items_In(lost))
        if (Picks(context, decision, Ov_Object_In(item), false))
            return false;
    return true;
}

namespace {

// Examples of branch `from` that look like each object (its predicate values with it as the
// target) go to branch `to`.
void Renumber_Look_Alikes(const Context& context, Examples& examples, const Ov_Value_List& predicates,
                          const Ov_Value_List& objects, std::int32_t from, std::int32_t to)
{
    // The values come straight from Values_For, without the wedges that Classify_In_Context puts
    // in for extremes.
    for (const Ov_Value& item : Ov_Items_In(objects))
        examples.Renumber_Matching(from, Values_For(context, Ov_Object_In(item), predicates), to);
}

}  // namespace

// Moves recorded examples between branches without adding any or searching for predicates. The
// order matters: when both objects have the same values, the first step takes the matching
// examples to 0 and the second brings them back to 1, so the new object's branch wins.
void Replace_Select(const Context& context, const Ov_Object& decision, const Ov_Value_List&,
                    const Ov_Object& old_object, const Ov_Object& new_object)
{
    // Own_Examples would start an example where there is no Examples, so such a decision is left
    // alone before that call.
    if (!Examples::Holds_Type(decision.Get(EXAMPLES, Ov_LENIENT_READ)))
        return;
    Ov_Value_List predicates = Predicates_Of(decision);
    Examples examples = Own_Examples(decision);
    Clear_Cached_Min_Max(predicates);
    if (old_object.Is_Valid())
        Renumber_Look_Alikes(context, examples, predicates, Ov_List_Of({Ov_Value_Of(old_object)}), 1, 0);
    Renumber_Look_Alikes(context, examples, predicates, Ov_List_Of({Ov_Value_Of(new_object)}), 0, 1);
    Ov_Object(decision).Note_Changed(EXAMPLES);
}

// Takes the full lists, not their difference. With old {A, B} and new {B, C}, examples like B go
// to 0 and come back to 1; with the two steps swapped they would end under 0.
void Replace_Select_List(const Context& context, const Ov_Object& decision, const Ov_Value_List&,
                         const Ov_Value_List& old_list, const Ov_Value_List& new_list)
{
    if (!Examples::Holds_Type(decision.Get(EXAMPLES, Ov_LENIENT_READ)))
        return;
    Ov_Value_List predicates = Predicates_Of(decision);
    Examples examples = Own_Examples(decision);
    Renumber_Look_Alikes(context, examples, predicates, old_list, 1, 0);
    Renumber_Look_Alikes(context, examples, predicates, new_list, 0, 1);
    Ov_Object(decision).Note_Changed(EXAMPLES);
}
