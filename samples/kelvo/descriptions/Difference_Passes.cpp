// Settling differences without asking: one record tried from what the learner knows, the
// general automatic pass over a whole tree, and the pruning of what became settled.

#include <cstdint>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Decision_Revision.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Recording_Examples_internal.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Difference_Ordering.h"
#include "descriptions/Difference_Passes_internal.h"
#include "descriptions/Difference_Resolution.h"
#include "descriptions/Difference_Tree_internal.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "objects/Ov_Lenient_Reads.h"

using namespace difference_tree;

// [SECTION] Ghosts

void add_ghost_of(const Ov_Object& object, Ov_Value_List& list)
{
    if (!object.Is_Valid())
        return;
    Ov_Object ghost = ghost_or_object(object);
    if (ghost == object)
        return;
    Ov_Value ghost_value = Ov_Value_Of(ghost);
    for (const Ov_Value& item : Ov_Items_In(list))
        if (item == ghost_value)
            return;
    list.Add(ghost_value);
}

void add_ghost_of_current_object(const Context& context, Ov_Value_List& list)
{
    add_ghost_of(context.Current_Object(), list);
}

// [SECTION] One record

namespace difference_passes {

Described_Change Describe_Change(const Change& change, Ov_Value_List& highlighted, Ov_Value_List& leaves,
                                 std::int32_t mode)
{
    const Context& context = change.Get_Context();
    Described_Change described;
    described.ghosts = Ov_Value_List::New_Empty_List();
    add_ghost_of_current_object(context, described.ghosts);
    // The ghost has to be in its list before this filtering, or a forbidden ghost would reach
    // describe_value unchecked.
    Drop_Forbidden_Objects(context, highlighted);
    Drop_Forbidden_Objects(context, described.ghosts);
    Describe_Arguments arguments(context, change.Get_New_Value(), highlighted, described.ghosts, false, leaves, mode);
    describe_value(arguments);
    described.description = arguments.result;
    described.found = arguments.found;
    return described;
}

}  // namespace difference_passes

bool try_resolve_difference(Ov_Value_List highlighted, const Ov_Value& record, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    if (Branch::Holds_Type(record)) {
        Branch branch(record);
        Context context = branch.Get_Context();
        Drop_Forbidden_Objects(context, highlighted);
        Ov_Object decision = context.Fetch_From_Current_Node();
        return decision.Is_Valid() && Revise_Branch(context, decision, branch.Get_Old_Branch(),
                                                    branch.Get_New_Branches(), highlighted, leaves);
    }
    if (Select::Holds_Type(record)) {
        Select select(record);
        Context context = select.Get_Context();
        Drop_Forbidden_Objects(context, highlighted);
        Ov_Object decision = context.Fetch_From_Current_Node();
        if (!decision.Is_Valid())
            return false;
        const Ov_Value& old_choice = select.Get_Old_Choice();
        const Ov_Value& new_choice = select.Get_New_Choice();
        bool revised = false;
        // The kind of the new choice picks the revision: one object, or a list of them. Any other
        // value leaves revised false, so nothing is stored and the record stays open.
        if (Ov_Object::Holds_Type(new_choice))
            revised = Revise_Select(context, decision, Ov_Object_In(old_choice), Ov_Object(new_choice), highlighted,
                                    leaves);
        else if (Is_List(new_choice))
            revised = Revise_Select_List(context, decision, List_Or_Empty(old_choice), Ov_Value_List(new_choice),
                                         highlighted, leaves);
        // A revision whose store is refused settles nothing.
        return revised && context.Store_And_Renumber(Ov_Value_Of(decision), true);
    }
    if (Change::Holds_Type(record)) {
        Change change(record);
        difference_passes::Described_Change described;
        {
            recording_examples::Suspended_Progress_Bar suspended;
            described = difference_passes::Describe_Change(change, highlighted, leaves, Describe_Automatic);
        }
        // When nothing was found the description is the value itself, so found is tested first;
        // otherwise the bare value would be stored as if it had been described.
        return described.found && change.Get_Context().Store_Into_Current_Node(described.description);
    }
    if (Replace::Holds_Type(record))
        return Replace(record).Get_Context().Store_Into_Current_Node(Replace(record).Get_New_Value());
    return false;
}

// [SECTION] General automatic pass

namespace {

// One walk over a tree. Requirements and Alternatives call each other, so list levels alternate
// between needing every item and needing just one; a record at either level goes to Record. The
// threshold lives in the object and carries across the whole walk, so the order of the records
// decides which of them are tried.
class Automatic_Pass {
public:
    Automatic_Pass(const Ov_Value_List& highlighted, Ov_Value_List& leaves) : highlighted(highlighted), leaves(leaves)
    {
    }

