#pragma once

// Examples: the training set of one decision (type name "Examples"): its examples, oldest
// first, and the bookkeeping that lets an observation extend an example recorded before some
// predicates existed instead of being added beside it. Examples have no content equality:
// storing another Examples in a slot always counts as a change.
//
// The operations change the data in place, so that every holder sees the change; a caller
// that got the Examples from a slot first makes the slot's value private
// (Ov_Object::Unshared_Copy) and afterwards reports the change (Ov_Object::Note_Changed).
// Drop_Unused_Predicates and Drop_Unused_Branches make the data private themselves.
//
// Recording an observation is always: Update; when it answers false and Is_Duplicate is
// false, Add. When it answers false with Is_Duplicate true the observation is already there.

#include <cstdint>
#include <iosfwd>

#include "behaviour_data/Example.h"
#include "behaviour_data/Example_Rows.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Examples_Data : public Ov_Wrapper_Data<Examples_Data> {
public:
    static constexpr const char* Type_Name = "Examples";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    explicit Examples_Data(Ov_Value_List examples) : examples(std::move(examples)) {}
    // A copy shares the list's data and the two examples, with the same flag, and copies the rows.
    Examples_Data(const Examples_Data& other) = default;

    // Writes "<example list> : " and the list.
    void Print(std::ostream& stream) const override;

    Ov_Value_List examples;       // of Example values, oldest first
    Example superseded;           // after Update extended an example: that example as it was
    Example extended;             // after Update extended an example: its extended form
    bool duplicate = false;       // Update met an example of the same observation

    // The tree Make_Tree grew last, with a handle on the list data it grew it from: copies of
    // a decision share their examples, and the tree of each copy is asked for again. The
    // handle keeps the data shared, so a change of the examples copies them first and the
    // list is no longer the one the tree was grown from.
    Ov_Value_List grown_from;
    Ov_Value grown_tree;

    // The examples as rows for the learner, changed with the list by Update and Add, so that
    // the tree grown after an answer does not read every example again. `rows_of` is the
    // list data the rows match, null when they must be read from the list (before the first
    // tree, and after any other change, which makes a list of its own).
    Example_Rows rows;
    const Ov_Value_List_Data* rows_of = nullptr;
};

class Examples : public Ov_Handle<Examples, Examples_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty handle.
    constexpr Examples() noexcept = default;
    // One example of the branch with no values: a set whose tree is that branch whatever the
    // predicates say (0 for a decision about to learn, 1 for a selection that picks all).
    explicit Examples(std::int32_t branch);
    // From a list of Example values (the list's data shared).
    explicit Examples(const Ov_Value_List& examples);

    // The examples (the list's data shared); none for an empty handle.
    const Ov_Value_List& Get_Examples() const { return data ? data->examples : Ov_Null_Value_List; }
    // Whether the last Update met the very observation it was given.
    bool Is_Duplicate() const { return data && data->duplicate; }
    const Example& Get_Superseded() const;  // empty unless the last Update extended an example
    const Example& Get_Extended() const;

    // Whether some example has the branch; false for an empty handle.
    bool Has_Branch(std::int32_t branch) const;
    // False when an example of another branch has exactly these values: the learner would
    // get two identical observations with different answers.
    bool Consistent(std::int32_t branch, const Ov_Value_List& values) const;
    // Extends the first example of the branch that agrees with the values but has another
    // length: it takes the new values in its place and the answer is true. Otherwise false,
    // with Is_Duplicate telling whether an example of exactly this observation was met.
    bool Update(std::int32_t branch, const Ov_Value_List& values);
    // Adds the observation. Right after an extending Update, the new example takes the
    // extended example's place and the example as it was before is appended again.
    void Add(std::int32_t branch, const Ov_Value_List& values);

    // Writes "replace branch: <from> <to>" and a line end to the standard output (also when
    // nothing changes), then gives every example of branch `from` the branch `to`.
    void Renumber_Branch(std::int32_t from, std::int32_t to);
    // Gives every example of branch `from` that agrees with the values the branch `to`.
    void Renumber_Matching(std::int32_t from, const Ov_Value_List& values, std::int32_t to);
    // Deletes the entries at the positions (an ascending list of predicate indexes) from
    // every example; a shortened example equal to one already kept replaces that one.
    void Remove_Predicates(const Ov_Value_List& positions);
    // Deletes every predicate the tree does not test and the examples' values for them; an
    // example made a shorter agreeing copy of a later one is dropped. True when a predicate
    // was deleted, and for an empty predicate list.
    bool Drop_Unused_Predicates(const Ov_Value& tree, Ov_Value_List& predicates);
    // Deletes every alternative no example takes and renumbers the examples' branches to
    // the alternatives kept. An example whose branch is no alternative's index is dropped,
    // with one "** Error **" line. True when anything changed.
    bool Drop_Unused_Branches(Ov_Value_List& alternatives);

    // The decision tree of the examples, grown by ID3 (Decision_Tree_Learner.h): an int
    // (a leaf) or a Node. 0 for an empty handle. Grown once for the same list of examples:
    // holders of the same data, copies of it included, share the tree.
    Ov_Value Make_Tree() const;
    // The decision tree grown anew, as Make_Tree grows it for examples it has not grown one
    // from; the kept tree is neither used nor changed. 0 for an empty handle.
    Ov_Value Grow_Tree() const;
};
