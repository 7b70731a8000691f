// The user's answers to a question about the first difference: Learn (the highlighted
// objects explain it), Replace (the demonstration replaces the old behaviour there) and Wrong
// (the first explanation offered was wrong).
//
// Index of sections:
//   [SECTION] Learning one record
//   [SECTION] Learn: the first group at its own priority
//   [SECTION] Learn: the first group learnt
//   [SECTION] Learn
//   [SECTION] Replace
//   [SECTION] Wrong

#include <cstdint>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Decision_Revision.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Recording_Examples.h"
#include "descriptions/Difference_Ordering.h"
#include "descriptions/Difference_Passes_internal.h"
#include "descriptions/Difference_Resolution.h"
#include "descriptions/Difference_Tree_internal.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "objects/Ov_Lenient_Reads.h"

using namespace difference_passes;
using namespace difference_tree;

// [SECTION] Learning one record

namespace {

// The last of the new branches the decision's examples already know; the last one when none
// is known; -1 for no branch.
std::int32_t Branch_To_Learn(const Ov_Object& decision, const Ov_Value_List& new_branches)
{
    Ov_Value held = decision.Get(EXAMPLES, Ov_LENIENT_READ);
    Examples examples = Examples::Holds_Type(held) ? Examples(held) : Examples();
    std::vector<Ov_Value> branches = Ov_Items_In(new_branches);
    for (auto entry = branches.rbegin(); entry != branches.rend(); ++entry)
        if (examples.Has_Branch(Ov_Int_Or_Zero(*entry)))
            return Ov_Int_Or_Zero(*entry);
    return branches.empty() ? -1 : Ov_Int_Or_Zero(branches.back());
}

std::int32_t Learn_Branch(Ov_Value_List& highlighted, const Branch& branch, Ov_Value_List& leaves)
{
    Context context = branch.Get_Context();
    add_ghost_of_current_object(context, highlighted);
    Drop_Forbidden_Objects(context, highlighted);
    if (highlighted.Empty())
        return No_Usable_Objects_Dialog;
    Ov_Object decision = context.Fetch_From_Current_Node();
    if (!decision.Is_Valid())
        return Unlearnable_Dialog;
    std::int32_t target = Branch_To_Learn(decision, branch.Get_New_Branches());
    if (target < 0)
        return Unlearnable_Dialog;
    return Add_Branch_Example(context, decision, target, highlighted, leaves);
}

std::int32_t Learn_Select(Ov_Value_List& highlighted, const Select& select, Ov_Value_List& leaves)
{
    Context context = select.Get_Context();
    Drop_Forbidden_Objects(context, highlighted);
    if (highlighted.Empty())
        return No_Usable_Objects_Dialog;
    Ov_Object decision = context.Fetch_From_Current_Node();
    if (!decision.Is_Valid())
        return Unlearnable_Dialog;
    const Ov_Value& new_choice = select.Get_New_Choice();
    std::int32_t result = Learnt_Dialog;
    if (Ov_Object::Holds_Type(new_choice))
        result = Add_Select_Example(context, decision, Ov_Object_In(select.Get_Old_Choice()), Ov_Object(new_choice),
                                    highlighted, leaves);
    else if (Is_List(new_choice))
        result = Add_Select_List_Example(context, decision, List_Or_Empty(select.Get_Old_Choice()),
                                         Ov_Value_List(new_choice), highlighted, leaves);
    // The selection learnt stands in the behaviour only once its store is taken.
    if (result == Learnt_Dialog && !context.Store_And_Renumber(Ov_Value_Of(decision), true))
        return Unlearnable_Dialog;
    return result;
}

std::int32_t Learn_Change(Ov_Value_List& highlighted, const Change& change, Ov_Value_List& leaves)
{
    // Nothing is described without a highlighted object the Context allows.
    Ov_Value_List allowed = highlighted;
    Drop_Forbidden_Objects(change.Get_Context(), allowed);
    if (allowed.Empty())
        return No_Usable_Objects_Dialog;
    Described_Change described = Describe_Change(change, highlighted, leaves, Describe_Learning);
    Context context = change.Get_Context();
    // A refused store (the description would hold its own place) learns nothing.
    if (described.found || change.Is_Direct())
        return context.Store_And_Renumber(described.description, false) ? Learnt_Dialog : Unlearnable_Dialog;
    // Undescribed, the value becomes a new alternative of the decision that replicates the
    // place, and the highlighted objects (with the ghost) tell when it is taken.
    Context::Added_Branch added = context.Add_Branch_To_Replicate(described.description);
    if (!added.choice.Is_Valid())
        return Unlearnable_Dialog;
    highlighted.Append(described.ghosts);
    return Add_Branch_Example(context, added.choice, added.branch, highlighted, leaves);
}

}  // namespace

