// Ov_Value_List: printing and comparison of the data, indexed access, searches, changes,
// copies and the lookups in lists of pairs.
//
// Index:
//   [SECTION] Data
//   [SECTION] Handle family
//   [SECTION] Indexed access
//   [SECTION] Searching
//   [SECTION] Changing
//   [SECTION] Copies
//   [SECTION] Lists of pairs

#include "objects/Ov_Value_List.h"

#include <iostream>

#include "objects/Ov_Assoc.h"
#include "objects/Ov_Fatal_Error.h"

// [SECTION] Data

namespace {

// Lists may hold themselves (a document can make such a loop) or lists nested very deep:
// printing and comparing, which recurse into the items, stop at these depths. Deeper
// lists print as "..."; lists still alike that deep count as different.
constexpr int Print_Depth_Limit = 8;
constexpr int Compare_Depth_Limit = 2000;

// Counts one level of a recursion for as long as it runs.
class Depth_Scope {
public:
    explicit Depth_Scope(int& counter) : counter(counter) { ++counter; }
    ~Depth_Scope() { --counter; }
    Depth_Scope(const Depth_Scope&) = delete;
    Depth_Scope& operator=(const Depth_Scope&) = delete;

private:
    int& counter;
};

int print_depth = 0;
int compare_depth = 0;

}  // namespace

void Ov_Value_List_Data::Print(std::ostream& stream) const
{
    stream << "LIST(" << items.Count() << ") [";
    Depth_Scope nesting(print_depth);
    if (print_depth > Print_Depth_Limit) {
        stream << "...]";
        return;
    }
    for (const auto* node = items.First(); node; node = node->next) {
        if (node != items.First())
            stream << ", ";
        stream << node->item;
    }
    stream << "]";
}

bool Ov_Value_List_Data::Contents_Equal(const Ov_Value_List_Data& other) const
{
    Depth_Scope nesting(compare_depth);
    if (compare_depth > Compare_Depth_Limit)
        return false;
    const auto* mine = items.First();
    const auto* theirs = other.items.First();
    for (; mine && theirs; mine = mine->next, theirs = theirs->next) {
        if (!(mine->item == theirs->item))
            return false;
    }
    return !mine && !theirs;
}

// [SECTION] Handle family

void Ov_Value_List::Report_Wrong_Value(const Ov_Value& value)
{
    std::cerr << "** Orvane_Error: Tried to set a Ov_Value_List with a non list value = " << value << std::endl;
    Ov_Fatal_Error();
}

void Ov_Value_List::Report_Released_Twice()
{
    Ov_Fatal_Error();
}

bool Ov_Value_List::operator==(const Ov_Value_List& other) const
{
    if (data == other.data)
        return true;
    if (!data || !other.data)
        return false;
    return data->Contents_Equal(*other.data);
}

constinit const Ov_Value_List Ov_Null_Value_List;

// [SECTION] Indexed access

void Ov_Value_List::Report_Out_Of_Range(std::int32_t n) const
{
    std::cerr << "** Orvane_Error: " << (n < 0 ? "Value list index is negative" : "Value list is too short")
              << ", len = " << Length() << " but requested " << n << std::endl;
    Ov_Fatal_Error();
}

Ov_Value_List::Node* Ov_Value_List::Checked_Nth(std::int32_t n, const char* empty_message) const
{
    if (!data)
        Ov_Fatal_Error(empty_message);
    Node* node = data->Items().Nth(n);
    if (!node)
        Report_Out_Of_Range(n);
    return node;
}

void Ov_Value_List::Move_Nth(std::int32_t n)
{
    current = Checked_Nth(n, "Value list is empty in Move_Nth");
}

const Ov_Value& Ov_Value_List::Get_Nth(std::int32_t n) const
{
    return Checked_Nth(n, "Value list is empty in Get_Nth")->item;
}

std::int32_t Ov_Value_List::Nth() const
{
    if (!current)
        Ov_Fatal_Error("Ov_Value_List::Nth no item is current");
    // Compared by address only: a current item deleted through another holder is never read.
    std::int32_t index = data ? data->Items().Position_Of(current) : -1;
    if (index < 0)
        Ov_Fatal_Error("Lost current item from list");
    return index;
}

const Ov_Value& Ov_Value_List::Get_First() const
{
    if (Empty())
        Ov_Fatal_Error("** Ov_Value_List::Get_First: list is empty");
    return data->Items().First()->item;
}

Ov_Value Ov_Value_List::Pop(bool unique)
{
    if (Empty())
        Ov_Fatal_Error("** Pop on empty list");
    Start();
    Ov_Value first = Get();
    Delete(unique);
    return first;
}

// [SECTION] Searching

bool Ov_Value_List::Find_From_Current(Ov_Wrapper* wrapper)
{
    bool found = Find_Equal_From_Current(static_cast<const Ov_Wrapper*>(wrapper));
    if (wrapper)
        wrapper->Drop_Reference();
    return found;
}

