#include "behaviour_data/Change.h"

#include <ostream>
#include <unordered_set>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Prototypes.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The object (or value) a node holds, read from the node itself without a failure.
const Ov_Value& Node_Slot(const Ov_Object& node, Ov_Slot_Key key)
{
    return node.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY);
}

}  // namespace

void Change_Data::Print(std::ostream& stream) const
{
    stream << "{ change " << old_value << " to " << new_value << " | ";
    const char* separator = "";
    if (context.Is_Valid()) {
        // A chain that comes back to a node (a damaged document) is printed once round.
        std::unordered_set<const void*> printed;
        for (Ov_Object node = context.Current_Node(); node.Is_Valid() && printed.insert(node.Get_Data()).second;) {
            if (Is_Instance_Of_Prototype(node, Object_Context) || Is_Instance_Of_Prototype(node, Action_Context)) {
                stream << separator << Node_Slot(node, Ov_OPERATES_ON);
                separator = ", ";
            }
            const Ov_Value& sink = Node_Slot(node, SINK);
            node = Ov_Object::Holds_Type(sink) ? Ov_Object(sink) : Ov_Object();
        }
    }
    stream << " | }";
}