std::int32_t learn_difference(Ov_Value_List highlighted, const Ov_Value& record, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    if (Branch::Holds_Type(record))
        return Learn_Branch(highlighted, Branch(record), leaves);
    if (Select::Holds_Type(record))
        return Learn_Select(highlighted, Select(record), leaves);
    if (Change::Holds_Type(record))
        return Learn_Change(highlighted, Change(record), leaves);
    return Unlearnable_Dialog;
}

// [SECTION] Learn: the first group at its own priority

namespace {

// A walk over the first group: in a list only the first item is handled; a first item that
// is an alternatives list has its first alternative handled in the same way, then the
// others in turn until one is settled, and a settled alternative settles the group, which
// is deleted. A settled record is deleted from its list (overwritten by Ov_No_Value when it
// is the whole tree). Each settlement sets the caller's flag.
class First_Group_Walk {
public:
    virtual ~First_Group_Walk() = default;

    // True when the tree was a record that settled, or a list that ended empty.
    bool First_Item(Ov_Value& tree, bool& settled_flag)
    {
        if (!Is_List(tree)) {
            if (!Settles(tree))
                return false;
            tree = Ov_No_Value;
            settled_flag = true;
            return true;
        }
        Ov_Value_List list = Take_List(tree);
        if (!list.Empty()) {
            Ov_Value first = list.Get_First();
            if (Is_List(first)) {
                if (Group(first, settled_flag)) {
                    Delete_First(list);
                    settled_flag = true;
                } else {
                    Set_First(list, first);
                }
            } else if (Settles(first)) {
                Delete_First(list);
                settled_flag = true;
            }
        }
        bool ended_empty = list.Empty();
        Put_List(tree, list);
        return ended_empty;
    }

protected:
    // Whether the record is settled by the walk's attempt.
    virtual bool Settles(const Ov_Value& record) = 0;
    // An alternative of the first group after its first: whether it was settled.
    virtual bool Later_Alternative(Ov_Value& alternative) = 0;

private:
    bool Group(Ov_Value& group, bool& settled_flag)
    {
        std::vector<Ov_Value> alternatives = Items_Of(group);
        bool changed = false;
        bool settled = false;
        for (std::size_t i = 0; i < alternatives.size() && !settled; ++i) {
            Ov_Value alternative = alternatives[i];
            settled = i == 0 ? First_Item(alternative, settled_flag) : Later_Alternative(alternative);
            changed = changed || !Same(alternative, alternatives[i]);
            alternatives[i] = alternative;
        }
        if (!settled && changed)
            group = Items_Written(alternatives);
        return settled;
    }
};

// The records of the first group that the learner settles by itself, tried at or above the
// priority of the group's first record (the bar).
class First_Group_Pass : public First_Group_Walk {
public:
    First_Group_Pass(const Ov_Value_List& highlighted, Ov_Value_List& leaves, int bar)
        : highlighted(highlighted), leaves(leaves), bar(bar)
    {
    }

protected:
    bool Settles(const Ov_Value& record) override
    {
        return Is_Record(record) && difference_priority(record) >= bar &&
               try_resolve_difference(highlighted, record, leaves);
    }

    bool Later_Alternative(Ov_Value& alternative) override { return Item(alternative, true); }

private:
    // A requirement list has every item handled and settled items deleted, settled when it
    // ends empty; an alternatives list has its alternatives handled until one is settled.
    // An item counts as settled only by its own attempt: one below the bar, an empty list,
    // stays.
    bool Item(Ov_Value& item, bool requirements)
    {
        if (!Is_List(item))
            return Settles(item);
        std::vector<Ov_Value> items = Items_Of(item);
        if (items.empty())
            return false;
        bool changed = false;
        if (requirements) {
            std::vector<Ov_Value> kept;
            for (Ov_Value& part : items) {
                Ov_Value handled = part;
                if (Item(handled, false)) {
                    changed = true;
                    continue;
                }
                changed = changed || !Same(handled, part);
                kept.push_back(handled);
            }
            if (changed)
                item = Items_Written(kept);
            return kept.empty();
        }
        for (Ov_Value& alternative : items) {
            Ov_Value handled = alternative;
            if (Item(handled, true))
                return true;
            changed = changed || !Same(handled, alternative);
            alternative = handled;
        }
        if (changed)
            item = Items_Written(items);
        return false;
    }

