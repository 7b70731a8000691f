// Finding and destroying the node chains nothing can reach any more (Drop_Abandoned_Nodes).
//
// The nodes are the instances of the node kinds. Each node's references are counted; a node
// with more references than the nodes (and the Contexts that only nodes hold) account for is
// held from outside, and so is every node it leads to towards the chain's first node: its
// SINK, the nodes its own slots name, the current node of each Context it keeps. The nodes
// it leads to the other way (its SOURCES, the sources an Assemble_Node or Fork_Node noted)
// are only counted and compared, never asked to store, so they are not kept for it. The rest
// are destroyed, which lets go of their Contexts and of what those hold.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Value_List.h"

namespace {

// What a source that is gone leaves in the lists that counted it: no node equals it.
const Ov_Value Gone_Source(-1);

struct Node_Graph {
    std::vector<Ov_Object_Data*> nodes;
    std::unordered_map<const Ov_Object_Data*, std::int32_t> counted;  // references the walk accounts for
    // Towards the chain's first node: what a node held from outside keeps.
    std::unordered_map<const Ov_Object_Data*, std::vector<Ov_Object_Data*>> keeps;
    // The Contexts kept in nodes, with how many node slots hold each.
    std::unordered_map<const Context_Data*, std::int32_t> context_holders;
    std::vector<std::pair<Ov_Object_Data*, const Context_Data*>> kept_contexts;
};

Ov_Object_Data* Object_Record(const Ov_Value& value)
{
    return Ov_Object::Holds_Type(value) ? static_cast<Ov_Object_Data*>(value.Payload_Wrapper()) : nullptr;
}

// Whether the slot names sources, which a node does not keep.
bool Names_Sources(const Ov_Object& node, Ov_Slot_Key key)
{
    if (key == SOURCES)
        return true;
    return key == Ov_VALUE && (node.Is_Instance_Of(Assemble_Node) || node.Is_Instance_Of(Fork_Node));
}

void Add_Reference(Node_Graph& graph, Ov_Object_Data* holder, Ov_Object_Data* held, bool kept, bool counted)
{
    if (!held || !graph.counted.contains(held))
        return;
    if (counted)
        ++graph.counted[held];
    if (kept)
        graph.keeps[holder].push_back(held);
}

void Read_Slots(Node_Graph& graph, Ov_Object_Data* record)
{
    Ov_Object node = Ov_Object::Of(record);
    Ov_Slot_Iterator slots(node);
    for (slots.Start(); !slots.Past_Last(); slots.Next()) {
        const Ov_Slot_Key key = slots.Get();
        if (node.Is_Slot_Inherited(key))
            continue;
        const Ov_Value& value = node.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
        const bool kept = !Names_Sources(node, key);
        if (Ov_Object_Data* held = Object_Record(value)) {
            Add_Reference(graph, record, held, kept, true);
        } else if (Ov_Value_List::Holds_Type(value)) {
            // A list another holder shares counts for none of its nodes: they are held
            // from outside as far as the walk can tell.
            const bool own = value.Payload_Wrapper()->Reference_Count() == 1;
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next())
                Add_Reference(graph, record, Object_Record(list.Get()), kept, own);
        } else if (Context::Holds_Type(value)) {
            const auto* context = static_cast<const Context_Data*>(value.Payload_Wrapper());
            ++graph.context_holders[context];
            graph.kept_contexts.emplace_back(record, context);
        }
    }
}

}  // namespace

int Drop_Abandoned_Nodes()
{
    if (!Context_Object.Is_Valid())
        return 0;
    Node_Graph graph;
    {
        Ov_Instance_Iterator kinds(Context_Object);
        for (kinds.Start(); !kinds.Past_Last(); kinds.Next()) {
            Ov_Instance_Iterator nodes(kinds.Get());
            for (nodes.Start(); !nodes.Past_Last(); nodes.Next()) {
                Ov_Object_Data* record = nodes.Get().Get_Data();
                if (record->Is_Destroyed())
                    continue;
                graph.nodes.push_back(record);
                graph.counted.emplace(record, 0);
            }
        }
    }
    if (graph.nodes.empty())
        return 0;
    for (Ov_Object_Data* record : graph.nodes)
        Read_Slots(graph, record);
    // A Context that only nodes hold counts for its current node like a slot of theirs; one
    // held from outside as well holds its current node from outside.
    for (const auto& [holder, context] : graph.kept_contexts) {
        Ov_Object_Data* current = context->current_node.Get_Data();
        Add_Reference(graph, holder, current, true,
                      context->Reference_Count() == graph.context_holders[context]);
    }

    std::unordered_set<const Ov_Object_Data*> reached;
    std::vector<Ov_Object_Data*> pending;
    for (Ov_Object_Data* record : graph.nodes)
        if (record->Reference_Count() > graph.counted[record] && reached.insert(record).second)
            pending.push_back(record);
    while (!pending.empty()) {
        Ov_Object_Data* record = pending.back();
        pending.pop_back();
        for (Ov_Object_Data* kept : graph.keeps[record])
            if (reached.insert(kept).second)
                pending.push_back(kept);
    }
    if (reached.size() == graph.nodes.size())
        return 0;

    // The handles keep every record until all are destroyed: destroying one lets go of the
    // others it held.
    std::vector<Ov_Object> abandoned;
    for (Ov_Object_Data* record : graph.nodes)
        if (!reached.contains(record))
            abandoned.push_back(Ov_Object::Of(record));
    for (Ov_Object_Data* record : graph.nodes) {
        if (!reached.contains(record))
            continue;
        Ov_Object node = Ov_Object::Of(record);
        for (Ov_Slot_Key key : {SOURCES, Ov_VALUE}) {
            if (!Names_Sources(node, key) || node.Is_Slot_Inherited(key))
                continue;
            const Ov_Value& value = node.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
            if (Ov_Object_Data* held = Object_Record(value)) {
                if (graph.counted.contains(held) && !reached.contains(held))
                    node.Set(key, Gone_Source);
                continue;
            }
            if (!Ov_Value_List::Holds_Type(value))
                continue;
            std::vector<Ov_Value> items = Ov_Items_In(Ov_Value_List(value));
            bool replaced = false;
            for (Ov_Value& item : items) {
                Ov_Object_Data* held = Object_Record(item);
                if (held && graph.counted.contains(held) && !reached.contains(held)) {
                    item = Gone_Source;
                    replaced = true;
                }
            }
            if (replaced)
                node.Set(key, Ov_Value_Of(Ov_List_Of(items)));
        }
    }
    for (Ov_Object& node : abandoned)
        node.Destroy();
    return static_cast<int>(abandoned.size());
}
