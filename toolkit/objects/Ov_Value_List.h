#pragma once

// Ov_Value_List: the toolkit's general list, a shared doubly linked list of values with a
// current item (tag 0xA002, type name "Ov_Value_List"). Slots hold one whenever they hold
// several things. Copying a handle shares the data; changes copy shared data first unless
// the caller passes unique false to change it for every holder (see Ov_Chain_Handle.h).
//
// A forward walk:   for (list.Start(); !list.Past_Last(); list.Next()) use(list.Get());
// Deleting as it goes is safe: after Delete the current item is the one before, and Next
// continues with the item that followed the deleted one.

#include <cstdint>
#include <iosfwd>
#include <type_traits>

#include "objects/Ov_Chain_Handle.h"
#include "objects/Ov_Item_Chain.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Assoc_Data;

// The shared data: the items in order.
class Ov_Value_List_Data : public Ov_Wrapper_Data<Ov_Value_List_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Value_List";
    static constexpr Ov_ID_Tag Type_Class = Ov_VALUE_LIST_TAG;
    using Item_Type = Ov_Value;

    Ov_Value_List_Data() = default;
    // New data with copies of the other's values (each copy takes its own reference).
    Ov_Value_List_Data(const Ov_Value_List_Data& other) = default;

    Ov_Item_Chain<Ov_Value>& Items() { return items; }
    const Ov_Item_Chain<Ov_Value>& Items() const { return items; }

    // Writes "LIST(<count>) [" and the items separated by ", ", then "]".
    void Print(std::ostream& stream) const override;

    // Item by item by value equality, and the same length.
    bool Contents_Equal(const Ov_Value_List_Data& other) const;

private:
    Ov_Item_Chain<Ov_Value> items;
};

// What Find and Find_From_Current compare items with: anything a value can be compared
// with, except wrapper pointers, whose forms consume the reference handed over with them.
template <typename Operand>
concept Ov_Value_List_Operand =
    !(std::is_pointer_v<Operand> && std::is_base_of_v<Ov_Wrapper, std::remove_cv_t<std::remove_pointer_t<Operand>>>) &&
    requires(const Ov_Value& value, const Operand& operand) { value == operand; };

class Ov_Value_List : public Ov_Chain_Handle<Ov_Value_List, Ov_Value_List_Data> {
public:
    using Ov_Chain_Handle::Ov_Chain_Handle;
    using Ov_Chain_Handle::operator=;

    // [SECTION] Handle family, with the list's own texts

    // Whether the list has at least one item.
    bool Is_Valid() const { return Length() > 0; }
    // Whether the handle holds data, even without items.
    bool Has_Data() const { return data != nullptr; }

    // "** Orvane_Error: Tried to set a Ov_Value_List with a non list value = " and the value.
    [[noreturn]] static void Report_Wrong_Value(const Ov_Value& value);
    // Data released once too often ends the program without a message of its own.
    [[noreturn]] static void Report_Released_Twice();

    // Both hold the same data (or both none), or both have data with equal items in order.
    bool operator==(const Ov_Value_List& other) const;

    // [SECTION] Moving and reading

    // Makes item n (from 0) current. Without data, or with n outside the items, ends the program.
    void Move_Nth(std::int32_t n);
    // The index (from 0) of the current item; ends the program without one.
    std::int32_t Nth() const;

    // The current item's value; ends the program without a current item.
    const Ov_Value& Get() const { return Current_Node("Get")->item; }
    // The current item's tag; ends the program without a current item.
    Ov_ID_Tag Get_Type() const { return Current_Node("Get_Type")->item.Get_Tag(); }
    // The first item's value; ends the program for a list without items.
    const Ov_Value& Get_First() const;
    // Item n's value (from 0), leaving the current item alone. Without data, or with n
    // outside the items, ends the program.
    const Ov_Value& Get_Nth(std::int32_t n) const;
    // Removes the first item and gives its value; no item is current afterwards. Ends the
    // program for a list without items.
    Ov_Value Pop(bool unique = true);

