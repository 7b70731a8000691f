#pragma once

// The handle of a list with a current item, written once for value lists and point lists.
// On top of the handle family (Ov_Handle) it keeps a current item: a node of the data's
// chain, or none. The state without a current item sits between the last item and the
// first, so Next from it goes to the first item and Prev to the last.
//
// Every change takes a unique flag. With unique true and data shared with other holders,
// the handle first takes a private copy of the data (copy on write) and finds its current
// item again at the same index in the copy. With unique false it changes the shared data in
// place, so that every holder sees the change; such a change must not delete the item
// that another holder has as its current item.
//
// The data class D provides `using Item_Type = ...;` and `Items()` giving its
// Ov_Item_Chain<Item_Type>.

#include <cstdint>
#include <string>
#include <utility>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Item_Chain.h"

template <typename Handle, typename Data>
class Ov_Chain_Handle : public Ov_Handle<Handle, Data> {
    using Base = Ov_Handle<Handle, Data>;

public:
    using Item_Type = typename Data::Item_Type;
    using Node = typename Ov_Item_Chain<Item_Type>::Node;

    // No data, no current item.
    constexpr Ov_Chain_Handle() noexcept = default;
    // Shares the other's data and its current item.
    Ov_Chain_Handle(const Ov_Chain_Handle& other) noexcept : Base(other), current(other.current) {}
    Ov_Chain_Handle(Ov_Chain_Handle&& other) noexcept
        : Base(std::move(other)), current(std::exchange(other.current, nullptr))
    {
    }
    // Takes over the reference handed over with the data; no current item.
    explicit Ov_Chain_Handle(Data* adopted) noexcept : Base(adopted) {}
    // Shares the value's data (the family's type test); no current item.
    Ov_Chain_Handle(const Ov_Value& value) : Base(value) {}

    // Shares the other's data and its current item.
    Handle& operator=(const Ov_Chain_Handle& other) noexcept
    {
        Node* other_current = other.current;
        Base::operator=(other);
        current = other_current;
        return Self();
    }
    Handle& operator=(Ov_Chain_Handle&& other) noexcept
    {
        Node* other_current = std::exchange(other.current, nullptr);
        Base::operator=(std::move(other));
        current = other_current;
        return Self();
    }
    // As the value constructor, releasing the old data; no current item.
    Handle& operator=(const Ov_Value& value)
    {
        Base::operator=(value);
        current = nullptr;
        return Self();
    }
    // Takes over the reference handed over with the data, releasing the old; no current item.
    Handle& operator=(Data* adopted) noexcept
    {
        Base::operator=(adopted);
        current = nullptr;
        return Self();
    }

    // The number of items; 0 without data.
    std::int32_t Length() const { return this->data ? this->data->Items().Count() : 0; }
    // Whether there are no items (also without data).
    bool Empty() const { return Length() == 0; }

    // Current item: the first (none for an empty list).
    void Start() { current = this->data ? this->data->Items().First() : nullptr; }
    // Current item: the last (none for an empty list).
    void End() { current = this->data ? this->data->Items().Last() : nullptr; }
    // Current item: the one after (none after the last); from no current item, the first.
    void Next()
    {
        if (current)
            current = current->next;
        else
            Start();
    }
    // Current item: the one before (none before the first); from no current item, the last.
    void Prev()
    {
        if (current)
            current = current->previous;
        else
            End();
    }
    bool Past_Last() const { return !current; }   // no current item (end of a forward walk)
    bool Past_First() const { return !current; }  // no current item (end of a backward walk)

    // Drops the data; the handle is left without data and without a current item.
    void Clear() { *this = static_cast<Data*>(nullptr); }

protected:
    // With unique true and shared data, replaces the data by a private copy and makes the
    // item at the current item's index in the copy current.
    void Apply_Unique(bool unique)
    {
        Data* shared = this->data;
        if (!unique || !shared || shared->Has_One_Reference())
            return;
        std::int32_t index = current ? Ov_Item_Chain<Item_Type>::Items_Before(current) : -1;
        Data* own = this->Unshared_Data();
        current = index < 0 ? nullptr : own->Items().Nth(index);
    }

    // The data to change: new data when there is none, else the unique flag applied.
    Data& Data_To_Change(bool unique)
    {
        if (!this->data)
            this->data = new Data();
        else
            Apply_Unique(unique);
        return *this->data;
    }

    // The current node; without one, ends the program with
    // "** <type>::<operation>: no item is current" and a line break.
    Node* Current_Node(const char* operation) const
    {
        if (!current)
            Report_No_Current(operation);
        return current;
    }

    // A new item at the tail (at_tail true) or the head; the current item stays.
    void Add_Item(Item_Type item, bool at_tail, bool unique)
    {
        Ov_Item_Chain<Item_Type>& items = Data_To_Change(unique).Items();
        if (at_tail)
            items.Insert_Before(nullptr, std::move(item));
        else
            items.Insert_After(nullptr, std::move(item));
    }

    // A new item after (after true) or before the current one; with no current item, after
    // puts it first and before puts it last. The current item stays.
    void Insert_Item(Item_Type item, bool after, bool unique)
    {
        Ov_Item_Chain<Item_Type>& items = Data_To_Change(unique).Items();
        if (after)
            items.Insert_After(current, std::move(item));
        else
            items.Insert_Before(current, std::move(item));
    }

    // The current item to overwrite, after the unique flag; without one, ends the program
    // with "Set called while no item is current".
    Item_Type& Item_To_Set(bool unique)
    {
        Apply_Unique(unique);
        if (!current)
            Ov_Fatal_Error("Set called while no item is current\n");
        return current->item;
    }

    // Adds copies of every item of the other list at the tail, in order. The items are
    // counted first: with unique false the other list may share this data, and would
    // otherwise grow while it is walked.
    void Append_Items(const Ov_Chain_Handle& other, bool unique)
    {
        Ov_Item_Chain<Item_Type>& items = Data_To_Change(unique).Items();
        std::int32_t remaining = other.Length();
        for (Node* node = other.data ? other.data->Items().First() : nullptr; remaining-- > 0; node = node->next)
            items.Insert_Before(nullptr, node->item);
    }

    // Removes the current item; the one before it becomes current (none after the first).
    void Delete_Current(bool unique)
    {
        Apply_Unique(unique);
        Node* deleted = Current_Node("Delete");
        current = this->data->Items().Remove(deleted);
    }

    [[noreturn]] static void Report_No_Current(const char* operation)
    {
        std::string message = std::string("** ") + Data::Type_Name + "::" + operation + ": no item is current\n";
        Ov_Fatal_Error(message.c_str());
    }

    Node* current = nullptr;

private:
    Handle& Self() { return static_cast<Handle&>(*this); }
};
