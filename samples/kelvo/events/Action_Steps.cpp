/*
 * Lines up an action's objects with the values of its other slots, so that one index means the
 * same step in each vector. action_steps reads Ov_OBJECT_MODIFIED first, since its form and count
 * decide how entries_in_step unpacks the other slots. Invalid objects keep their place but are
 * passed over when matching or counting.
 */
#include "events/Action_Steps.h"

#include <cstdint>
#include <unordered_set>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

std::vector<Ov_Object> objects_named(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Objects_In(value) : std::vector<Ov_Object>{Ov_Object_In(value)};
}

Action_Steps action_steps(const Ov_Object& action, std::initializer_list<Ov_Slot_Key> keys)
{
    Action_Steps steps;
    const Ov_Value& modified = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    steps.list_form = Ov_Value_List::Holds_Type(modified);
    steps.objects = objects_named(modified);
    for (Ov_Slot_Key key : keys)
        steps.entries.push_back(entries_in_step(action.Get_Without_Error(key), steps.list_form, steps.objects.size()));
    return steps;
}

std::vector<Ov_Value> entries_in_step(const Ov_Value& value, bool list_form, std::size_t count)
{
    // Outside list form a value that is itself a list stays whole, as the single entry.
    std::vector<Ov_Value> items = list_form ? Ov_Items_In(value) : std::vector<Ov_Value>{value};
    // Also cuts: for three objects, two items gain one no value, while five lose their last two.
    items.resize(count, Ov_No_Value);
    return items;
}

std::vector<std::size_t> stopped_positions(const Action_Steps& steps, const Ov_Value& stopped)
{
    // A set of the objects' records, so that stopping many of many objects stays linear.
    std::unordered_set<std::uintptr_t> stopped_set;
    for (const Ov_Value& item : Ov_Value_List::Holds_Type(stopped) ? Ov_Items_In(stopped) : std::vector<Ov_Value>{stopped})
        if (Ov_Object_In(item).Is_Valid())
            stopped_set.insert(item.Get_Payload());
    std::vector<std::size_t> positions;
    // Walking the steps gives ascending positions, and an object listed twice yields both.
    for (std::size_t i = 0; i < steps.objects.size(); ++i)
        if (steps.objects[i].Is_Valid() && stopped_set.contains(Ov_Value_Of(steps.objects[i]).Get_Payload()))
            positions.push_back(i);
    return positions;
}

std::size_t valid_objects(const Action_Steps& steps)
{
    std::size_t count = 0;
    for (const Ov_Object& object : steps.objects)
        count += object.Is_Valid() ? 1 : 0;
    return count;
}

// The first match wins; compare the result with objects.size() before indexing with it.
std::size_t position_of_target(const Action_Steps& steps, const Ov_Object& target)
{
    if (target.Is_Valid())
        for (std::size_t i = 0; i < steps.objects.size(); ++i)
            if (steps.objects[i] == target)
                return i;
    return steps.objects.size();
}
