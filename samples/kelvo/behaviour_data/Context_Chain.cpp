// The Context's operations on its node chain.

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Prototypes.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Appends the node to the SOURCES of the one before it. A node that many Contexts' copies
// extend (the search's shared node) gathers thousands of sources: the list held by the node
// alone grows in place rather than being copied at every append.
void Add_Source(Ov_Object& sink, const Ov_Object& node)
{
    Ov_Value source(node.To_Wrapper());
    if (sink.Has_One_Reference(SOURCES)) {
        Ov_Value_List sources = node_slots::List(sink, SOURCES);
        if (sources.Has_Data()) {
            sources.Add(source, true, false);
            sink.Note_Changed(SOURCES);
            return;
        }
    }
    Ov_Value_List sources = node_slots::List(sink, SOURCES);
    sources.Add(source);
    sink.Set(SOURCES, Ov_Value(sources.To_Wrapper()));
}

// Takes the node out of its sink's SOURCES (its first occurrence).
void Remove_Source(Ov_Object& sink, const Ov_Object& node)
{
    Ov_Value_List sources = node_slots::List(sink, SOURCES);
    if (!sources.Is_Valid() || !sources.Find(Ov_Value(node.To_Wrapper())))
        return;
    sources.Delete();
    sink.Set(SOURCES, Ov_Value(sources.To_Wrapper()));
}

}  // namespace

void Context::Add_Node(const Ov_Object& node)
{
    Context_Data& self = Changed();
    Ov_Object added = node;
    added.Set(SINK, self.current_node);
    added.Set(BRANCH, self.branch);
    added.Set(NEW_BRANCH, self.new_branch);
    if (self.current_node.Is_Valid())
        Add_Source(self.current_node, added);
    self.current_node = added;
}

void Context::Set_Branches(std::int32_t branch, std::int32_t new_branch)
{
    Context_Data& self = Changed();
    self.branch = branch;
    self.new_branch = new_branch;
}

std::int32_t Context::Branch() const
{
    return Data().branch;
}

std::int32_t Context::New_Branch() const
{
    return Data().new_branch;
}

const Ov_Object& Context::Current_Node() const
{
    return Data().current_node;
}

void Context::Drop_Empty_Nodes()
{
    Context_Data& self = Changed();
    Ov_Object node = self.current_node;
    while (node.Is_Valid() && !node_slots::List(node, SOURCES).Is_Valid()) {
        Ov_Object sink = node_slots::Object(node, SINK);
        // The chain's first node stays, whatever follows it.
        if (!sink.Is_Valid())
            break;
        Remove_Source(sink, node);
        node.Destroy();
        node = sink;
    }
    self.current_node = node;
}

int Context::Context_Size() const
{
    int size = 0;
    for (Ov_Object node = Data().current_node; node.Is_Valid(); node = node_slots::Object(node, SINK)) {
        bool slot_node = Is_Instance_Of_Prototype(node, Object_Context) || Is_Instance_Of_Prototype(node, Action_Context);
        if (slot_node && !Is_Instance_Of_Prototype(node_slots::Object(node, Ov_OPERATES_ON), Align_Command))
            size += 2;
    }
    return size;
}

bool Context::Store_Into_Current_Node(const Ov_Value& value) const
{
    return Store_Into_Node(Data().current_node, value, true, true);
}

Ov_Object Context::Fetch_From_Current_Node() const
{
    Ov_Object node = Data().current_node;
    if (!node.Is_Valid())
        return Ov_Object();
    Context_Fetch_Method fetch = node_slots::Read(node, FETCH_METHOD);
    // What a node gives comes from the slots that documents and demonstrations set: a value
    // that is no object reads as the null object, as the caught object does.
    Ov_Value fetched = fetch(node);
    return Ov_Object::Holds_Type(fetched) ? Ov_Object(fetched) : Ov_Object();
}