bool Ov_Value_List::Find(Ov_Wrapper* wrapper)
{
    Start();
    return Find_From_Current(wrapper);
}

// [SECTION] Changing

Ov_Value_List& Ov_Value_List::Add(Ov_Value x, bool at_tail, bool unique)
{
    Add_Item(std::move(x), at_tail, unique);
    return *this;
}

Ov_Value_List& Ov_Value_List::Insert(Ov_Value x, bool after, bool unique)
{
    Insert_Item(std::move(x), after, unique);
    return *this;
}

Ov_Value_List& Ov_Value_List::Set(Ov_Value x, bool unique)
{
    Item_To_Set(unique) = std::move(x);
    return *this;
}

Ov_Value_List& Ov_Value_List::Delete(bool unique)
{
    Delete_Current(unique);
    return *this;
}

Ov_Value_List& Ov_Value_List::Append(Ov_Value_List other, bool unique)
{
    Append_Items(other, unique);
    return *this;
}

Ov_Value_List& Ov_Value_List::Append_Missing(Ov_Value_List& other, bool unique)
{
    Data_To_Change(unique);
    // Find moves this list's current item, so a list that is walked here must not be this
    // handle or share its data: such a walk goes over a private copy of the items.
    bool walks_itself = &other == this || other.data == data;
    Ov_Value_List copy = walks_itself ? other.Copy() : Ov_Value_List();
    Ov_Value_List& walked = walks_itself ? copy : other;
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        if (!Find(walked.Get()))
            data->Items().Insert_Before(nullptr, walked.Get());
    }
    other.current = nullptr;
    return *this;
}

Ov_Value_List& Ov_Value_List::Append_Missing(const Ov_Value& value, bool unique)
{
    if (Holds_Type(value)) {
        Ov_Value_List other(value);
        return Append_Missing(other, unique);
    }
    if (value.Is_Valid() && !Find(value))
        Add(value, true, unique);
    return *this;
}

Ov_Value_List& Ov_Value_List::Subtract(Ov_Value_List other, bool unique)
{
    if (!data)
        Ov_Fatal_Error("Value Lists is not initialize");
    Apply_Unique(unique);
    // Deleting from the data that is being walked would free the walk's own items.
    if (other.data == data)
        other = other.Copy();
    for (other.Start(); !other.Past_Last(); other.Next()) {
        if (Find(other.Get()))
            Delete(unique);
    }
    return *this;
}

// [SECTION] Copies

Ov_Value_List Ov_Value_List::Copy() const
{
    if (!data)
        return Ov_Value_List();
    return Ov_Value_List(new Ov_Value_List_Data(*data));
}

Ov_Value_List Ov_Value_List::Deep_Copy() const
{
    Ov_Value_List copy = Copy();
    if (copy.data) {
        for (Node* node = copy.data->Items().First(); node; node = node->next) {
            if (Holds_Type(node->item))
                node->item = Ov_Value(Ov_Value_List(node->item).Deep_Copy().To_Wrapper());
        }
    }
    return copy;
}

Ov_Value_List Ov_Value_List::New_Empty_List()
{
    return Ov_Value_List(new Ov_Value_List_Data());
}

// [SECTION] Lists of pairs

template <typename Key>
const Ov_Assoc_Data* Ov_Value_List::Find_Pair(const Key& key, bool by_first)
{
    if (!data)
        return nullptr;
    for (Node* node = data->Items().First(); node; node = node->next) {
        if (!Ov_Assoc::Holds_Type(node->item))
            continue;
        const auto* pair = static_cast<const Ov_Assoc_Data*>(node->item.Payload_Wrapper());
        if ((by_first ? pair->First() : pair->Second()) == key) {
            current = node;
            return pair;
        }
    }
    return nullptr;
}

Ov_Value Ov_Value_List::Get_Second_For_First(const Ov_Value& key)
{
    const Ov_Assoc_Data* pair = Find_Pair(key, true);
    return pair ? pair->Second() : Ov_No_Value;
}

Ov_Value Ov_Value_List::Get_First_For_Second(const Ov_Value& key)
{
    const Ov_Assoc_Data* pair = Find_Pair(key, false);
    return pair ? pair->First() : Ov_No_Value;
}

Ov_Value Ov_Value_List::Get_Second_For_First(Ov_Wrapper* key)
{
    const Ov_Assoc_Data* pair = Find_Pair(static_cast<const Ov_Wrapper*>(key), true);
    Ov_Value second = pair ? pair->Second() : Ov_No_Value;
    if (key)
        key->Drop_Reference();
    return second;
}

Ov_Value Ov_Value_List::Get_First_For_Second(Ov_Wrapper* key)
{
    const Ov_Assoc_Data* pair = Find_Pair(static_cast<const Ov_Wrapper*>(key), false);
    Ov_Value first = pair ? pair->First() : Ov_No_Value;
    if (key)
        key->Drop_Reference();
    return first;
}
