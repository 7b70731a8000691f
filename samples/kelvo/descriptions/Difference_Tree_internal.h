#pragma once

// Internal to descriptions: reading and rewriting difference trees. A tree is a record or a
// list of trees; whatever else a list holds is a marker of a settled item. A list is
// rewritten through a handle of its own, so its data is copied first while anyone else
// holds it, and a list that does not change is never copied.

#include <cstdint>
#include <vector>

#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace difference_tree {

inline bool Is_List(const Ov_Value& tree)
{
    return Ov_Value_List::Holds_Type(tree);
}

inline bool Is_Record(const Ov_Value& tree)
{
    return Branch::Holds_Type(tree) || Change::Holds_Type(tree) || Replace::Holds_Type(tree) ||
           Select::Holds_Type(tree);
}

// A marker or any other value that is neither a record nor a list.
inline bool Is_Marker(const Ov_Value& tree)
{
    return !Is_List(tree) && !Is_Record(tree);
}

inline bool Is_Empty_List(const Ov_Value& tree)
{
    return Is_List(tree) && Ov_Value_List(tree).Empty();
}

// Whether the two are the very same value (for lists and records, the same data).
inline bool Same(const Ov_Value& a, const Ov_Value& b)
{
    return a.Get_Tag() == b.Get_Tag() && a.Get_Payload() == b.Get_Payload();
}

// The Context of a record; the empty Context for anything else.
inline const Context& Context_Of(const Ov_Value& record)
{
    if (Branch::Holds_Type(record))
        return Branch(record).Get_Context();
    if (Change::Holds_Type(record))
        return Change(record).Get_Context();
    if (Replace::Holds_Type(record))
        return Replace(record).Get_Context();
    if (Select::Holds_Type(record))
        return Select(record).Get_Context();
    return No_Context;
}

// The first innermost record, found by following the first item of each list down; no
// value when the walk meets an empty list or a marker.
inline Ov_Value First_Record(const Ov_Value& tree)
{
    Ov_Value walked = tree;
    while (Is_List(walked)) {
        Ov_Value_List list(walked);
        if (list.Empty())
            return Ov_No_Value;
        walked = list.Get_First();
    }
    return Is_Record(walked) ? walked : Ov_No_Value;
}

// The items of a list value, to be worked on and written back with Items_Written.
inline std::vector<Ov_Value> Items_Of(const Ov_Value& tree)
{
    std::vector<Ov_Value> items;
    Ov_Value_List list(tree);
    items.reserve(static_cast<std::size_t>(list.Length()));
    for (list.Start(); !list.Past_Last(); list.Next())
        items.push_back(list.Get());
    return items;
}

// A new list value of the items.
inline Ov_Value Items_Written(const std::vector<Ov_Value>& items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

// The list the value holds, else a new empty list.
inline Ov_Value_List List_Or_Empty(const Ov_Value& value)
{
    return Is_List(value) ? Ov_Value_List(value) : Ov_Value_List::New_Empty_List();
}

inline Ov_Value Empty_List_Value()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// The list value's handle, taken out of the value so that it is the list's only holder here:
// a change then copies the data only when someone else holds it too. Give it back with
// Put_List.
inline Ov_Value_List Take_List(Ov_Value& tree)
{
    Ov_Value_List list(tree);
    tree = Ov_No_Value;
    return list;
}

inline void Put_List(Ov_Value& tree, const Ov_Value_List& list)
{
    tree = Ov_Value(list.To_Wrapper());
}

// The first item replaced by the value, unless it is that very value already.
inline void Set_First(Ov_Value_List& list, const Ov_Value& item)
{
    list.Start();
    if (!Same(list.Get(), item))
        list.Set(item);
}

inline void Delete_First(Ov_Value_List& list)
{
    list.Start();
    list.Delete();
}

}  // namespace difference_tree