    const Ov_Value_List& highlighted;
    Ov_Value_List& leaves;
    int bar;
};

// [SECTION] Learn: the first group learnt

// The Branch and Select records of the first group learnt from the highlighted objects,
// without a bar; a record counts as settled when learning it answered Learnt_Dialog. Change
// and Replace records are left alone.
class First_Group_Learning : public First_Group_Walk {
public:
    First_Group_Learning(const Ov_Value_List& highlighted, Ov_Value_List& leaves)
        : highlighted(highlighted), leaves(leaves)
    {
    }

protected:
    bool Settles(const Ov_Value& record) override
    {
        return (Branch::Holds_Type(record) || Select::Holds_Type(record)) &&
               learn_difference(highlighted, record, leaves) == Learnt_Dialog;
    }

    // A record is learnt; a requirement list of one item has that item handled (an
    // alternatives list through its alternatives until one is settled, a record learnt) and
    // deleted when settled; a longer list is left unsettled.
    bool Later_Alternative(Ov_Value& item) override
    {
        if (!Is_List(item))
            return Settles(item);
        std::vector<Ov_Value> items = Items_Of(item);
        if (items.size() != 1)
            return false;
        Ov_Value only = items.front();
        bool settled = false;
        if (Is_List(only)) {
            std::vector<Ov_Value> alternatives = Items_Of(only);
            bool changed = false;
            for (Ov_Value& alternative : alternatives) {
                Ov_Value handled = alternative;
                settled = Later_Alternative(handled);
                changed = changed || !Same(handled, alternative);
                alternative = handled;
                if (settled)
                    break;
            }
            if (!settled && changed)
                only = Items_Written(alternatives);
        } else {
            settled = Settles(only);
        }
        if (settled)
            item = Empty_List_Value();
        else if (!Same(only, items.front()))
            item = Items_Written({only});
        return settled;
    }

private:
    const Ov_Value_List& highlighted;
    Ov_Value_List& leaves;
};

// The first innermost record learnt. Learnt_Dialog deletes the first item of the top list
// (the group that held it); other answers leave the tree. A walk that meets no record
// learns nothing and answers Learnt_Dialog.
std::int32_t Learn_First_Difference(const Ov_Value_List& highlighted, Ov_Value& tree, Ov_Value_List& leaves)
{
    Ov_Value record = First_Record(tree);
    if (!Is_Record(record))
        return Learnt_Dialog;
    std::int32_t result = learn_difference(highlighted, record, leaves);
    if (result == Learnt_Dialog && Is_List(tree)) {
        Ov_Value_List list = Take_List(tree);
        Delete_First(list);
        Put_List(tree, list);
    }
    return result;
}

}  // namespace

// [SECTION] Learn

std::int32_t resolve_changes_by_learning(const Ov_Value_List& highlighted, Ov_Value_List& tree,
                                         Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    Ov_Value value = Tree_Value(tree);
    bool settled = false;
    // Without a first record there is no bar to try the first group at.
    if (Ov_Value first = First_Record(value); Is_Record(first))
        First_Group_Pass(highlighted, leaves, difference_priority(first)).First_Item(value, settled);
    if (!settled)
        First_Group_Learning(highlighted, leaves).First_Item(value, settled);
    if (!settled)
        settled = Resolve_Generally(highlighted, value, leaves);
    std::int32_t result = Learnt_Dialog;
    if (!settled) {
        result = Learn_First_Difference(highlighted, value, leaves);
        Resolve_Generally(highlighted, value, leaves);
    }
    Prune_Fully(value);
    tree = Tree_List(value);
    return result;
}

// [SECTION] Replace

