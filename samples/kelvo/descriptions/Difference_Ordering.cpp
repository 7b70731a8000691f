/*
 * Ranks trees of unsettled differences and sorts them so that the highest priority comes first.
 * The ordering works bottom up: a nested list is ordered before its own place among its siblings
 * is decided, and the number it answers is its sort key one level up. Lists are rebuilt rather
 * than edited, and only where something moved or a nested list was replaced.
 */
#include "descriptions/Difference_Ordering.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "objects/Ov_Value_List.h"

namespace {

// A selection settled first settles the choices made from it.
constexpr int Select_Bonus = 5;

}  // namespace

int difference_priority(const Ov_Value& tree)
{
    if (Ov_Value_List::Holds_Type(tree)) {
        Ov_Value_List list(tree);
        int highest = 0;
        for (list.Start(); !list.Past_Last(); list.Next())
            highest = std::max(highest, difference_priority(list.Get()));
        return highest;
    }
    if (Branch::Holds_Type(tree))
        return Branch(tree).Get_Context().Context_Size();
    if (Change::Holds_Type(tree))
        return Change(tree).Get_Context().Context_Size();
    if (Replace::Holds_Type(tree))
        return Replace(tree).Get_Context().Context_Size();
    // At Context size 2 a Select ranks 7, ahead of a Change of size 6 but behind one of size 8.
    if (Select::Holds_Type(tree))
        return Select(tree).Get_Context().Context_Size() + Select_Bonus;
    return 0;
}

int order_difference_tree(Ov_Value& tree)
{
    if (!Ov_Value_List::Holds_Type(tree))
        return difference_priority(tree);
    Ov_Value_List list(tree);
    std::vector<std::pair<int, Ov_Value>> items;
    items.reserve(std::size_t(list.Length()));
    bool changed = false;
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Value item = list.Get();
        int priority = order_difference_tree(item);
        // A nested list that was reordered comes back with another payload, which forces this list
        // to be rebuilt even when its own order stands.
        changed = changed || item.Get_Payload() != list.Get().Get_Payload();
        items.emplace_back(priority, std::move(item));
    }
    // Priorities are few and small, so a stable sort that finds the list in order moves
    // nothing; the list is only rebuilt when an item moved or changed.
    auto higher = [](const auto& a, const auto& b) { return a.first > b.first; };
    if (!std::is_sorted(items.begin(), items.end(), higher)) {
        std::stable_sort(items.begin(), items.end(), higher);
        changed = true;
    }
    if (changed) {
        Ov_Value_List ordered = Ov_Value_List::New_Empty_List();
        for (auto& [priority, item] : items)
            ordered.Add(std::move(item));
        tree = Ov_Value(ordered.To_Wrapper());
    }
    // Rebuilding moves the values out but leaves the priorities, and after sorting the front one
    // is the highest.
    return items.empty() ? 0 : items.front().first;
}

void order_changes(Ov_Value_List& tree)
{
    Ov_Value value(tree.To_Wrapper());
    order_difference_tree(value);
    tree = Ov_Value_List(value);
}