    // A requirement list (or a record): true when settled; it is then overwritten by
    // Ov_Zero_Constant.
    bool Requirements(Ov_Value& tree, bool& first_settled)
    {
        if (!Is_List(tree))
            return Record(tree, first_settled);
        std::vector<Ov_Value> items = Items_Of(tree);
        std::vector<Ov_Value> kept;
        kept.reserve(items.size());
        bool changed = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            bool scratch = false;
            Ov_Value item = items[i];
            // Only the first item reports through first_settled; later ones write to a scratch
            // flag that is thrown away.
            bool settled = Alternatives(item, i == 0 ? first_settled : scratch);
            // An item still open may have lost parts of itself, so it is compared with the
            // original; without that its partial progress would not be written back.
            changed = changed || settled || !Same(item, items[i]);
            if (!settled)
                kept.push_back(std::move(item));
        }
        // A list that was empty from the start arrives here too and counts as settled, with
        // first_settled left as it was.
        if (kept.empty()) {
            tree = Ov_Zero_Constant;
            return true;
        }
        if (changed)
            tree = Items_Written(kept);
        return false;
    }

    // An alternatives list (or a record): settled when one alternative is.
    bool Alternatives(Ov_Value& tree, bool& settled_flag)
    {
        if (!Is_List(tree))
            return Record(tree, settled_flag);
        std::vector<Ov_Value> items = Items_Of(tree);
        bool changed = false;
        // The first alternative settled ends the search: those after it are not tried, and the
        // whole list becomes a marker. An empty alternatives list skips this loop and stays
        // unsettled, the opposite of an empty requirement list.
        for (Ov_Value& item : items) {
            bool scratch = false;
            Ov_Value tried = item;
            if (Requirements(tried, scratch)) {
                tree = Ov_Zero_Constant;
                settled_flag = true;
                return true;
            }
            if (!Same(tried, item)) {
                item = tried;
                changed = true;
            }
        }
        if (changed)
            tree = Items_Written(items);
        return false;
    }

private:
    // Take records of priority 4, 2, 4 and 1, where the first fails and the third can be settled.
    // The failure sets the threshold to 4, so the 2 is passed over; the second 4 is not below it,
    // is tried and settles, which brings the threshold back to 0, and the 1 is tried.
    bool Record(Ov_Value& record, bool& settled_flag)
    {
        int priority = difference_priority(record);
        if (priority < threshold)
            return false;
        if (!try_resolve_difference(highlighted, record, leaves)) {
            threshold = priority;
            return false;
        }
        threshold = 0;
        record = Ov_Zero_Constant;
        settled_flag = true;
        return true;
    }

    const Ov_Value_List& highlighted;
    Ov_Value_List& leaves;
    int threshold = 0;
};

}  // namespace

namespace difference_passes {

// Each call makes a new pass, so no threshold is carried over from an earlier walk. False speaks
// of the first item only: later items may have been settled and removed from the tree all the
// same.
bool Resolve_Generally(const Ov_Value_List& highlighted, Ov_Value& tree, Ov_Value_List& leaves)
{
    bool first_settled = false;
    Automatic_Pass(highlighted, leaves).Requirements(tree, first_settled);
    return first_settled;
}

// A step looks only at the front of the tree, so removing one settled item exposes the next: a
// list of two markers and a Change takes two steps that change something and a third that does
// not.
void Prune_Fully(Ov_Value& tree)
{
    while (prune_difference_tree(tree)) {
    }
}

Ov_Value_List Tree_List(const Ov_Value& tree)
{
    return Is_List(tree) ? Ov_Value_List(tree) : Ov_Value_List::New_Empty_List();
}

Ov_Value Tree_Value(Ov_Value_List& tree)
{
    // The value must be made before the handle is reset, since it is what keeps the list alive
    // here. A handle without data gives an empty list, which the passes can walk.
    Ov_Value value = tree.Has_Data() ? Ov_Value(tree.To_Wrapper()) : Empty_List_Value();
    tree = Ov_Value_List();
    return value;
}

}  // namespace difference_passes

using namespace difference_passes;

void resolve_automatic_changes(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    Ov_Value value = Tree_Value(tree);
    Resolve_Generally(highlighted, value, leaves);
    Prune_Fully(value);
    tree = Tree_List(value);
}

// [SECTION] Pruning