    // [SECTION] Searching

    // Walks from the current item (not from the first) to the last; the first item equal to
    // x (by the value equality with x's kind) becomes current and the answer is true. When
    // none is, the current item stays as it was. No current item finds nothing.
    template <Ov_Value_List_Operand Operand>
    bool Find_From_Current(const Operand& x)
    {
        return Find_Equal_From_Current(x);
    }
    // As above for a wrapper, whose handed-over reference is released before returning.
    bool Find_From_Current(Ov_Wrapper* wrapper);

    // Searches the whole list (Start, then Find_From_Current); when nothing matches, the
    // first item is left current.
    template <Ov_Value_List_Operand Operand>
    bool Find(const Operand& x)
    {
        Start();
        return Find_From_Current(x);
    }
    bool Find(Ov_Wrapper* wrapper);

    // In a list of pairs (Ov_Assoc), the second value of the first pair whose first value
    // equals the key; that item becomes current. Ov_No_Value when none does (the current
    // item stays). Items that are no pairs are passed over.
    Ov_Value Get_Second_For_First(const Ov_Value& key);
    Ov_Value Get_Second_For_First(Ov_Wrapper* key);  // releases the key's handed-over reference
    // The same with the roles of first and second exchanged.
    Ov_Value Get_First_For_Second(const Ov_Value& key);
    Ov_Value Get_First_For_Second(Ov_Wrapper* key);  // releases the key's handed-over reference

    // [SECTION] Changing
    // Values are made as the matching Ov_Value constructor makes them: a text is copied, a
    // wrapper pointer hands over its reference.

    // Appends the value at the tail (at_tail true) or puts it at the head; the current item
    // stays. Makes the data when there is none.
    Ov_Value_List& Add(Ov_Value x, bool at_tail = true, bool unique = true);
    // Puts the value after (after true) or before the current item; with no current item,
    // after puts it first and before puts it last. The current item stays.
    Ov_Value_List& Insert(Ov_Value x, bool after = true, bool unique = true);
    // Replaces the current item's value; ends the program without a current item.
    Ov_Value_List& Set(Ov_Value x, bool unique = true);
    // Removes the current item; the item before it becomes current (none when the first
    // was deleted). Ends the program without a current item.
    Ov_Value_List& Delete(bool unique = true);

    // Adds every item of the other list at the tail, in order.
    Ov_Value_List& Append(Ov_Value_List other, bool unique = true);
    // Adds at the tail each item of the other list that Find does not find here, in order.
    // The other list is walked with its own current item and left with none.
    Ov_Value_List& Append_Missing(Ov_Value_List& other, bool unique = true);
    // A value holding a list is merged as above; any other valid value is added at the
    // tail unless Find finds it.
    Ov_Value_List& Append_Missing(const Ov_Value& value, bool unique = true);
    // For each item of the other list in order, deletes one equal item here, if any. Ends
    // the program for a list without data.
    Ov_Value_List& Subtract(Ov_Value_List other, bool unique = true);

    // A list with new data holding the same values in order (the values shared, not copied
    // further); no current item. A list without data gives a list without data.
    Ov_Value_List Copy() const;
    // As Copy, with every item that is itself a list replaced by its Deep_Copy.
    Ov_Value_List Deep_Copy() const;
    // A list with data and no items.
    static Ov_Value_List New_Empty_List();

private:
    template <typename Operand>
    bool Find_Equal_From_Current(const Operand& x)
    {
        for (Node* node = current; node; node = node->next) {
            if (node->item == x) {
                current = node;
                return true;
            }
        }
        return false;
    }
    // The first pair item whose first (or second) value equals the key, made current; null
    // when there is none.
    template <typename Key>
    const Ov_Assoc_Data* Find_Pair(const Key& key, bool by_first);
    [[noreturn]] void Report_Out_Of_Range(std::int32_t n) const;
    Node* Checked_Nth(std::int32_t n, const char* empty_message) const;
};

// A list without data.
extern const Ov_Value_List Ov_Null_Value_List;
