#include "behaviour_data/Examples.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "behaviour_data/Decision_Tree_Learner.h"
#include "behaviour_data/Node.h"

// Index of sections:
//   [SECTION] Data and handle basics
//   [SECTION] Recording observations
//   [SECTION] Renumbering and removing
//   [SECTION] Simplifying a learnt decision

// [SECTION] Data and handle basics

void Examples_Data::Print(std::ostream& stream) const
{
    stream << "<example list> : " << examples;
}

namespace {

Ov_Value Value_Of(const Example& example)
{
    return Ov_Value(example.To_Wrapper());
}

// The list of one new data, with one example of the branch and no values.
Ov_Value_List One_Example_List(std::int32_t branch)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(Value_Of(Example(branch, Ov_Value_List::New_Empty_List())));
    return list;
}

}  // namespace

Examples::Examples(std::int32_t branch) : Ov_Handle(new Examples_Data(One_Example_List(branch))) {}

Examples::Examples(const Ov_Value_List& examples) : Ov_Handle(new Examples_Data(examples)) {}

namespace {
const Example no_example;
}  // namespace

const Example& Examples::Get_Superseded() const
{
    return data ? data->superseded : no_example;
}

const Example& Examples::Get_Extended() const
{
    return data ? data->extended : no_example;
}

bool Examples::Has_Branch(std::int32_t branch) const
{
    Ov_Value_List list = Get_Examples();
    for (list.Start(); !list.Past_Last(); list.Next())
        if (Example(list.Get()).Get_Branch() == branch)
            return true;
    return false;
}

bool Examples::Consistent(std::int32_t branch, const Ov_Value_List& values) const
{
    Ov_Value_List list = Get_Examples();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Example example(list.Get());
        if (example.Get_Branch() != branch && Predicate_Values_Equal(example.Get_Values(), values))
            return false;
    }
    return true;
}

// [SECTION] Recording observations

namespace {

// The rows to change with the list, when they match it before the change; null when they are
// to be read from the list again.
Example_Rows* Rows_In_Step(Examples_Data& data)
{
    bool in_step = data.rows_of && data.rows_of == data.examples.Get_Data() &&
                   data.rows.Count() == data.examples.Length();
    return in_step ? &data.rows : nullptr;
}

// After the list changed, with the rows changed alike when they were in step: they match the
// list's data as it is now (a change of shared data makes new data).
void Note_List_Changed(Examples_Data& data, const Example_Rows* changed_alike)
{
    data.rows_of = changed_alike ? data.examples.Get_Data() : nullptr;
}

}  // namespace

bool Examples::Update(std::int32_t branch, const Ov_Value_List& values)
{
    if (!data)
        return false;
    // The flag describes this call only: a flag left over from an earlier duplicate would
    // make the caller drop a new observation.
    data->duplicate = false;
    Ov_Value_List& list = data->examples;
    std::int32_t position = 0;
    for (list.Start(); !list.Past_Last(); list.Next(), ++position) {
        Example example(list.Get());
        if (example.Get_Branch() != branch || !example.Agrees(values))
            continue;
        if (example.Get_Values().Length() == values.Length()) {
            data->superseded = Example();
            data->extended = Example();
            data->duplicate = true;
            continue;
        }
        data->superseded = example;
        example.Set_Values(values);  // a copy: the superseded example keeps the old values
        data->extended = example;
        Example_Rows* rows = Rows_In_Step(*data);
        list.Set(Value_Of(example));
        if (rows)
            rows->Replace(position, example);
        Note_List_Changed(*data, rows);
        return true;
    }
    data->superseded = Example();
    data->extended = Example();
    return false;
}

