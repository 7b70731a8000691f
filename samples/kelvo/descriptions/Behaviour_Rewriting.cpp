#include "descriptions/Behaviour_Rewriting.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Description_Rewriters.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Object_Value_Map.h"
#include "descriptions/geometry/Connect.h"
#include "events/Event_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace {

// The slots of behaviour objects are read from the objects, not from a layer's records.
constexpr int Own_Value = Ov_QUIET_READ;

class Walk {
public:
    explicit Walk(Description_Rewriter& rewriter) : rewriter(rewriter)
    {
        std::vector<Ov_Object> replaced;
        if (rewriter.Objects_Replaced(replaced))
            sought.emplace(replaced);
    }

    bool Rewrite(Ov_Value& value)
    {
        if (Ov_Value_List::Holds_Type(value))
            return Rewrite_List(value);
        if (Connect::Holds_Type(value))
            return Rewrite_Connect(value);
        if (Ov_Object::Holds_Type(value))
            return Rewrite_Object(value);
        return false;
    }

private:
    // What the walk made of a list or an entered object it finished. Behaviours share
    // descriptions (a selection refers to earlier ones, often along several paths), so a
    // record is rewritten once per walk and every path to it gets the same result: the walk
    // costs the number of records rather than the number of paths, and what was shared
    // stays shared. The original is held so its record cannot be freed and its address
    // reused while the walk runs.
    struct Done {
        Ov_Value original;
        Ov_Value result;
        bool changed;
    };

    // Whether the record is being walked already, further up; else it is from now on.
    bool Enter(const void* record)
    {
        auto on_path = std::find(path.begin(), path.end(), record);
        if (on_path != path.end()) {
            shallowest_cut = std::min(shallowest_cut, static_cast<std::size_t>(on_path - path.begin()));
            return false;
        }
        path.push_back(record);
        return true;
    }

    // Leaves the record entered last. What was made of it is remembered unless the walk
    // below it was cut at a record further up: met from elsewhere, that record would be
    // entered there, and the result could differ.
    void Leave(const Ov_Value& original, const Ov_Value& result, bool changed, std::size_t outer_cut)
    {
        std::size_t depth = path.size() - 1;
        if (shallowest_cut >= depth)
            done[path.back()] = Done{original, result, changed};
        path.pop_back();
        shallowest_cut = std::min(shallowest_cut, outer_cut);
    }

    // Whether the record was finished before; the value then holds what was made of it.
    bool Finished(const void* record, Ov_Value& value, bool& changed) const
    {
        auto found = done.find(record);
        if (found == done.end())
            return false;
        if (found->second.changed)
            value = found->second.result;
        changed = found->second.changed;
        return true;
    }

    // Starts the walk below a record just entered; gives back the cut depth of the walk around it.
    std::size_t Begin_Below()
    {
        std::size_t outer_cut = shallowest_cut;
        shallowest_cut = No_Cut;
        return outer_cut;
    }

    // Rewrites a list or an entered object once per walk: `below` rewrites what the record
    // holds, makes the value what it made of it and tells whether anything changed.
    template <typename Below>
    bool Rewrite_Record(const void* record, Ov_Value& value, Below below)
    {
        bool changed = false;
        if (Finished(record, value, changed))
            return changed;
        if (!Enter(record))
            return false;
        std::size_t outer_cut = Begin_Below();
        Ov_Value original = value;
        changed = below(value);
        Leave(original, value, changed, outer_cut);
        return changed;
    }

    bool Rewrite_List(Ov_Value& value)
    {
        return Rewrite_Record(value.Payload_Wrapper(), value, [&](Ov_Value& list) {
            std::vector<Ov_Value> items = Ov_Items_In(list);
            bool changed = false;
            for (Ov_Value& item : items)
                changed = Rewrite(item) || changed;
            if (changed)
                list = Ov_Value_Of(Ov_List_Of(items));
            return changed;
        });
    }

    bool Rewrite_Connect(Ov_Value& value)
    {
        Connect connect(value);
        Ov_Value guide = connect.Get_Guide();
        if (!Rewrite(guide))
            return false;
        connect.Set_Guide(guide, true);
        value = connect.To_Value();
        return true;
    }

