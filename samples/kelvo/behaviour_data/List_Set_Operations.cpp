#include "behaviour_data/List_Set_Operations.h"

#include "objects/Ov_Object.h"

namespace {

// Deletes from the list every item whose presence in the other list is `delete_when_held`.
void Delete_Items_By_Membership(Ov_Value_List& list, Ov_Value_List& other, bool delete_when_held)
{
    for (list.Start(); !list.Past_Last(); list.Next())
        if (other.Find(list.Get()) == delete_when_held)
            list.Delete();
}

// A new list of the first occurrence of each distinct item, each item first made what
// `distinct` makes of it.
template <typename Distinct>
Ov_Value_List First_Occurrences(Ov_Value_List& list, Distinct distinct)
{
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Value item = distinct(list.Get());
        if (!result.Find(item))
            result.Add(item);
    }
    return result;
}

}  // namespace

bool List_Holds(const Ov_Value_List& list, const Ov_Value& item)
{
    Ov_Value_List walker = list;
    return walker.Is_Valid() && walker.Find(item);
}

void List_Keep_Members_Of(Ov_Value_List& list, Ov_Value_List& other)
{
    Delete_Items_By_Membership(list, other, false);
}

void List_Remove_Members_Of(Ov_Value_List& list, Ov_Value_List& other)
{
    Delete_Items_By_Membership(list, other, true);
}

void List_Add_Missing(Ov_Value_List& list, Ov_Value_List& other)
{
    list.Append_Missing(other);
}

void List_Remove_Duplicates(Ov_Value_List& list)
{
    list = First_Occurrences(list, [](const Ov_Value& item) { return item; });
}

void List_Remove_Duplicate_Objects(Ov_Value_List& list)
{
    list = First_Occurrences(list, [](const Ov_Value& item) { return Ov_Value(Ov_Object(item).To_Wrapper()); });
}

bool List_Same_Set(Ov_Value_List& a, Ov_Value_List& b)
{
    if (a.Length() != b.Length())
        return false;
    for (b.Start(); !b.Past_Last(); b.Next())
        if (!a.Find(b.Get()))
            return false;
    return true;
}

namespace {

// Whether some position j where other_keys holds the key has other_values[j] equal to the value.
bool Some_Occurrence_Maps_To(const Ov_Value& key, const Ov_Value& value, Ov_Value_List& other_keys,
                             const Ov_Value_List& other_values)
{
    for (other_keys.Start(); other_keys.Find_From_Current(key); other_keys.Next()) {
        std::int32_t j = other_keys.Nth();
        if (j < other_values.Length() && other_values.Get_Nth(j) == value)
            return true;
    }
    return false;
}

}  // namespace

bool List_Consistent_Mapping(Ov_Value_List& keys, Ov_Value_List& values, Ov_Value_List& other_keys,
                             Ov_Value_List& other_values)
{
    // The other keys may repeat a key with another value, so they may be more; fewer cannot
    // hold every pair.
    if (keys.Length() > other_keys.Length())
        return false;
    values.Start();
    for (keys.Start(); !keys.Past_Last() && !values.Past_Last(); keys.Next(), values.Next())
        if (!Some_Occurrence_Maps_To(keys.Get(), values.Get(), other_keys, other_values))
            return false;
    return true;
}

namespace {

// Whether the list holds exactly one item and that item is the object.
bool Is_List_Of_Only(const Ov_Value& list_value, const Ov_Value& object_value)
{
    Ov_Value_List list(list_value);
    return list.Length() == 1 && Ov_Object(list.Get_First()) == Ov_Object(object_value);
}

}  // namespace

bool List_Values_Equal(const Ov_Value& a, const Ov_Value& b)
{
    bool a_is_list = Ov_Value_List::Holds_Type(a);
    bool b_is_list = Ov_Value_List::Holds_Type(b);
    if (a_is_list && b_is_list) {
        Ov_Value_List list_a(a);
        Ov_Value_List list_b(b);
        return List_Same_Set(list_a, list_b);
    }
    if (a_is_list)
        return Is_List_Of_Only(a, b);
    if (b_is_list)
        return Is_List_Of_Only(b, a);
    return Ov_Object(a) == Ov_Object(b);
}

Ov_Value_List List_Last_N_Reversed(Ov_Value_List& list, std::int32_t n)
{
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    list.End();
    for (std::int32_t count = 0; !list.Past_First() && count < n; ++count, list.Prev())
        result.Add(list.Get());
    return result;
}
