/*
 * Reads, compares, changes and prints examples. Comparison goes by the truth of the entries, so
 * lists holding different kinds of values can be equal. Changes pass through Data_To_Change, and
 * replacing the list also clears the mark by which Append_Truths knows its packed bits are
 * current.
 */
#include "behaviour_data/Example.h"

#include <algorithm>
#include <iterator>
#include <ostream>


void Example_Data::Print(std::ostream& stream) const
{
    stream << "(b" << branch << ' ' << values << ')';
}

std::int32_t Example_Data::Append_Truths(std::vector<char>& truths) const
{
    const void* list = values.Get_Data();
    if (list && list == packed_from) {
        std::size_t start = truths.size();
        truths.resize(start + static_cast<std::size_t>(packed_length));
        char* out = truths.data() + start;
        // Entry 70 is bit 6 of packed[1], as 70 / 64 is 1 and 70 % 64 is 6.
        for (std::int32_t i = 0; i < packed_length; ++i)
            out[i] = static_cast<char>((packed[i / 64] >> (i % 64)) & 1);
        return packed_length;
    }
    // Another list (or none) since the last read: read it, and pack it when it fits.
    packed_from = nullptr;
    // The bits are only ORed in below, so those of the previous list must go first.
    std::fill(std::begin(packed), std::end(packed), 0);
    std::int32_t length = 0;
    for (const Ov_Value_List::Node* node = list ? values.Get_Data()->Items().First() : nullptr; node;
         node = node->next, ++length) {
        bool truth = Predicate_Value_Is_True(node->item);
        truths.push_back(truth);
        if (length < Packed_Room)
            packed[length / 64] |= std::uint64_t(truth) << (length % 64);
    }
    // A list of 129 entries is appended in full but not marked as packed, so the next call walks
    // its nodes again.
    if (list && length <= Packed_Room) {
        packed_from = list;
        packed_length = length;
    }
    return length;
}

bool Example_Data::Contents_Equal(const Example_Data& other) const
{
    return branch == other.branch && Predicate_Values_Equal(values, other.values);
}

namespace {

// Walks the two lists side by side over their common length; false at the first position
// where the truth values differ.
bool Common_Entries_Agree(const Ov_Value_List& a, const Ov_Value_List& b)
{
    Ov_Value_List walk_a = a;
    Ov_Value_List walk_b = b;
    walk_a.Start();
    walk_b.Start();
    for (; !walk_a.Past_Last() && !walk_b.Past_Last(); walk_a.Next(), walk_b.Next())
        if (Predicate_Value_Is_True(walk_a.Get()) != Predicate_Value_Is_True(walk_b.Get()))
            return false;
    return true;
}

}  // namespace

bool Predicate_Values_Agree(const Ov_Value_List& a, const Ov_Value_List& b)
{
    return Common_Entries_Agree(a, b);
}

bool Predicate_Values_Equal(const Ov_Value_List& a, const Ov_Value_List& b)
{
    // Without the length test a list would equal any longer one that begins with the same truths.
    return a.Length() == b.Length() && Common_Entries_Agree(a, b);
}

Example_Data& Example::Data_To_Change()
{
    if (!data)
        data = new Example_Data(-1, Ov_Value_List());
    return *Unshared_Data();
}

bool Example::Agrees(const Ov_Value_List& values) const
{
    return Predicate_Values_Agree(Get_Values(), values);
}

void Example::Set_Values(const Ov_Value_List& values)
{
    Example_Data& own = Data_To_Change();
    own.values = values;
    // The mark is a bare address, which a new list could reuse once the old one is freed.
    own.packed_from = nullptr;
}

void Example::Set_Branch(std::int32_t branch)
{
    Data_To_Change().branch = branch;
}

bool Example::operator==(const Example& other) const
{
    // Two empty examples are equal here; an empty and a filled one differ below.
    if (data == other.data)
        return true;
    return data && other.data && data->Contents_Equal(*other.data);
}