namespace {

bool Replace_Difference(const Ov_Value_List& highlighted, const Ov_Value& record, Ov_Value_List& leaves)
{
    if (Branch::Holds_Type(record)) {
        Branch branch(record);
        Context context = branch.Get_Context();
        Ov_Object decision = context.Fetch_From_Current_Node();
        if (!decision.Is_Valid())
            return false;
        Replace_Branch(context, decision, branch.Get_Old_Branch(), branch.Get_New_Branches(), highlighted, leaves);
        return true;
    }
    if (Select::Holds_Type(record)) {
        Select select(record);
        Context context = select.Get_Context();
        Ov_Object decision = context.Fetch_From_Current_Node();
        if (!decision.Is_Valid())
            return false;
        const Ov_Value& new_choice = select.Get_New_Choice();
        if (Is_List(new_choice))
            Replace_Select_List(context, decision, highlighted, List_Or_Empty(select.Get_Old_Choice()),
                                Ov_Value_List(new_choice));
        else
            Replace_Select(context, decision, highlighted, Ov_Object_In(select.Get_Old_Choice()), Ov_Object_In(new_choice));
        return context.Store_And_Renumber(Ov_Value_Of(decision), true);
    }
    if (Change::Holds_Type(record)) {
        Change change(record);
        Ov_Value_List candidates = highlighted;
        Described_Change described = Describe_Change(change, candidates, leaves, Describe_Replacing);
        return change.Get_Context().Store_Into_Current_Node(described.description);
    }
    return false;
}

// The first difference replaced: in a first group the alternatives in order until one is;
// a replaced alternative that was a record, or became an empty list, takes the group with
// it. True when something was replaced.
bool Replace_First(const Ov_Value_List& highlighted, Ov_Value& tree, Ov_Value_List& leaves)
{
    if (!Is_List(tree))
        return Replace_Difference(highlighted, tree, leaves);
    Ov_Value_List list = Take_List(tree);
    bool replaced = false;
    if (!list.Empty()) {
        Ov_Value first = list.Get_First();
        if (Is_List(first)) {
            std::vector<Ov_Value> alternatives = Items_Of(first);
            for (Ov_Value& alternative : alternatives) {
                bool was_record = Is_Record(alternative);
                if (!Replace_First(highlighted, alternative, leaves))
                    continue;
                replaced = true;
                if (was_record || Is_Empty_List(alternative))
                    Delete_First(list);
                else
                    Set_First(list, Items_Written(alternatives));
                break;
            }
        } else if (Replace_Difference(highlighted, first, leaves)) {
            Delete_First(list);
            replaced = true;
        }
    }
    Put_List(tree, list);
    return replaced;
}

}  // namespace

void replace_first_change(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    Ov_Value value = Tree_Value(tree);
    Replace_First(highlighted, value, leaves);
    if (highlighted.Is_Valid())
        Resolve_Generally(highlighted, value, leaves);
    Prune_Fully(value);
    tree = Tree_List(value);
}

// [SECTION] Wrong

namespace {

// Drops the first alternative of the first group, going down into it while it is a list; a
// group left empty, or a first item that is a record, empties the whole list.
void Remove_First_Alternative(Ov_Value& tree)
{
    if (!Is_List(tree))
        return;
    Ov_Value_List list = Take_List(tree);
    if (!list.Empty()) {
        Ov_Value first = list.Get_First();
        if (Is_List(first)) {
            Ov_Value_List group = Take_List(first);
            if (!group.Empty()) {
                Ov_Value alternative = group.Get_First();
                Remove_First_Alternative(alternative);
                if (Is_Record(alternative) || Is_Empty_List(alternative))
                    Delete_First(group);
                else
                    Set_First(group, alternative);
            }
            if (group.Empty())
                list = Ov_Value_List::New_Empty_List();
            else
                Set_First(list, Ov_Value(group.To_Wrapper()));
        } else if (Is_Record(first)) {
            list = Ov_Value_List::New_Empty_List();
        }
    }
    Put_List(tree, list);
}

}  // namespace

void drop_first_alternative(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    Ov_Value value = Tree_Value(tree);
    Remove_First_Alternative(value);
    order_difference_tree(value);
    if (highlighted.Is_Valid())
        Resolve_Generally(highlighted, value, leaves);
    Prune_Fully(value);
    tree = Tree_List(value);
}
