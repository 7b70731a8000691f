#include "descriptions/Leaf_Expressions.h"

#include <cstdint>

#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Value_Leaf.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reads_internal.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"

using namespace description_reads;

namespace {

constexpr int Own_Value = Lenient | Ov_GET_NO_DEPENDENCY;

// The action object of a value, object or fetch leaf; null for any other value.
Ov_Object Action_Of(const Ov_Value& leaf)
{
    if (Value_Leaf::Holds_Type(leaf))
        return Value_Leaf(leaf).Action_Object();
    if (Object_Leaf::Holds_Type(leaf))
        return Object_Leaf(leaf).Action_Object();
    if (Fetch_Leaf::Holds_Type(leaf))
        return Fetch_Leaf(leaf).Action_Object();
    return Ov_Object();
}

void Add_User(const Ov_Value& leaf, const Ov_Object& user)
{
    if (Value_Leaf::Holds_Type(leaf))
        Value_Leaf(leaf).Add_Used_Object(user);
    else if (Object_Leaf::Holds_Type(leaf))
        Object_Leaf(leaf).Add_Used_Object(user);
    else if (Fetch_Leaf::Holds_Type(leaf))
        Fetch_Leaf(leaf).Add_Used_Object(user);
    else if (Align_Leaf::Holds_Type(leaf))
        Align_Leaf(leaf).Add_Used_Object(user);
}

std::int32_t add_user_to_action_leaves(const Ov_Value_List& leaves, const Ov_Object& action, const Ov_Object& user)
{
    std::int32_t count = 0;
    for (const Ov_Value& leaf : Items_In(List_Value(leaves)))
        if (Action_Of(leaf).Is_Valid() && Action_Of(leaf) == action) {
            Add_User(leaf, user);
            ++count;
        }
    return count;
}

std::int32_t add_user_to_align_leaves(const Ov_Value_List& leaves, const Connect& connect, const Ov_Object& user)
{
    std::int32_t count = 0;
    for (const Ov_Value& leaf : Items_In(List_Value(leaves)))
        if (Align_Leaf::Holds_Type(leaf) && Align_Leaf(leaf).Connect() == connect) {
            Add_User(leaf, user);
            ++count;
        }
    return count;
}

const Ov_Value_List& Used_By(const Ov_Value& leaf)
{
    if (Value_Leaf::Holds_Type(leaf))
        return Value_Leaf(leaf).Get_Used();
    if (Object_Leaf::Holds_Type(leaf))
        return Object_Leaf(leaf).Get_Used();
    if (Fetch_Leaf::Holds_Type(leaf))
        return Fetch_Leaf(leaf).Get_Used();
    if (Align_Leaf::Holds_Type(leaf))
        return Align_Leaf(leaf).Get_Used();
    return Ov_Null_Value_List;
}

}  // namespace

std::int32_t count_leaves_below(const Ov_Value& value, const Ov_Value_List& leaves, const Ov_Object& user)
{
    if (Ov_Value_List::Holds_Type(value)) {
        std::int32_t count = 0;
        for (const Ov_Value& item : Items_In(value))
            count += count_leaves_below(item, leaves, user);
        return count;
    }
    if (Connect::Holds_Type(value)) {
        Connect connect(value);
        std::int32_t count = add_user_to_align_leaves(leaves, connect, user);
        return count != 0 ? count : count_leaves_below(connect.Get_Guide(), leaves, user);
    }
    Ov_Object description = Object_In(value);
    if (!description.Is_Valid() || !Is_Instance_Of_Prototype(description, Description_Command))
        return 0;
    std::int32_t count = 0;
    for (const Ov_Value& key : Items_In(description.Get(DESCRIPTION_SLOTS, Own_Value)))
        if (key.Get_Tag() == Ov_INT_TAG)
            count += count_leaves_below(description.Get(Ov_Slot_Key(key.Payload_Int()), Own_Value), leaves, user);
    return count + add_user_to_action_leaves(leaves, description, user);
}

void drop_leaves_without_users(Ov_Value_List& leaves)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& leaf : Items_In(List_Value(leaves)))
        if (Used_By(leaf).Is_Valid())
            kept.Add(leaf);
    leaves = kept;
}

void mark_remaining_leaves(const Ov_Value_List& descriptions, Ov_Value_List& leaves)
{
    for (const Ov_Value& item : Items_In(List_Value(descriptions))) {
        Ov_Object description = Object_In(item);
        std::int32_t count = count_leaves_below(item, leaves, description);
        if (description.Is_Valid() && Is_Instance_Of_Prototype(description, Description_Command))
            description.Set(REMAINING_LEAFS, count).Set(SEARCHED, count > 0);
    }
    drop_leaves_without_users(leaves);
}