void Examples::Add(std::int32_t branch, const Ov_Value_List& values)
{
    if (!data)
        data = new Examples_Data(Ov_Value_List::New_Empty_List());
    Ov_Value_List& list = data->examples;
    Example_Rows* rows = Rows_In_Step(*data);
    Example example(branch, values);
    Ov_Value added = Value_Of(example);
    if (!data->extended.Is_Valid()) {
        list.Add(added);
        if (rows)
            rows->Append(example);
        Note_List_Changed(*data, rows);
        return;
    }
    if (list.Find(Value_Of(data->extended))) {
        list.Set(added);
        if (rows)
            rows->Replace(list.Nth(), example);
    } else {
        list.Add(added);
        if (rows)
            rows->Append(example);
    }
    if (data->superseded.Is_Valid()) {
        list.Add(Value_Of(data->superseded));
        if (rows)
            rows->Append(data->superseded);
    }
    Note_List_Changed(*data, rows);
    data->superseded = Example();
    data->extended = Example();
    data->duplicate = false;
}

// [SECTION] Renumbering and removing

namespace {

// Gives every example of the list that passes the test the branch, in its place.
template <typename Test>
void Renumber_Where(Ov_Value_List& list, std::int32_t to, Test test)
{
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Example example(list.Get());
        if (!test(example))
            continue;
        example.Set_Branch(to);
        list.Set(Value_Of(example));
    }
}

}  // namespace

void Examples::Renumber_Branch(std::int32_t from, std::int32_t to)
{
    std::cout << "replace branch: " << from << ' ' << to << std::endl;
    if (!data)
        return;
    Renumber_Where(data->examples, to, [from](const Example& example) { return example.Get_Branch() == from; });
    Note_List_Changed(*data, nullptr);
}

void Examples::Renumber_Matching(std::int32_t from, const Ov_Value_List& values, std::int32_t to)
{
    if (!data)
        return;
    Renumber_Where(data->examples, to, [from, &values](const Example& example) {
        return example.Get_Branch() == from && example.Agrees(values);
    });
    Note_List_Changed(*data, nullptr);
}

void Examples::Remove_Predicates(const Ov_Value_List& positions)
{
    if (!data)
        return;
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    Example shortened_extended;
    bool extended_met = false;
    Ov_Value_List old = data->examples;
    for (old.Start(); !old.Past_Last(); old.Next()) {
        Example example(old.Get());
        Ov_Value_List values = example.Get_Values().Copy();
        // From the last position to the first, so that each index still names its entry.
        Ov_Value_List walk = positions;
        for (walk.End(); !walk.Past_First(); walk.Prev()) {
            std::int32_t index = walk.Get();
            if (index >= 0 && index < values.Length()) {
                values.Move_Nth(index);
                values.Delete();
            }
        }
        Example shortened(example.Get_Branch(), values);
        if (kept.Find(Value_Of(shortened)))
            kept.Set(Value_Of(shortened));
        else
            kept.Add(Value_Of(shortened));
        if (data->extended.Is_Valid() && example == data->extended) {
            shortened_extended = shortened;
            extended_met = true;
        }
    }
    data->examples = kept;
    Note_List_Changed(*data, nullptr);
    if (extended_met)
        data->extended = shortened_extended;
}

// [SECTION] Simplifying a learnt decision

namespace {

// The entries of the values whose flag is set, in order; an example shorter than the flags
// keeps what it has.
Ov_Value_List Projected(const Ov_Value_List& values, const Ov_Value_List& flags)
{
    Ov_Value_List projected = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk_values = values;
    Ov_Value_List walk_flags = flags;
    walk_values.Start();
    walk_flags.Start();
    for (; !walk_values.Past_Last() && !walk_flags.Past_Last(); walk_values.Next(), walk_flags.Next())
        if (walk_flags.Get().Is_Valid())
            projected.Add(walk_values.Get());
    return projected;
}

// The length of the longest value list of the examples.
std::int32_t Longest_Values(const Ov_Value_List& examples)
{
    std::int32_t longest = 0;
    Ov_Value_List walk = examples;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        longest = std::max(longest, Example(walk.Get()).Get_Values().Length());
    return longest;
}

// Deletes the first example of the list of the same branch whose values are strictly fewer
// and agree with the example's: the example is a later, longer form of it.
void Delete_Shorter_Form(Ov_Value_List& list, const Example& example)
{
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Example older(list.Get());
        if (older.Get_Branch() == example.Get_Branch() &&
            older.Get_Values().Length() < example.Get_Values().Length() && older.Agrees(example.Get_Values())) {
            list.Delete();
            return;
        }
    }
}

}  // namespace

