// The branch half of revising decisions, and what both halves share: recording a
// consistent observation and revising the revisable predicates. The selection half is in
// Select_Revision.cpp.

#include "behaviour_data/Decision_Revision.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Decision_Branches.h"
#include "behaviour_data/Recording_Examples.h"
#include "behaviour_data/Recording_Examples_internal.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Difference_Resolution.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace recording_examples;

bool Record_If_Consistent(const Ov_Object& decision, Examples& examples, std::int32_t branch,
                          const Ov_Value_List& values)
{
    if (!examples.Consistent(branch, values))
        return false;
    if (examples.Update(branch, values) || examples.Is_Duplicate()) {
        Ov_Object(decision).Note_Changed(EXAMPLES);
        return !examples.Is_Duplicate();
    }
    examples.Add(branch, values);
    Ov_Object(decision).Note_Changed(EXAMPLES);
    return true;
}

namespace {

// The caught value cleared, so that what a resolution leaves there is its own.
void Clear_Catch_Node()
{
    if (Catch_Node.Is_Valid())
        Catch_Node.Set(SINK, Ov_Object()).Set(Ov_OPERATES_ON, Ov_Object());
}

bool Is_Revisable(const Ov_Object& predicate)
{
    return predicate.Is_Valid() && Ov_Int_Or_Zero(predicate.Get(REVISABLE, Ov_LENIENT_READ)) != 0;
}

}  // namespace

bool Revise_Predicates(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& candidates,
                       Ov_Value_List& leaves)
{
    // A value stored while the differences are settled travels up the node chain to the
    // catch node, which keeps it instead of writing it into the behaviour.
    Context catching = context;
    catching.Add_Catch_Node();
    Ov_Value_List revised = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(predicates)) {
        Ov_Object predicate = Ov_Object_In(item);
        if (!Is_Revisable(predicate) || catching.Compute(item).Is_Valid())
            continue;
        Ov_Value_List records = Ov_Value_List::New_Empty_List();
        catching.Call_Difference_Method(records, item, true);
        std::cout << "Predicate Revisions" << std::endl << Ov_Value(records.To_Wrapper()) << std::endl;
        Ov_Value_List tree = Ov_Value_List::New_Empty_List();
        tree.Add(Ov_Value_Of(records));
        Clear_Catch_Node();
        resolve_automatic_changes(candidates, tree, leaves);
        if (tree.Empty())
            if (Ov_Object caught = Caught_Object(); caught.Is_Valid())
                revised.Add(Ov_Value_Of(caught));
    }
    Clear_Catch_Node();
    Drop_Matched_Candidates(catching, revised, predicates);
    predicates.Append(revised);
    return revised.Is_Valid();
}

namespace {

// The last of the branches for which the test holds; -1 when none does.
template <typename Test>
std::int32_t Last_Branch_Where(const Ov_Value_List& branches, Test test)
{
    std::vector<Ov_Value> entries = Ov_Items_In(branches);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (test(Ov_Int_Or_Zero(*entry)))
            return Ov_Int_Or_Zero(*entry);
    return -1;
}

bool Among(const Ov_Value_List& branches, std::int32_t index)
{
    return Last_Branch_Where(branches, [&](std::int32_t branch) { return branch == index; }) >= 0;
}

// The last branch made a group of its own: every branch sharing its metric entry gets the
// entry target + 1. The target, or -1 for an empty branch list.
std::int32_t Split_Last_Branch(Ov_Value_List& metric, const Ov_Value_List& branches)
{
    if (branches.Empty())
        return -1;
    std::int32_t target = Ov_Int_Or_Zero(Ov_Value_List(branches).Get_Nth(branches.Length() - 1));
    std::int32_t shared = Metric_Entry(metric, target);
    for (const Ov_Value& entry : Ov_Items_In(branches)) {
        std::int32_t branch = Ov_Int_Or_Zero(entry);
        if (branch >= 0 && Metric_Entry(metric, branch) == shared)
            Set_Metric_Entry(metric, branch, target + 1);
    }
    return target;
}

// The split of `taken` from the target undone: the other entries of its group become
// positive again, and its examples and predicates go to the target.
void Merge_Into(const Ov_Object& decision, Examples& examples, Ov_Value_List& metric, std::int32_t taken,
                std::int32_t target, const Ov_Value_List& branches)
{
    std::int32_t shared = Metric_Entry(metric, taken);
    for (std::int32_t index = 0; index < metric.Length(); ++index)
        if (Metric_Entry(metric, index) == shared && !Among(branches, index))
            Set_Metric_Entry(metric, index, -shared);
    Ov_Object(decision).Set(BRANCH_METRIC, Ov_Value_Of(metric));
    Ov_Value_List predicates = Predicates_Of(decision);
    Move_Branch_Examples(examples, predicates, taken, target);
    Ov_Object(decision).Set(PREDICATES, Ov_Value_Of(predicates));
    Ov_Object(decision).Note_Changed(EXAMPLES);
}

}  // namespace