    bool Rewrite_Object(Ov_Value& value)
    {
        if (rewriter.Replace(value))
            return true;
        Ov_Object object(value);
        if (!is_walked_into(object))
            return false;
        // Nothing below can change. Passing over it also leaves the cuts alone: a record on
        // the walk's path below it would have been passed over itself.
        if (sought && sought->Found_Nowhere_Below(object))
            return false;
        return Rewrite_Record(object.Get_Data(), value, [&](Ov_Value& result) {
            std::vector<Ov_Slot_Key> keys;
            std::vector<Ov_Value> parts;
            bool changed = false;
            for (const Ov_Value& item : Ov_Items_In(object.Get(DESCRIPTION_SLOTS, Own_Value))) {
                Ov_Slot_Key key;
                if (!Ov_Listed_Slot_Key(item, key))
                    continue;
                Ov_Value part = object.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
                if (!part.Not_Error())
                    continue;
                changed = Rewrite(part) || changed;
                keys.push_back(key);
                parts.push_back(part);
            }
            if (changed) {
                Ov_Object copy = object.Copy();
                for (std::size_t i = 0; i < keys.size(); ++i)
                    copy.Set(keys[i], parts[i], Ov_SET_MAY_CREATE);
                rewriter.Copied(object, copy);
                result = Ov_Value_Of(copy);
            }
            return changed;
        });
    }

    static constexpr std::size_t No_Cut = static_cast<std::size_t>(-1);

    Description_Rewriter& rewriter;
    std::optional<Plain_Objects_Sought> sought;
    std::vector<const void*> path;
    // The shallowest depth on the path at which the walk below the current record was cut.
    std::size_t shallowest_cut = No_Cut;
    std::unordered_map<const void*, Done> done;
};

}  // namespace

bool rewrite_description(Ov_Value& value, Description_Rewriter& rewriter)
{
    Walk walk(rewriter);
    return walk.Rewrite(value);
}

Ov_Value_List actions_touching_objects(const Ov_Value_List& actions, const Ov_Value_List& objects)
{
    std::vector<Ov_Value> members = Ov_Items_In(objects);
    auto is_member = [&](const Ov_Value& item) {
        return Ov_Object::Holds_Type(item) && std::find(members.begin(), members.end(), item) != members.end();
    };
    Ov_Value_List touching = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(actions)) {
        Ov_Object action = Ov_Object_In(item);
        if (!action.Is_Valid())
            continue;
        Ov_Value modified = action.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        bool touches = false;
        if (Ov_Value_List::Holds_Type(modified)) {
            for (const Ov_Value& target : Ov_Items_In(modified))
                touches = touches || is_member(target);
        } else if (!Description_In(modified).Is_Valid()) {
            touches = is_member(modified);
        }
        Ov_Value_List walker = touching;
        if (touches && !walker.Find(item))
            touching.Add(item);
    }
    return touching;
}

void branch_records_for_decisions(Ov_Value_List& decisions, const Context_Slot_Access& layer,
                                  const Ov_Object& event, const Ov_Value& root_value)
{
    Context base(event, root_value, layer);
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(decisions)) {
        Ov_Object decision = Ov_Object_In(item);
        if (!decision.Is_Valid())
            continue;
        Context context = base;
        context.Add_Replicate_Node(item);
        context.Add_Branch_Node(decision);
        std::int32_t old_branch = Ov_Int_Or_Zero(decision.Get(BRANCH, Ov_LENIENT_READ));
        std::int32_t new_branch = Ov_Int_Or_Zero(decision.Get(NEW_BRANCH, Ov_LENIENT_READ));
        decision.Set(NEW_BRANCH, -1).Set(BRANCH, new_branch);
        Ov_Value_List branches = Ov_Value_List::New_Empty_List();
        branches.Add(new_branch);
        records.Add(Ov_Value(Branch(context, old_branch, branches).To_Wrapper()));
    }
    decisions = records;
}

Ov_Object copy_behavior_holder(const Ov_Object& holder)
{
    Object_Value_Map map(53);
    Ov_Value actions = holder.Get(ACTIONS, Own_Value);
    Simplify_Choice_Descriptions(actions, map);
    Ov_Object copy = holder.Copy();
    copy.Set(ACTIONS, actions, Ov_SET_MAY_CREATE);
    return copy;
}

void substitute_in_behaviors(const Ov_Value_List& events, Object_Value_Map& map)
{
    for (const Ov_Value& item : Ov_Items_In(events)) {
        Ov_Object event = Ov_Object_In(item);
        if (!event.Is_Valid())
            continue;
        Ov_Object holder = Ov_Object_In(event.Get(ACTIONS, Own_Value));
        if (!holder.Is_Valid())
            continue;
        Ov_Value actions = holder.Get(ACTIONS, Own_Value);
        if (!Substitute_Mapped_Objects(actions, map))
            continue;
        // The holder may be shared with other events and copies: the event gets its own.
        Ov_Object copy = holder.Copy();
        copy.Set(ACTIONS, actions, Ov_SET_MAY_CREATE);
        event.Set(ACTIONS, Ov_Value(copy.To_Wrapper()), Ov_SET_MAY_CREATE);
    }
}