bool Examples::Drop_Unused_Predicates(const Ov_Value& tree, Ov_Value_List& predicates)
{
    if (predicates.Empty())
        return true;
    Ov_Value_List flags = Ov_Value_List::New_Empty_List();
    for (std::int32_t n = Longest_Values(Get_Examples()); n > 0; --n)
        flags.Add(false);
    if (Node::Holds_Type(tree))
        Node(tree).Mark_Used_Predicates(flags);

    bool deleted = false;
    predicates.Start();
    flags.Start();
    for (; !predicates.Past_Last() && !flags.Past_Last(); predicates.Next(), flags.Next()) {
        if (!flags.Get().Is_Valid()) {
            predicates.Delete();
            deleted = true;
        }
    }
    if (!deleted || !data)
        return deleted;

    Examples_Data& own = *Unshared_Data();
    if (own.superseded.Is_Valid())
        own.superseded.Set_Values(Projected(own.superseded.Get_Values(), flags));
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    Ov_Value_List old = own.examples;
    for (old.Start(); !old.Past_Last(); old.Next()) {
        Example example(old.Get());
        Example projected(example.Get_Branch(), Projected(example.Get_Values(), flags));
        if (own.extended.Is_Valid() && example == own.extended)
            own.extended = projected;
        Delete_Shorter_Form(kept, projected);
        kept.Add(Value_Of(projected));
    }
    own.examples = kept;
    Note_List_Changed(own, nullptr);
    return true;
}

bool Examples::Drop_Unused_Branches(Ov_Value_List& alternatives)
{
    std::int32_t count = alternatives.Length();
    std::vector<bool> used(static_cast<std::size_t>(count), false);
    std::int32_t strays = 0;
    Ov_Value_List walk = Get_Examples();
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        std::int32_t branch = Example(walk.Get()).Get_Branch();
        if (branch >= 0 && branch < count)
            used[static_cast<std::size_t>(branch)] = true;
        else
            ++strays;
    }
    if (strays > 0) {
        std::cout << "** Error ** " << strays << " example(s) whose branch is no alternative of the " << count
                  << " dropped" << std::endl;
        Ov_Value_List& list = Unshared_Data()->examples;
        for (list.Start(); !list.Past_Last(); list.Next()) {
            std::int32_t branch = Example(list.Get()).Get_Branch();
            if (branch < 0 || branch >= count)
                list.Delete();
        }
        Note_List_Changed(*data, nullptr);
    }

    // The new index of every alternative: the number of kept alternatives before it.
    std::vector<std::int32_t> new_index(static_cast<std::size_t>(count));
    std::int32_t kept = 0;
    bool deleted = false;
    alternatives.Start();
    for (std::int32_t i = 0; i < count; ++i, alternatives.Next()) {
        new_index[static_cast<std::size_t>(i)] = kept;
        if (used[static_cast<std::size_t>(i)]) {
            ++kept;
        } else {
            alternatives.Delete();
            deleted = true;
        }
    }
    if (!deleted)
        return strays > 0;
    if (data) {
        Ov_Value_List& list = Unshared_Data()->examples;
        for (list.Start(); !list.Past_Last(); list.Next()) {
            Example example(list.Get());
            example.Set_Branch(new_index[static_cast<std::size_t>(example.Get_Branch())]);
            list.Set(Value_Of(example));
        }
        Note_List_Changed(*data, nullptr);
    }
    return true;
}

Ov_Value Examples::Make_Tree() const
{
    if (!data)
        return Ov_Value(0);
    Examples_Data& own = *data;
    if (own.grown_from.Get_Data() && own.grown_from.Get_Data() == own.examples.Get_Data())
        return own.grown_tree;
    own.grown_tree = Grow_Tree();
    own.grown_from = own.examples;
    return own.grown_tree;
}

Ov_Value Examples::Grow_Tree() const
{
    if (!data)
        return Ov_Value(0);
    Examples_Data& own = *data;
    if (!Rows_In_Step(own)) {
        own.rows.Read(own.examples);
        own.rows_of = own.examples.Get_Data();
    }
    return Learn_Decision_Tree(own.rows);
}
