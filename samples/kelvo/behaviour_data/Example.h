#pragma once

// Example: one observation of a decision (type name "Example"): which alternative, the
// branch, the behaviour took (for a selection, 1 when the object was picked and 0 when it
// was not), and the truth of each of the decision's predicates at that moment, in the order
// of its PREDICATES. An example recorded before later predicates were added has a shorter
// list. Examples are equal by content: the same branch and equal lists.

#include <cstdint>
#include <iosfwd>
#include <utility>
#include <vector>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Example_Data : public Ov_Wrapper_Data<Example_Data> {
public:
    static constexpr const char* Type_Name = "Example";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // Shares the list's data.
    Example_Data(std::int32_t branch, Ov_Value_List values) : branch(branch), values(std::move(values)) {}
    // A copy shares the list's data (lists copy themselves on write).
    Example_Data(const Example_Data& other) = default;

    // Writes "(b", the branch, a blank, the list and ")".
    void Print(std::ostream& stream) const override;
    // The same branch and the same truth values in the same order.
    bool Contents_Equal(const Example_Data& other) const;

    // Appends the truth values to `truths`, one char (0 or 1) each, and gives how many. The
    // learner reads every example of a decision each time it grows the tree, and a list is a
    // record per value: the values are kept packed, with the list they were read from, and
    // read from the list again only when the example holds another one. An example's list
    // is changed only by replacing it (Example::Set_Values), never in place: the tree kept
    // by its Examples relies on the same.
    std::int32_t Append_Truths(std::vector<char>& truths) const;

    std::int32_t branch;
    Ov_Value_List values;

private:
    // Room for the packed values; a longer list is read from its nodes every time.
    static constexpr std::int32_t Packed_Room = 128;

    mutable const void* packed_from = nullptr;  // the list data packed, null for none
    mutable std::int32_t packed_length = 0;
    mutable std::uint64_t packed[Packed_Room / 64] = {};

    friend class Example;
};

class Example : public Ov_Handle<Example, Example_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty example.
    constexpr Example() noexcept = default;
    // A new example of the branch and values (the list's data shared).
    Example(std::int32_t branch, const Ov_Value_List& values) : Ov_Handle(new Example_Data(branch, values)) {}

    // The branch; -1 for an empty example (a damaged document may hold one), which no
    // decision takes.
    std::int32_t Get_Branch() const { return data ? data->branch : -1; }
    // The truth values, sharing the example's list; none for an empty example.
    const Ov_Value_List& Get_Values() const { return data ? data->values : Ov_Null_Value_List; }

    // Whether the truth values agree wherever both lists have one: only the common length is
    // compared, so an empty list agrees with every list.
    bool Agrees(const Ov_Value_List& values) const;
    // Replace the values or the branch, on a private copy when the data is shared (an
    // empty example gets data of branch -1 and no values first).
    void Set_Values(const Ov_Value_List& values);
    void Set_Branch(std::int32_t branch);

    // Both the same data, or equal by content.
    bool operator==(const Example& other) const;

private:
    Example_Data& Data_To_Change();
};

// The truth of one entry of a list of predicate values. Any value that is not set (false,
// 0, no value, an error) counts as false, so that a damaged list is read, not refused.
inline bool Predicate_Value_Is_True(const Ov_Value& value)
{
    // The lists hold bools: those are read without a call.
    return value.Get_Tag() == Ov_BOOL_TAG ? value.Get_Payload() != 0 : value.Is_Valid();
}

// Whether two lists of predicate values agree wherever both have an entry.
bool Predicate_Values_Agree(const Ov_Value_List& a, const Ov_Value_List& b);
// Whether two lists of predicate values have the same length and the same truth values.
bool Predicate_Values_Equal(const Ov_Value_List& a, const Ov_Value_List& b);