bool branch_already_taken(const Branch& branch)
{
    Context context = branch.Get_Context();
    Ov_Object decision = context.Fetch_From_Current_Node();
    if (!decision.Is_Valid())
        return false;
    const Ov_Value& last = decision.Get(LAST_BRANCH, Ov_LENIENT_READ);
    bool taken = false;
    // With LAST_BRANCH 2 and new branches 1 and 2 the second entry matches. Both sides must be
    // whole numbers before they are converted, so an entry or slot of another kind matches
    // nothing.
    for (const Ov_Value& entry : Ov_Items_In(branch.Get_New_Branches()))
        taken = taken || (Ov_Is_Whole_Number(last) && Ov_Is_Whole_Number(entry) && int(entry) == int(last));
    if (!taken)
        return false;
    // A match also changes the decision through Replace_Branch, so this question has a side
    // effect; callers remove the record after a true answer.
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Replace_Branch(context, decision, branch.Get_Old_Branch(), branch.Get_New_Branches(), none, none);
    return true;
}

namespace {

bool Try_Alone(const Ov_Value& record)
{
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    return try_resolve_difference(none, record, none);
}

// The first item, an alternatives list: its alternatives pruned in order until one is still
// open. An alternative left settled or empty is dropped when pruning it changed nothing (it
// was dead already); one that pruning settled settles the group, which is emptied. Answers
// the change flag of the last alternative pruned, and whether the group was emptied by a
// change.
struct Group_Pruning {
    bool changed = false;
    bool settled = false;
};

Group_Pruning Prune_Group(Ov_Value_List& group)
{
    Group_Pruning result;
    group.Start();
    while (!group.Past_Last()) {
        Ov_Value alternative = group.Get();
        result.changed = prune_difference_tree(alternative);
        if (Is_Record(alternative) || (Is_List(alternative) && !Ov_Value_List(alternative).Empty())) {
            if (!Same(alternative, group.Get()))
                group.Set(alternative);
            return result;
        }
        if (result.changed) {
            group = Ov_Value_List::New_Empty_List();
            result.settled = true;
            return result;
        }
        group.Delete();
        group.Next();
    }
    return result;
}

// Later items are left alone until those before them are gone. A first Change or Select matches
// none of the cases and keeps its place.
bool Prune_List(Ov_Value& tree)
{
    Ov_Value_List list = Take_List(tree);
    bool changed = false;
    if (!list.Empty()) {
        Ov_Value first = list.Get_First();
        if (Is_List(first)) {
            Ov_Value_List group(first);
            // Lets go of this extra handle on the group's list before Prune_Group edits it.
            first = Ov_No_Value;
            Group_Pruning pruned = Prune_Group(group);
            // An emptied group can mean two things. If it was settled, its requirement is met and
            // only the group goes; if not, no alternative is left that could meet it, so the rest
            // of the list is given up too.
            changed = pruned.changed;
            if (!group.Empty())
                Set_First(list, Ov_Value(group.To_Wrapper()));
            else if (pruned.settled)
                Delete_First(list);
            else
                list = Ov_Value_List::New_Empty_List();
        } else if (Branch::Holds_Type(first)) {
            // Here a Branch is only checked against the branch last taken, whereas a Branch that
            // is itself the tree is first tried with the learner.
            changed = branch_already_taken(Branch(first));
            if (changed)
                Delete_First(list);
        } else if (Replace::Holds_Type(first)) {
            // A replacement that cannot be stored leaves nothing the user could be asked.
            if (Try_Alone(first))
                Delete_First(list);
            else
                list = Ov_Value_List::New_Empty_List();
            changed = true;
        } else if (Is_Marker(first)) {
            Delete_First(list);
            changed = true;
        }
    }
    Put_List(tree, list);
    return changed;
}

}  // namespace

// This function, Prune_List and Prune_Group call one another down the front of the tree, so one
// step can pass through several levels. A record that is the whole tree has no list to be deleted
// from, so it is overwritten with a marker for the level above to act on.
bool prune_difference_tree(Ov_Value& tree)
{
    if (Is_List(tree))
        return Prune_List(tree);
    if (Branch::Holds_Type(tree)) {
        // The taken-branch check runs only when the learner could not settle the record, so a
        // Branch stays open only if both fail.
        if (!Try_Alone(tree) && !branch_already_taken(Branch(tree)))
            return false;
        tree = Ov_Zero_Constant;
        return true;
    }
    if (Replace::Holds_Type(tree)) {
        Try_Alone(tree);
        tree = Ov_Zero_Constant;
        return true;
    }
    // A Change, a Select or a marker is left as it is, and the false answer is what ends the loop
    // in Prune_Fully.
    return false;
}