bool Revise_Branch(const Context& context, const Ov_Object& decision, std::int32_t taken,
                   const Ov_Value_List& branches, const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Ov_Value_List metric = Ov_List_Of(Ov_Items_In(decision.Get(BRANCH_METRIC, Ov_LENIENT_READ)));
    std::int32_t shared = Metric_Entry(metric, taken);
    std::int32_t target = -1;
    if (shared < 0)
        target = Last_Branch_Where(branches, [&](std::int32_t b) { return b >= 0 && Metric_Entry(metric, b) == shared; });
    if (!Examples::Holds_Type(decision.Get(EXAMPLES, Ov_LENIENT_READ))) {
        std::cout << "** Error ** invalid examples passed to Revise_Branch" << std::endl;
        return false;
    }
    Examples examples = Own_Examples(decision);
    if (target >= 0) {
        Merge_Into(decision, examples, metric, taken, target, branches);
        return true;
    }
    target = Last_Branch_Where(branches, [&](std::int32_t b) { return examples.Has_Branch(b); });
    if (target < 0) {
        target = Split_Last_Branch(metric, branches);
        if (target < 0)
            return false;
        Ov_Object(decision).Set(BRANCH_METRIC, Ov_Value_Of(metric));
    }

    Ov_Value_List predicates = Predicates_Of(decision);
    std::int32_t count = predicates.Length();
    if (Record_If_Consistent(decision, examples, target, Compute_Predicate_Values(context, predicates)))
        return true;

    // The predicates cannot tell the observation apart: revise them.
    Ov_Object node = Current_Node_Of(context, Branch_Context);
    Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
    bool found = false;
    {
        Suspended_Progress_Bar suspended;
        found = Revise_Predicates(context, predicates, candidates, new_leaves);
    }
    if (!found && !New_Preds_Of(node).Is_Valid())
        return false;
    // The node's pending predicates are taken in before the observation is computed, so
    // that its example covers every predicate the decision now has.
    Take_Predicates(context, decision, node, predicates, count, new_leaves, leaves, nullptr);
    bool recorded = Record(examples, target, Compute_Predicate_Values(context, predicates));
    Ov_Object(decision).Note_Changed(EXAMPLES);
    return recorded;
}

void Replace_Branch(const Context& context, const Ov_Object& decision, std::int32_t taken,
                    const Ov_Value_List& branches, const Ov_Value_List& candidates, Ov_Value_List& leaves)
{
    Ov_Value_List metric = Ov_List_Of(Ov_Items_In(decision.Get(BRANCH_METRIC, Ov_LENIENT_READ)));
    std::int32_t target =
        Last_Branch_Where(branches, [&](std::int32_t b) { return b >= 0 && Metric_Entry(metric, b) != 0; });
    if (target < 0) {
        // No alternative of the demonstration belongs to a group yet: they become one.
        if (branches.Empty())
            return;
        target = Ov_Int_Or_Zero(Ov_Value_List(branches).Get_Nth(branches.Length() - 1));
        for (const Ov_Value& entry : Ov_Items_In(branches))
            if (Ov_Int_Or_Zero(entry) >= 0)
                Set_Metric_Entry(metric, Ov_Int_Or_Zero(entry), target + 1);
    }

    Ov_Value_List values = Compute_Predicate_Values(context, Predicates_Of(decision));
    Examples examples;
    if (Examples::Holds_Type(decision.Get(EXAMPLES, Ov_LENIENT_READ))) {
        examples = Own_Examples(decision);
        examples.Renumber_Matching(taken, values, target);
        Ov_Object(decision).Note_Changed(EXAMPLES);
    }
    Ov_Object(decision).Set(LAST_BRANCH, target);

    if (!examples.Has_Branch(taken)) {
        // The old alternative's group is used no more.
        std::int32_t size = 0;
        if (taken >= 0 && metric.Length() > taken)
            size = std::abs(Metric_Entry(metric, taken));
        else
            std::cout << "** Error ** Replace_Branch: metric list too small" << std::endl;
        for (std::int32_t index = 0; index < metric.Length(); ++index)
            if (std::abs(Metric_Entry(metric, index)) == size)
                Set_Metric_Entry(metric, index, 0);
    }
    Ov_Object(decision).Set(BRANCH_METRIC, Ov_Value_Of(metric));

    if (candidates.Is_Valid())
        Add_Branch_Example(context, decision, target, candidates, leaves);
}
