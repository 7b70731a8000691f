/*
 * Relabels a decision's examples and predicates from one branch to another and keeps its metric
 * entries; a moved predicate is swapped for a copy remembered on the original, whose own BRANCH
 * stays unchanged.
 */
#include "behaviour_data/Decision_Branches.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"

namespace {

// The predicate's copy for another branch, made and kept in its NEW_PREDS the first time.
Ov_Object Branch_Copy(Ov_Object& predicate)
{
    const Ov_Value& kept = predicate.Get(NEW_PREDS, Ov_QUIET_READ);
    // A null object counts as no copy: branch_context_fetch resets NEW_PREDS to one, so the next
    // move copies afresh.
    if (Ov_Object::Holds_Type(kept) && Ov_Object(kept).Is_Valid())
        return Ov_Object(kept);
    Ov_Object copy = predicate.Copy();
    predicate.Set(NEW_PREDS, copy, Ov_SET_MAY_CREATE);
    return copy;
}

}  // namespace

void Move_Branch_Examples(Examples& examples, Ov_Value_List& predicates, std::int32_t from, std::int32_t to)
{
    examples.Renumber_Branch(from, to);
    for (predicates.Start(); !predicates.Past_Last(); predicates.Next()) {
        if (!Ov_Object::Holds_Type(predicates.Get()))
            continue;
        Ov_Object predicate(predicates.Get());
        if (!predicate.Is_Valid())
            continue;
        const Ov_Value& branch = predicate.Get(BRANCH, Ov_QUIET_READ);
        // The tag is tested before the payload, so a BRANCH without an int never passes for branch
        // 0.
        if (branch.Get_Tag() != Ov_INT_TAG || branch.Payload_Int() != from)
            continue;
        Ov_Object copy = Branch_Copy(predicate);
        copy.Set(BRANCH, to);
        predicates.Set(Ov_Value(copy.To_Wrapper()));
    }
}

std::int32_t Metric_Entry(const Ov_Value_List& metric, std::int32_t index)
{
    if (index < 0 || index >= metric.Length())
        return 0;
    return Ov_Int_Or_Zero(metric.Get_Nth(index));
}

void Set_Metric_Entry(Ov_Value_List& metric, std::int32_t index, std::int32_t entry)
{
    if (!metric.Has_Data())
        metric = Ov_Value_List::New_Empty_List();
    // Splitting branch 0 of 1, -1 into index 2 adds one zero, then overwrites it, giving 1, -1,
    // -1.
    while (metric.Length() <= index)
        metric.Add(0);
    metric.Move_Nth(index);
    metric.Set(entry);
}
