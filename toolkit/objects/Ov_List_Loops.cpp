#include "objects/Ov_List_Loops.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "objects/Ov_Value_List.h"

namespace {

// The watched lists, each held by one value. Made on first use and never destroyed, so that
// lists watched until the end are still reachable then.
std::vector<Ov_Value>& Watched()
{
    static auto* lists = new std::vector<Ov_Value>;
    return *lists;
}

bool Is_List(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG && value.Payload_Wrapper();
}

// The lists reachable from the watched ones through list items, the watched ones first, and
// for each the places in that order of the lists its items hold.
struct Reach {
    std::vector<Ov_Value> lists;
    std::vector<std::vector<std::size_t>> holds;
};

Reach Reach_From_Watched()
{
    Reach reach;
    std::unordered_map<const Ov_Wrapper*, std::size_t> place;
    auto visit = [&](const Ov_Value& list) {
        auto [at, added] = place.emplace(list.Payload_Wrapper(), reach.lists.size());
        if (added) {
            reach.lists.push_back(list);
            reach.holds.emplace_back();
        }
        return at->second;
    };
    for (const Ov_Value& list : Watched())
        visit(list);
    for (std::size_t i = 0; i < reach.lists.size(); ++i) {
        Ov_Value_List walk(reach.lists[i]);
        for (walk.Start(); !walk.Past_Last(); walk.Next())
            if (Is_List(walk.Get())) {
                std::size_t held = visit(walk.Get());
                reach.holds[i].push_back(held);
            }
    }
    return reach;
}

void Empty_In_Place(const Ov_Value& value)
{
    Ov_Value_List list(value);
    while (!list.Empty()) {
        list.Start();
        list.Delete(false);
    }
}

}  // namespace

void Ov_Watch_List_Loop(const Ov_Value& list)
{
    if (!Is_List(list))
        return;
    for (const Ov_Value& watched : Watched())
        if (watched.Payload_Wrapper() == list.Payload_Wrapper())
            return;
    Watched().push_back(list);
}

std::size_t Ov_Release_List_Loops()
{
    std::vector<Ov_Value>& watched = Watched();
    if (watched.empty())
        return 0;
    Reach reach = Reach_From_Watched();
    // The references each list has from inside: the items of the lists reached, the watch,
    // and the value this walk holds. Any beyond those come from outside.
    const std::size_t count = reach.lists.size();
    std::vector<std::int64_t> inside(count, 1);
    for (std::size_t i = 0; i < watched.size(); ++i)
        ++inside[i];
    for (const auto& holds : reach.holds)
        for (std::size_t held : holds)
            ++inside[held];
    std::vector<bool> alive(count, false);
    std::vector<std::size_t> to_mark;
    for (std::size_t i = 0; i < count; ++i)
        if (reach.lists[i].Payload_Wrapper()->Reference_Count() > inside[i]) {
            alive[i] = true;
            to_mark.push_back(i);
        }
    while (!to_mark.empty()) {
        std::size_t i = to_mark.back();
        to_mark.pop_back();
        for (std::size_t held : reach.holds[i])
            if (!alive[held]) {
                alive[held] = true;
                to_mark.push_back(held);
            }
    }
    std::vector<Ov_Value> still_watched;
    for (std::size_t i = 0; i < watched.size(); ++i)
        if (alive[i])
            still_watched.push_back(watched[i]);
    watched.swap(still_watched);
    still_watched.clear();
    // Emptied while this walk still holds every list, so that none goes half-emptied.
    for (std::size_t i = 0; i < count; ++i)
        if (!alive[i])
            Empty_In_Place(reach.lists[i]);
    return watched.size();
}
